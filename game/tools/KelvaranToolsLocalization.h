#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "game/tools/LanguageType.h"

namespace Kelvaran::Core::KelvaranTools {

// The string table of every player-facing text, and the one of mail texts.
inline constexpr std::string_view LOCALIZED_TABLE = "Localization";
inline constexpr std::string_view LOCALIZED_MAIL_TABLE = "Mail";

// Selects the string tables' locale of a language. The locale codes in the tables are the
// LanguageType names ("en", "ko", "ja", "zhs", "zht", "fr", "de", "th"), listed in that order.
void SelectLanguage(LanguageType language);

// Puts the arguments into the placeholders {0}, {1} ... of a text; "{{" and "}}" stand for braces.
// A placeholder without an argument, or of another form, stays as it is (logged once per text).
std::string FormatPlaceholders(std::string_view text, std::span<const std::string> args);

// The text of `tableEntry` in "Localization" in the selected locale. The category ("General",
// "Shop", "CP" ...) is accepted and ignored: every lookup goes to "Localization". A text that is not
// available (table not loaded yet, key or locale missing) is the empty text; never the key.
std::string GetLocalizedString(std::string_view category, std::string_view tableEntry);
std::string GetLocalizedStringWithArgs(std::string_view category, std::string_view tableEntry,
                                       std::span<const std::string> args);

// The same lookups in "Mail".
std::string GetLocalizedMailString(std::string_view tableEntry);
std::string GetLocalizedMailStringWithArgs(std::string_view tableEntry, std::span<const std::string> args);

namespace Detail {
template <class A>
std::string ArgumentText(const A& argument) {
    if constexpr (std::is_convertible_v<const A&, std::string_view>) {
        return std::string(std::string_view(argument));
    } else {
        return fmt::format("{}", argument);
    }
}
}  // namespace Detail

// GetLocalizedString("General", "DAY_AND_HOUR", days, hours): each argument is written as text
// (numbers in plain digits) and put into {0}, {1} ... in order.
template <class... Args>
    requires(sizeof...(Args) > 0)
std::string GetLocalizedString(std::string_view category, std::string_view tableEntry, const Args&... args) {
    const std::vector<std::string> texts{Detail::ArgumentText(args)...};
    return GetLocalizedStringWithArgs(category, tableEntry, texts);
}

template <class... Args>
    requires(sizeof...(Args) > 0)
std::string GetLocalizedMailString(std::string_view tableEntry, const Args&... args) {
    const std::vector<std::string> texts{Detail::ArgumentText(args)...};
    return GetLocalizedMailStringWithArgs(tableEntry, texts);
}

}  // namespace Kelvaran::Core::KelvaranTools
