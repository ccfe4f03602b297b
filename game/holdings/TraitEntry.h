#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/TraitEntryInfo.h"
#include "game/holdings/TraitEntryStatus.h"

namespace Kelvaran::Core {

// One node of the trait tree as drawn: its record, its status, its progress and the colour of its
// frame and of the line to each prerequisite.
class TraitEntry {
public:
    enum class Colour { Locked, Open, Mastered };

    int32_t traitIdx = 0;
    TraitEntryInfo traitEntryInfo;
    TraitEntryStatus traitEntryStatus = TraitEntryStatus::CannotUpgrade;
    std::vector<int32_t> nextIndices;  // nodes that depend on this one
    float progressFill = 0.0f;
    std::string progressText;
    Colour frameColour = Colour::Locked;
    std::vector<Colour> lineColours;  // line i leads to prerequisite i
    bool badge = false;
    bool focused = false;  // the focus pulse runs

    // Binds the node to trait position idx and adds it to the next-lists of its prerequisites.
    void SetTraitEntry(int32_t idx, const std::vector<TraitEntryInfo>& infos, std::vector<TraitEntry>& entries);
    void UpdateTraitEntry(const std::vector<int32_t>& levels, const std::vector<TraitEntryInfo>& infos);

    // A prerequisite is met when its level equals its own maximum (a node without one never is).
    static bool IsMastered(int32_t idx, const std::vector<int32_t>& levels, const std::vector<TraitEntryInfo>& infos);
    static TraitEntryStatus GetStatus(int32_t idx, const std::vector<int32_t>& levels,
                                      const std::vector<TraitEntryInfo>& infos);
};

}  // namespace Kelvaran::Core
