#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/tools/BigDecimal.h"
#include "game/ui/GapInfoType.h"

namespace Kelvaran::Core {

// The stats a gear change is measured by: battle power, max health and one stat per synergy attribute.
struct GearStatSnapshot {
    static constexpr int32_t kSynergyAttributeCount = 19;
    BigDecimal battlePower;
    BigDecimal maxHealth;
    std::array<double, kSynergyAttributeCount> synergy{};
};

// What gear reads of the stat hub around a change, how it shows the difference (the gap notices)
// and how the player character keeps its health ratio when its max health moves.
struct GearStatLinks {
    static constexpr double kSynergyGapThreshold = 0.001;

    std::function<GearStatSnapshot()> readStats;
    std::function<void(const BigDecimal& before, const BigDecimal& after, GapInfoType type, int32_t target)>
        showGapInfo;
    // Current over max health of the player character; nothing when there is none or it is not set up.
    std::function<std::optional<double>()> playerHealthRatio;
    // Takes the stat hub's new max health and sets the current health to that ratio of it.
    std::function<void(double ratio)> restorePlayerHealthRatio;

    GearStatSnapshot Take() const { return readStats ? readStats() : GearStatSnapshot{}; }
    // Battle power and max health when they changed, then every synergy attribute from 1 on whose
    // stat moved by 0.001 or more.
    void ShowGaps(const GearStatSnapshot& before) const;
    // The end of a hold-to-upgrade run: the battle-power and max-health gaps; when the max health
    // changed, the player character's health goes back to the ratio noted before the modifiers moved.
    void ShowUpgradeGaps(const GearStatSnapshot& before, std::optional<double> healthRatio) const;

    template <class F>
    void VisitLinks(F&& f) const {
        f("stats.readStats", readStats);
        f("stats.showGapInfo", showGapInfo);
        f("stats.playerHealthRatio", playerHealthRatio);
        f("stats.restorePlayerHealthRatio", restorePlayerHealthRatio);
    }

private:
    // Shows the battle-power and max-health gaps; answers whether the max health changed.
    bool ShowPowerAndHealthGaps(const GearStatSnapshot& before, const GearStatSnapshot& after) const;
};

}  // namespace Kelvaran::Core
