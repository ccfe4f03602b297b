#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "game/live/DayByDayEventPopup.h"
#include "game/tools/ListScrollAnimation.h"

namespace Kelvaran::Core {

// The 21-day support event, without end; its last day is the hero HR_061. The board scrolls to
// the day to claim.
class SupportEventPopup : public DayByDayEventPopup {
public:
    static SupportEventPopup& Build(Engine::Transform& parent);

    const std::vector<Reward>& Rewards() const override;
    void SetUI(const std::string& serverTimeStr) override;
    // Eases the board to the line of the day (0-based), so that the day is in view; a scroll still
    // running is stopped first.
    void MoveScrollTo(int32_t entry);
    void StopScrollRoutine();
    void StartScrollRoutine(float targetPos);
    void OnPopUIStack() override;

protected:
    DataEventType RewardedEventType() const override { return DataEventType::ModifySupportEventRewarded; }
    ChangeSourceType RewardSource() const override { return ChangeSourceType::SupportEvent; }
    // The next KST midnight.
    DateTime RemainingTimeTarget(DateTime now) const override;

private:
    KelvaranTools::ListScrollAnimation _scrollAnimation;
};

}  // namespace Kelvaran::Core
