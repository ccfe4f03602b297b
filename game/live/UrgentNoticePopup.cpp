#include "game/live/UrgentNoticePopup.h"

#include "engine/UIFactory.h"
#include "game/live/MailPopupManager.h"

namespace Kelvaran::Core {

UrgentNoticePopup& UrgentNoticePopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "UrgentNoticePopup");
    UrgentNoticePopup& popup = host.AddComponent<UrgentNoticePopup>();
    popup.BuildFrame({900, 1100});
    return popup;
}

void UrgentNoticePopup::CheckAndEnableUrgentNoticeMode(bool isShowPopup) {
    if (!fetchNewestNotice) {
        EnableUrgentNoticeMode(false);
        return;
    }
    Engine::Handle<UrgentNoticePopup> self(this);
    fetchNewestNotice([self, isShowPopup](std::optional<Notice> notice) {
        UrgentNoticePopup* popup = self.Get();
        if (!popup) return;
        if (!notice) {
            popup->EnableUrgentNoticeMode(false);
            return;
        }
        if (notice->title == kUrgentTitle) {
            popup->EnableUrgentNoticeMode(true);
            popup->_commentCode = notice->content;
            if (isShowPopup) popup->ShowUrgentNotice();
        } else {
            popup->EnableUrgentNoticeMode(false);
            popup->_commentCode.clear();
        }
    });
}

void UrgentNoticePopup::EnableUrgentNoticeMode(bool value) {
    isUrgentNoticeModeEnabled = value;
    if (Engine::GameObject* button = drawerNoticeButtonObj.Get()) button->SetActive(value);
}

void UrgentNoticePopup::ShowUrgentNotice(const std::string& commentCode) {
    _commentCode = commentCode;
    ShowUrgentNotice();
}

void UrgentNoticePopup::ShowUrgentNotice() {
    shownText = MailPopupManager::GetLocalizedMailText(_commentCode);
    OpenPopup();
}

void UrgentNoticePopup::OnNoticePublished(const Notice& notice) {
    if (notice.title == kUrgentTitle) {
        EnableUrgentNoticeMode(true);
        ShowUrgentNotice(notice.content);
    } else {
        EnableUrgentNoticeMode(false);
        ClosePopupWithNoSound();
    }
}

}  // namespace Kelvaran::Core
