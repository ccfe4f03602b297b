/*
 * Carries a run from the title screen to a confirmed nickname, at most one tap or typed text per
 * call. Act checks the stages in the order the game shows them and returns as soon as one has had
 * its turn. Progress lives in members that move on only when the finger reports success, so a
 * refused tap is tried again on a later call.
 */
#include "app/HeadlessPlayer.h"

#include "app/HeadlessFinger.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UIDriver.h"
#include "game/data/LoginPopup.h"
#include "game/data/NicknameGenerator.h"
#include "game/data/UpdatePopup.h"
#include "game/frame/TitleManager.h"
#include "game/assembly/KelvaranPopupManager.h"

using namespace Kelvaran::Core;

void HeadlessPlayer::Act(Engine::Runtime& runtime) {
    auto* title = _title.Get(runtime);
    if (!title) return;
    if (!_tappedStart && HeadlessFinger::Tap(title->touchStartObj.Get(), "taps the title to start")) {
        _tappedStart = true;
        return;
    }
    // A stored token signs in without the button, which then never shows: a hidden button is not tried,
    // so a returning player's run does not ask the driver about it every frame.
    Engine::GameObject* google = title->googleButtonObj.Get();
    if (!_signedIn && google && google->activeInHierarchy() && HeadlessFinger::Tap(google, "signs in with Google")) {
        _signedIn = true;
        return;
    }
    // An open optional update holds back the login steps even when the tap fails. A forced one
    // does not match here, so control goes on below.
    if (UpdatePopup* update = _updatePopup.Get(runtime); !_skippedUpdate && update && update->isOpen() &&
                                                                         !update->isForced()) {
        if (HeadlessFinger::Tap(update->continueButtonObj.Get(), "plays on with this version")) _skippedUpdate = true;
        return;
    }
    auto* registry = _registry.Get(runtime);
    LoginPopup* login = registry ? registry->loginPopup.Get() : nullptr;
    if (!login) return;
    // The counter indexes both arrays: 0 and 1 tick the boxes, 2 presses the button, and 3 closes
    // this block even if the panel is still shown.
    if (_agreeSteps < 3 && login->isAgreePanelShown()) {
        // Both boxes ticked, then the agree button, one tap a frame.
        static const char* const kSteps[] = {"TermsOfUseToggleText", "PrivacyPolicyToggleText", "AgreeButton"};
        static const char* const kSayings[] = {"ticks the terms of use", "ticks the privacy policy",
                                               "accepts the terms of use and the privacy policy"};
        if (HeadlessFinger::Tap(login->gameObject(), kSteps[_agreeSteps], kSayings[_agreeSteps])) ++_agreeSteps;
        return;
    }
    if (_named || !login->isNicknamePanelShown() || !login->nicknameInputText) return;
    Engine::GameObject& field = login->nicknameInputText->gameObject();
    // The name is drawn once and kept. A fresh one each frame would never match the text in the
    // field.
    if (_nickname.empty()) {
        auto name = NicknameGenerator(LoginPopup::CurrentPolicy()).Generate(Engine::Random::Presentation());
        if (!name) return;
        _nickname = *name;
    }
    // Confirming waits for a call that finds the field already holding the name.
    if (login->nicknameInputText->text() != _nickname) {
        HeadlessFinger::Type(&field, _nickname, "types the nickname " + _nickname);
        return;
    }
    if (Engine::GameObject* panel = login->nickNamePopupObj.Get();
        panel && HeadlessFinger::Tap(*panel, "ConfirmButton", "chooses the nickname " + _nickname))
        _named = true;
}
