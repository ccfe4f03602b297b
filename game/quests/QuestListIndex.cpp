/*
 * Measures quest progress, turns it into what a row shows, and builds and orders the rows.
 * Progress comes from running totals held by other managers; a stored target is the total at the
 * time it was set plus the quest's own amount, and GetTargetRuleView converts the pair back into
 * progress from zero. BindQuest has to come before DrawTargetRule, which reads the row's copy of
 * the quest. ReOrder then sorts by the widget states that drawing left behind, so rows must be
 * redrawn before they are reordered.
 */
#include "game/quests/QuestListIndex.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <utility>

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/SummonManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/quests/QuestLinks.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLayout.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/NumberFormat.h"

namespace Kelvaran::Core {

namespace {

// The measures are running totals of managers that live for the whole scene; a manager missing
// from the scene counts as nothing done yet.
template <class T>
const T* Existing() {
    return T::HasInstance() ? &T::Instance() : nullptr;
}

mpz_class SummonCount(SummonType type) {
    const SummonManager* summons = Existing<SummonManager>();
    return summons ? mpz_class(summons->GetSummonCount(type)) : mpz_class(0);
}

mpz_class TotalLevel(std::initializer_list<PropertyType> kinds) {
    const KelvaranPropertyManager* holdings = Existing<KelvaranPropertyManager>();
    if (!holdings) return 0;
    mpz_class sum = 0;
    // Going through text accepts any integer width, since mpz_class has no constructor from long
    // long.
    for (PropertyType kind : kinds) sum += mpz_class(std::to_string(holdings->GetPropertyTotalLevel(kind)));
    return sum;
}

mpz_class OfflineRewardedCount() {
    const OfflineRewardPopup* popup = QuestLinks::Find(&QuestLinks::offlineRewardPopup);
    return popup ? mpz_class(popup->offlineRewardedCnt) : mpz_class(0);
}

}  // namespace

// Answers a total, not the progress since the quest began; callers compare it with a target that
// was built on the same total. Both stage types read the best stage, and a type without a case
// gives 0.
mpz_class QuestListIndex::GetCurrentQuestProgress(QuestType questType) {
    switch (questType) {
        case QuestType::ReachStage:
        case QuestType::StageClear: {
            const KelvaranPlayerManager* player = Existing<KelvaranPlayerManager>();
            return player ? mpz_class(player->bestStage) : mpz_class(0);
        }
        case QuestType::SummonSkill: return SummonCount(SummonType::Skill);
        case QuestType::SummonEquipment: return SummonCount(SummonType::Equipment);
        case QuestType::SummonRelic: return SummonCount(SummonType::Relic);
        case QuestType::SummonWing: return SummonCount(SummonType::Wing);
        case QuestType::SummonHero: return SummonCount(SummonType::Hero);
        case QuestType::LevelUpSkill: return TotalLevel({PropertyType::BasicSkill, PropertyType::ActiveSkill});
        case QuestType::LevelUpEquipment: return TotalLevel({PropertyType::Weapon, PropertyType::Armor});
        case QuestType::LevelUpRelic: return TotalLevel({PropertyType::Relic});
        case QuestType::LevelUpWing: return TotalLevel({PropertyType::Wing});
        case QuestType::LevelUpHero: return TotalLevel({PropertyType::Hero});
        case QuestType::DungeonCleared: {
            const DungeonManager* dungeons = Existing<DungeonManager>();
            return dungeons ? mpz_class(dungeons->GetTotalDungeonLevels()) : mpz_class(0);
        }
        case QuestType::AdWatched: {
            const AdManager* ads = Existing<AdManager>();
            return ads ? mpz_class(ads->adWatched) : mpz_class(0);
        }
        case QuestType::OfflineRewarded: return OfflineRewardedCount();
        default: return 0;
    }
}

// The types listed here have no running total to build a target on, so GetNewTargetNum gives them
// 0. Other values pass only if the enum defines them, which stops a stray number from being
// treated as measurable.
bool QuestListIndex::HasMeasure(QuestType questType) {
    switch (questType) {
        case QuestType::ReachPartyLevel:
        case QuestType::ReachPropertyLevel:
        case QuestType::ReachGrowthLevel:
        case QuestType::ReachTraitLevel:
        case QuestType::ReachDungeonLevel:
        case QuestType::ReachSoulWeaponSummonLevel:
        case QuestType::ReachSummonLevel: return false;
        default: return Wrenfold::Tools::IsDefined(questType);
    }
}

mpz_class QuestListIndex::GetNewTargetNum(const Quest& quest) {
    if (!HasMeasure(quest.questType)) return 0;
    // With a total of 120 and an amount of 30 the new target is 150, so work done before this
    // moment does not count towards it.
    return GetCurrentQuestProgress(quest.questType) + quest.targetNum;
}

mpz_class QuestListIndex::GetNewTargetNumOf(std::string_view questID) {
    const Quest* quest = KelvaranAssetManager::HasInstance() ? KelvaranAssetManager::Instance().FindQuest(questID) : nullptr;
    if (!quest) {
        KelvaranTools::LogError(fmt::format("Quests: no {} in the quest table for a new target", questID));
        // A negative value is what GetTargetRuleView draws as claimed, so this answer never opens
        // a claim.
        return -1;
    }
    return GetNewTargetNum(*quest);
}

// The sign of the value carries the state: below 0 is claimed, 0 is no target, above 0 is the
// total to reach.
TargetRuleView QuestListIndex::GetTargetRuleView(const mpz_class& value, const mpz_class& targetNum,
                                                 const mpz_class& measure) {
    TargetRuleView view;
    if (value < 0) {
        view.claimed = true;
        view.shown = targetNum;
        view.status = RewardButtonStatus::AlreadyRewarded;
        view.xScale = 1.0f;
        return view;
    }
    if (value == 0) {
        // No target (a type without a measure): never claimable, as the claim itself holds.
        view.shown = 0;
        return view;
    }
    // Subtracting value - targetNum, the total at the start, leaves the progress since then. For
    // value 150 and targetNum 30, a measure of 135 shows 135 - 120 = 15 and fills half the bar; a
    // measure of 170 is held at 150, shows 30 and can be claimed.
    view.shown = std::min(measure, value) - (value - targetNum);
    view.status = value <= measure ? RewardButtonStatus::GetReward : RewardButtonStatus::NeedClear;
    // A target amount of 0 would divide by zero, so its bar is drawn full.
    view.xScale = targetNum == 0 ? 1.0f : static_cast<float>(view.shown.get_d()) / static_cast<float>(targetNum.get_d());
    return view;
}

// Reads the number after the first underscore: "QSD_012" gives 12. The digits must run to the end
// of the text, so "QSD_12a", a bare "QSD_" and a number too large for int32_t all give -1.
int32_t QuestListIndex::GetQuestIdx(std::string_view questID) {
    const size_t underscore = questID.find('_');
    if (underscore == std::string_view::npos) return -1;
    const std::string_view digits = questID.substr(underscore + 1);
    int32_t idx = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), idx);
    return error == std::errc{} && end == digits.data() + digits.size() ? idx : -1;
}

