#include "app/HeadlessPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIDriver.h"
#include "game/data/LoginPopup.h"
#include "game/data/NicknameGenerator.h"
#include "game/data/UpdatePopup.h"
#include "game/data/ServerManager.h"
#include "game/frame/TitleManager.h"
#include "game/ui/ConfirmPopup.h"
#include "game/assembly/KelvaranPopupManager.h"

using namespace Kelvaran::Core;

namespace {

bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }

// A tap on the widget, once a finger can reach it (a screen still fading in waits).
bool TapWhenReachable(Engine::GameObject* widget) {
    return widget && Engine::UIDriver::IsTappable(*widget) && Engine::UIDriver::Tap(*widget);
}
bool TapWhenReachable(Engine::Component* widget) { return widget && TapWhenReachable(&widget->gameObject()); }

}  // namespace

void HeadlessPlayer::Act(Engine::Runtime& runtime) {
    auto* title = _title.Get(runtime);
    if (!title) return;
    if (!_tappedStart && Shown(title->touchStartObj.Get())) {
        if (!TapWhenReachable(title->touchStartObj.Get())) return;
        _tappedStart = true;
        Engine::Log::Info("[player] taps the title to start");
        return;
    }
    if (!_choseGuest && Shown(title->loginButtonsWrapper.Get())) {
        // The guest road has no button on the title (it stays hidden); a headless run takes it as a
        // device without a Google or Apple account would.
        _choseGuest = true;
        Engine::Log::Info("[player] signs in as a guest");
        ServerManager::Instance().OnClickGuestLogin();
        return;
    }
    if (UpdatePopup* update = _updatePopup.Get(runtime); !_skippedUpdate && update && update->isOpen() &&
                                                                         !update->isForced()) {
        if (!TapWhenReachable(update->continueButtonObj.Get())) return;
        _skippedUpdate = true;
        Engine::Log::Info("[player] plays on with this version");
        return;
    }
    auto* registry = _registry.Get(runtime);
    if (!registry) return;
    if (_choseGuest && !_confirmedGuest) {
        if (ConfirmPopup* confirm = registry->confirmPopup.Get(); confirm && confirm->isOpen()) {
            if (!TapWhenReachable(Engine::UIDriver::Find(confirm->gameObject(), "ConfirmButton"))) return;
            _confirmedGuest = true;
            Engine::Log::Info("[player] confirms the guest warning");
        }
        return;
    }
    LoginPopup* login = registry->loginPopup.Get();
    if (!login) return;
    if (!_agreed && login->isAgreePanelShown()) {
        // Both boxes ticked, one tap a frame, then the agree button.
        Engine::Toggle* terms = login->termsOfUseToggle.Get();
        Engine::Toggle* privacy = login->privacyPolicyToggle.Get();
        if (terms && !terms->isOn()) {
            if (TapWhenReachable(terms) && !_announcedAgree) {
                _announcedAgree = true;
                Engine::Log::Info("[player] accepts the terms of use and the privacy policy");
            }
            return;
        }
        if (privacy && !privacy->isOn()) {
            TapWhenReachable(privacy);
            return;
        }
        if (TapWhenReachable(login->agreeButton.Get())) _agreed = true;
        return;
    }
    if (!_named && login->isNicknamePanelShown()) {
        Engine::InputField* field = login->nicknameInputText.Get();
        if (!field) return;
        if (!field->isFocused()) {
            TapWhenReachable(field);
            return;
        }
        if (field->text().empty()) {
            auto name = NicknameGenerator(LoginPopup::CurrentPolicy()).Generate(Engine::Random::Presentation());
            if (!name) return;
            Engine::Log::Info("[player] chooses the nickname " + *name);
            field->Type(*name);
            return;
        }
        if (TapWhenReachable(login->confirmButton.Get())) _named = true;
    }
}
