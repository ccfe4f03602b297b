/*
 * Turns lists of stat modifiers into the player's running stats and, from those, into the battle
 * power. A list is registered under a key with AddBuff and goes through ModifySpec and ApplyOne
 * into an additive and a multiplicative accumulator per stat, whose product is the published
 * value. RemoveBuff undoes the stored list with the inverse operations, so the key dictionary and
 * the accumulators must change together. Rewarded-ad buffs and timed battle pick-ups use the same
 * two calls, with routines that refresh their icons and remove them when their time is up. Shop
 * data, UI and game rules come through optional HoldingsLinks callbacks, tested before use.
 */
#include "game/holdings/KelvaranSpecManager.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/common/KstCalendar.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/NumberFormat.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EnumCount;
using Wrenfold::Tools::EnumFromInt;
using Wrenfold::Tools::EnumName;
using Wrenfold::Tools::EventRegister;
using Wrenfold::Tools::ParseEnum;

namespace {

// Seconds between two expiry checks, so a pick-up can outlast its end time by about one tick.
constexpr double kTimingBuffTick = 0.1;
// Time left that counts as a full icon: 2 seconds left give a fill of 0.4.
constexpr double kTimingBuffIconSeconds = 5.0;

// Gives the member's number, or nullopt when the enum has no member of that name.
template <class E>
std::optional<int32_t> ParseMember(std::string_view name) {
    if (auto value = ParseEnum<E>(name)) return static_cast<int32_t>(*value);
    return std::nullopt;
}

// Inverse of ParseMember; a number outside the enum gives an empty view.
template <class E>
std::string_view MemberName(int32_t value) {
    if (auto member = EnumFromInt<E>(value)) return EnumName(*member);
    return {};
}

// Falls back to plain decimal text when the pattern formatter gives no result, so a caller always
// has something to show.
std::string FormatOrPlain(double value, std::string_view pattern) {
    return NumberFormat::Format(value, pattern).value_or(NumberFormat::DoubleToDecimalText(value));
}

// True for stats where a lower value helps the player. Without the callback no stat counts as
// such. The answer must stay the same between adding and removing a modifier, because ApplyOne
// asks again both times and flips the sign by it.
bool IsLessBetter(BuffType buffType, int32_t enumIdx) {
    const auto& lessBetter = HoldingsLinks::Current().isLessBetter;
    return lessBetter && lessBetter(buffType, enumIdx);
}

}  // namespace

// The stats hold their neutral values from construction on, before OnCreate starts listening for
// battle events.
KelvaranSpecManager::KelvaranSpecManager() { Reset(); }

void KelvaranSpecManager::OnCreate() {
    WFSingleton::OnCreate();
    _buffRoutines.fill(0);
    shopListIndices.fill(std::nullopt);
    EventRegister::WFEventStartListening<BattleEvent>(this);
}

void KelvaranSpecManager::OnDestroy() { EventRegister::WFEventStopListening<BattleEvent>(this); }

// The expiry routine runs only between the start and the end of a battle. The end drops the timed
// pick-ups but leaves rewarded-ad buffs alone, as those count in server time.
void KelvaranSpecManager::OnWFEvent(const BattleEvent& battleEvent) {
    if (battleEvent.battleEventType == BattleEventType::StartBattle) {
        StartTimingBuffUpdateRoutine();
    } else if (battleEvent.battleEventType == BattleEventType::EndBattle) {
        ResetAllTimingBuffs();
    }
}

// Registers a list under a key, replacing what the key held instead of stacking on it: a Multiply
// of 0.5 added twice under one key leaves a factor of 1.5, not 2.25.
void KelvaranSpecManager::AddBuff(const std::string& key, std::vector<SpecBuff> specBuffs) {
    if (auto found = _specBuffDic.find(key); found != _specBuffDic.end()) {
        // Worked on as a copy, because ModifySpec can call reApplySynergy, which may come back
        // into this class and change the dictionary while the list is being walked.
        const std::vector<SpecBuff> old = found->second;
        ModifySpec(old, false);
    }
    ModifySpec(specBuffs, true);
    _specBuffDic[key] = std::move(specBuffs);
}

// Does nothing for an unknown key, so callers may end a buff without asking whether it runs.
void KelvaranSpecManager::RemoveBuff(const std::string& key) {
    auto found = _specBuffDic.find(key);
    if (found == _specBuffDic.end()) return;
    // Moved out and erased before the stats change, so that a call coming back in through
    // reApplySynergy no longer finds the key.
    const std::vector<SpecBuff> old = std::move(found->second);
    _specBuffDic.erase(found);
    ModifySpec(old, false);
}

// Null when the key is not registered. The pointer leads into the dictionary and must not be kept
// across a call that adds, removes or resets buffs.
const std::vector<SpecBuff>* KelvaranSpecManager::GetBuffs(const std::string& key) const {
    auto found = _specBuffDic.find(key);
    return found == _specBuffDic.end() ? nullptr : &found->second;
}

