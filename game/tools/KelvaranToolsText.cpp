/*
 * Small text helpers for stripping line breaks, tagging text and comparing dotted versions.
 * IsNewerVersion has VersionParts turn each version into integers through ParseInt, then compares
 * the two lists; one unreadable part discards the whole version.
 */
#include "game/tools/KelvaranToolsText.h"

#include <vector>

#include <fmt/format.h>

#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"
#include "game/tools/WFString.h"

namespace Kelvaran::Core::KelvaranTools {

namespace {

std::optional<std::vector<int32_t>> VersionParts(std::string_view version) {
    std::vector<int32_t> parts;
    size_t start = 0;
    while (true) {
        size_t dot = version.find('.', start);
        // The last part has no dot after it, so npos as the length takes the rest. An empty part,
        // as in "1..2" or "1.2.", holds no digit and fails in ParseInt.
        std::string_view part = version.substr(start, dot == std::string_view::npos ? dot : dot - start);
        auto number = ParseInt(part);
        if (!number) {
            LogError(fmt::format("IsNewerVersion: part \"{}\" of the version \"{}\" is not a number", part, version));
            return std::nullopt;
        }
        parts.push_back(*number);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

std::string GetNoNewLineString(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (size_t i = 0; i < str.size(); ++i) {
        if (str[i] == '\n') continue;
        if (str[i] == '\r' && i + 1 < str.size() && str[i + 1] == '\n') {
            ++i;
            continue;
        }
        out += str[i];
    }
    return out;
}

std::string GetMonospacedText(std::string_view str, float spacing) {
    return fmt::format("<mspace={}em>{}</mspace>", spacing, str);
}

bool CustomStartsWith(std::string_view a, std::string_view b) { return Wrenfold::Tools::WFString::StartsWith(a, b); }

bool IsNewerVersion(std::string_view currentVersion, std::string_view latestVersion) {
    // Both are parsed before either is tested, so two bad versions give two log lines.
    auto current = VersionParts(currentVersion);
    auto latest = VersionParts(latestVersion);
    if (!current || !latest) return false;
    const size_t count = std::max(current->size(), latest->size());
    for (size_t i = 0; i < count; ++i) {
        const int32_t c = i < current->size() ? (*current)[i] : 0;
        const int32_t l = i < latest->size() ? (*latest)[i] : 0;
        // The first differing part decides, as a number and not as text: 1.10 is newer than 1.9.
        if (l != c) return l > c;
    }
    return false;
}

}  // namespace Kelvaran::Core::KelvaranTools
