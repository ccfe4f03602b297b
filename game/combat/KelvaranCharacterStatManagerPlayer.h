#pragma once

#include <vector>

#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/common/SpecBuff.h"

namespace Engine {
class GameObject;
}

namespace Kelvaran::Core {

// The leader's stats: besides the live list, the leader's base stats go into the stat hub under
// "CHARACTER_BASIC_STAT" at every spawn, and the shield shows while super armour holds. The slow
// tint goes to the followers' shadows as well.
class KelvaranCharacterStatManagerPlayer : public KelvaranCharacterStatManager {
public:
    static constexpr const char* kBasicStatKey = "CHARACTER_BASIC_STAT";

    Engine::GameObject* superArmorShieldObj = nullptr;

    void InitWithBasicStat(const CharacterBasicStat& basicStat, int32_t characterLevel) override;
    void ModifyStat(CharacterStatType characterStatType, double value) override;

    // What the leader's row gives the hub: every character stat (the row's own defence reduction, the
    // hero move speed 5), then power 1000, health 1000 and 0.2 s of invincibility after a hit.
    std::vector<SpecBuff> BasicStatSpecBuffs(const CharacterBasicStat& basicStat) const;

private:
    void ShowShield();
};

}  // namespace Kelvaran::Core
