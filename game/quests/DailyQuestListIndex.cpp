/*
 * Draws a daily quest's row and runs its claim, putting a rewarded ad in front of the payout where
 * isBonus is set. BuildWidgets makes the marks and the ad icon and stores the label's first place;
 * the two update methods arrange and colour them after their base versions have run. A click on an
 * ad row starts the ad, and its callback claims through GetRewardInnerProcess, which leaves the
 * payout to the board.
 */
#include "game/quests/DailyQuestListIndex.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/RewardTextForms.h"
#include "game/quests/PeriodQuestBoard.h"
#include "game/quests/QuestLinks.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

void DailyQuestListIndex::UpdateNumbersAndRewardingStatus() {
    PeriodQuestListIndex::UpdateNumbersAndRewardingStatus();
    if (Engine::GameObject* mark = adObj.Get()) mark->SetActive(isBonus);
    if (Engine::GameObject* mark = noAdObj.Get()) mark->SetActive(!isBonus);
    if (Engine::Image* icon = adIconImage.Get()) icon->gameObject().SetActive(isBonus);
    // The label keeps to the right of the ad icon where there is one, and is centred on the
    // button where there is none.
    if (Engine::Text* label = rewardButtonText.Get()) {
        // Both values come from the measures stored in BuildWidgets, not from the current ones, so
        // repeated updates do not add up. With a centred pivot, 44 less width and a shift of 22
        // move the left edge by 44 and leave the right edge in place.
        Engine::RectTransform& rect = Engine::RectTransform::Of(label->gameObject());
        rect.sizeDelta.x = _labelWidth - (isBonus ? kAdIconRoom : 0.0f);
        rect.anchoredPosition.x = _labelX + (isBonus ? kAdIconRoom / 2.0f : 0.0f);
    }
}

void DailyQuestListIndex::SetSliderAndRewardButtonsStatus(RewardButtonStatus status, float xScale) {
    QuestListIndex::SetSliderAndRewardButtonsStatus(status, xScale);
    // This has to follow the base call, which could otherwise paint over the ad row's own colour.
    if (isBonus && status == RewardButtonStatus::GetReward) {
        if (Engine::Image* image = rewardButtonImage.Get()) image->color = COLOR_PRESET::KELVARAN_COLOR_DARK[2];
    }
    if (Engine::Image* icon = adIconImage.Get()) {
        icon->color = status == RewardButtonStatus::NeedClear ? COLOR_PRESET::KELVARAN_LIGHT_GRAY : COLOR_PRESET::KELVARAN_WHITE;
    }
}

void DailyQuestListIndex::OnClickRewardButton() {
    if (!CanClear()) return;
    if (!isBonus) {
        PeriodQuestListIndex::OnClickRewardButton();
        return;
    }
    const QuestLinks& links = QuestLinks::Current();
    if (!links.playRewardedAd) {
        KelvaranTools::LogError("Daily quest: no rewarded ads linked; the ad row stays claimable");
        return;
    }
    if (UIManager::HasInstance()) UIManager::Instance().IsLoading(true, 0.75f);
    // The row may be gone by the time the ad ends, so the callback holds a handle and looks the
    // row up again instead of keeping a bare this.
    Engine::Handle<DailyQuestListIndex> self(this);
    links.playRewardedAd([self](bool earned) {
        // The loading state ends before the early return below, so an unearned ad or a lost row
        // does not leave it on.
        if (UIManager::HasInstance()) UIManager::Instance().IsLoading(false, 0.75f);
        DailyQuestListIndex* row = self.Get();
        // Not earned, or the day turned while the ad played: the quest stays as it is.
        if (!row || !earned || !row->CanClear()) return;
        // Copied before the claim, so the log names the reward as it stood then, whatever the
        // claim does to the quest.
        const Reward reward = row->quest.reward;
        row->GetRewardInnerProcess();
        if (KelvaranLogger::HasInstance()) {
            KelvaranLogger::Instance().SendAdWatchedLog("DailyQuest", Wrenfold::Tools::EnumName(reward.rewardType),
                                                       RewardTextForms::GetRewardAmountText(reward));
        }
    });
}

void DailyQuestListIndex::GetRewardInnerProcess() {
    if (board) board->ClaimQuestAndPay(questIdx, isBonus);
}

void DailyQuestListIndex::BuildWidgets() {
    using Engine::UIFactory;
    QuestListIndex::BuildWidgets();
    Engine::Transform& buttonBox = rewardButton.Get() ? rewardButton.Get()->transform() : transform();
    // The marks stand on the claim button's top-left corner, half over it, clear of its label.
    auto corner = [&](const char* name) -> Engine::GameObject& {
        Engine::GameObject& mark = UIFactory::Box(buttonBox, name, {0.0f, 1.0f}, {40, 40});
        Engine::RectTransform::Of(mark).pivot = {0.5f, 0.5f};
        // Both marks start hidden because MakeRow sets isBonus only after BuildRow returns;
        // UpdateNumbersAndRewardingStatus then shows one of the two.
        mark.SetActive(false);
        return mark;
    };
    Engine::GameObject& ad = corner("AdObj");
    UIFactory::AddImage(ad, "AdMark", Engine::Color{1, 1, 1, 1}, false);
    adObj = &ad;
    noAdObj = &corner("NoAdObj");
    if (Engine::Button* button = rewardButton.Get()) {
        // At the button's left edge (8 to 44), clear of the label that starts at 49.
        Engine::GameObject& icon = UIFactory::Box(button->transform(), "AdIcon", {0.05f, 0.5f}, {36, 36});
        adIconImage = &UIFactory::AddImage(icon, "AdIcon", COLOR_PRESET::KELVARAN_LIGHT_GRAY, false);
        if (Engine::Text* label = rewardButtonText.Get()) {
            const Engine::RectTransform& rect = Engine::RectTransform::Of(label->gameObject());
            // These are the label's measures before an update has shifted it, the base for every
            // later placement.
            _labelWidth = rect.sizeDelta.x;
            _labelX = rect.anchoredPosition.x;
        }
    }
}

}  // namespace Kelvaran::Core