// Builds the form that GetQuestIdx reads back, with at least three digits: "QSW_" and 4 give
// "QSW_004".
std::string QuestListIndex::GetQuestId(std::string_view prefix, int32_t questIdx) {
    return fmt::format("{}{:03}", prefix, questIdx);
}

// Answers positions, not groups: groups 1, 0, 2, 0 give the order 1, 3, 0, 2. The stable sort
// keeps rows of one group in their given order, so equal rows do not swap places between redraws.
std::vector<size_t> QuestListIndex::GetRowOrder(std::span<const int32_t> groups) {
    std::vector<size_t> order(groups.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return groups[a] < groups[b]; });
    return order;
}

void QuestListIndex::ReOrder(std::span<QuestListIndex* const> rows) {
    std::vector<int32_t> groups;
    groups.reserve(rows.size());
    for (const QuestListIndex* row : rows) {
        // Claimable rows go first, unfinished ones next and claimed ones last. An empty slot gets
        // the middle group so that groups and rows keep matching positions.
        groups.push_back(!row ? 1 : row->IsRewardButtonUsable() ? 0 : row->IsClearedObjShown() ? 2 : 1);
    }
    int sibling = 0;
    Engine::Transform* list = nullptr;
    for (size_t position : GetRowOrder(groups)) {
        if (QuestListIndex* row = rows[position]) {
            row->transform().SetSiblingIndex(sibling);
            // The list is taken from the last row placed, so the rows are expected to share one
            // parent.
            list = row->transform().parent();
        }
        ++sibling;
    }
    // The column is laid out right after the new order is set; with no row at all there is no list
    // and nothing happens.
    if (Engine::LayoutGroup* column = list ? list->gameObject().GetComponent<Engine::LayoutGroup>() : nullptr)
        column->SetLayoutVertical();
}

void QuestListIndex::PauseAppearAnim() {
    if (Engine::TweenAnimation* anim = appearAnimation.Get()) {
        // Rewinding first makes the row wait at the start of its animation, not at whatever point
        // it had reached; PlayAppearAnim then runs it from there.
        anim->Rewind();
        anim->Pause();
    }
}

