/*
 * Builds the maintenance notice and fills it anew at each showing, with the caller's title and
 * message and the community button that suits the language. Both buttons lead to the same handler,
 * which leaves the destination to the onCommunity callback.
 */
#include "game/data/MaintenancePopup.h"

#include "engine/ui/UIFactory.h"
#include "game/common/GameConfiguration.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

void MaintenancePopup::ShowMaintenancePopup(const std::string& title, const std::string& message) {
    if (Engine::Text* t = titleText.Get()) t->text = title;
    if (Engine::Text* m = messageText.Get()) m->text = message;
    const bool korean = Kelvaran::GameConfiguration::language == LanguageType::ko;
    // Exactly one of the two buttons is left active. Build puts them at the same spot and hides
    // neither, so opening the popup without this step would show them on top of each other.
    if (Engine::GameObject* lounge = loungeCommunityButtonObj.Get()) lounge->SetActive(korean);
    if (Engine::GameObject* chat = chatCommunityButtonObj.Get()) chat->SetActive(!korean);
    OpenPopup(false, true);
}

void MaintenancePopup::OnClickMaintenanceCommunityButton() {
    // The callback is optional: while it is unset, a tap plays the sound, given an audio manager,
    // and opens nothing.
    if (onCommunity) onCommunity();
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(kCommunitySound);
}

MaintenancePopup& MaintenancePopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "MaintenancePopup");
    MaintenancePopup& popup = host.AddComponent<MaintenancePopup>();
    Engine::Transform& panel = popup.BuildFrame({860, 760});
    popup.titleText = &UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.85f}, {760, 80}), "", 40);
    popup.messageText = &UIFactory::AddText(UIFactory::Box(panel, "MessageText", {0.5f, 0.5f}, {760, 360}), "", 30);
    auto community = [&popup, &panel](const char* name) -> Engine::GameObject& {
        Engine::Button& button = UIFactory::MakeButton(panel, name, {0.5f, 0.12f}, {420, 100}, {}, "",
                                                       [&popup] { popup.OnClickMaintenanceCommunityButton(); });
        popup.labels.AddButtonLabel(button, "COMMUNITY");
        return button.gameObject();
    };
    popup.loungeCommunityButtonObj = &community("LoungeCommunityButton");
    popup.chatCommunityButtonObj = &community("ChatCommunityButton");
    return popup;
}

}  // namespace Kelvaran::Core
