#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmpxx.h>

namespace Kelvaran::Core {

// The list texts of the backend's player-table columns: entries joined by "/" (no separator at the
// ends, decimal numbers whatever the locale); skill-dock presets as sets joined by ",".
// The readers split at every "/" (empty parts kept) and give nothing when any part fails to parse,
// so a damaged column never half-applies.
class BackendListText {
public:
    static std::string ListToBackendListString(const std::vector<int32_t>& list);
    static std::string ListToBackendListString(const std::vector<mpz_class>& list);
    static std::string ListToBackendListString(const std::vector<std::string>& list);
    // Every set contributes as many entries as the first set holds ("1/0/0,0/0/0").
    static std::string SkillDockPresetToBackendListString(const std::vector<std::vector<int32_t>>& sets);

    static std::optional<std::vector<int32_t>> BackendListStringToList(std::string_view text);
    static std::optional<std::vector<mpz_class>> BackendListStringToListBigInteger(std::string_view text);
    static std::vector<std::string> BackendListStringToListString(std::string_view text);
    static std::optional<std::vector<std::vector<int32_t>>> BackendListStringToSkillDockPreset(std::string_view text);

    // Splits at every separator, keeping empty parts ("a//b" gives three parts, "" one).
    static std::vector<std::string_view> Split(std::string_view text, char separator);
};

}  // namespace Kelvaran::Core
