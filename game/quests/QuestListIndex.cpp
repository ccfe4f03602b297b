#include "game/quests/QuestListIndex.h"

#include <algorithm>
#include <charconv>

#include "engine/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/SummonManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/tools/COLOR_PRESET.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/KelvaranPopupManager.h"

namespace Kelvaran::Core {

namespace {
std::string Grouped(const mpz_class& value) { return NumberFormat::Grouped(value); }
float Ratio(const mpz_class& part, const mpz_class& whole) {
    if (whole <= 0) return 1.0f;
    return static_cast<float>(part.get_d()) / static_cast<float>(whole.get_d());
}
}  // namespace

QuestListIndex& QuestListIndex::Build(Engine::Transform& parent, const std::string& name, float y) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, {0.5f, y}, {900, 130});
    UIFactory::AddImage(row, "QuestRowBackground");
    QuestListIndex& index = row.AddComponent<QuestListIndex>();
    index.rewardIcon = &RewardIcon::Build(row.transform(), "RewardIcon", {0.08f, 0.5f}, {100, 100});
    index.questCommentText = &UIFactory::AddText(UIFactory::Box(row.transform(), "CommentText", {0.45f, 0.7f}, {540, 50}),
                                                 "", 28, Engine::TextAlignment::Left);
    Engine::GameObject& bar = UIFactory::Box(row.transform(), "Slider", {0.45f, 0.3f}, {540, 24});
    index.sliderFillImage = &UIFactory::AddImage(bar, "SliderFill", Engine::Color{1, 1, 1, 1}, false);
    index.questProgressText = &UIFactory::AddText(UIFactory::Box(bar.transform(), "ProgressText", {0.5f, 0.5f}, {540, 24}),
                                                  "", 20);
    Engine::Button& button = UIFactory::MakeButton(row.transform(), "RewardButton", {0.88f, 0.5f}, {180, 100}, {}, "",
                                                   [&index] { index.OnClickRewardButton(); });
    index.rewardButton = &button;
    index.rewardButtonImage = button.gameObject().GetComponent<Engine::Image>();
    index.rewardButtonText = &UIFactory::AddText(UIFactory::Box(button.transform(), "Text", {0.5f, 0.5f}, {170, 60}), "", 26);
    Engine::GameObject& ad = UIFactory::Box(button.transform(), "Ad", {0.15f, 0.5f}, {40, 40});
    UIFactory::AddImage(ad, "AdIcon", Engine::Color{1, 1, 1, 1}, false);
    ad.SetActive(false);
    index.adObj = &ad;
    index.noAdObj = &UIFactory::Box(button.transform(), "NoAd", {0.5f, 0.5f}, {10, 10});
    Engine::GameObject& cleared = UIFactory::Box(row.transform(), "Cleared", {0.5f, 0.5f}, {900, 130});
    UIFactory::AddImage(cleared, "QuestCleared", Engine::Color{0, 0, 0, 0.5f}, false);
    cleared.SetActive(false);
    index.clearedObj = &cleared;
    return index;
}

int32_t QuestListIndex::QuestIndexOf(std::string_view questId) {
    const size_t underscore = questId.find('_');
    if (underscore == std::string_view::npos) return -1;
    const std::string_view digits = questId.substr(underscore + 1);
    int32_t idx = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), idx);
    return error == std::errc() && end == digits.data() + digits.size() ? idx : -1;
}

void QuestListIndex::SetIndex(const Quest& value) {
    quest = value;
    questIdx = QuestIndexOf(quest.questID);
    if (RewardIcon* icon = rewardIcon.Get()) icon->SetRewardIcon(quest.reward);
}

