/*
 * Holds the rules of the event: when it runs, who has joined, how large the bonus is and what its
 * summon and its ranking pay. Start reads the event hero's attributes and then publishes the prize
 * list. The bonus works in two steps: RecalculateCurrentBonus stores two factors, and the two
 * amount getters multiply by whatever was stored last, so it has to run again after the honour
 * level or a synergy changes. The setters write their fields before they raise a data event, so a
 * listener reads the new values.
 */
#include "game/live/RoutineEventManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/live/LiveServices.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/common/EventType.h"
#include "game/quests/StoredTime.h"
#include "game/tools/DataEvent.h"

namespace Kelvaran::Core {

namespace {
constexpr auto kRoutine = static_cast<size_t>(EventType::RoutineEvent);

// The fraction is cut off, not rounded: factor 1.5 on 35 gives 52.5 and so 52. The product is a
// double, so values above 2^53 can lose their lowest digits.
mpz_class Factored(double factor, int64_t value) {
    return mpz_class(std::trunc(factor * static_cast<double>(value)));
}
}  // namespace

void RoutineEventManager::OnCreate() { WFSingleton<RoutineEventManager>::OnCreate(); }

void RoutineEventManager::Start() {
    const KelvaranAssetManager* assets = KelvaranAssetManager::HasInstance() ? &KelvaranAssetManager::Instance() : nullptr;
    const std::vector<SynergyAttribute>* attributes =
        assets && EVENT_HERO_IDX < assets->GetChampCount() ? &assets->GetChampBasicStat(EVENT_HERO_IDX).attributes : nullptr;
    // Without a hero table, or with fewer than two attributes, both fields keep their default,
    // All, and a log line tells of it.
    if (attributes && attributes->size() >= 2) {
        eventElemAttr = (*attributes)[0];
        eventClassAttr = (*attributes)[1];
    } else {
        KelvaranTools::LogError(fmt::format("Routine event: hero {} has no element and class", EVENT_HERO_IDX));
    }
    // Last, so that the list's callback finds the attributes already set.
    SetSummonList();
}

// The order counts: the event screen pairs its icons and its probability rows with this list by
// index.
std::vector<std::pair<Reward, float>> RoutineEventManager::GetSummonList() {
    return {
        {Reward(RewardType::Hero, 1, fmt::format("HR_{:03d}", EVENT_HERO_IDX)), 0.01f},
        {Reward(RewardType::MemoryOfHero, 1), 0.005f},
        {Reward(RewardType::Diamond, 1500), 0.01f},
        {Reward(RewardType::RelicFragment, 150), 0.005f},
        {Reward(RewardType::Feather, 150), 0.005f},
        {Reward(RewardType::RunePowder, 300), 0.005f},
        {Reward(RewardType::GoldPack, 1, "1"), 0.12f},
    };
}

void RoutineEventManager::SetSummonList() {
    summonList = GetSummonList();
    if (onSummonListChanged) onSummonListChanged();
}

// With no offer of this source nothing is touched, not even the offer button. The button is
// refreshed before the badge is read, since the badge decides whether the popup opens.
void RoutineEventManager::CheckAndShowEventTokenConditionalProduct() {
    constexpr int32_t kEventTokenSource = 10;
    if (!ConditionalProductManager::HasInstance()) return;
    const auto& offers = ConditionalProductManager::Instance().conditionalProductInfoList;
    const bool any = std::any_of(offers.begin(), offers.end(),
                                 [](const ConditionalProductInfo& offer) { return offer.sourceType == kEventTokenSource; });
    ConditionalProductPopup* popup = conditionalProductPopup ? conditionalProductPopup() : nullptr;
    if (!any || !popup) return;
    const std::string now = Live::LastServerTime();
    popup->CheckAndShowConditionalProductButton(now);
    if (const KelvaranNotification* badge = popup->mainNoti.Get(); badge && badge->isOn()) popup->OpenPopup(now);
}

void RoutineEventManager::SetDailyRewardedStatus(int32_t idx, std::string lastTime, bool isTrigger) {
    dailyRewardReceivedIdx = idx;
    dailyRewardReceivedLastTime = std::move(lastTime);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyRoutineEventRewarded);
}