// Changes the stats without recording anything in the dictionary. A direct caller has to undo it
// later with the same list and apply set to false.
void KelvaranSpecManager::ModifySpec(const std::vector<SpecBuff>& specBuffs, bool apply) {
    for (const SpecBuff& specBuff : specBuffs) ApplyOne(specBuff, apply);
}

// Add sums into one half of the pair and Multiply scales the other, so the order in which buffs
// come and go does not matter. With Add 10 and Multiply 0.5 the pair is 10 and 1.5, and the stat
// 15; removing the Multiply divides by 1.5 and leaves 10. A Multiply value of -1 would make the
// factor 0, which is why ApplyOne refuses it beforehand.
void KelvaranSpecManager::ApplyToPair(DoublePart& pair, double value, SpecBuffCalcType calcType, bool apply) {
    if (calcType == SpecBuffCalcType::Add) {
        pair.additive += apply ? value : -value;
    } else {
        pair.multiplicative = apply ? pair.multiplicative * (1.0 + value) : pair.multiplicative / (1.0 + value);
    }
}

// The same arithmetic in BigDecimal, for the player-only stats that can outgrow a double.
void KelvaranSpecManager::ApplyToPair(DecimalPart& pair, const BigDecimal& value, SpecBuffCalcType calcType,
                                      bool apply) {
    if (calcType == SpecBuffCalcType::Add) {
        pair.additive = apply ? pair.additive + value : pair.additive - value;
    } else {
        const BigDecimal factor = BigDecimal::One() + value;
        pair.multiplicative = apply ? pair.multiplicative * factor : pair.multiplicative / factor;
    }
}

// Applies or undoes one modifier, then refreshes the published stat and whatever is derived from
// it. Its checks do not depend on the direction, so a modifier refused when added is refused when
// removed too and the accumulators stay balanced.
void KelvaranSpecManager::ApplyOne(const SpecBuff& specBuff, bool apply) {
    const int32_t family = static_cast<int32_t>(specBuff.buffType);
    // An unknown family is dropped without a log entry.
    if (family < 0 || family > 5) return;
    const int32_t idx = specBuff.enumIdx;
    // Data states such bonuses as positive numbers, so they are negated here: a Multiply of 0.2 on
    // a stat where less is better gives the factor 0.8.
    const BigDecimal value = IsLessBetter(specBuff.buffType, idx) ? -specBuff.buffValue : specBuff.buffValue;
    const double valueDouble = value.ToDouble();
    // Tested after the sign flip, so on a stat where less is better it is a buffValue of 1 that
    // gets refused, not -1.
    if (specBuff.calcType == SpecBuffCalcType::Multiply && (BigDecimal::One() + value).IsZero()) {
        // Removing it would divide by zero: the data must not hold one.
        KelvaranTools::LogError(fmt::format("Stat modifier refused: Multiply by -1 on {} {}",
                                            EnumName(specBuff.buffType), idx));
        return;
    }
    // Guards the array accesses below: logs and returns true when the index does not fit the
    // family's stat count.
    auto outOfRange = [&](int32_t count) {
        if (idx >= 0 && idx < count) return false;
        KelvaranTools::LogError(fmt::format("Stat modifier refused: {} has no stat {}", EnumName(specBuff.buffType), idx));
        return true;
    };

    switch (specBuff.buffType) {
        case BuffType::CharacterStat: {
            if (outOfRange(kCharacterStatCount)) return;
            DoublePart& pair = _playerCharacterStatsInner[static_cast<size_t>(idx)];
            ApplyToPair(pair, valueDouble, specBuff.calcType, apply);
            playerCharacterStats[static_cast<size_t>(idx)] = pair.additive * pair.multiplicative;
            // Stats 1 to 5 are the ones RecalculateBattlePower reads; a change to another
            // character stat cannot move the battle power.
            if (idx >= 1 && idx <= 5) RecalculateBattlePower();
            break;
        }
        case BuffType::PlayerOnlyBuff: {
            if (outOfRange(kPlayerOnlyBuffCount)) return;
            DecimalPart& pair = _playerOnlyBuffStatsInner[static_cast<size_t>(idx)];
            ApplyToPair(pair, value, specBuff.calcType, apply);
            playerOnlyBuffStats[static_cast<size_t>(idx)] = pair.additive * pair.multiplicative;
            const auto stat = static_cast<PlayerOnlyBuff>(idx);
            if (stat == PlayerOnlyBuff::Power || stat == PlayerOnlyBuff::PowerMultiplier) {
                // The base power and its multiplier are separate stats, 0 and 2. Their product is
                // cached because RecalculateBattlePower also needs it when only critical stats
                // change.
                aggregatedPower = playerOnlyBuffStats[0] * playerOnlyBuffStats[2];
                RecalculateBattlePower();
            } else if (stat == PlayerOnlyBuff::BasicSkillPowerMultiplier) {
                // Stats 6, 8 and 10 are mirrored as doubles into slots 2, 3 and 1. Slot 0 is not
                // written here and keeps the 1.0 set by Reset.
                kelvaranIdleSkillMultipliers[2] = playerOnlyBuffStats[6].ToDouble();
            } else if (stat == PlayerOnlyBuff::ActiveSkillPowerMultiplier) {
                kelvaranIdleSkillMultipliers[3] = playerOnlyBuffStats[8].ToDouble();
            } else if (stat == PlayerOnlyBuff::SpecialPowerMultiplier) {
                kelvaranIdleSkillMultipliers[1] = playerOnlyBuffStats[10].ToDouble();
            }
            break;
        }
        case BuffType::SynergyAttribute: {
            if (outOfRange(kSynergyAttributeCount)) return;
            DoublePart& pair = _synergyAttributeStatsInner[static_cast<size_t>(idx)];
            ApplyToPair(pair, valueDouble, specBuff.calcType, apply);
            synergyAttributeStats[static_cast<size_t>(idx)] = pair.additive * pair.multiplicative;
            break;
        }
        case BuffType::SynergyAttributeCount: {
            if (outOfRange(kSynergyAttributeCount)) return;
            if (specBuff.calcType == SpecBuffCalcType::Add) {
                // Counts are whole numbers, so a fraction is cut towards zero: 2.9 adds 2.
                const double whole = std::trunc(valueDouble);
                // Half the int range bounds one modifier, so the cast below is defined for a huge
                // value and the result can be negated for removal.
                const double clamped = std::clamp(whole, static_cast<double>(std::numeric_limits<int32_t>::min() / 2),
                                                  static_cast<double>(std::numeric_limits<int32_t>::max() / 2));
                const auto count = static_cast<int32_t>(clamped);
                synergyAttributeCountStats[static_cast<size_t>(idx)] += apply ? count : -count;
            }
            // The synergy steps it re-applies are registered here again: never from inside themselves.
            if (auto& reApply = HoldingsLinks::Current().reApplySynergy; reApply && !_reApplyingSynergy) {
                _reApplyingSynergy = true;
                reApply();
                _reApplyingSynergy = false;
            }
            break;
        }
        case BuffType::BasicSkillStat:
        case BuffType::ActiveSkillStat: {
            if (outOfRange(kSkillStatCount)) return;
            // Modifiers reach groups 0 and 1 only; the third skill group keeps the defaults from
            // Reset.
            const size_t group = family == 4 ? 0 : 1;
            const int32_t target = specBuff.targetIdx;
            // The target is the skill's index within its group, and each group has its own size.
            if (target < 0 || target >= kSkillGroupSizes[group]) {
                KelvaranTools::LogError(fmt::format("Stat modifier refused: no idle skill {} in {}", target,
                                                    EnumName(specBuff.buffType)));
                return;
            }
            DoublePart& pair = _playerSkillStatsInner[group][static_cast<size_t>(target)][static_cast<size_t>(idx)];
            ApplyToPair(pair, valueDouble, specBuff.calcType, apply);
            playerSkillStats[group][static_cast<size_t>(target)][static_cast<size_t>(idx)] =
                pair.additive * pair.multiplicative;
            break;
        }
    }
}

