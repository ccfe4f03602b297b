#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "game/live/DayByDayEventPopup.h"

namespace Kelvaran::Core {

// The 21-day support event, without end; its last day is the hero HR_061. The board scrolls to
// the day to claim.
class SupportEventPopup : public DayByDayEventPopup {
public:
    // The board's vertical position (1 the first day, 0 the last).
    float scrollPosition = 1.0f;

    static SupportEventPopup& Build(Engine::Transform& parent);

    const std::vector<Reward>& Rewards() const override;
    void SetUI(const std::string& serverTimeStr) override;
    // Brings the day row into view: position 1 - entry / (days - 1).
    void MoveScrollTo(int32_t entry);
    void OnPopUIStack() override;

protected:
    DataEventType RewardedEventType() const override { return DataEventType::ModifySupportEventRewarded; }
    ChangeSourceType RewardSource() const override { return ChangeSourceType::SupportEvent; }
    // The next KST midnight.
    DateTime RemainingTimeTarget(DateTime now) const override;
};

}  // namespace Kelvaran::Core
