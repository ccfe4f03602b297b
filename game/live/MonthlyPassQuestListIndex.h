#pragma once

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/quests/QuestListIndex.h"

namespace Kelvaran::Core {

// A monthly-pass quest's row ("M..." in the quest table): its status is kept in the pass's quest
// list, a premium quest ("MP...") needs the premium pass, and its time text counts down its day or
// week of the cycle.
class MonthlyPassQuestListIndex final : public QuestListIndex {
public:
    bool isPremiumQuest = false;
    Engine::Handle<Engine::Text> timeText;
    Engine::Handle<Engine::Text> typeText;
    Engine::Handle<Engine::GameObject> canClearFocusObj;
    Engine::Handle<Engine::GameObject> needPremiumPassObj;

    void SetIndex(const Quest& quest) override;
    // Reached and not claimed this period; a premium quest also needs the premium pass.
    bool CanClear() const override;
    bool IsCleared() const override;
    void UpdateNumbersAndRewardingStatus() override;
    // The claim on a fresh server time, in the period it reads.
    void OnClickRewardButton() override;
    // passed: the time since the cycle's start day.
    void SetRemainingTime(std::chrono::nanoseconds passed);
    bool IsWeekly() const;

protected:
    void BuildWidgets() override;
};

}  // namespace Kelvaran::Core