void RoutineEventManager::SetUserRoutineEventIdx(int32_t idx, bool isTrigger) {
    userRoutineEventIdx = idx;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyUserRoutineEventIdx);
}

// A time that cannot be read, be it the given one or a configured one, counts as outside the
// event.
bool RoutineEventManager::IsEventInTime(const std::string& serverTimeStr) {
    auto now = StoredTime::ReadKst(serverTimeStr);
    auto start = StoredTime::ReadKst(CORE_CONFIG::EVENT_START_TIME[kRoutine]);
    auto end = StoredTime::ReadKst(CORE_CONFIG::EVENT_END_TIME[kRoutine]);
    return now && start && end && *start <= *now && *now < *end;
}

// isInEvent is a snapshot: joining later, or the end passing, shows in it only after the next
// call.
void RoutineEventManager::UpdateIsInEvent(const std::string& newServerTime) {
    isInEvent = IsJoinedCurrentEvent() && IsEventInTime(newServerTime);
}

void RoutineEventManager::RecalculateCurrentBonus() {
    const BonusInputs inputs = readBonusInputs ? readBonusInputs() : BonusInputs{};
    const double h = inputs.honorLevel >= 7 ? 2.0 : 1.0;
    const double e = 0.1 * inputs.elemAttributeCount + (inputs.elemIsMaxSynergy ? 0.3 : 0.0);
    const double c = 0.1 * inputs.classAttributeCount + (inputs.classIsMaxSynergy ? 0.3 : 0.0);
    // Example: honour level 7, element count 3 at its top step, class count 2 below it: 2 + (0.3 +
    // 0.3) + 0.2 = 2.8. Without a reader the inputs are zero and both factors come to 1.
    currentStageBonus = e + (c + h);
    currentAnywhereBonus = h;
}

mpz_class RoutineEventManager::GetBonusFactoredAmountStageAndDungeon(int64_t value) const {
    return Factored(currentStageBonus, value);
}

mpz_class RoutineEventManager::GetBonusFactoredAmountAnywhere(int64_t value) const {
    return Factored(currentAnywhereBonus, value);
}

std::vector<Reward> RoutineEventManager::GetRoutineEventRankingReward(int32_t rankingIdx) {
    struct Tier {
        long darkMemory, diamond, relicFragment, goldPacks;
        const char* goldPackHours;
    };
    static constexpr std::array<Tier, 8> kTiers = {{
        {10, 100000, 50000, 10, "24"},
        {9, 100000, 30000, 5, "24"},
        {7, 70000, 30000, 3, "24"},
        {5, 50000, 30000, 1, "24"},
        {4, 50000, 10000, 1, "12"},
        {3, 30000, 10000, 1, "3"},
        {2, 30000, 0, 0, ""},
        {1, 10000, 0, 0, ""},
    }};
    // Tiers count from 1 and the table from 0: tier 7 reads entry 6 and gets 2 dark memories and
    // 30000 diamonds, while its zero amounts leave the other two rewards out.
    if (rankingIdx < 1 || rankingIdx > static_cast<int32_t>(kTiers.size())) return {};
    const Tier& tier = kTiers[static_cast<size_t>(rankingIdx - 1)];
    std::vector<Reward> rewards{Reward(RewardType::DarkMemory, tier.darkMemory), Reward(RewardType::Diamond, tier.diamond)};
    if (tier.relicFragment > 0) rewards.emplace_back(RewardType::RelicFragment, tier.relicFragment);
    if (tier.goldPacks > 0) rewards.emplace_back(RewardType::GoldPack, tier.goldPacks, tier.goldPackHours);
    return rewards;
}

bool RoutineEventManager::IsShadowHero(int32_t heroIdx) {
    return std::find(SHADOW_HEROES.begin(), SHADOW_HEROES.end(), heroIdx) != SHADOW_HEROES.end();
}

}  // namespace Kelvaran::Core
