#pragma once

#include "game/quests/QuestListIndex.h"

namespace Kelvaran::Core {

class PeriodQuestBoard;

// A row of a quest that completes once per period: drawn and claimed by the target rule, its value
// kept by its board (the daily or weekly manager).
class PeriodQuestListIndex : public QuestListIndex {
public:
    PeriodQuestBoard* board = nullptr;

    bool CanClear() const override;
    bool IsCleared() const override;
    void SetIndex(const Quest& quest) override;
    void UpdateNumbersAndRewardingStatus() override;
    void OnClickRewardButton() override;
    void GetRewardInnerProcess() override;
};

}  // namespace Kelvaran::Core