void QuestListIndex::PlayAppearAnim() {
    if (Engine::TweenAnimation* anim = appearAnimation.Get()) anim->Restart();
}

// Reports what the last draw set on the button, not the quest data, so it is only as fresh as that
// draw.
bool QuestListIndex::IsRewardButtonUsable() const {
    const Engine::Button* button = rewardButton.Get();
    // The row's own flag, not the window's: the managers read it while the window is closed.
    return button && button->interactable && gameObject().activeSelf();
}

bool QuestListIndex::IsClearedObjShown() const {
    const Engine::GameObject* mark = clearedObj.Get();
    return mark && mark->activeSelf();
}

void QuestListIndex::SetSliderAndRewardButtonsStatus(RewardButtonStatus status, float xScale) {
    _shownStatus = status;
    Engine::Image* fill = sliderFillImage.Get();
    // The fill is pinned to the left end of the bar, so scaling its width makes it grow to the
    // right; 0.5 covers the left half.
    if (fill) fill->transform().localScale = {xScale, 1.0f};
    // These starting values are the look of a claimed quest. NeedClear changes the button but
    // keeps this bar colour, while GetReward recolours both.
    Engine::Color buttonColor = COLOR_PRESET::KELVARAN_COLOR_WATER[2];
    Engine::Color barColor = COLOR_PRESET::KELVARAN_COLOR_WATER[2];
    Engine::Color textColor = COLOR_PRESET::KELVARAN_WHITE;
    std::string_view key = "ALREADY_REWARDED";
    switch (status) {
        case RewardButtonStatus::NeedClear:
            buttonColor = COLOR_PRESET::KELVARAN_COLOR_BLACK[1];
            textColor = COLOR_PRESET::KELVARAN_LIGHT_GRAY;
            key = "NEED_CLEAR";
            break;
        case RewardButtonStatus::GetReward:
            buttonColor = COLOR_PRESET::KELVARAN_COLOR_POISON[1];
            barColor = COLOR_PRESET::KELVARAN_COLOR_POISON[1];
            key = "GET_REWARD";
            break;
        case RewardButtonStatus::AlreadyRewarded: break;
    }
    // Only a claimable quest leaves the button usable, and IsRewardButtonUsable and ReOrder read
    // this flag later.
    if (Engine::Button* button = rewardButton.Get()) button->interactable = status == RewardButtonStatus::GetReward;
    if (Engine::Image* image = rewardButtonImage.Get()) image->color = buttonColor;
    if (fill) fill->color = barColor;
    if (Engine::Text* text = rewardButtonText.Get()) {
        text->text = KelvaranTools::GetLocalizedString("General", key);
        text->color = textColor;
    }
}

// The text key is built from the type's name, such as "Mission_ReachStage", so each quest type
// that is shown needs an entry under that key. The grouped target amount is passed in for the text
// to use.
std::string QuestListIndex::CommentOf(const Quest& quest) {
    return KelvaranTools::GetLocalizedString("Comment", fmt::format("Mission_{}", Wrenfold::Tools::EnumName(quest.questType)),
                                             NumberFormat::Grouped(quest.targetNum));
}

void QuestListIndex::DrawComment() { SetText(questCommentText, CommentOf(quest)); }

void QuestListIndex::DrawTargetRule(const mpz_class& value) {
    DrawComment();
    // The measure is read once, so the number, the bar and the button state of one draw agree with
    // each other.
    const TargetRuleView view = GetTargetRuleView(value, quest.targetNum, GetCurrentQuestProgress(quest.questType));
    if (Engine::GameObject* mark = clearedObj.Get()) mark->SetActive(view.claimed);
    SetText(questProgressText, NumberFormat::Grouped(view.shown) + "/" + NumberFormat::Grouped(quest.targetNum));
    SetSliderAndRewardButtonsStatus(view.status, view.xScale);
}

// The row keeps its own copy, so later draws do not go back to the quest table. An ID that cannot
// be read leaves questIdx at -1. The reward icon is set only here, so a different reward needs a
// new binding.
void QuestListIndex::BindQuest(const Quest& bound) {
    quest = bound;
    questIdx = GetQuestIdx(quest.questID);
    if (RewardIcon* icon = rewardIcon.Get()) icon->SetRewardIcon(quest.reward);
}

void QuestListIndex::SetText(const Engine::Handle<Engine::Text>& text, std::string value) {
    // A widget that was not built or is gone is skipped, which lets the draw methods run on a row
    // without its widgets.
    if (Engine::Text* widget = text.Get()) widget->text = std::move(value);
}