// Derives the average damage factor from the critical chance c and the multipliers of four
// critical steps. The whole part of c counts the steps that are certain, whose multipliers go into
// a; the fraction f is the chance of the next one, n. With c 1.25, s1 2 and s2 3, a is 2, n is 3
// and f is 0.25: critical is 1.5, plain is 1.5, and the battle power is 3 times aggregatedPower.
void KelvaranSpecManager::RecalculateBattlePower() {
    const double c = playerCharacterStats[1];
    const double s1 = playerCharacterStats[2];
    const double s2 = playerCharacterStats[3];
    const double s3 = playerCharacterStats[4];
    const double s4 = playerCharacterStats[5];
    double a = 1.0;
    double n = s1;
    if (c >= 4.0) {
        a = s1 * s2 * s3 * s4;
        // No fifth step exists, so a chance above 4 gains nothing: with n at 1 the two shares add
        // up to a again.
        n = 1.0;
    } else if (c >= 3.0) {
        a = s1 * s2 * s3;
        n = s4;
    } else if (c >= 2.0) {
        a = s1 * s2;
        n = s3;
    } else if (c >= 1.0) {
        a = s1;
        n = s2;
    }
    const double f = c - std::floor(c);
    const double critical = n * f * a;
    const double plain = (1.0 - f) * a;
    // An infinite or NaN factor keeps the previous battle power and its text instead of reaching
    // BigDecimal.
    if (!std::isfinite(critical) || !std::isfinite(plain)) {
        KelvaranTools::LogError("Battle power not recalculated: critical stats are not finite");
        return;
    }
    battlePower = aggregatedPower * BigDecimal(critical) + aggregatedPower * BigDecimal(plain);
    UpdateBattlePowerText();
}

// The text is stored even when no widget is bound, so it can still be read from battlePowerText.
void KelvaranSpecManager::UpdateBattlePowerText() {
    battlePowerText = battlePower.ToStringCompressed();
    if (Engine::Text* text = battlePowerTextWidget.Get()) text->text = battlePowerText;
}

