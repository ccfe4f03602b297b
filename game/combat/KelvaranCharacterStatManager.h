#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/data/CharacterBasicStat.h"
#include "game/common/CharacterStatType.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/common/SkillStatType.h"
#include "game/tools/BigDecimal.h"

namespace Kelvaran::Core {

class KelvaranCharacter;

// A character's live combat stats, one double per CharacterStatType, copied from its table row at
// every spawn and moved by buffs. A negative Stun stuns the character; a positive Slow tints its
// shadow. Also the texts of stat values on the growth and detail screens ("PERCENT_N" and "PER_SEC"
// are the localised texts of those keys, "General", around the number text).
class KelvaranCharacterStatManager : public Engine::Component {
public:
    static constexpr int32_t kStatCount = 15;

    KelvaranCharacter* character = nullptr;

    void OnCreate() override;
    // Rewrites every stat from the row: the defence multiplier becomes 1 - the row's reduction;
    // super armour, stun, slow and freeze start at 0.
    virtual void InitWithBasicStat(const CharacterBasicStat& basicStat, int32_t characterLevel);
    virtual void ApplyAdditionalBasicStat() {}
    // Adds value to the stat, with the side effects of Slow and Stun.
    virtual void ModifyStat(CharacterStatType characterStatType, double value);
    virtual void InitStatManager();

    int32_t level() const { return level_; }
    double Stat(CharacterStatType type) const { return characterStats[static_cast<size_t>(type)]; }
    double criticalChance() const { return Stat(CharacterStatType::CriticalChance); }
    double criticalMultiplierStep1() const { return Stat(CharacterStatType::CriticalMultiplierStep1); }
    double tenacity() const { return Stat(CharacterStatType::Tenacity); }
    double evasion() const { return Stat(CharacterStatType::Evasion); }
    double defendMultiplier() const { return Stat(CharacterStatType::DefendMultiplier); }
    // 0 while the stat is not above 0.
    double moveSpeed() const;
    double moveSpeedMultiplier() const;
    double superArmor() const { return Stat(CharacterStatType::SuperArmor); }
    bool isStunned() const { return Stat(CharacterStatType::Stun) < 0.0; }
    bool isSlowed() const { return Stat(CharacterStatType::Slow) > 0.0; }

    std::vector<double> characterStats = std::vector<double>(kStatCount, 0.0);


    // Chances, tenacity, evasion, defence and the speed multiplier as per cent "#,0.##"; the critical
    // steps as per cent in letter units; the move speed "#,0.##"; the others "#,0".
    static std::string CharacterStatToString(CharacterStatType type, double value);
    // The four multipliers as per cent "#,0.##"; the repeat term "#,0.##"; the others "#,0".
    static std::string SkillStatToString(SkillStatType type, double value);
    // Power and health (and any number past the last member) in letter units; the charging speed as
    // per cent per second "#,0.###"; the invincibility seconds "#,0.##"; the others per cent in letter units.
    static std::string PlayerOnlyBuffToString(PlayerOnlyBuff type, const BigDecimal& value);

protected:
    // The shadow's colour for the current Slow.
    Engine::Color SlowShadowColor() const;
    void SetShadowColor(const Engine::Color& color);

    int32_t level_ = 0;
};

}  // namespace Kelvaran::Core
