#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <gmpxx.h>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/holdings/RewardButtonStatus.h"
#include "game/holdings/RewardIcon.h"
#include "game/quests/Quest.h"

namespace Kelvaran::Core {

// One quest row of the mission window (daily, weekly or repeatable): the quest's text, progress,
// bar and reward, and its claim button. It draws what its list gives it; the list decides.
class QuestListIndex : public Engine::Component {
public:
    Engine::Handle<Engine::Text> questCommentText;
    Engine::Handle<Engine::Text> questProgressText;
    Engine::Handle<Engine::Image> sliderFillImage;
    Engine::Handle<RewardIcon> rewardIcon;
    Engine::Handle<Engine::Button> rewardButton;
    Engine::Handle<Engine::Image> rewardButtonImage;
    Engine::Handle<Engine::Text> rewardButtonText;
    Engine::Handle<Engine::GameObject> clearedObj;
    // Ad rows (daily rows claimed through a rewarded ad) show adObj, the others noAdObj.
    Engine::Handle<Engine::GameObject> adObj;
    Engine::Handle<Engine::GameObject> noAdObj;
    bool isBonus = false;
    int32_t questIdx = -1;
    Quest quest;
    // The row's claim button (set by its list).
    std::function<void(QuestListIndex&)> onClickRewardButton;

    static QuestListIndex& Build(Engine::Transform& parent, const std::string& name, float y);

    // A copy of the quest, its index (the number after "_") and its reward icon.
    void SetIndex(const Quest& value);
    void SetSliderAndRewardButtonsStatus(RewardButtonStatus status, float xScale);
    // The once-per-period display of a value (target above 0, claimed below 0) against the measure.
    void ShowTargetRule(const mpz_class& value, const mpz_class& measure);
    // The repeatable display of the times paid; answers whether the row is claimable.
    bool ShowRepeatable(const mpz_class& timesPaid, const mpz_class& measure);
    void OnClickRewardButton();
    bool isClaimShown() const;

    // What each quest type measures now (the running totals of their owners).
    static mpz_class GetCurrentQuestProgress(QuestType type);
    // The target of a new period: the measure now plus the quest's target; 0 for unmeasured types.
    static mpz_class GetNewTargetNum(const Quest& quest);
    // The index after the first "_" of a quest id; -1 when it does not read.
    static int32_t QuestIndexOf(std::string_view questId);
    // The repeatable rule: the next target T x (n + 1); at its end when M > 0 and that exceeds M.
    static bool IsRepeatableAtEnd(const Quest& quest, const mpz_class& timesPaid);
    // How many whole targets the measure (capped at M) holds beyond the n paid.
    static mpz_class RepeatableClaimableTimes(const Quest& quest, const mpz_class& timesPaid, const mpz_class& measure);

private:
    void ShowComment();
};

}  // namespace Kelvaran::Core