void KelvaranSpecManager::OnClickBattlePowerText() {
    if (auto& show = HoldingsLinks::Current().showInfoPopup) {
        show(KelvaranTools::GetLocalizedString("General", "BATTLE_POWER"),
             KelvaranTools::GetLocalizedString("General", "BATTLE_POWER_INFO_COMMENT"));
    }
}

// The getters here answer an index outside their table with zero instead of reading past it.
double KelvaranSpecManager::GetPlayerCharacterStat(CharacterStatType type) const {
    const auto idx = static_cast<int32_t>(type);
    return idx >= 0 && idx < kCharacterStatCount ? playerCharacterStats[static_cast<size_t>(idx)] : 0.0;
}

// The family is the skill group, 0 to 2, and not the number of a BuffType. Each group has its own
// skill count, hence the check against the group's size.
double KelvaranSpecManager::GetPlayerSkillStat(int32_t family, int32_t idleSkillIdx, SkillStatType type) const {
    const auto stat = static_cast<int32_t>(type);
    if (family < 0 || family > 2 || stat < 0 || stat >= kSkillStatCount) return 0.0;
    const auto& group = playerSkillStats[static_cast<size_t>(family)];
    if (idleSkillIdx < 0 || idleSkillIdx >= static_cast<int32_t>(group.size())) return 0.0;
    return group[static_cast<size_t>(idleSkillIdx)][static_cast<size_t>(stat)];
}

double KelvaranSpecManager::GetSynergyAttributeStat(SynergyAttribute attribute) const {
    const auto idx = static_cast<int32_t>(attribute);
    return idx >= 0 && idx < kSynergyAttributeCount ? synergyAttributeStats[static_cast<size_t>(idx)] : 0.0;
}

int32_t KelvaranSpecManager::GetSynergyAttributeCountStat(SynergyAttribute attribute) const {
    const auto idx = static_cast<int32_t>(attribute);
    return idx >= 0 && idx < kSynergyAttributeCount ? synergyAttributeCountStats[static_cast<size_t>(idx)] : 0;
}

BigDecimal KelvaranSpecManager::GetPlayerOnlyBuffStat(PlayerOnlyBuff type) const {
    const auto idx = static_cast<int32_t>(type);
    return idx >= 0 && idx < kPlayerOnlyBuffCount ? playerOnlyBuffStats[static_cast<size_t>(idx)] : BigDecimal();
}

// Puts every accumulator back to neutral instead of undoing buffs one by one. The dictionary has
// to be emptied along with them: an entry left behind would later be subtracted from stats that
// never received it.
void KelvaranSpecManager::Reset() {
    // Countdowns stop first, otherwise one would run on and announce the end of a buff that is
    // already gone.
    for (AdBuffType type : {AdBuffType::Power, AdBuffType::Health, AdBuffType::Gold}) StopAdBuffRoutine(type);
    StopTimingBuffUpdateRoutine();
    timingBuffDewTimeDic.clear();
    _specBuffDic.clear();

    for (int32_t i = 0; i < kCharacterStatCount; ++i) {
        DoublePart& pair = _playerCharacterStatsInner[static_cast<size_t>(i)];
        // A multiplier stat starts at 1 and a plain one at 0. The multiplicative half starts at 1,
        // so the additive half alone is the published value.
        pair = {IsMultiplierStat(BuffType::CharacterStat, i) ? 1.0 : 0.0, 1.0};
        playerCharacterStats[static_cast<size_t>(i)] = pair.additive;
    }
    for (int32_t i = 0; i < kPlayerOnlyBuffCount; ++i) {
        DecimalPart& pair = _playerOnlyBuffStatsInner[static_cast<size_t>(i)];
        pair = {IsMultiplierStat(BuffType::PlayerOnlyBuff, i) ? BigDecimal::One() : BigDecimal(), BigDecimal::One()};
        playerOnlyBuffStats[static_cast<size_t>(i)] = pair.additive;
    }
    for (int32_t i = 0; i < kSynergyAttributeCount; ++i) {
        _synergyAttributeStatsInner[static_cast<size_t>(i)] = {1.0, 1.0};
        synergyAttributeStats[static_cast<size_t>(i)] = 1.0;
        synergyAttributeCountStats[static_cast<size_t>(i)] = 0;
    }
    std::array<DoublePart, kSkillStatCount> skillDefaults{};
    std::array<double, kSkillStatCount> skillValues{};
    for (int32_t s = 0; s < kSkillStatCount; ++s) {
        // IsMultiplierStat gives one answer for both skill families, so a single default row
        // serves all three groups.
        const bool multiplier = IsMultiplierStat(BuffType::BasicSkillStat, s);
        skillDefaults[static_cast<size_t>(s)] = {multiplier ? 1.0 : 0.0, 1.0};
        skillValues[static_cast<size_t>(s)] = multiplier ? 1.0 : 0.0;
    }
    for (size_t g = 0; g < 3; ++g) {
        _playerSkillStatsInner[g].assign(static_cast<size_t>(kSkillGroupSizes[g]), skillDefaults);
        playerSkillStats[g].assign(static_cast<size_t>(kSkillGroupSizes[g]), skillValues);
    }
    kelvaranIdleSkillMultipliers.fill(1.0);
    aggregatedPower = BigDecimal();
}

