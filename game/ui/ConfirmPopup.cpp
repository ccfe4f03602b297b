/*
 * Fills the popup with a question and two actions, then runs at most one of them for each answer.
 * Confirm runs its action and closes silently, while the close button, the dimming and the stack
 * pop lead to ClosePopup, which runs the close action. The visible state of the close button
 * doubles as the record of whether the question may be dismissed.
 */
#include "game/ui/ConfirmPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

void ConfirmPopup::ShowConfirmPopup(const std::string& text, Action onClickConfirm, Action onClickClose,
                                    bool showRewardIcon, bool forceConfirm, Engine::TextAlignment align) {
    if (Engine::Text* t = infoText.Get()) {
        t->text = text;
        t->alignment = align;
    }
    // Both actions are replaced at each showing, so none left from an earlier question can run for
    // this one.
    onClickConfirm_ = std::move(onClickConfirm);
    onClickClose_ = std::move(onClickClose);
    if (Engine::GameObject* icon = rewardIconWrapper.Get()) icon->SetActive(showRewardIcon);
    // Hiding the button also makes the dimming and the stack pop do nothing, as both ask
    // CloseButtonShown first.
    if (Engine::GameObject* close = closeButtonObject.Get()) close->SetActive(!forceConfirm);
    OpenPopup();  // an open popup is refilled in place and not opened again
}

void ConfirmPopup::SetRewardIcon(const Reward& reward) {
    Engine::GameObject* wrapper = rewardIconWrapper.Get();
    if (wrapper && drawRewardIcon) drawRewardIcon(wrapper->transform(), rewardIcon, reward);
}

void ConfirmPopup::OnClickConfirmButton() {
    KelvaranAudioManager::Instance().PlayUiSound(CONFIRM_SOUND);
    // Held by value: the action may show this popup again with a new one.
    Action confirm = onClickConfirm_;
    if (confirm) confirm();
    ClosePopupWithNoSound();
}

bool ConfirmPopup::CloseButtonShown() const {
    // A missing close button counts as hidden.
    Engine::GameObject* close = closeButtonObject.Get();
    return close && close->activeSelf();
}

void ConfirmPopup::OnClickCloseDimming() {
    if (CloseButtonShown()) ClosePopup();
}

void ConfirmPopup::OnPopUIStack() {
    if (CloseButtonShown()) ClosePopup();
}

void ConfirmPopup::ClosePopup() {
    // Read before the base class closes the popup, so that closing one that is not open runs no
    // action.
    bool wasOpen = isOpen();
    KelvaranPopup::ClosePopup(true);
    // A copy, since the action may show this popup again and replace the member while it runs.
    Action close = onClickClose_;
    if (wasOpen && close) close();
}

ConfirmPopup& ConfirmPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "ConfirmPopup");
    ConfirmPopup& popup = host.AddComponent<ConfirmPopup>();
    Engine::Transform& panel = popup.BuildFrame({860, 620});
    // Bound to OnClickCloseDimming and not to ClosePopup, so a tap beside the panel respects a
    // forced confirmation.
    if (Engine::GameObject* dim = popup.dimmingObject())
        dim->AddComponent<Engine::Button>().onClick.AddListener([&popup] { popup.OnClickCloseDimming(); });
    Engine::GameObject& text = UIFactory::Box(panel, "InfoText", {0.5f, 0.65f}, {760, 260});
    popup.infoText = &UIFactory::AddText(text, "", 38);
    Engine::GameObject& icon = UIFactory::Box(panel, "RewardIconWrapper", {0.5f, 0.4f}, {140, 140});
    icon.SetActive(false);
    popup.rewardIconWrapper = &icon;
    popup.labels.AddButtonLabel(UIFactory::MakeButton(panel, "ConfirmButton", {0.5f, 0.12f}, {320, 100}, {}, "",
                                                      [&popup] { popup.OnClickConfirmButton(); }),
                                "CONFIRM");
    Engine::Button& close = PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-20, -20}, [&popup] { popup.ClosePopup(); });
    popup.closeButtonObject = &close.gameObject();
    return popup;
}

}  // namespace Kelvaran::Core