void QuestListIndex::SetSliderAndRewardButtonsStatus(RewardButtonStatus status, float xScale) {
    if (Engine::Image* fill = sliderFillImage.Get()) fill->transform().localScale = {xScale, 1.0f};
    Engine::Color button = COLOR_PRESET::KELVARAN_COLOR_BLACK[1];
    Engine::Color bar = COLOR_PRESET::KELVARAN_COLOR_WATER[2];
    Engine::Color text = COLOR_PRESET::KELVARAN_LIGHT_GRAY;
    std::string_view key = "NEED_CLEAR";
    if (status == RewardButtonStatus::GetReward) {
        // An ad row's claim stands out in the ad colour.
        button = isBonus ? COLOR_PRESET::KELVARAN_COLOR_DARK[2] : COLOR_PRESET::KELVARAN_COLOR_POISON[1];
        bar = COLOR_PRESET::KELVARAN_COLOR_POISON[1];
        text = COLOR_PRESET::KELVARAN_WHITE;
        key = "GET_REWARD";
    } else if (status == RewardButtonStatus::AlreadyRewarded) {
        button = COLOR_PRESET::KELVARAN_COLOR_WATER[2];
        text = COLOR_PRESET::KELVARAN_WHITE;
        key = "ALREADY_REWARDED";
    }
    if (Engine::Button* b = rewardButton.Get()) b->interactable = status == RewardButtonStatus::GetReward;
    if (Engine::Image* image = rewardButtonImage.Get()) image->color = button;
    if (Engine::Image* fill = sliderFillImage.Get()) fill->color = bar;
    if (Engine::Text* label = rewardButtonText.Get()) {
        label->text = KelvaranTools::GetLocalizedString("General", key);
        label->color = text;
    }
}

void QuestListIndex::ShowComment() {
    if (Engine::Text* text = questCommentText.Get())
        text->text = KelvaranTools::GetLocalizedString("Comment", "Mission_" + std::string(Wrenfold::Tools::EnumName(quest.questType)));
    if (Engine::GameObject* obj = adObj.Get()) obj->SetActive(isBonus);
    if (Engine::GameObject* obj = noAdObj.Get()) obj->SetActive(!isBonus);
}

void QuestListIndex::ShowTargetRule(const mpz_class& value, const mpz_class& measure) {
    ShowComment();
    if (value < 0) {
        if (Engine::GameObject* obj = clearedObj.Get()) obj->SetActive(true);
        if (Engine::Text* text = questProgressText.Get())
            text->text = Grouped(quest.targetNum) + "/" + Grouped(quest.targetNum);
        SetSliderAndRewardButtonsStatus(RewardButtonStatus::AlreadyRewarded, 1.0f);
        return;
    }
    if (Engine::GameObject* obj = clearedObj.Get()) obj->SetActive(false);
    // The growth since the period began, capped at the target.
    const mpz_class shown = std::min(measure, value) - (value - quest.targetNum);
    if (Engine::Text* text = questProgressText.Get()) text->text = Grouped(shown) + "/" + Grouped(quest.targetNum);
    const bool reached = value > 0 && value <= measure;
    SetSliderAndRewardButtonsStatus(reached ? RewardButtonStatus::GetReward : RewardButtonStatus::NeedClear,
                                    std::clamp(Ratio(shown, quest.targetNum), 0.0f, 1.0f));
}

bool QuestListIndex::IsRepeatableAtEnd(const Quest& quest, const mpz_class& timesPaid) {
    return quest.maxNum > 0 && quest.targetNum * (timesPaid + 1) > quest.maxNum;
}

mpz_class QuestListIndex::RepeatableClaimableTimes(const Quest& quest, const mpz_class& timesPaid, const mpz_class& measure) {
    if (quest.targetNum <= 0 || IsRepeatableAtEnd(quest, timesPaid)) return 0;
    mpz_class m = measure;
    if (quest.maxNum != -1 && m > quest.maxNum) m = quest.maxNum;
    mpz_class beyond = m - timesPaid * quest.targetNum;
    if (beyond <= 0) return 0;
    mpz_class times;
    mpz_fdiv_q(times.get_mpz_t(), beyond.get_mpz_t(), quest.targetNum.get_mpz_t());
    return times;
}

