#pragma once

#include "game/quests/QuestListIndex.h"

namespace Kelvaran::Core {

class RepeatableQuestManager;

// A repeatable quest's row ("QSR_"): pays every time the measure passes the next multiple of the
// target, up to the quest's maximum. Its button asks to claim every repeatable quest at once.
class RepeatableQuestListIndex final : public QuestListIndex {
public:
    RepeatableQuestManager* manager = nullptr;

    bool CanClear() const override;
    void SetIndex(const Quest& quest) override;
    void OnClickRewardButton() override;
    void UpdateNumbersAndRewardingStatus() override { IsUpdateNumbersAndRewardingStatus(); }
    // Redraws the row; true when it has just become claimable.
    bool IsUpdateNumbersAndRewardingStatus();
};

}  // namespace Kelvaran::Core
