#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/heroes/KelvaranPresetType.h"

namespace Kelvaran::Core {

// A named loadout: party heroes, the wings of the party slots, the relics, and the basic and active
// dock slots (set-major). Its text form is the name, then "/" and each list's numbers joined by ",".
struct KelvaranPreset {
    static constexpr std::array<int32_t, 5> kListSizes = {3, 3, 5, 12, 12};  // by KelvaranPresetType
    static constexpr std::string_view kListSeparator = "/";
    static constexpr std::string_view kValueSeparator = ",";

    std::string presetName;
    std::vector<std::vector<int32_t>> presetValues;

    // An empty preset: no name, every list of zeros.
    KelvaranPreset();
    KelvaranPreset(std::string presetName, std::vector<std::vector<int32_t>> presetValues);

    // Empty while it has no leader.
    bool IsEmpty() const;
    std::string GetPresetString() const;
    // (count, -attribute) per attribute of the leader and of every skill in the two docks, ascending;
    // followers do not count. Empty for an empty preset.
    std::vector<std::pair<int32_t, int32_t>> GetSortedSynergyList() const;

    // A preset from its text form; nothing (with a log line naming the fault) for a text that is not
    // a name without separators followed by five lists of the preset's sizes with values in range.
    static std::optional<KelvaranPreset> FromString(std::string_view text);
    // The preset of a name and lists read from elsewhere (the local save) when they have that shape;
    // nothing, with a log line naming `origin` and the fault, otherwise.
    static std::optional<KelvaranPreset> Checked(std::string presetName, std::vector<std::vector<int32_t>> presetValues,
                                                 std::string_view origin);
    // The value at a position of a list; 0 where the list holds none.
    int32_t Value(KelvaranPresetType type, size_t position) const;
    // The largest value a list of that kind may hold (hero, wing, relic or skill index).
    static int32_t MaxValue(KelvaranPresetType type);
    // Letters and marks of any script and ASCII digits; the empty name stands for an unnamed preset.
    static bool IsValidName(std::string_view name);

    friend bool operator==(const KelvaranPreset&, const KelvaranPreset&) = default;
};

}  // namespace Kelvaran::Core
