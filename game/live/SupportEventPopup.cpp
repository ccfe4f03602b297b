/*
 * Sets up the support event on top of the day-by-day board: its rewards, its scrolling and its
 * countdown target. SetUI lets the base fill the board, then scrolls to the day after the last
 * rewarded one.
 */
#include "game/live/SupportEventPopup.h"

#include <algorithm>
#include <vector>

#include "engine/ui/UIFactory.h"
#include "game/common/KstCalendar.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

SupportEventPopup& SupportEventPopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "SupportEventPopup");
    SupportEventPopup& popup = host.AddComponent<SupportEventPopup>();
    popup.eventType = EventType::SupportEvent;
    popup.BuildBoard({1000, 1100}, "EVENT_SupportEvent", 5);
    return popup;
}

const std::vector<Reward>& SupportEventPopup::Rewards() const {
    using enum RewardType;
    // Position n holds day n + 1, so position 19 is day 20 with 300 HonorMedal. The list is static
    // because a reference to it is returned and must outlive the call.
    static const std::vector<Reward> rewards = {
        Reward(Diamond, 1000),      Reward(HeroCrystal, 1500), Reward(Diamond, 1000), Reward(MemoryOfHero, 1),
        Reward(Diamond, 1000),      Reward(RelicFragment, 1500), Reward(Diamond, 1000), Reward(Feather, 1500),
        Reward(Diamond, 1000),      Reward(HeroCrystal, 1500), Reward(Diamond, 1000), Reward(MemoryOfHero, 1),
        Reward(Diamond, 1000),      Reward(RelicFragment, 1500), Reward(Diamond, 1000), Reward(Feather, 1500),
        Reward(Diamond, 1000),      Reward(HeroCrystal, 1500), Reward(Diamond, 1000), Reward(HonorMedal, 300),
        Reward(Hero, 0, "HR_061"),
    };
    return rewards;
}

void SupportEventPopup::SetUI(const std::string& serverTimeStr) {
    DayByDayEventPopup::SetUI(serverTimeStr);
    // With rewardedIndex -1 this is entry 0. On a board of 21 days with all rewarded, 20 + 1 would
    // be past the end, so min holds it at 20.
    MoveScrollTo(std::min(rewardedIndex + 1, dayCount() - 1));
}

void SupportEventPopup::MoveScrollTo(int32_t entry) { StartScrollRoutine(board.PositionOfDay(entry)); }

void SupportEventPopup::StopScrollRoutine() { _scrollAnimation.Stop(*this); }

void SupportEventPopup::StartScrollRoutine(float targetPos) { _scrollAnimation.Start(*this, board.scrollRect, targetPos); }

// Taking the popup off the UI stack closes it.
void SupportEventPopup::OnPopUIStack() {
    KelvaranTools::Log("SupportEventPopup OnPopUIStack() Called");
    ClosePopup();
}

DateTime SupportEventPopup::RemainingTimeTarget(DateTime now) const { return KstCalendar::GetNextMidnightDateTime(now); }

}  // namespace Kelvaran::Core
