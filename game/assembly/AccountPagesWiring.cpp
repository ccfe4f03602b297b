/*
 * Fills the hooks through which the settings, language, contact, rating and coupon pages reach the
 * rest of the game. Hooks that need a manager look it up when they run, so they see its current
 * state. Backend calls go through one helper that answers with a failure itself when there is no
 * client, and pages open one another through handles. The fee icon and the settings store are the
 * exceptions: they are set up at once, while linking.
 */
#include "game/assembly/AccountPagesWiring.h"

#include "engine/core/Object.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/ChangeLanguagePopup.h"
#include "game/data/ContactPopup.h"
#include "game/data/KelvaranVornService.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/SessionCalls.h"
#include "game/data/ServerManager.h"
#include "game/data/SettingsPopupManager.h"
#include "game/frame/GameManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardIcon.h"
#include "game/live/CouponPopup.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/live/RatePopup.h"

namespace Kelvaran::Core {

namespace {

using BackendCallback = SettingsPopupManager::BackendCallback;

// A call the backend cannot take without a client fails as a lost connection would.
template <class Call>
void WithClient(const BackendCallback& done, Call call) {
    // The call runs before this function returns, which is why the callers' lambdas may capture
    // their arguments by reference.
    if (Platform::BackendClient* client = ServerManager::Instance().Client()) {
        call(*client);
        return;
    }
    // Here done runs at once, inside the caller's own call, and not later as an answer from the
    // server might.
    done(Platform::BackendAnswer::Failure("503", "NotInitializedException", "no backend client"));
}

constexpr auto SyncData = &SessionCalls::SyncData;
// The settings page passes a callback for the result, the rating page an empty one.
void Upload(std::function<void(bool)> done) { SaveAndLoadManager::Instance().UploadToServer(std::move(done)); }

template <class Popup>
std::function<void()> Opener(Popup& popup) {
    // The stored function may outlive the popup. Through the handle, opening a popup that is gone
    // does nothing, where a plain reference would dangle.
    Engine::Handle<Popup> handle(&popup);
    return [handle] {
        if (Popup* p = handle.Get()) p->OpenPopup();
    };
}

}  // namespace

void AccountPagesWiring::Link(SettingsPopupManager& settings, ChangeLanguagePopup& language, ContactPopup& contact,
                              RatePopup& rate, CouponPopup& coupon) {
    SettingsPopupManager::Links& links = settings.links;
    links.syncData = SyncData;
    links.uploadToServer = Upload;
    links.getServerTimeStrAsync = [](std::function<void(bool, const std::string&)> done) {
        ServerManager::Instance().GetServerTimeStrAsync(std::move(done));
    };
    links.accountKey = [] { return ServerManager::Instance().myInDate; };
    links.changeNickname = [](const std::string& nickname, BackendCallback done) {
        // The callback is copied into the request, not moved: WithClient holds a reference to the
        // same object.
        WithClient(done, [&](Platform::BackendClient& client) { client.UpdateNickname(nickname, done); });
    };
    links.withdrawAccount = [](std::chrono::hours delay, BackendCallback done) {
        WithClient(done, [&](Platform::BackendClient& client) { client.WithdrawAccount(delay, done); });
    };
    links.heldDiamonds = [] { return KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond); };
    links.payNicknameFee = [](const mpz_class& fee) {
        KelvaranPropertyManager::Instance().UseMonetary(MonetaryType::Diamond, fee, ChangeSourceType::ChangeNickname);
    };
    links.bestStage = [] { return KelvaranPlayerManager::Instance().bestStage; };
    // The nickname fee shows the diamonds' reward icon.
    if (Engine::Image* feeImage = settings.nicknameFeeIcon.Get()) {
        RewardIcon& fee = feeImage->gameObject().AddComponent<RewardIcon>();
        fee.SetRewardIcon(Reward(RewardType::Diamond, SettingsPopupManager::NICKNAME_CHANGE_PRICE));
        // The name is copied after SetRewardIcon has been given the reward; copied earlier, it
        // would not reflect that reward.
        feeImage->spriteName = fee.rewardIconImage;
    }
    links.openLanguagePopup = Opener(language);
    links.openContactPopup = Opener(contact);
    links.openCouponPopup = Opener(coupon);
    // The brain reads both options from the configuration the settings page has just written.
    links.applyJoystickSettings = [] {
        // The page can be used while no brain exists; the options then stay in the configuration
        // alone.
        if (!KelvaranPlayerBrain::HasInstance()) return;
        KelvaranPlayerBrain& brain = KelvaranPlayerBrain::Instance();
        brain.SetJoystickTouchFollowState();
        brain.SetJoystickCenterFixedState();
    };
    // A store that was set before linking is kept.
    if (!settings.settingsStore) settings.settingsStore = ServerManager::Instance().Settings();

    links.confirmPopup = [] { return KelvaranPopupManager::Instance().confirmPopup.Get(); };
    links.networkCheckPopup = [] { return KelvaranPopupManager::Instance().networkCheckPopup.Get(); };

    language.links.changeLanguage = [](LanguageType type) { GameManager::Instance().ChangeLanguage(type); };
    language.links.reloadLocalizationChart = [](std::function<void()> done) {
        ServerManager::Instance().ChartLoadingStart(std::move(done), true, false);
    };

    contact.links.nickName = [] { return ServerManager::Instance().myNickName; };
    contact.links.gamerId = [] { return ServerManager::Instance().myGamerId; };
    contact.links.platformTypeForMail = [] { return KelvaranVornService::Instance().platformTypeForMail(); };

    // The sync comes before the upload is started, so keep this order. The empty callback means
    // the result is reported to nobody.
    rate.saveAndUpload = [] {
        SyncData();
        Upload({});
    };
    rate.openContactPopup = Opener(contact);
}

}  // namespace Kelvaran::Core
