#include "game/live/RoutineEventManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/frame/CORE_CONFIG.h"
#include "game/frame/EventType.h"
#include "game/quests/StoredTime.h"
#include "game/tools/DataEvent.h"

namespace Kelvaran::Core {

namespace {
constexpr auto kRoutine = static_cast<size_t>(EventType::RoutineEvent);

mpz_class Factored(double factor, int64_t value) {
    return mpz_class(std::trunc(factor * static_cast<double>(value)));
}
}  // namespace

void RoutineEventManager::OnCreate() { WFSingleton<RoutineEventManager>::OnCreate(); }

void RoutineEventManager::SetDailyRewardedStatus(int32_t idx, std::string lastTime, bool isTrigger) {
    dailyRewardReceivedIdx = idx;
    dailyRewardReceivedLastTime = std::move(lastTime);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyRoutineEventRewarded);
}

void RoutineEventManager::SetUserRoutineEventIdx(int32_t idx, bool isTrigger) {
    userRoutineEventIdx = idx;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyUserRoutineEventIdx);
}

bool RoutineEventManager::IsEventInTime(const std::string& serverTimeStr) {
    auto now = StoredTime::ReadKst(serverTimeStr);
    auto start = StoredTime::ReadKst(CORE_CONFIG::EVENT_START_TIME[kRoutine]);
    auto end = StoredTime::ReadKst(CORE_CONFIG::EVENT_END_TIME[kRoutine]);
    return now && start && end && *start <= *now && *now < *end;
}

void RoutineEventManager::UpdateIsInEvent(const std::string& newServerTime) {
    isInEvent = IsJoinedCurrentEvent() && IsEventInTime(newServerTime);
}

void RoutineEventManager::RecalculateCurrentBonus() {
    const BonusInputs inputs = readBonusInputs ? readBonusInputs() : BonusInputs{};
    const double h = inputs.honorLevel >= 7 ? 2.0 : 1.0;
    const double e = 0.1 * inputs.elemAttributeCount + (inputs.elemIsMaxSynergy ? 0.3 : 0.0);
    const double c = 0.1 * inputs.classAttributeCount + (inputs.classIsMaxSynergy ? 0.3 : 0.0);
    currentStageBonus = e + (c + h);
    currentAnywhereBonus = h;
}

mpz_class RoutineEventManager::GetBonusFactoredAmountStageAndDungeon(int64_t value) const {
    return Factored(currentStageBonus, value);
}

mpz_class RoutineEventManager::GetBonusFactoredAmountAnywhere(int64_t value) const {
    return Factored(currentAnywhereBonus, value);
}

bool RoutineEventManager::IsShadowHero(int32_t heroIdx) {
    return std::find(SHADOW_HEROES.begin(), SHADOW_HEROES.end(), heroIdx) != SHADOW_HEROES.end();
}

}  // namespace Kelvaran::Core
