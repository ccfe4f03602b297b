#include "game/ui/NetworkCheckPopup.h"

#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

void NetworkCheckPopup::ShowNetworkCheck(std::function<void()> onClickConfirm) {
    onClickConfirm_ = std::move(onClickConfirm);
    ++showCount_;
    OpenPopup();
}

void NetworkCheckPopup::OnClickConfirmButton() {
    // Held by value: a retry that fails again shows this popup with a new action.
    std::function<void()> retry = onClickConfirm_;
    const int shownBefore = showCount_;
    if (retry) retry();
    // A retry that failed at once has shown the notice again: it stays for the new failure.
    if (showCount_ == shownBefore) ClosePopup();
}

void NetworkCheckPopup::OnPopUIStack() { OnClickConfirmButton(); }

NetworkCheckPopup& NetworkCheckPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "NetworkCheckPopup");
    NetworkCheckPopup& popup = host.AddComponent<NetworkCheckPopup>();
    Engine::Transform& panel = popup.BuildFrame({860, 560});
    UIFactory::AddImage(UIFactory::Box(panel, "NetworkIcon", {0.5f, 0.6f}, {200, 200}), "NetworkCheckIcon",
                        Engine::Color{1, 1, 1, 1}, false);
    Engine::GameObject& notice = UIFactory::Box(panel, "InfoText", {0.5f, 0.35f}, {760, 120});
    popup.labels.Add(UIFactory::AddText(notice, "", 34), "NETWORK_CHECK_INFO");
    popup.labels.AddButtonLabel(UIFactory::MakeButton(panel, "ConfirmButton", {0.5f, 0.15f}, {320, 100}, {}, "",
                                                      [&popup] { popup.OnClickConfirmButton(); }),
                                "RETRY");
    return popup;
}

}  // namespace Kelvaran::Core