bool QuestListIndex::ShowRepeatable(const mpz_class& timesPaid, const mpz_class& measure) {
    ShowComment();
    const mpz_class& target = quest.targetNum;
    const mpz_class beyond = measure - timesPaid * target;
    const float scale = target > 0 ? std::clamp(Ratio(std::min(beyond, target), target), 0.0f, 1.0f) : 1.0f;
    if (IsRepeatableAtEnd(quest, timesPaid)) {
        if (Engine::GameObject* obj = clearedObj.Get()) obj->SetActive(true);
        SetSliderAndRewardButtonsStatus(RewardButtonStatus::AlreadyRewarded, 1.0f);
        return false;
    }
    if (Engine::GameObject* obj = clearedObj.Get()) obj->SetActive(false);
    const mpz_class next = target * (timesPaid + 1);
    if (Engine::Text* text = questProgressText.Get()) text->text = Grouped(measure) + "/" + Grouped(next);
    const bool claimable = next > 0 && next <= measure;
    SetSliderAndRewardButtonsStatus(claimable ? RewardButtonStatus::GetReward : RewardButtonStatus::NeedClear, scale);
    return claimable;
}

void QuestListIndex::OnClickRewardButton() {
    if (onClickRewardButton) onClickRewardButton(*this);
}

bool QuestListIndex::isClaimShown() const {
    const Engine::Button* button = rewardButton.Get();
    return button && button->interactable && gameObject().activeSelf();
}

mpz_class QuestListIndex::GetCurrentQuestProgress(QuestType type) {
    auto total = [](PropertyType kind) { return mpz_class(static_cast<long>(KelvaranPropertyManager::Instance().GetPropertyTotalLevel(kind))); };
    auto summons = [](SummonType kind) { return mpz_class(SummonManager::Instance().GetSummonCount(kind)); };
    switch (type) {
        case QuestType::ReachStage:
        case QuestType::StageClear: return KelvaranPlayerManager::Instance().bestStage;
        case QuestType::SummonSkill: return summons(SummonType::Skill);
        case QuestType::SummonEquipment: return summons(SummonType::Equipment);
        case QuestType::SummonRelic: return summons(SummonType::Relic);
        case QuestType::SummonWing: return summons(SummonType::Wing);
        case QuestType::SummonHero: return summons(SummonType::Hero);
        case QuestType::LevelUpSkill: return total(PropertyType::BasicSkill) + total(PropertyType::ActiveSkill);
        case QuestType::LevelUpEquipment: return total(PropertyType::Weapon) + total(PropertyType::Armor);
        case QuestType::LevelUpRelic: return total(PropertyType::Relic);
        case QuestType::LevelUpWing: return total(PropertyType::Wing);
        case QuestType::LevelUpHero: return total(PropertyType::Hero);
        case QuestType::DungeonCleared: return DungeonManager::Instance().GetTotalDungeonLevels();
        case QuestType::AdWatched: return AdManager::Instance().adWatched;
        case QuestType::OfflineRewarded: {
            if (!KelvaranPopupManager::HasInstance()) return 0;
            const OfflineRewardPopup* offline = KelvaranPopupManager::Instance().offlineRewardPopup.Get();
            return offline ? offline->offlineRewardedCnt : 0;
        }
        default: return 0;  // measured by the guide-quest chain itself
    }
}

mpz_class QuestListIndex::GetNewTargetNum(const Quest& quest) {
    switch (quest.questType) {
        case QuestType::ReachPartyLevel:
        case QuestType::ReachPropertyLevel:
        case QuestType::ReachGrowthLevel:
        case QuestType::ReachTraitLevel:
        case QuestType::ReachDungeonLevel:
        case QuestType::ReachSoulWeaponSummonLevel:
        case QuestType::ReachSummonLevel: return 0;
        default: return GetCurrentQuestProgress(quest.questType) + quest.targetNum;
    }
}

}  // namespace Kelvaran::Core
