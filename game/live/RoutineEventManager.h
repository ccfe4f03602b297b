#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "game/common/SynergyAttribute.h"
#include "game/common/Reward.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

class ConditionalProductPopup;

// The routine (dark-cube) event: the fixed window, whether the player joined, the daily reward
// state, the dark-cube bonus factors of the event hero's element and class, the prize list of the
// dark-cube summon and the ranking's reward tiers.
class RoutineEventManager : public Wrenfold::Tools::WFSingleton<RoutineEventManager> {
public:
    static constexpr int32_t CURRENT_ROUTINE_EVENT_IDX = 1;
    static constexpr int32_t EVENT_HERO_IDX = 78;
    static constexpr int32_t SUMMON_BONUS_CYCLE = 200;
    static constexpr int32_t REWARD_FROM_DUNGEON = 3500;
    static constexpr std::array<int32_t, 14> SHADOW_HEROES = {2, 23, 57, 58, 62, 64, 73, 74, 75, 76, 77, 78, 79, 80};

    int32_t dailyRewardReceivedIdx = -1;
    int32_t userRoutineEventIdx = 0;
    std::string dailyRewardReceivedLastTime = "InvalidTime";
    bool isInEvent = false;
    double currentStageBonus = 0.0;
    double currentAnywhereBonus = 0.0;
    // The event hero's element and class (its first and second attributes).
    SynergyAttribute eventElemAttr = SynergyAttribute::All;
    SynergyAttribute eventClassAttr = SynergyAttribute::All;
    // The dark-cube summon's prizes with their chances, in order.
    std::vector<std::pair<Reward, float>> summonList;

    // What the bonus reads from the holdings and the synergies: the honour level, and for the event
    // hero's element and class their synergy counts and whether each stands at its top step.
    struct BonusInputs {
        int32_t honorLevel = 0;
        int32_t elemAttributeCount = 0;
        bool elemIsMaxSynergy = false;
        int32_t classAttributeCount = 0;
        bool classIsMaxSynergy = false;
    };
    std::function<BonusInputs()> readBonusInputs;
    // The event screen shows the prizes and the event hero's attributes (RoutineEventPopup).
    std::function<void()> onSummonListChanged;
    // The shop's offer popup, which sells the dark-cube offers; none while the scene has none.
    std::function<ConditionalProductPopup*()> conditionalProductPopup;  // KelvaranPopupManager.conditionalProductPopup

    void OnCreate() override;
    // The event hero's attributes from the hero table, then the prize list.
    void Start() override;

    void SetDailyRewardedStatus(int32_t idx, std::string lastTime, bool isTrigger);
    void SetUserRoutineEventIdx(int32_t idx, bool isTrigger);

    // The KST time lies from the configured start (inclusive) to the end (exclusive).
    static bool IsEventInTime(const std::string& serverTimeStr);
    bool IsJoinedCurrentEvent() const { return userRoutineEventIdx == CURRENT_ROUTINE_EVENT_IDX; }
    // isInEvent = joined and in time; false when not joined.
    void UpdateIsInEvent(const std::string& newServerTime);
    // Honour factor h (2 from honour level 7, else 1); stage factor adds 0.1 per synergy count of
    // the event hero's element and class and 0.3 for each at its top step.
    void RecalculateCurrentBonus();
    mpz_class GetBonusFactoredAmountStageAndDungeon(int64_t value) const;
    mpz_class GetBonusFactoredAmountAnywhere(int64_t value) const;
    static bool IsShadowHero(int32_t heroIdx);
    // The prize list: the event hero, a memory of hero, diamonds, relic fragments, feathers, rune
    // powder and a gold pack, 0.16 in all.
    void SetSummonList();
    static std::vector<std::pair<Reward, float>> GetSummonList();
    // Every live dark-cube offer: the offer button refreshed, and the offer popup opened when its
    // badge comes on.
    void CheckAndShowEventTokenConditionalProduct();
    // The rewards of ranking tier 1 to 8 of the event ranking; empty for any other tier.
    static std::vector<Reward> GetRoutineEventRankingReward(int32_t rankingIdx);

    template <class F>
    void VisitLinks(F&& f) const {
        f("readBonusInputs", readBonusInputs);
        f("onSummonListChanged", onSummonListChanged);
        f("conditionalProductPopup", conditionalProductPopup);
    }
};

}  // namespace Kelvaran::Core
