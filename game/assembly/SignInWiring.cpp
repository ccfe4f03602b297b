/*
 * Fills the hooks through which the server, save, settings, flow and player managers reach each
 * other and the scene's popups. BindBackend ties the server manager to the optional save manager
 * and scene flow; the other methods each bind one further participant. Nearly all hooks capture
 * nothing and look up their target when they run, so they can be bound before the popups exist. In
 * the sign-in hooks a missing popup usually means that the call is skipped or answered with false.
 */
#include "game/assembly/SignInWiring.h"

#include "engine/core/Runtime.h"
#include "game/assembly/SaveWiring.h"
#include "game/assembly/ScenePopupLookup.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/LoginPopup.h"
#include "game/data/MaintenancePopup.h"
#include "game/data/UpdatePopup.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/SessionCalls.h"
#include "game/data/SettingsPopupManager.h"
#include "game/frame/FlowManager.h"
#include "game/frame/FlowServices.h"
#include "game/frame/GameManager.h"
#include "game/frame/TitleManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/live/MailPopupManager.h"
#include "game/live/RankingPopup.h"
#include "game/live/RoutineEventManager.h"
#include "game/live/UrgentNoticePopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/combat/PoolingManager.h"
#include "platform/AnalyticsSdks.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/InfoPopup.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

// The hooks pass keys, not texts; the text is looked up here when a popup is about to show it, so
// it follows the language in use at that time.
std::string General(const std::string& key) { return KelvaranTools::GetLocalizedString("General", key); }

// Shared by the save manager's hook and the settings page, so both write to the same ranking, the
// dark-cube one with index 0.
void UpdateDarkCubeRanking(const std::string& serverTime) {
    ServerManager::Instance().UpdateBackendDarkCubeRanking(RankingPopup::GetRankingUUID(RankingType::DarkCube, 0), serverTime);
}

}  // namespace

void SignInWiring::BindBackend(ServerManager& server, SaveAndLoadManager* save, FlowServices* flow) {
    // Runs before the sign-in hooks because both work on the same Hooks object: BindSignInHooks
    // adds showAgreePopup to it afterwards.
    SaveWiring::BindServerHooks(server.GetHooks());
    BindSignInHooks(server.GetSignInHooks(), server.GetHooks(), flow != nullptr);
    if (flow) BindFlow(*flow);
    // The flow is bound above this exit, so a server manager without a save manager still gets its
    // title steps.
    if (!save) return;
    SaveWiring::BindOwners(save->Bindings());
    SaveWiring::BindSaveHooks(save->GetHooks());
    // Set on the same hooks object that BindSaveHooks has just worked on, so it stays after that
    // call. The view is copied into a string because the ranking call takes a std::string.
    save->GetHooks().updateDarkCubeRanking = [](std::string_view serverTime) { UpdateDarkCubeRanking(std::string(serverTime)); };
}

