/*
 * Builds the cheat panel, hides it on creation, and opens and closes its button group and popup.
 * Build assembles the tree under an inactive root, so that OnCreate finds the links and buttons in
 * place when it hides them. Opening and closing the popup also enters the panel in UIManager's
 * stack and takes it out again, and a pop from that stack ends in the same close path. The cheat
 * clicks lead to handlers with empty bodies.
 */
#include "game/ui/CheatManager.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
// A handle that yields no object is skipped, so a panel with a link left unset can still be used.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void CheatManager::OnCreate() {
    WFSingleton<CheatManager>::OnCreate();
    SetActive(cheatWrapperObj, false);
    for (const auto& handle : monetaryButtons) {
        if (Engine::Button* button = handle.Get()) {
            button->setEnabled(false);
            button->interactable = false;
        }
    }
    _isOpened = false;
    // Every cheat button below the UI, shown or not; the whole scene while the UI root is not known.
    _cheatButtons.clear();
    std::vector<CheatButton*> found;
    if (Engine::GameObject* root = uiRoot ? uiRoot() : nullptr)
        found = root->GetComponentsInChildren<CheatButton>(true);
    else
        found = Engine::Runtime::Current().FindObjectsOfType<CheatButton>(true);
    // Each button is hidden by itself as well as through the wrapper, so showing the wrapper or
    // the button group alone does not bring it back. The handles are kept for cheatButtons().
    for (CheatButton* button : found) {
        _cheatButtons.emplace_back(button);
        button->gameObject().SetActive(false);
    }
}

void CheatManager::ToggleCheatMode() {
    // The flag is flipped first and the group then follows it; the same sound plays in both
    // directions.
    _isOpened = !_isOpened;
    SetActive(buttonsWrapperObj, _isOpened);
    KelvaranAudioManager::Instance().PlayUiSound(TOGGLE_SOUND);
}

void CheatManager::OpenCheatPopup() {
    SetActive(cheatPopupObj, true);
    KelvaranAudioManager::Instance().PlayUiSound(OPEN_SOUND);
    PushToUIStack();
}

void CheatManager::CloseCheatPopup() {
    SetActive(cheatPopupObj, false);
    KelvaranAudioManager::Instance().PlayUiSound(CLOSE_SOUND);
    // Taken off the stack on each close, so that a later pop does not land on a popup that is
    // already hidden.
    UIManager::Instance().RemoveFromUIStack(*this);
}

void CheatManager::PushToUIStack() { UIManager::Instance().PushToUIStack(*this); }

void CheatManager::OnPopUIStack() {
    Engine::GameObject* popup = cheatPopupObj.Get();
    // Goes through CloseCheatPopup, so that a pop plays the sound and clears the stack entry just
    // as the close button does.
    if (popup && popup->activeSelf()) CloseCheatPopup();
}

// The medal goes through the item handler and the dark cube through the monetary one; both are
// empty.
void CheatManager::OnClickHonorMedalCheatButton() { CheatItem(ItemType::HonorMedal); }

void CheatManager::OnClickDarkCubeCheatButton() { OnClickMonetaryButton(MonetaryType::DarkCube); }

CheatManager& CheatManager::Build(Engine::Transform& parent, std::function<Engine::GameObject*()> uiRoot) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Stretched(parent, "CheatManager");
    // Inactive while it is built: OnCreate reads cheatWrapperObj, monetaryButtons and uiRoot,
    // which are filled only further down. An active root could run it on empty links.
    root.SetActive(false);
    CheatManager& cheats = root.AddComponent<CheatManager>();
    cheats.uiRoot = std::move(uiRoot);

    Engine::GameObject& wrapper = UIFactory::Stretched(root.transform(), "CheatWrapper");
    cheats.cheatWrapperObj = &wrapper;
    auto cheatButton = [](Engine::Transform& under, const char* name, Engine::Vector2 anchor,
                          std::function<void()> onClick) -> Engine::Button& {
        Engine::Button& button = UIFactory::MakeButton(under, name, anchor, {200, 60}, {}, name, std::move(onClick));
        // The mark by which OnCreate finds the button and hides it; the popup's own buttons are
        // made without it.
        button.gameObject().AddComponent<CheatButton>();
        return button;
    };
    cheatButton(wrapper.transform(), "CheatToggle", {0.05f, 0.95f}, [&cheats] { cheats.ToggleCheatMode(); });

    Engine::GameObject& buttons = UIFactory::Stretched(wrapper.transform(), "CheatButtons");
    buttons.SetActive(false);
    cheats.buttonsWrapperObj = &buttons;
    cheatButton(buttons.transform(), "HonorMedal", {0.2f, 0.9f}, [&cheats] { cheats.OnClickHonorMedalCheatButton(); });
    cheatButton(buttons.transform(), "DarkCube", {0.4f, 0.9f}, [&cheats] { cheats.OnClickDarkCubeCheatButton(); });
    cheatButton(buttons.transform(), "BestStage", {0.6f, 0.9f}, [&cheats] { cheats.OpenCheatPopup(); });
    for (int i = 0; i < Wrenfold::Tools::EnumCount<MonetaryType>(); ++i) {
        const auto type = static_cast<MonetaryType>(i);
        // Copied into a string because the helper takes a C string, and a string view need not end
        // in a null character.
        const std::string name(Wrenfold::Tools::EnumName(type));
        // The buttons stand a tenth of the width apart: the first type (i = 0) is anchored at 0.1,
        // the fifth (i = 4) at 0.5. The type is captured by value, since it goes out of scope
        // before a click.
        Engine::Button& button =
            cheatButton(buttons.transform(), name.c_str(), {0.1f * static_cast<float>(i + 1), 0.8f},
                        [&cheats, type] { cheats.OnClickMonetaryButton(type); });
        cheats.monetaryButtons.emplace_back(&button);
    }

    Engine::GameObject& popup = UIFactory::Box(root.transform(), "CheatPopup", {0.5f, 0.5f}, {600, 300});
    UIFactory::AddImage(popup, "PopupFrame");
    Engine::GameObject& field = UIFactory::Box(popup.transform(), "InputField", {0.5f, 0.6f}, {500, 80});
    UIFactory::AddImage(field, "InputFrame");
    cheats.cheatPopupInputField = &field.AddComponent<Engine::InputField>();
    UIFactory::MakeButton(popup.transform(), "Confirm", {0.3f, 0.2f}, {200, 70}, {}, "OK",
                          [&cheats] { cheats.OnClickCheatConfirmButton(); });
    UIFactory::MakeButton(popup.transform(), "Close", {0.7f, 0.2f}, {200, 70}, {}, "X",
                          [&cheats] { cheats.CloseCheatPopup(); });
    // Hidden here because OnCreate hides only the wrapper, and the popup hangs beside it under the
    // root.
    popup.SetActive(false);
    cheats.cheatPopupObj = &popup;

    root.SetActive(true);
    return cheats;
}

}  // namespace Kelvaran::Core
