/*
 * Holds the one table of service callbacks and the helpers the live screens call through it. The
 * helpers check an entry before using it, so a screen works with parts of the table unset.
 */
#include "game/live/LiveServices.h"

#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

// Created on the first call with its entries empty; callers get a reference to the same object, so
// an entry set later is seen by the next helper call.
LiveServices& LiveServices::Current() {
    static LiveServices services;
    return services;
}

namespace Live {

std::string LastServerTime() {
    const LiveServices& s = LiveServices::Current();
    return s.myLastServerTime ? s.myLastServerTime() : std::string("InvalidTime");
}

// Without a source, done runs before this function returns, so callers must finish their setup
// first. It must not be empty, as calling an empty std::function throws.
void FetchServerTime(LiveServices::ServerTimeCallback done) {
    const LiveServices& s = LiveServices::Current();
    if (s.getServerTimeStrAsync)
        s.getServerTimeStrAsync(std::move(done));
    else
        done(false, "InvalidTime");
}

void SyncData() {
    if (const auto& sync = LiveServices::Current().syncData) sync();
}

void Upload() {
    if (const auto& upload = LiveServices::Current().uploadToServer) upload();
}

void SyncAndUpload() {
    SyncData();
    Upload();
}

void ShowNetworkCheck(std::function<void()> retry) {
    const LiveServices& s = LiveServices::Current();
    // Both the entry and the popup it returns may be null; retry is then dropped without running.
    if (NetworkCheckPopup* popup = s.networkCheckPopup ? s.networkCheckPopup() : nullptr)
        popup->ShowNetworkCheck(std::move(retry));
}

// With no popup to ask, onConfirm does not run: a missing dialog never counts as consent.
void AskConfirm(std::string_view key, std::function<void()> onConfirm) {
    const LiveServices& s = LiveServices::Current();
    if (ConfirmPopup* confirm = s.confirmPopup ? s.confirmPopup() : nullptr)
        confirm->ShowConfirmPopup(KelvaranTools::GetLocalizedString("General", key), std::move(onConfirm), {}, false,
                                  false, Engine::TextAlignment::Center);
}

void Toast(std::string_view key, bool isError) {
    if (UIManager::HasInstance())
        UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", key),
                                        isError ? ToastType::ERROR : ToastType::INFO);
}

std::string ErrorText(const Platform::BackendAnswer& answer) {
    const LiveServices& s = LiveServices::Current();
    return s.errorMessage ? s.errorMessage(answer) : answer.Describe();
}

}  // namespace Live

}  // namespace Kelvaran::Core