Engine::GameObject& QuestListIndex::MakeList(Engine::Transform& parent, const std::string& name, float topRoom,
                                             float bottomRoom) {
    // The parent's box between the two rooms is the viewport of a list that scrolls; the rows lie one
    // below another in a content as wide as it, which grows with them.
    Engine::GameObject& viewport = Engine::UIFactory::Stretched(parent, name + "View");
    KelvaranTools::SetStretchedScrollRectOffsets(Engine::RectTransform::Of(viewport), topRoom, bottomRoom);
    return Engine::UIFactory::MakeScrollList(viewport, name, 10.0f, {.left = 10.0f, .top = 10.0f, .bottom = 10.0f})
        .content->gameObject();
}

// Rows are 150 high and 160 apart, which leaves a gap of 10: position 0 lies at -80, position 1 at
// -240.
Engine::GameObject& QuestListIndex::MakeRowObject(Engine::Transform& parent, const std::string& name, int32_t position) {
    // The list's layout group places the rows in their sibling order; the offset holds without one.
    Engine::GameObject& object = Engine::UIFactory::Box(parent, name, {0.5f, 1.0f}, {900, 150},
                                                        {0.0f, -80.0f - 160.0f * static_cast<float>(position)});
    Engine::UIFactory::AddImage(object, "QuestRowBackground", Engine::Color{1, 1, 1, 1}, false);
    return object;
}

// Fills the handles that the draw methods write to. It is meant to run once per row, since a
// second call would add another set of widgets under the same root.
void QuestListIndex::BuildWidgets() {
    using Engine::UIFactory;
    Engine::Transform& root = transform();
    // The comment and its bar keep a gap to the reward icon on their left and the button on their
    // right: a box is pinned at its anchor point, so at 0.37 a 400-wide one runs from 185 to 585.
    constexpr float kMiddleWidth = 400.0f;
    questCommentText = &UIFactory::AddText(UIFactory::Box(root, "QuestCommentText", {0.37f, 0.72f}, {kMiddleWidth, 50}), "", 28,
                                           Engine::TextAlignment::Left);
    // A long comment keeps to its one line above the bar, smaller.
    questCommentText->wordWrapping = false;
    questCommentText->autoSizing = true;
    Engine::GameObject& bar = UIFactory::Box(root, "Slider", {0.37f, 0.32f}, {kMiddleWidth, 34});
    UIFactory::AddImage(bar, "SliderBackground", COLOR_PRESET::KELVARAN_COLOR_BLACK[2], false);
    // As wide as the bar itself, so a horizontal scale of 1 covers it exactly.
    Engine::GameObject& fill = UIFactory::Box(bar.transform(), "Fill", {0.0f, 0.5f}, {kMiddleWidth, 34});
    sliderFillImage = &UIFactory::AddImage(fill, "SliderFill", COLOR_PRESET::KELVARAN_COLOR_WATER[2], false);
    questProgressText = &UIFactory::AddText(UIFactory::Box(bar.transform(), "QuestProgressText", {0.5f, 0.5f}, {kMiddleWidth, 34}),
                                            "", 22);
    rewardIcon = &RewardIcon::Build(root, "RewardIcon", {0.07f, 0.5f}, {110, 110});
    // The tap goes through the virtual OnClickRewardButton, so each kind of row decides how it
    // claims. The callback holds a plain pointer to the row, which works because the button sits
    // under the row's own object.
    Engine::Button& button = UIFactory::MakeButton(root, "RewardButton", {0.86f, 0.5f}, {200, 100}, {}, "",
                                                   [this] { OnClickRewardButton(); });
    rewardButton = &button;
    rewardButtonImage = button.gameObject().GetComponent<Engine::Image>();
    rewardButtonText = &UIFactory::AddText(UIFactory::Box(button.transform(), "Label", {0.5f, 0.5f}, {190, 90}), "", 26);
    // One line, smaller where a language words it longer: a phrase without spaces breaks mid-word.
    rewardButtonText->wordWrapping = false;
    rewardButtonText->autoSizing = true;
    Engine::GameObject& cleared = UIFactory::Stretched(root, "ClearedObj");
    UIFactory::AddImage(cleared, "QuestCleared", Engine::Color{0, 0, 0, 0.5f}, false);
    // Hidden until DrawTargetRule finds the quest claimed; ReOrder would otherwise put a fresh row
    // among the claimed ones.
    cleared.SetActive(false);
    clearedObj = &cleared;
    auto appear = Engine::Tweens::Scale(root, 1.0f, 0.25f);
    Engine::TweenAnimation& anim = gameObject().AddComponent<Engine::TweenAnimation>();
    // The tween is handed to a component on the row so that PauseAppearAnim and PlayAppearAnim can
    // control it later.
    anim.SetTween(appear);
    appearAnimation = &anim;
}

}  // namespace Kelvaran::Core