// --- rewarded-ad buffs -------------------------------------------------------------------------

void KelvaranSpecManager::CheckAndStartBuffRoutineAll(const std::string& serverTimeNow) {
    const HoldingsLinks& links = HoldingsLinks::Current();
    if (!links.adBuffRows) return;
    for (const AdBuffRow& row : links.adBuffRows()) {
        const auto slot = static_cast<size_t>(row.adBuffType);
        if (slot >= shopListIndices.size()) continue;
        // Stored before the check, which reads the product and the term from this slot. If two
        // rows share a type, the later one stays.
        shopListIndices[slot] = row;
        CheckAndStartBuffRoutine(row.adBuffType, serverTimeNow);
    }
}

// Decides from the shop record whether a rewarded-ad buff should run now. With the last ad at
// 12:00 and a term of 30 minutes the end is 12:30: at 12:10 the buff starts with that end, at
// 12:30 sharp it no longer does. Each path that finds no running term ends the buff without a
// toast.
void KelvaranSpecManager::CheckAndStartBuffRoutine(AdBuffType type, const std::string& serverTimeNow) {
    const auto slot = static_cast<size_t>(type);
    if (slot >= shopListIndices.size()) return;
    const HoldingsLinks& links = HoldingsLinks::Current();
    if (links.isBoosterOn && links.isBoosterOn()) {
        // With the booster on there is no end time, and the ad record is not consulted.
        StartAdBuffRoutine(type, std::nullopt);
        return;
    }
    const std::optional<AdBuffRow>& row = shopListIndices[slot];
    if (row && links.specialAdLastTime) {
        const std::string last = links.specialAdLastTime(row->productIdx);
        // The marker value stands for no recorded time and is not an error, so it is sorted out
        // before parsing and not logged.
        if (last != KstCalendar::kInvalidTime) {
            const auto lastKst = KstCalendar::TryParseDateStringToKst(last);
            const auto nowKst = KstCalendar::TryParseDateStringToKst(serverTimeNow);
            if (lastKst && nowKst) {
                const DateTime end = *lastKst + std::chrono::minutes(row->termMinutes);
                if (*nowKst < end) {
                    StartAdBuffRoutine(type, end);
                    return;
                }
            } else {
                KelvaranTools::LogError(fmt::format("Ad buff {}: unreadable time \"{}\" or \"{}\"", EnumName(type),
                                                    last, serverTimeNow));
            }
        }
    }
    EndAdBuff(type, false);
}

// Asks the dictionary and not the routine handle, because an endless buff has no routine left
// while it is active.
bool KelvaranSpecManager::IsAdBuffRunning(AdBuffType type) const {
    return _specBuffDic.contains(GetBuffKey(type));
}

// Stops a countdown of the same type first, so two never drive one icon. The buff itself needs no
// removal, since AddBuff replaces the list under its key.
void KelvaranSpecManager::StartAdBuffRoutine(AdBuffType type, std::optional<DateTime> endKst) {
    StopAdBuffRoutine(type);
    const auto slot = static_cast<size_t>(type);
    const int32_t term = shopListIndices[slot] ? shopListIndices[slot]->termMinutes : 0;
    _buffRoutines[slot] = StartRoutine(AdBuffRoutine(type, endKst, term));
}

// Ends the countdown only; the stat bonus stays registered until EndAdBuff, a replacement or
// Reset.
void KelvaranSpecManager::StopAdBuffRoutine(AdBuffType type) {
    const auto slot = static_cast<size_t>(type);
    if (slot >= _buffRoutines.size() || _buffRoutines[slot] == 0) return;
    StopRoutine(_buffRoutines[slot]);
    _buffRoutines[slot] = 0;
}

// Clears the icon and the bonus. The toast is meant for a buff that ran out in front of the
// player, so the check against the shop record leaves it off.
void KelvaranSpecManager::EndAdBuff(AdBuffType type, bool showToast) {
    const HoldingsLinks& links = HoldingsLinks::Current();
    if (links.adBuffIcon) links.adBuffIcon(type, false, 0.0f, {});
    RemoveBuff(GetBuffKey(type));
    if (showToast && links.showInfoToast) {
        links.showInfoToast(KelvaranTools::GetLocalizedString(
            "General", std::string("AD_BUFF_DEACTIVATED_TOAST_") + std::string(EnumName(type))));
    }
}

