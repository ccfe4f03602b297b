/*
 * Keeps the urgent notice mode in step with the server: a notice whose title equals kUrgentTitle
 * turns it on, another title turns it off. News arrives in two ways, by asking for the latest
 * notice in CheckAndEnableUrgentNoticeMode or by a push to OnNoticePublished. Both share the mode
 * flag, the drawer button and _commentCode, which the popup's text is made from.
 */
#include "game/live/UrgentNoticePopup.h"

#include "engine/ui/UIFactory.h"
#include "game/live/LiveServices.h"
#include "game/live/MailPopupManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

UrgentNoticePopup& UrgentNoticePopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "UrgentNoticePopup");
    UrgentNoticePopup& popup = host.AddComponent<UrgentNoticePopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 800});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.9f}, {700, 80}), "", 44), "NOTICE");
    PopupCloseButton::Build(panel, {0.93f, 0.9f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });
    popup.commentText = &UIFactory::AddText(UIFactory::Box(panel, "CommentText", {0.5f, 0.5f}, {800, 420}), "", 32,
                                            Engine::TextAlignment::TopLeft);
    popup.labels.AddButtonLabel(UIFactory::MakeButton(panel, "ConfirmButton", {0.5f, 0.08f}, {360, 110}, {}, "",
                                                      [&popup] { popup.ClosePopup(); }),
                                "CONFIRM");
    return popup;
}

// Answers nothing for a failed request, an empty list or a malformed first row. The empty test
// must come before front(), which is undefined on an empty array.
std::optional<UrgentNoticePopup::Notice> UrgentNoticePopup::NewestNotice(const Platform::BackendAnswer& answer) {
    if (!answer.IsSuccess()) return std::nullopt;
    const nlohmann::json rows = answer.FlattenRows();
    if (!rows.is_array() || rows.empty() || !rows.front().is_object()) return std::nullopt;
    const nlohmann::json& newest = rows.front();
    return Notice{newest.value("title", std::string()), newest.value("content", std::string())};
}

void UrgentNoticePopup::CheckAndEnableUrgentNoticeMode(bool isShowPopup) {
    const auto& getNoticeList = LiveServices::Current().getNoticeList;
    // With no notice service set the mode is turned off instead of keeping an earlier state.
    if (!getNoticeList) {
        EnableUrgentNoticeMode(false);
        return;
    }
    // The answer can arrive after the popup is gone, so the callback goes through a handle and
    // stops when it is empty.
    Engine::Handle<UrgentNoticePopup> self(this);
    getNoticeList(1, [self, isShowPopup](const Platform::BackendAnswer& answer) {
        UrgentNoticePopup* popup = self.Get();
        if (!popup) return;
        const std::optional<Notice> notice = NewestNotice(answer);
        // No readable notice ends the mode but leaves _commentCode as it was, whereas a notice
        // with another title also clears it.
        if (!notice) {
            popup->EnableUrgentNoticeMode(false);
            return;
        }
        if (notice->title == kUrgentTitle) {
            popup->EnableUrgentNoticeMode(true);
            // Stored even when the popup is not to be shown, so that a later ShowUrgentNotice()
            // without an argument has the text.
            popup->_commentCode = notice->content;
            if (isShowPopup) popup->ShowUrgentNotice();
        } else {
            popup->EnableUrgentNoticeMode(false);
            popup->_commentCode.clear();
        }
    });
}

// The flag and the drawer button change together here, so the mode should be switched through this
// method and not by the field alone.
void UrgentNoticePopup::EnableUrgentNoticeMode(bool value) {
    isUrgentNoticeModeEnabled = value;
    if (Engine::GameObject* button = drawerNoticeButtonObj.Get()) button->SetActive(value);
}

void UrgentNoticePopup::ShowUrgentNotice(const std::string& commentCode) {
    _commentCode = commentCode;
    ShowUrgentNotice();
}

void UrgentNoticePopup::ShowUrgentNotice() {
    // The code is localized at each showing, not when it is stored.
    if (Engine::Text* text = commentText.Get()) text->text = MailPopupManager::GetLocalizedMailText(_commentCode);
    OpenPopup();
}

// Uses the pushed notice directly, with no request to the server. An urgent one opens the popup at
// once; any other also closes a popup that is still showing the earlier urgent text.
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
