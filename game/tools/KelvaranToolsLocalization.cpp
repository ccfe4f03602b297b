/*
 * Looks up texts in two engine string tables and fills their numbered placeholders. The WithArgs
 * functions first fetch the text, then pass a non-empty result to FormatPlaceholders, which copies
 * it from left to right and replaces what it can. A placeholder it cannot fill stays in the output
 * and is reported through LogWarning.
 */
#include "game/tools/KelvaranToolsLocalization.h"

#include <set>

#include "engine/core/Localization.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core::KelvaranTools {

namespace {

void ReportBadPlaceholder(std::string_view text, size_t argumentCount) {
    static std::set<std::string, std::less<>> reported;
    // The insertion succeeds only for a text not yet in the set, so formatting the same text
    // repeatedly logs one warning.
    if (reported.insert(std::string(text)).second) {
        LogWarning(fmt::format("Localization: text \"{}\" has a placeholder that {} argument(s) cannot fill", text,
                               argumentCount));
    }
}

}  // namespace

std::string FormatPlaceholders(std::string_view text, std::span<const std::string> args) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and takes
        // no argument.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t close = text.find('}', i + 1);
            std::string_view inside =
                close == std::string_view::npos ? std::string_view{} : text.substr(i + 1, close - i - 1);
            // Nine digits at most keep the index below 10^9, so stoul cannot throw for its range.
            bool digits = !inside.empty() && inside.size() <= 9 &&
                          inside.find_first_not_of("0123456789") == std::string_view::npos;
            if (digits) {
                size_t index = std::stoul(std::string(inside));
                if (index < args.size()) {
                    // The argument goes straight to the output and is not scanned again, so braces
                    // inside it stay literal.
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
            ReportBadPlaceholder(text, args.size());
        }
        out += c;
        ++i;
    }
    return out;
}

void SelectLanguage(LanguageType language) {
    Engine::Localization::SetLocales({kLanguageTypeNames.begin(), kLanguageTypeNames.end()});
    Engine::Localization::SelectLocaleIndex(Wrenfold::Tools::ToInt(language));
}

std::string GetLocalizedString(std::string_view /*category*/, std::string_view tableEntry) {
    return Engine::Localization::Lookup(LOCALIZED_TABLE, tableEntry);
}

std::string GetLocalizedStringWithArgs(std::string_view category, std::string_view tableEntry,
                                       std::span<const std::string> args) {
    std::string text = GetLocalizedString(category, tableEntry);
    return text.empty() ? text : FormatPlaceholders(text, args);
}

std::string GetLocalizedMailString(std::string_view tableEntry) {
    return Engine::Localization::Lookup(LOCALIZED_MAIL_TABLE, tableEntry);
}

std::string GetLocalizedMailStringWithArgs(std::string_view tableEntry, std::span<const std::string> args) {
    std::string text = GetLocalizedMailString(tableEntry);
    return text.empty() ? text : FormatPlaceholders(text, args);
}

}  // namespace Kelvaran::Core::KelvaranTools
