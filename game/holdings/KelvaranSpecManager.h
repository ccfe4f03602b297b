#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/common/SynergyAttribute.h"
#include "game/holdings/AdBuffType.h"
#include "game/common/BuffType.h"
#include "game/common/CharacterStatType.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/common/SkillStatType.h"
#include "game/common/SpecBuff.h"
#include "game/holdings/SpecTimingBuffType.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/DateTimeText.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The stat hub: every source registers its list of stat modifiers under its own text key; every stat
// keeps an additive and a multiplicative part (value = additive x multiplicative), so adding or
// removing one key touches only its own modifiers. Also battle power, the three rewarded-ad buffs on a
// one-second real-time clock and the timed pick-ups of a battle on a 0.1-second game-time clock.
class KelvaranSpecManager : public Wrenfold::Tools::WFSingleton<KelvaranSpecManager>,
                            public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    static constexpr int32_t kCharacterStatCount = 15;
    static constexpr int32_t kPlayerOnlyBuffCount = 13;
    static constexpr int32_t kSynergyAttributeCount = 19;
    static constexpr int32_t kSkillStatCount = 9;
    static constexpr std::array<int32_t, 3> kSkillGroupSizes = {25, 25, 11};  // basic, active, max-element
    // By idle-skill family: None, Special, Basic, Active, MaxElem.
    static constexpr int32_t kIdleSkillFamilyCount = 5;

    std::string battlePowerText;  // the HUD text
    Engine::Handle<Engine::Text> battlePowerTextWidget;  // set by the HUD's builder
    BigDecimal battlePower;
    BigDecimal aggregatedPower;
    std::array<double, kCharacterStatCount> playerCharacterStats{};
    std::array<std::vector<std::array<double, kSkillStatCount>>, 3> playerSkillStats;
    std::array<double, kSynergyAttributeCount> synergyAttributeStats{};
    std::array<int32_t, kSynergyAttributeCount> synergyAttributeCountStats{};
    std::array<BigDecimal, kPlayerOnlyBuffCount> playerOnlyBuffStats;
    std::array<double, kIdleSkillFamilyCount> kelvaranIdleSkillMultipliers{};

    KelvaranSpecManager();

    void OnCreate() override;
    void OnDestroy() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

    // Replaces what the key held (its effect is removed first) by the new list, applied at once.
    virtual void AddBuff(const std::string& key, std::vector<SpecBuff> specBuffs);
    // Removes the key's list and its effect; nothing when the key is absent.
    virtual void RemoveBuff(const std::string& key);
    bool HasBuff(const std::string& key) const { return _specBuffDic.contains(key); }
    const std::vector<SpecBuff>* GetBuffs(const std::string& key) const;
    // Applies (or removes) each modifier of the list.
    virtual void ModifySpec(const std::vector<SpecBuff>& specBuffs, bool apply);
    virtual void RecalculateBattlePower();
    virtual void UpdateBattlePowerText();
    virtual void OnClickBattlePowerText();

    virtual double GetPlayerCharacterStat(CharacterStatType type) const;
    // family 0 basic, 1 active, 2 max-element; 0 for an index outside the family.
    virtual double GetPlayerSkillStat(int32_t family, int32_t idleSkillIdx, SkillStatType type) const;
    virtual double GetSynergyAttributeStat(SynergyAttribute attribute) const;
    virtual int32_t GetSynergyAttributeCountStat(SynergyAttribute attribute) const;
    virtual BigDecimal GetPlayerOnlyBuffStat(PlayerOnlyBuff type) const;

    // Stops every routine, forgets every key and sets every stat to its default.
    virtual void Reset();

    // Getters combat reads.
    double moveSpeed() const { return playerCharacterStats[9]; }
    double moveSpeedMultiplier() const { return playerCharacterStats[10]; }
    double defendMultiplier() const { return playerCharacterStats[8]; }
    float tenacity() const { return static_cast<float>(playerCharacterStats[6]); }
    const BigDecimal& health() const { return playerOnlyBuffStats[1]; }
    const BigDecimal& healthMultiplier() const { return playerOnlyBuffStats[3]; }
    BigDecimal maxHealth() const { return health() * healthMultiplier(); }
    const BigDecimal& healthChargingSpeed() const { return playerOnlyBuffStats[4]; }
    double basicSkillCooldownMultiplier() const { return playerOnlyBuffStats[5].ToDouble(); }
    double basicSkillPowerMultiplier() const { return playerOnlyBuffStats[6].ToDouble(); }
    double activeSkillCooldownMultiplier() const { return playerOnlyBuffStats[7].ToDouble(); }
    double activeSkillPowerMultiplier() const { return playerOnlyBuffStats[8].ToDouble(); }
    double specialCooldownMultiplier() const { return playerOnlyBuffStats[9].ToDouble(); }
    double specialPowerMultiplier() const { return playerOnlyBuffStats[10].ToDouble(); }
    float damagedInvincibleDuration() const { return playerOnlyBuffStats[11].ToFloat(); }
    double goldEarningMultiplier() const { return playerOnlyBuffStats[12].ToDouble(); }

    // Rewarded-ad buffs, checked against the server time now (a time text).
    virtual void CheckAndStartBuffRoutineAll(const std::string& serverTimeNow);
    virtual void CheckAndStartBuffRoutine(AdBuffType type, const std::string& serverTimeNow);
    bool IsAdBuffRunning(AdBuffType type) const;

    // Timed pick-ups: a second pick-up of a kind replaces its end.
    virtual void AddTimingBuff(SpecTimingBuffType type, std::vector<SpecBuff> specBuffs, float seconds);
    virtual void ResetAllTimingBuffs();
    const std::map<SpecTimingBuffType, double>& timingBuffDewTimes() const { return timingBuffDewTimeDic; }

    // Whether the stat's additive part starts at 1 (a multiplier) rather than 0.
    static bool IsMultiplierStat(BuffType buffType, int32_t enumIdx);
    static std::optional<int32_t> GetEnumIdx(BuffType buffType, std::string_view memberName);
    static std::string_view GetEnumStr(BuffType buffType, int32_t enumIdx);
    static std::string GetOptionNameText(BuffType buffType, int32_t enumIdx);
    static std::string GetOptionValueText(BuffType buffType, int32_t enumIdx, double amount, bool isNoPlus,
                                          bool isSignCorrection, SpecBuffCalcType calcType);
    static std::string GetOptionValueText(BuffType buffType, int32_t enumIdx, const BigDecimal& amount,
                                          bool isNoPlus, bool isSignCorrection, SpecBuffCalcType calcType);
    static std::string GetOptionValueText(const std::string& valueText, bool isNegative);
    // The modifier's name, a space and its value text (sign-corrected, with plus).
    static std::string GetSpecString(const SpecBuff& specBuff);
    static std::string GetSpecString(const SpecBuff& specBuff, const std::string& valueText, bool isNegative);
    static double GetSkillPowerMultiplier(double skillPower, int32_t level);
    static std::string GetBuffKey(AdBuffType type);
    static std::vector<SpecBuff> GetBuffSpecList(AdBuffType type, int32_t adLevel);
    static double GetAdBuffSpec(int32_t adLevel);
    // The ad-buff label for r seconds left: minutes rounded from 60 seconds up (100 -> "2m"), else "59s".
    static std::string GetAdBuffRemainingLabel(int64_t remainingSeconds);

