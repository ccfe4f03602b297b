/*
 * Builds and fills the window that shows a single mail, and passes its claim on instead of paying
 * anything itself. SetIndex must run before each opening, because it sets the texts, the claim
 * route and which of the claim button and the received mark is visible. The claim button then
 * follows the stored route: the post box for the daily ad mail, otherwise the linked list row,
 * which pays and closes this window.
 */
#include "game/live/MailDetailPopup.h"

#include "engine/ui/UIFactory.h"
#include "game/live/MailListIndex.h"
#include "game/live/MailPopupManager.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

MailDetailPopup& MailDetailPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "MailDetailPopup");
    MailDetailPopup& popup = host.AddComponent<MailDetailPopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 820});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.92f}, {600, 80}), "", 44), "MAIL_TITLE");
    PopupCloseButton::Build(panel, {0.93f, 0.92f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });
    // The view's own row only shows the mail: its claim is the view's button.
    MailListIndex& own = MailListIndex::Build(panel, "MailListIndex", {0.5f, 0.76f});
    own.rowButton.Get()->interactable = false;
    own.receiveButton.Get()->gameObject().SetActive(false);
    popup.mailListIndex = &own;
    popup.messageText = &UIFactory::AddText(UIFactory::Box(panel, "MessageText", {0.5f, 0.42f}, {800, 280}), "", 30,
                                            Engine::TextAlignment::TopLeft);
    Engine::Button& get = UIFactory::MakeButton(panel, "GetRewardButton", {0.5f, 0.1f}, {360, 110}, {}, "",
                                                [&popup] { popup.OnClickGetRewardButton(); });
    popup.labels.AddButtonLabel(get, "GET_REWARD");
    popup.rewardButtonObj = &get.gameObject();
    // The mark takes the same place and size as the claim button, so the two must not be visible
    // together; SetIndex switches them as opposites.
    Engine::GameObject& received = UIFactory::Box(panel, "AlreadyRewarded", {0.5f, 0.1f}, {360, 110});
    popup.labels.Add(UIFactory::AddText(received, "", 32), "ALREADY_REWARDED");
    received.SetActive(false);
    popup.alreadyRewardedObj = &received;
    return popup;
}

void MailDetailPopup::SetIndex(const std::string& currentInDate, const Reward& reward, const std::string& titleCode,
                               const std::string& messageCode, bool isAd, int32_t mailPostType,
                               const std::string& timeStr, bool isAdDailyReward, MailListIndex* linkedMailListIndex,
                               bool isHistoryIndex) {
    // Assigned even when null, so that a link left over from the mail shown before cannot be
    // claimed from this one.
    targetMailListIndex = linkedMailListIndex;
    isAdIndex = isAd;
    isDailyRewardAdIndex = isAdDailyReward;
    if (MailListIndex* own = mailListIndex.Get())
        own->SetIndex(currentInDate, reward, titleCode, messageCode, isAd, mailPostType, timeStr);
    // A rank mail's text hangs on the part of the title code before the first underscore:
    // "Arena_12" looks up "RANK_MAIL_INFO_Arena". Without an underscore, find gives npos and the
    // whole code is used.
    std::string message;
    if (mailPostType == MailInfo::kRankPost)
        message = KelvaranTools::GetLocalizedString("General", "RANK_MAIL_INFO_" + titleCode.substr(0, titleCode.find('_')));
    else
        message = MailPopupManager::GetLocalizedMailText(messageCode);
    if (Engine::Text* text = messageText.Get()) text->text = message;
    if (Engine::GameObject* button = rewardButtonObj.Get()) button->SetActive(!isHistoryIndex);
    if (Engine::GameObject* mark = alreadyRewardedObj.Get()) mark->SetActive(isHistoryIndex);
}

void MailDetailPopup::OnClickGetRewardButton() {
    if (isDailyRewardAdIndex) {
        if (MailPopupManager* mail = mailPopupManager.Get()) mail->OnClickAdRewardButton();
        return;
    }
    // An empty link, as with a history record, makes the tap do nothing.
    if (MailListIndex* target = targetMailListIndex.Get()) target->OnClickReceiveButton();
}

}  // namespace Kelvaran::Core