// Registers the bonus and, for a buff with an end, counts down second by second until it removes
// it. The ad level is read once at the start, so a higher level takes effect only when the buff is
// started again.
Engine::Routine KelvaranSpecManager::AdBuffRoutine(AdBuffType type, std::optional<DateTime> endKst, int32_t termMinutes) {
    const HoldingsLinks& links = HoldingsLinks::Current();
    const int32_t adLevel = links.adLevel ? links.adLevel() : 1;
    AddBuff(GetBuffKey(type), GetBuffSpecList(type, adLevel));
    if (!endKst) {
        if (links.adBuffIcon) links.adBuffIcon(type, true, 0.0f, "\u221E");
        // The handle is cleared because the routine finishes here, while the bonus stays
        // registered.
        _buffRoutines[static_cast<size_t>(type)] = 0;
        co_return;
    }
    auto secondsLeftAt = [&](const std::string& serverTime) -> std::optional<int64_t> {
        const auto now = KstCalendar::TryParseDateStringToKst(serverTime);
        if (!now) return std::nullopt;
        // At or past the end the result is -1, which stops the loop. Zero still counts as running:
        // with 0.4 seconds left the cast gives 0 and the icon shows one more second.
        if (*now >= *endKst) return -1;
        return std::chrono::duration_cast<std::chrono::seconds>(*endKst - *now).count();
    };
    std::string seenServerTime = links.lastServerTime ? links.lastServerTime() : std::string();
    // At least one second, because the icon's fill divides by it and the term is 0 when no shop
    // row is known.
    const double duration = std::max(1.0, termMinutes * 60.0);
    // If the server time cannot be read, the countdown starts from the full term.
    int64_t remaining = secondsLeftAt(seenServerTime).value_or(static_cast<int64_t>(duration));
    while (remaining >= 0) {
        if (links.adBuffIcon) {
            // The fill grows as time runs out: a 30-minute term is 1800 seconds, so 450 seconds
            // left give 0.75.
            links.adBuffIcon(type, true, static_cast<float>(1.0 - static_cast<double>(remaining) / duration),
                             GetAdBuffRemainingLabel(remaining));
        }
        co_await Engine::WaitForSecondsRealtime(1.0);
        --remaining;
        const std::string serverTime = links.lastServerTime ? links.lastServerTime() : seenServerTime;
        // Between server answers the count goes down locally. A new server time corrects it, and
        // an unreadable one leaves the local count as it is.
        if (serverTime != seenServerTime) {
            seenServerTime = serverTime;
            if (auto fresh = secondsLeftAt(serverTime)) remaining = *fresh;
        }
    }
    // Cleared before the end is announced, so that no later stop call refers to a routine that is
    // finishing.
    _buffRoutines[static_cast<size_t>(type)] = 0;
    EndAdBuff(type, true);
}

// Switches from minutes to seconds below one minute: 60 reads "1m" and 59 reads "59s".
std::string KelvaranSpecManager::GetAdBuffRemainingLabel(int64_t remainingSeconds) {
    // Minutes are rounded as "#,0" rounds: 100 seconds read "2m".
    if (remainingSeconds >= 60) return FormatOrPlain(static_cast<double>(remainingSeconds) / 60.0, "#,0") + "m";
    return NumberFormat::Grouped(remainingSeconds) + "s";
}

// --- timed pick-ups ----------------------------------------------------------------------------

void KelvaranSpecManager::AddTimingBuff(SpecTimingBuffType type, std::vector<SpecBuff> specBuffs, float seconds) {
    timingBuffDewTimeDic[type] = Engine::Time::time() + static_cast<double>(seconds);
    AddBuff(std::string(EnumName(type)), std::move(specBuffs));
    if (auto& icon = HoldingsLinks::Current().timingBuffIcon) icon(type, true, 1.0f);
}

void KelvaranSpecManager::ResetAllTimingBuffs() {
    // Goes through all types and not just the running ones, so every icon is switched off. This
    // relies on the enum's members being numbered from 0 without gaps.
    for (int32_t i = 0; i < EnumCount<SpecTimingBuffType>(); ++i) {
        const auto type = static_cast<SpecTimingBuffType>(i);
        RemoveBuff(std::string(EnumName(type)));
        if (auto& icon = HoldingsLinks::Current().timingBuffIcon) icon(type, false, 0.0f);
    }
    StopTimingBuffUpdateRoutine();
    timingBuffDewTimeDic.clear();
}

// Stops a previous routine first, so that a second battle start does not leave two loops running.
void KelvaranSpecManager::StartTimingBuffUpdateRoutine() {
    StopTimingBuffUpdateRoutine();
    _timingBuffUpdateRoutine = StartRoutine(TimingBuffUpdateRoutine());
}

void KelvaranSpecManager::StopTimingBuffUpdateRoutine() {
    if (_timingBuffUpdateRoutine == 0) return;
    StopRoutine(_timingBuffUpdateRoutine);
    _timingBuffUpdateRoutine = 0;
}

