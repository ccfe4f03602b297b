/*
 * Supplies the launch event's rewards and its time window, which runs from the account's creation,
 * to the day-by-day popup it derives from.
 */
#include "game/live/LaunchEventPopup.h"

#include <chrono>

#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/live/LiveServices.h"

namespace Kelvaran::Core {

LaunchEventPopup& LaunchEventPopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "LaunchEventPopup");
    LaunchEventPopup& popup = host.AddComponent<LaunchEventPopup>();
    popup.eventType = EventType::LaunchEvent;
    // Two lines of days: the panel holds them and the foot with even margins.
    popup.BuildBoard({1000, 860}, "EVENT_LaunchEvent", 4);
    return popup;
}

// The position in the list is the 0-based day, so reordering entries changes what a day pays. The
// list is built on the first call and lives until the program ends, which keeps the returned
// reference valid.
const std::vector<Reward>& LaunchEventPopup::Rewards() const {
    static const std::vector<Reward> rewards = {
        Reward(RewardType::Diamond, 1000),     Reward(RewardType::HeroCrystal, 1500), Reward(RewardType::Diamond, 1000),
        Reward(RewardType::MemoryOfHero, 3),   Reward(RewardType::Diamond, 1000),     Reward(RewardType::HeroCrystal, 1500),
        Reward(RewardType::Hero, 0, "HR_062"),
    };
    return rewards;
}

std::optional<DateTime> LaunchEventPopup::GetEventWindowEnd() const {
    const auto& myInDate = LiveServices::Current().myInDate;
    auto created = StoredTime::ReadKst(myInDate ? myInDate() : std::string());
    // An empty optional would mean "no end" to CheckRewardable and leave the event open; with the
    // earliest time, its now < end test fails for whatever now is.
    if (!created) return DateTime::min();  // no window: nothing lies before it
    const int32_t days = CORE_CONFIG::EVENT_DURATION[static_cast<size_t>(EventType::LaunchEvent)];
    return *created + std::chrono::days{days};
}

DateTime LaunchEventPopup::RemainingTimeTarget(DateTime now) const { return GetEventWindowEnd().value_or(now); }

}  // namespace Kelvaran::Core