private:
    struct DoublePart {
        double additive = 0.0;
        double multiplicative = 1.0;
    };
    struct DecimalPart {
        BigDecimal additive;
        BigDecimal multiplicative = BigDecimal::One();
    };

    void ApplyOne(const SpecBuff& specBuff, bool apply);
    static void ApplyToPair(DoublePart& pair, double value, SpecBuffCalcType calcType, bool apply);
    static void ApplyToPair(DecimalPart& pair, const BigDecimal& value, SpecBuffCalcType calcType, bool apply);
    void StartAdBuffRoutine(AdBuffType type, std::optional<DateTime> endKst);
    void StopAdBuffRoutine(AdBuffType type);
    void EndAdBuff(AdBuffType type, bool showToast);
    Engine::Routine AdBuffRoutine(AdBuffType type, std::optional<DateTime> endKst, int32_t termMinutes);
    void StartTimingBuffUpdateRoutine();
    void StopTimingBuffUpdateRoutine();
    Engine::Routine TimingBuffUpdateRoutine();

    std::unordered_map<std::string, std::vector<SpecBuff>> _specBuffDic;
    std::array<DoublePart, kCharacterStatCount> _playerCharacterStatsInner;
    std::array<std::vector<std::array<DoublePart, kSkillStatCount>>, 3> _playerSkillStatsInner;
    std::array<DoublePart, kSynergyAttributeCount> _synergyAttributeStatsInner;
    std::array<DecimalPart, kPlayerOnlyBuffCount> _playerOnlyBuffStatsInner;
    std::array<std::optional<AdBuffRow>, 3> shopListIndices;
    std::array<Engine::RoutineId, 3> _buffRoutines{};
    std::map<SpecTimingBuffType, double> timingBuffDewTimeDic;
    Engine::RoutineId _timingBuffUpdateRoutine = 0;
    bool _reApplyingSynergy = false;
};

}  // namespace Kelvaran::Core
