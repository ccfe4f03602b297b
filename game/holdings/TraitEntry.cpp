/*
 * Links the nodes of the trait tree and turns the current levels into what each node draws.
 * SetTraitEntry runs once per node to bind its record; UpdateTraitEntry then runs whenever levels
 * change. The update asks GetStatus for the state, which counts mastered prerequisites through
 * IsMastered, and picks the colours from the answer.
 */
#include "game/holdings/TraitEntry.h"

namespace Kelvaran::Core {

namespace {
// A position without a stored level reads as 0, so a level list shorter than the trait list is
// accepted.
int32_t LevelAt(const std::vector<int32_t>& levels, int32_t idx) {
    return idx >= 0 && idx < static_cast<int32_t>(levels.size()) ? levels[static_cast<size_t>(idx)] : 0;
}
}  // namespace

void TraitEntry::SetTraitEntry(int32_t idx, const std::vector<TraitEntryInfo>& infos, std::vector<TraitEntry>& entries) {
    traitIdx = idx;
    // idx is not checked here: the caller must pass a position inside infos.
    traitEntryInfo = infos[static_cast<size_t>(idx)];
    // Binding empties this node's own list, so nodes must be bound in ascending order; binding a
    // prerequisite after its dependents would drop the links they had added to it.
    nextIndices.clear();
    for (int32_t pre : traitEntryInfo.prerequisiteIndices) {
        if (pre >= 0 && pre < idx && pre < static_cast<int32_t>(entries.size())) {
            entries[static_cast<size_t>(pre)].nextIndices.push_back(idx);
        }
    }
    lineColours.assign(traitEntryInfo.prerequisiteIndices.size(), Colour::Locked);
}

bool TraitEntry::IsMastered(int32_t idx, const std::vector<int32_t>& levels, const std::vector<TraitEntryInfo>& infos) {
    if (idx < 0 || idx >= static_cast<int32_t>(infos.size())) return false;
    return LevelAt(levels, idx) == infos[static_cast<size_t>(idx)].maxLevel;
}

TraitEntryStatus TraitEntry::GetStatus(int32_t idx, const std::vector<int32_t>& levels,
                                       const std::vector<TraitEntryInfo>& infos) {
    const TraitEntryInfo& info = infos[static_cast<size_t>(idx)];
    // A maximum of -1 means no upper limit, so such a node can be raised forever and does not
    // become Mastered.
    if (info.maxLevel != -1 && LevelAt(levels, idx) >= info.maxLevel) return TraitEntryStatus::Mastered;
    size_t met = 0;
    for (int32_t pre : info.prerequisiteIndices) met += IsMastered(pre, levels, infos) ? 1 : 0;
    // This test must come before the one for zero: a node without prerequisites has 0 of 0 met and
    // is open, not locked. With 1 of 3 met the result is UpgradeCandidate.
    if (met == info.prerequisiteIndices.size()) return TraitEntryStatus::CanUpgrade;
    if (met == 0) return TraitEntryStatus::CannotUpgrade;
    return TraitEntryStatus::UpgradeCandidate;
}

void TraitEntry::UpdateTraitEntry(const std::vector<int32_t>& levels, const std::vector<TraitEntryInfo>& infos) {
    const int32_t level = LevelAt(levels, traitIdx);
    const int32_t maxLevel = traitEntryInfo.maxLevel;
    if (maxLevel == -1) {
        progressFill = 0.0f;
        progressText = std::to_string(level) + " / \u221E";
    } else {
        // Level 3 of 5 fills 0.6 of the bar; a maximum of 0 gives an empty bar instead of a
        // division by zero.
        progressFill = maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f;
        progressText = std::to_string(level) + " / " + std::to_string(maxLevel);
    }
    traitEntryStatus = GetStatus(traitIdx, levels, infos);
    const auto& pres = traitEntryInfo.prerequisiteIndices;
    lineColours.resize(pres.size());
    switch (traitEntryStatus) {
        case TraitEntryStatus::Mastered:
            frameColour = Colour::Mastered;
            std::fill(lineColours.begin(), lineColours.end(), Colour::Mastered);
            break;
        case TraitEntryStatus::CanUpgrade:
            frameColour = Colour::Open;
            std::fill(lineColours.begin(), lineColours.end(), Colour::Mastered);
            break;
        case TraitEntryStatus::CannotUpgrade:
            frameColour = Colour::Locked;
            std::fill(lineColours.begin(), lineColours.end(), Colour::Locked);
            break;
        case TraitEntryStatus::UpgradeCandidate:
            frameColour = Colour::Locked;
            for (size_t i = 0; i < pres.size(); ++i) {
                // Only in this state do the lines differ from one another, so each prerequisite is
                // checked again on its own.
                lineColours[i] = IsMastered(pres[i], levels, infos) ? Colour::Open : Colour::Locked;
            }
            break;
    }
}

}  // namespace Kelvaran::Core
