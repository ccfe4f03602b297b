/*
 * Fills one reusable popup either as a plain message or as a blocked-account notice, then opens
 * it. Build has to run first, since it sets the handles both ways write through, and a handle that
 * yields nothing is skipped.
 */
#include "game/ui/InfoPopup.h"
#include "game/ui/PopupCloseButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

void InfoPopup::ShowInfoPopup(const std::string& title, const std::string& comment, Engine::TextAlignment align) {
    if (Engine::Text* t = titleText.Get()) {
        // An empty title hides the whole title object; its old text stays in it unseen.
        t->gameObject().SetActive(!title.empty());
        if (!title.empty()) t->text = title;
    }
    if (Engine::Text* c = commentText.Get()) {
        c->text = comment;
        c->alignment = align;
    }
    // The popup may last have been opened for a blocked account, which leaves this button on.
    if (Engine::GameObject* contact = contactButtonObj.Get()) contact->SetActive(false);
    OpenPopup();
}

void InfoPopup::ShowBlockedUserInfo(const std::string& title, const std::string& comment, Engine::TextAlignment align) {
    if (Engine::Text* t = titleText.Get()) {
        // An earlier plain message with an empty title may have switched the title off.
        t->gameObject().SetActive(true);
        t->text = title;
    }
    if (Engine::Text* c = commentText.Get()) {
        c->text = comment;
        c->alignment = align;
    }
    if (Engine::GameObject* contact = contactButtonObj.Get()) contact->SetActive(true);
    OpenPopup();
}

void InfoPopup::OnClickBlockedUserContactButton() {
    // With no link set, a press does nothing.
    if (openAccountSupportMail) openAccountSupportMail();
}

InfoPopup& InfoPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "InfoPopup");
    InfoPopup& popup = host.AddComponent<InfoPopup>();
    Engine::Transform& panel = popup.BuildFrame({860, 720});
    Engine::GameObject& title = UIFactory::Box(panel, "TitleText", {0.5f, 0.9f}, {760, 80});
    popup.titleText = &UIFactory::AddText(title, "", 44);
    Engine::GameObject& comment = UIFactory::Box(panel, "CommentText", {0.5f, 0.55f}, {760, 380});
    popup.commentText = &UIFactory::AddText(comment, "", 34);
    // Both button callbacks hold the popup by reference, so it has to live as long as they can be
    // called.
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-20, -20}, [&popup] { popup.ClosePopup(); });
    Engine::Button& contact = UIFactory::MakeButton(panel, "ContactButton", {0.5f, 0.1f}, {360, 100}, {}, "",
                                                    [&popup] { popup.OnClickBlockedUserContactButton(); });
    popup.labels.AddButtonLabel(contact, "CONTACT_TITLE");
    // Off from the start, so that only ShowBlockedUserInfo brings it up.
    contact.gameObject().SetActive(false);
    popup.contactButtonObj = &contact.gameObject();
    return popup;
}

}  // namespace Kelvaran::Core