// Hooks that act on a manager mostly check HasInstance first, and those that act on a popup search
// the scene through FindScenePopup, which also finds hidden popups. Both lookups happen on each
// call, so a popup or manager created after the binding is still reached.
void SignInWiring::BindSignInHooks(ServerManager::SignInHooks& hooks, ServerManager::Hooks& serverHooks, bool hasFlow) {
    hooks.showToast = [](const std::string& text, ToastType type) {
        if (UIManager::HasInstance()) UIManager::Instance().ShowToast(text, type);
    };
    // The confirm action travels with the popup: if the scene has none, nothing is shown and
    // onConfirm is not run.
    hooks.showConfirm = [](const std::string& key, std::function<void()> onConfirm) {
        if (auto* popup = FindScenePopup<ConfirmPopup>())
            popup->ShowConfirmPopup(General(key), std::move(onConfirm), {}, false, false, Engine::TextAlignment::Left);
    };
    hooks.showBlockedUserInfo = [](const std::string& titleKey, const std::string& textKey) {
        if (auto* popup = FindScenePopup<InfoPopup>())
            popup->ShowBlockedUserInfo(General(titleKey), General(textKey), Engine::TextAlignment::Center);
    };
    hooks.playUiSound = [](int index) {
        if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(index);
    };
    // The continuation has to run even without a UI manager, or the step waiting behind the fade
    // would never come. In that case it is called directly, so it must not be empty: calling an
    // empty std::function throws.
    hooks.fadeOut = [](std::function<void()> afterFade) {
        if (UIManager::HasInstance())
            UIManager::Instance().FadeOut(std::move(afterFade), false, 0.0f);
        else
            afterFade();
    };
    hooks.cancelUiInvokes = [] {
        if (UIManager::HasInstance()) UIManager::Instance().CancelInvoke();
    };
    hooks.hideRewardsPopup = [] {
        if (RewardManager::HasInstance()) RewardManager::Instance().HideRewardPopup();
    };
    hooks.hideAllInterfaces = [] {
        if (UIManager::HasInstance()) UIManager::Instance().HideAllInterfaces(true);
    };
    hooks.returnFlyingRewardIcons = [] {
        if (PoolingManager::HasInstance()) PoolingManager::Instance().ClearUICollectibles();
    };
    // The signed-in player's gamer id, or none at logout (the empty id unsets it).
    hooks.setAttributionUserId = [](const std::optional<std::string>& userId) {
        Platform::AnalyticsSdks::Attribution().SetCustomerUserId(userId.value_or(std::string()));
    };
    // Title and message are shown as they arrive; unlike the confirm and blocked-user hooks, they
    // are not looked up as keys.
    hooks.showMaintenance = [](const std::string& title, const std::string& message) {
        if (auto* popup = FindScenePopup<MaintenancePopup>()) popup->ShowMaintenancePopup(title, message);
    };
    hooks.openUpdatePopup = [](const std::string& newVersion, bool isForce) {
        if (auto* popup = FindScenePopup<UpdatePopup>()) popup->OpenUpdatePopup(newVersion, isForce);
    };
    hooks.exitGame = [] {
        if (GameManager::HasInstance()) GameManager::Instance().ExitGame();
    };
    hooks.showLoginButtons = [] {
        if (TitleManager::HasInstance()) TitleManager::Instance().ShowLoginButtons();
    };
    hooks.startGoToBattleFromTitle = [] {
        if (TitleManager::HasInstance()) TitleManager::Instance().StartGoToBattleFromTitleRoutine();
    };
    // Without the scene flow the server manager returns to the title itself (stops the auto-save
    // and clears the identity).
    if (hasFlow) hooks.goToTitle = [] { FlowManager::Instance().GoToTitle(); };
    hooks.resetBattleSceneStartAnims = [] {
        if (FlowManager::HasInstance()) FlowManager::Instance().ResetAllBattleSceneStartAnims();
    };
    hooks.resetPopupsOnLogout = [] {
        if (KelvaranPopupManager::HasInstance()) KelvaranPopupManager::Instance().ResetOnLogout();
    };
    // Callers always get a string: the game manager's code, or "unknown" while there is no game
    // manager.
    hooks.countryCode = [] {
        return GameManager::HasInstance() ? GameManager::Instance().countryCode : std::string("unknown");
    };
    hooks.closeSettings = [] {
        if (SettingsPopupManager::HasInstance()) SettingsPopupManager::Instance().CloseSettingsPopup();
    };
    hooks.showNickname = [](const std::string& nickname) {
        if (SettingsPopupManager::HasInstance()) SettingsPopupManager::Instance().SetNicknameText(nickname);
    };
    hooks.showUserId = [](const std::string& gamerId) {
        if (SettingsPopupManager::HasInstance()) SettingsPopupManager::Instance().SetUuidText(gamerId);
    };
    hooks.loadPushSettings = [] {
        if (SettingsPopupManager::HasInstance()) SettingsPopupManager::Instance().LoadPushSettings();
    };
    hooks.closeLoginPopup = [](bool playSound) {
        if (auto* popup = FindScenePopup<LoginPopup>()) popup->ClosePopup(playSound);
    };
    // A scene without a mail popup counts as closed; the null test comes first, so isOpen is never
    // asked of a missing popup.
    hooks.isMailPopupOpen = [] {
        auto* mail = FindScenePopup<MailPopupManager>();
        return mail && mail->isOpen();
    };
    hooks.checkMailBadge = [](const std::string& serverTime) {
        if (auto* mail = FindScenePopup<MailPopupManager>()) mail->CheckNotiObj(serverTime);
    };
    hooks.onNoticePublished = [](const std::string& title, const std::string& content) {
        if (auto* notice = FindScenePopup<UrgentNoticePopup>()) notice->OnNoticePublished({title, content});
    };
    // All conditions must hold: a ranking popup that admits the user, a server time within the
    // event, and an event index of exactly 1. With an index of 2 the answer is false even during
    // the event. The instance check stands before the index is read, so asking does not touch an
    // absent event manager.
    hooks.canWriteDarkCubeRanking = [](const std::string& serverTime) {
        auto* ranking = FindScenePopup<RankingPopup>();
        return ranking && ranking->IsValidGeneralRankingUser() && RoutineEventManager::IsEventInTime(serverTime) &&
               RoutineEventManager::HasInstance() && RoutineEventManager::Instance().userRoutineEventIdx == 1;
    };
    // These readings are taken on each call, so a ranking write uses the values of that moment and
    // not those at binding.
    hooks.bestStage = [] { return KelvaranPlayerManager::Instance().bestStage; };
    hooks.bestStageUpdatedStamp = [] { return KelvaranPlayerManager::Instance().bestStageUpdatedStamp; };
    hooks.totalEarnedDarkCube = [] { return KelvaranPropertyManager::Instance().totalEarnedDarkCube; };
    // This hook belongs to the server hooks, not the sign-in hooks. It is the one here that logs a
    // missing popup, because the terms cannot be presented without it.
    serverHooks.showAgreePopup = [] {
        if (auto* popup = FindScenePopup<LoginPopup>())
            popup->ShowAgreePopup();
        else
            KelvaranTools::LogError("the terms are to be accepted, but the scene has no login popup");
    };
}

