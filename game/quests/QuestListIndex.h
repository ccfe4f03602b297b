#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/holdings/RewardButtonStatus.h"
#include "game/holdings/RewardIcon.h"
#include "game/data/Quest.h"
#include "game/common/QuestType.h"

namespace Kelvaran::Core {

// What a row under the target rule shows: the growth since the period began (capped at the
// target), the button's state and the bar's fill.
struct TargetRuleView {
    bool claimed = false;
    mpz_class shown;
    RewardButtonStatus status = RewardButtonStatus::NeedClear;
    float xScale = 0.0f;
};

// One row of a quest list (daily, weekly, repeatable and monthly-pass quests): the quest it shows,
// its texts, its progress bar and its reward button. Whether the button is usable is what the
// managers read as claimable (reward-all, badges, row order).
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
    Engine::Handle<Engine::TweenAnimation> appearAnimation;

    int32_t questIdx = -1;
    Quest quest;

    virtual void PauseAppearAnim();
    virtual void PlayAppearAnim();
    virtual bool CanClear() const { return false; }
    virtual bool IsCleared() const { return false; }
    virtual void OnClickRewardButton() {}
    virtual void GetRewardInnerProcess() {}
    virtual void SetIndex(const Quest& quest) { (void)quest; }
    virtual void SetSliderAndRewardButtonsStatus(RewardButtonStatus status, float xScale);
    virtual void UpdateNumbersAndRewardingStatus() {}

    bool IsRewardButtonUsable() const;
    bool IsClearedObjShown() const;
    RewardButtonStatus shownStatus() const { return _shownStatus; }

    // The measure of a quest type at the moment of the call (0 for the types the guide quests
    // measure themselves).
    static mpz_class GetCurrentQuestProgress(QuestType questType);
    // What the quest asks, as its row says it: the "Comment" text of "Mission_" and its type,
    // with the quest's target filled in.
    static std::string CommentOf(const Quest& quest);
    static bool HasMeasure(QuestType questType);
    // The target a per-period quest takes when its period starts: the measure now plus the table's
    // target; 0 for the types without a measure.
    static mpz_class GetNewTargetNum(const Quest& quest);
    // GetNewTargetNum of a quest of the quest table; -1 (the quest stays claimed, logged) when the
    // table lacks it.
    static mpz_class GetNewTargetNumOf(std::string_view questID);
    static TargetRuleView GetTargetRuleView(const mpz_class& value, const mpz_class& targetNum, const mpz_class& measure);
    // The number after the first "_" of an identifier; -1 when there is none.
    static int32_t GetQuestIdx(std::string_view questID);
    // "QSD_" and 4 give "QSD_004".
    static std::string GetQuestId(std::string_view prefix, int32_t questIdx);

    // The order of rows by (group, position): group 0 claimable, 1 in progress, 2 claimed.
    static std::vector<size_t> GetRowOrder(std::span<const int32_t> groups);
    // Reorders the rows among their list's children by that order.
    static void ReOrder(std::span<QuestListIndex* const> rows);

    // The column that holds a manager's rows, `topRoom` below the top of `parent` and `bottomRoom`
    // above its bottom (by default room for the claim-all button under the list).
    static constexpr float kClaimAllRoom = 130.0f;
    static Engine::GameObject& MakeList(Engine::Transform& parent, const std::string& name, float topRoom = 0.0f,
                                        float bottomRoom = kClaimAllRoom);
    // A row of kind Row with its widgets under `parent`.
    template <class Row>
    static Row& BuildRow(Engine::Transform& parent, const std::string& name, int32_t position) {
        Engine::GameObject& object = MakeRowObject(parent, name, position);
        Row& row = object.AddComponent<Row>();
        static_cast<QuestListIndex&>(row).BuildWidgets();
        return row;
    }

protected:
    // The daily and weekly rows: the target-rule display of the row's stored value.
    void DrawTargetRule(const mpz_class& value);
    // The quest's localised description ("Mission_" and the type's name).
    void DrawComment();
    // Shows the quest's reward and takes the quest's index; the row keeps its own copy.
    void BindQuest(const Quest& quest);
    void SetText(const Engine::Handle<Engine::Text>& text, std::string value);

    virtual void BuildWidgets();

private:
    static Engine::GameObject& MakeRowObject(Engine::Transform& parent, const std::string& name, int32_t position);
    RewardButtonStatus _shownStatus = RewardButtonStatus::NeedClear;
};

}  // namespace Kelvaran::Core