// Has no end of its own and runs until StopTimingBuffUpdateRoutine stops it.
Engine::Routine KelvaranSpecManager::TimingBuffUpdateRoutine() {
    while (true) {
        co_await Engine::WaitForSeconds(kTimingBuffTick);
        const double now = Engine::Time::time();
        // Ended types are collected first, because erasing from the dictionary inside the loop
        // over it would invalidate the iteration.
        std::vector<SpecTimingBuffType> ended;
        for (const auto& [type, end] : timingBuffDewTimeDic) {
            if (end <= now) {
                ended.push_back(type);
            } else if (auto& icon = HoldingsLinks::Current().timingBuffIcon) {
                icon(type, true, static_cast<float>((end - now) / kTimingBuffIconSeconds));
            }
        }
        for (SpecTimingBuffType type : ended) {
            RemoveBuff(std::string(EnumName(type)));
            timingBuffDewTimeDic.erase(type);
            if (auto& icon = HoldingsLinks::Current().timingBuffIcon) icon(type, false, 0.0f);
        }
    }
}

// --- static texts and keys ---------------------------------------------------------------------

bool KelvaranSpecManager::IsMultiplierStat(BuffType buffType, int32_t enumIdx) {
    switch (buffType) {
        case BuffType::CharacterStat:
            return enumIdx == static_cast<int32_t>(CharacterStatType::DefendMultiplier);
        case BuffType::PlayerOnlyBuff:
            // These are positions in the enum, so reordering or inserting members means changing
            // the list as well.
            return enumIdx == 2 || enumIdx == 3 || (enumIdx >= 5 && enumIdx <= 10) || enumIdx == 12;
        case BuffType::SynergyAttribute:
            return true;
        case BuffType::BasicSkillStat:
        case BuffType::ActiveSkillStat:
            return enumIdx == 1 || enumIdx == 5 || enumIdx == 6 || enumIdx == 8;
        default:
            return false;
    }
}

// Reads a stat name from data within the enum its family uses. Both synergy families share one
// enum, and so do both skill families.
std::optional<int32_t> KelvaranSpecManager::GetEnumIdx(BuffType buffType, std::string_view memberName) {
    switch (buffType) {
        case BuffType::CharacterStat: return ParseMember<CharacterStatType>(memberName);
        case BuffType::PlayerOnlyBuff: return ParseMember<PlayerOnlyBuff>(memberName);
        case BuffType::SynergyAttribute:
        case BuffType::SynergyAttributeCount: return ParseMember<SynergyAttribute>(memberName);
        case BuffType::BasicSkillStat:
        case BuffType::ActiveSkillStat: return ParseMember<SkillStatType>(memberName);
    }
    return std::nullopt;
}

std::string_view KelvaranSpecManager::GetEnumStr(BuffType buffType, int32_t enumIdx) {
    switch (buffType) {
        case BuffType::CharacterStat: return MemberName<CharacterStatType>(enumIdx);
        case BuffType::PlayerOnlyBuff: return MemberName<PlayerOnlyBuff>(enumIdx);
        case BuffType::SynergyAttribute:
        case BuffType::SynergyAttributeCount: return MemberName<SynergyAttribute>(enumIdx);
        case BuffType::BasicSkillStat:
        case BuffType::ActiveSkillStat: return MemberName<SkillStatType>(enumIdx);
    }
    return {};
}

// The localisation key is a family prefix plus the member name. Synergy counts have no name text
// and give an empty string.
std::string KelvaranSpecManager::GetOptionNameText(BuffType buffType, int32_t enumIdx) {
    const std::string member(GetEnumStr(buffType, enumIdx));
    switch (buffType) {
        case BuffType::CharacterStat: return KelvaranTools::GetLocalizedString("General", "CSTAT_" + member);
        case BuffType::PlayerOnlyBuff: return KelvaranTools::GetLocalizedString("General", "POB_" + member);
        case BuffType::BasicSkillStat:
        case BuffType::ActiveSkillStat: return KelvaranTools::GetLocalizedString("General", "SSTAT_" + member);
        case BuffType::SynergyAttribute: {
            // The number is padded to three digits, so index 7 looks up SYNERGY_NAME_007; that
            // name is then inserted into the ATTRIBUTE_POWER text.
            const std::string name =
                KelvaranTools::GetLocalizedString("General", fmt::format("SYNERGY_NAME_{:03}", enumIdx));
            return KelvaranTools::GetLocalizedString("General", "ATTRIBUTE_POWER", name);
        }
        default: return {};
    }
}