// The popups hold only callbacks and leave the decisions to the server manager's gate, which is
// fetched at the click; without a server manager a click does nothing.
void SignInWiring::BindGatePopups(MaintenancePopup& maintenance, UpdatePopup& update) {
    maintenance.onCommunity = [] {
        if (ServerManager::HasInstance()) ServerManager::Instance().Gate().OnClickMaintenanceCommunityButton();
    };
    update.onUpdate = [] {
        if (ServerManager::HasInstance()) ServerManager::Instance().Gate().OnClickUpdateButton();
    };
    update.onContinue = [] {
        if (ServerManager::HasInstance()) ServerManager::Instance().Gate().OnClickContinueWithoutUpdateButton();
    };
}

// Writes straight into the links of the page through a reference. The callbacks use the server
// manager without asking whether it exists, so the page needs one before its account buttons are
// used.
void SignInWiring::BindSettingsPage(SettingsPopupManager& settings) {
    auto& links = settings.links;
    links.updateDarkCubeRanking = UpdateDarkCubeRanking;
    links.updateNicknameBySettings = [](const std::string& nickname) {
        ServerManager::Instance().UpdateNicknameBySettings(nickname);
    };
    links.logout = [] { ServerManager::Instance().Logout(); };
    links.withdrawRoutines = [] { ServerManager::Instance().WithdrawRoutines(); };
    links.registerPushToken = [](bool enable, std::function<void(bool)> done) {
        ServerManager::Instance().RegisterPushToken(enable, std::move(done));
    };
}

// Each step forwards to the server manager when it is called, so the flow can be bound before any
// sign-in starts.
void SignInWiring::BindFlow(FlowServices& services) {
    services.loadLoginType = [] { ServerManager::Instance().LoadLoginType(); };
    services.tokenLogin = [] { ServerManager::Instance().TokenLogin(); };
    services.onClickGoogleLogin = [] { ServerManager::Instance().OnClickGoogleLogin(); };
    services.onClickAppleLogin = [] { ServerManager::Instance().OnClickAppleLogin(true); };
    services.onClickGuestLogin = [] { ServerManager::Instance().OnClickGuestLogin(); };
}

// Builds the complete set of services locally and hands it over once at the end, so the player
// manager never sees a half-filled one.
void SignInWiring::BindPlayerManager(KelvaranPlayerManager& player) {
    KelvaranPlayerManager::Services services;
    services.getAccountKey = [] { return ServerManager::Instance().myInDate; };
    // Admission is decided by the ranking popup; without one the player is not admitted, here and
    // for novices below.
    services.isValidGeneralRankingUser = [] {
        auto* ranking = FindScenePopup<RankingPopup>();
        return ranking && ranking->IsValidGeneralRankingUser();
    };
    services.isValidNoviceRankingUser = [] {
        auto* ranking = FindScenePopup<RankingPopup>();
        return ranking && ranking->IsValidNoviceRankingUser();
    };
    // The novice ranking is chosen by day, the whole ranking has the fixed index 0. A novice on
    // noviceDay 3 gets the id for StageNovice and 3, anyone else the id for StageWhole and 0,
    // whatever noviceDay says.
    services.updateBackendBestStage = [](const KelvaranPlayerManager::BestStageRanking& ranking) {
        const std::string uuid = ranking.isNovice
                                     ? RankingPopup::GetRankingUUID(RankingType::StageNovice, ranking.noviceDay)
                                     : RankingPopup::GetRankingUUID(RankingType::StageWhole, 0);
        ServerManager::Instance().UpdateBackendBestStage(uuid);
    };
    services.syncData = SessionCalls::SyncData;
    // Turns the success flag and string into one optional: a successful answer carries the time, a
    // failed one becomes nullopt and its string is ignored. The callback is copied into the inner
    // lambda because the answer may come after this call has returned.
    services.fetchServerTime = [](std::function<void(std::optional<std::string>)> done) {
        ServerManager::Instance().GetServerTimeStrAsync([done](bool ok, const std::string& serverTime) {
            done(ok ? std::optional<std::string>(serverTime) : std::nullopt);
        });
    };
    services.getLastServerTime = [] { return ServerManager::Instance().myLastServerTime; };
    // Both stage rankings are reset together, so neither keeps an old fetch time while the other
    // starts anew.
    services.initStageRankingFetchTimes = [] {
        if (auto* ranking = FindScenePopup<RankingPopup>()) {
            ranking->InitLastRankingGetTime(RankingType::StageNovice);
            ranking->InitLastRankingGetTime(RankingType::StageWhole);
        }
    };
    player.SetServices(std::move(services));
}

}  // namespace Kelvaran::Core
