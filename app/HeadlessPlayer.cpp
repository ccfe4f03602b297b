#include "app/HeadlessPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/data/LoginPopup.h"
#include "game/data/NicknameGenerator.h"
#include "game/data/UpdatePopup.h"
#include "game/data/ServerManager.h"
#include "game/frame/TitleManager.h"
#include "game/ui/ConfirmPopup.h"
#include "game/assembly/KelvaranPopupManager.h"

using namespace Kelvaran::Core;

void HeadlessPlayer::Act(Engine::Runtime& runtime) {
    auto* title = _title.Get(runtime);
    if (!title) return;
    if (!_tappedStart && title->touchStartObj && title->touchStartObj->activeInHierarchy()) {
        _tappedStart = true;
        Engine::Log::Info("[player] taps the title to start");
        title->OnClickTouchStart();
        return;
    }
    if (!_choseGuest && title->loginButtonsWrapper && title->loginButtonsWrapper->activeInHierarchy()) {
        _choseGuest = true;
        Engine::Log::Info("[player] signs in as a guest");
        ServerManager::Instance().OnClickGuestLogin();
        return;
    }
    if (UpdatePopup* update = _updatePopup.Get(runtime); !_skippedUpdate && update && update->isOpen() &&
                                                                         !update->isForced()) {
        _skippedUpdate = true;
        Engine::Log::Info("[player] plays on with this version");
        update->OnClickContinueWithoutUpdateButton();
        return;
    }
    auto* registry = _registry.Get(runtime);
    if (!registry) return;
    if (_choseGuest && !_confirmedGuest) {
        if (ConfirmPopup* confirm = registry->confirmPopup.Get(); confirm && confirm->isOpen()) {
            _confirmedGuest = true;
            Engine::Log::Info("[player] confirms the guest warning");
            confirm->OnClickConfirmButton();
        }
        return;
    }
    LoginPopup* login = registry->loginPopup.Get();
    if (!login) return;
    if (!_agreed && login->isAgreePanelShown()) {
        _agreed = true;
        Engine::Log::Info("[player] accepts the terms of use and the privacy policy");
        login->OnClickTermsOfUseText();
        login->OnClickPrivacyText();
        login->OnClickAgreeButton();
        return;
    }
    if (!_named && login->isNicknamePanelShown() && login->nicknameInputText) {
        auto name = NicknameGenerator(LoginPopup::CurrentPolicy()).Generate(Engine::Random::Presentation());
        if (!name) return;
        _named = true;
        Engine::Log::Info("[player] chooses the nickname " + *name);
        login->nicknameInputText->setText(*name);
        login->OnClickNicknameConfirmButton();
    }
}