// Builds the signed text of a modifier. A Multiply is shown as a percentage, an Add in the form
// its family uses. A negative amount gets no prefix, as the formatted number carries its own
// minus.
std::string KelvaranSpecManager::GetOptionValueText(BuffType buffType, int32_t enumIdx, double amount, bool isNoPlus,
                                                    bool isSignCorrection, SpecBuffCalcType calcType) {
    // Mirrors the sign flip in ApplyOne, so the text shows the real direction: 0.25 on a stat
    // where less is better becomes -0.25 and reads as minus 25 percent.
    const int32_t factor = isSignCorrection && IsLessBetter(buffType, enumIdx) ? -1 : 1;
    amount *= factor;
    std::string prefix;
    // A flipped zero does not compare as negative, so its minus has to be set by hand.
    if (amount == 0.0 && factor < 0) {
        prefix = "-";
    } else if (!(amount < 0.0) && !isNoPlus) {
        prefix = "+";
    }
    if (calcType == SpecBuffCalcType::Multiply) {
        const double percent = amount * 100.0;
        std::string text;
        // From 1000 percent on the number is shortened and loses its fraction: 12.5 passes 1250 to
        // the compressor, while 0.125 is written as 12.5.
        if (amount >= 10.0) {
            text = KelvaranTools::GetCompressedStr(mpz_class(BigDecimal(percent).GetIntegerOnlyDecimal().ToStringInteger()));
        } else {
            text = FormatOrPlain(percent, "#,0.##");
        }
        return prefix + KelvaranTools::GetLocalizedString("General", "PERCENT_N", text);
    }
    switch (buffType) {
        case BuffType::CharacterStat:
        case BuffType::PlayerOnlyBuff:
        case BuffType::BasicSkillStat:
        case BuffType::ActiveSkillStat: {
            const auto& statText = HoldingsLinks::Current().statValueText;
            return prefix + (statText ? statText(buffType, enumIdx, amount) : FormatOrPlain(amount, "#,0.##"));
        }
        case BuffType::SynergyAttribute:
            // Synergy powers are stored as fractions but shown as whole percentages even for an
            // Add: 0.3 reads as 30 percent.
            return prefix + KelvaranTools::GetLocalizedString("General", "PERCENT_N", FormatOrPlain(amount * 100.0, "#,0"));
        case BuffType::SynergyAttributeCount:
            return prefix + FormatOrPlain(amount, "#,0");
    }
    return {};
}

std::string KelvaranSpecManager::GetOptionValueText(BuffType buffType, int32_t enumIdx, const BigDecimal& amount,
                                                    bool isNoPlus, bool isSignCorrection, SpecBuffCalcType calcType) {
    return GetOptionValueText(buffType, enumIdx, amount.ToDouble(), isNoPlus, isSignCorrection, calcType);
}

// For a value that is already formatted: the caller decides the sign, and the text must not carry
// one itself.
std::string KelvaranSpecManager::GetOptionValueText(const std::string& valueText, bool isNegative) {
    return (isNegative ? "-" : "+") + valueText;
}

// Sign correction is on here, so the line agrees with what ApplyOne does to the stat.
std::string KelvaranSpecManager::GetSpecString(const SpecBuff& specBuff) {
    return GetOptionNameText(specBuff.buffType, specBuff.enumIdx) + " " +
           GetOptionValueText(specBuff.buffType, specBuff.enumIdx, specBuff.buffValue, false, true, specBuff.calcType);
}

// Takes the sign as given, without asking whether less is better for this stat.
std::string KelvaranSpecManager::GetSpecString(const SpecBuff& specBuff, const std::string& valueText, bool isNegative) {
    return GetOptionNameText(specBuff.buffType, specBuff.enumIdx) + " " + GetOptionValueText(valueText, isNegative);
}

// Adds 1 percent per level above the first: level 1 leaves the power as it is and level 11 gives
// 1.1 times. Level 0 or below also returns it unchanged.
double KelvaranSpecManager::GetSkillPowerMultiplier(double skillPower, int32_t level) {
    if (level <= 0) return skillPower;
    return skillPower * (1.0 + 0.01 * (level - 1));
}

// The prefix keeps these keys apart from the timed pick-ups, which use the bare member name in the
// same dictionary.
std::string KelvaranSpecManager::GetBuffKey(AdBuffType type) { return "AD_BUFF_" + std::string(EnumName(type)); }

// Level 1 gives 0.5 and level 6 gives 0.6; a level below 1 counts as 1.
double KelvaranSpecManager::GetAdBuffSpec(int32_t adLevel) { return 0.5 + 0.02 * std::max(0, adLevel - 1); }

// One modifier per ad buff. Being a Multiply, the value is added to 1, so at level 1 the stat is
// scaled by 1.5.
std::vector<SpecBuff> KelvaranSpecManager::GetBuffSpecList(AdBuffType type, int32_t adLevel) {
    SpecBuff buff;
    buff.buffType = BuffType::PlayerOnlyBuff;
    buff.calcType = SpecBuffCalcType::Multiply;
    buff.targetIdx = 0;
    buff.buffValue = BigDecimal(GetAdBuffSpec(adLevel));
    switch (type) {
        case AdBuffType::Power: buff.enumIdx = static_cast<int32_t>(PlayerOnlyBuff::Power); break;
        case AdBuffType::Health: buff.enumIdx = static_cast<int32_t>(PlayerOnlyBuff::Health); break;
        case AdBuffType::Gold: buff.enumIdx = static_cast<int32_t>(PlayerOnlyBuff::GoldEarningMultiplier); break;
    }
    return {buff};
}

}  // namespace Kelvaran::Core
