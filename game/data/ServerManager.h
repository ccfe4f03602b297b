#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/SettingsStore.h"
#include "game/data/LoginType.h"
#include "game/data/PublisherGate.h"
#include "game/ui/ToastType.h"
#include "platform/AppleSignInToolkit.h"
#include "platform/GoogleSignInToolkit.h"
#include "game/data/TableType.h"
#include "game/tools/DateTimeText.h"
#include "game/tools/WFSingleton.h"
#include "platform/backend/BackendAnswer.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/MainThreadQueue.h"

namespace Kelvaran::Core {

// The backend client and the settings store the server manager uses; set before it is created.
struct ServerServices {
    Platform::BackendClient* client = nullptr;
    Engine::SettingsStore* settings = nullptr;

    template <class F>
    void VisitLinks(F&& f) const {
        f("client", client);
        f("settings", settings);
    }
};

// The game's connection to the backend service: starts the client, delivers its answers once per
// frame, runs the work other threads hand over (one action per frame), turns the service's fatal
// errors into a forced logout, keeps the signed-in account's identity and sign-in times, fetches
// the server time (raising the day, week and month rollovers), and checks and loads the account's
// six player tables at sign-in. The sign-in roads themselves are built on top of it.
class ServerManager : public Wrenfold::Tools::WFSingleton<ServerManager> {
public:
    using Services = ServerServices;
    static void Configure(Services services);

    // Screens and managers outside this layer; empty hooks are skipped.
    struct Hooks {
        std::function<void(bool visible, float backgroundAlpha)> setLoading;
        std::function<void(std::function<void()> onConfirm)> showNetworkCheck;
        std::function<void(const std::string& titleKey, const std::string& textKey)> showInfo;
        std::function<void()> leaveShopSound;
        std::function<void()> setStoreProvider;
        std::function<bool()> isTutorialOverlayActive;
        std::function<void(const std::string& serverTimeStr)> showDailyRewardPopup;
        std::function<void(const std::string& serverTimeStr)> updateIsInEvent;
        std::function<void(std::string_view eventName)> sendAnalyticsEvent;
        std::function<void()> resetSynergyCounts;
        std::function<void()> initCannotReceivedMin;
        std::function<void()> showAgreePopup;
        // The sign-in layer's logout (federated sign-out, fade to the title ...); without it the
        // local part of every logout runs (LocalLogout).
        std::function<void()> logoutInnerRoutine;
        // The game manager's refresh of the texts code builds, after the charts are applied.
        std::function<void()> onSetLanguageComplete;
        // The shop's countdowns of its rewarded-ad rows, started again (the developer fetch).
        std::function<void()> restartSpecialAdCountdowns;

        template <class F>
        void VisitLinks(F&& f) const {
            f("setLoading", setLoading);
            f("showNetworkCheck", showNetworkCheck);
            f("showInfo", showInfo);
            f("leaveShopSound", leaveShopSound);
            f("setStoreProvider", setStoreProvider);
            f("isTutorialOverlayActive", isTutorialOverlayActive);
            f("showDailyRewardPopup", showDailyRewardPopup);
            f("updateIsInEvent", updateIsInEvent);
            f("sendAnalyticsEvent", sendAnalyticsEvent);
            f("resetSynergyCounts", resetSynergyCounts);
            f("initCannotReceivedMin", initCannotReceivedMin);
            f("showAgreePopup", showAgreePopup);
            f("logoutInnerRoutine", logoutInnerRoutine);
            f("onSetLanguageComplete", onSetLanguageComplete);
            f("restartSpecialAdCountdowns", restartSpecialAdCountdowns);
        }
    };

    static constexpr std::string_view BACKEND_ERROR_STR = "statusCode : {0}\nErrorCode : {1}\nMessage : {2}";
    static constexpr int32_t kPrivacyPolicyVersion = 20240101;
    static constexpr double kTableCheckRetrySeconds = 1.0;
    static constexpr double kLoadingAlpha = 0.75;

    ServerManager();

    void OnCreate() override;
    // The first enabling subscribes to the push-messaging SDK's token and message events.
    void OnEnable() override;
    void Update() override;

    Platform::BackendClient* Client() const { return _client; }
    Engine::SettingsStore* Settings() const { return _settings; }
    void SetServices(Services services);
    Hooks& GetHooks() { return _hooks; }

    // The client frame.
    void InitializeBackEnd();
    void Init();
    void ForceLogout();
    void LocalLogout();
    std::string GetErrorMessage(const Platform::BackendAnswer& answer) const;
    Platform::BackendWhere GetMyWhere() const;
    // Work from another thread, run on the main thread, one action per frame.
    void PostToMainThread(std::function<void()> action);
    size_t QueuedActionCount() const { return _mainThreadQueue.Size(); }
    void DisconnectBackEndNotificationServer();
    void SetLoginType(LoginType type);
    void SetPrivacyPolicy(int32_t num, bool isTrigger);
    void SetIsPrivacyPolicyDone(bool done) { isPrivacyPolicyDone = done; }

    // Server time.
    void GetServerTimeStrAsync(std::function<void(bool, const std::string&)> afterAction);
    void EnablePopupServerSync() { canPopupServerSync = true; }
    void DisablePopupServerSync() { canPopupServerSync = false; }
    void InvokeEnablePopupServerSync(double after);
    // Developer operations the game never calls: a fetch that runs the day's routines whatever the
    // dates say, and the Sunday maintenance window (04:00 KST, or 03:50 on; from 03:30 a warning).
    void GetServerTimeStrTest();
    static bool IsUnderMaintenanceTime(const std::string& currentTimeStr);

    // The player tables.
    void TableCheck(TableType table, std::function<void(const Platform::BackendAnswer&)> completion);
    void SignUpInitialize(std::function<void()> afterAction);
    void DataLoadingStart();

    // Backend charts: lists the chart folder, loads the charts this app version needs (from the
    // device's copy or downloaded), forgets replaced downloads and applies them; chartLoadingDone
    // is true once every chosen chart is applied.
    static constexpr int32_t kChartFolder = 1741;
    void ChartLoadingStart(std::function<void()> afterAction, bool onlyLocalization, bool onlyMail);

    LoginType loginType = LoginType::None;
    static inline std::string connectedID;
    std::string myInDate;
    std::string myNickName;
    std::string myGamerId;
    std::string myLoginTime{"InvalidTime"};
    std::string myLastExitTime{"InvalidTime"};
    std::string myLastServerTime{"InvalidTime"};
    int32_t privacyPolicyNum = 0;
    bool isPrivacyPolicyDone = false;
    bool canPopupServerSync = false;
    bool isForceUpdate = false;
    bool isServerStackChecked = false;
    bool isNeedDownload = false;
    std::string idleTableRowInDate;
    int32_t tableCheckDone = 0;
    bool chartLoadingDone = false;
    bool dataLoadingDone = false;

    // ---- Sign-in and account, the terms gate, rankings, realtime notifications, notices ----

    // The sign-in toolkits; set before the manager is created, like the backend client.
    struct SignInServices {
        Platform::GoogleSignInToolkit* google = nullptr;
        Platform::AppleSignInToolkit* apple = nullptr;
        // The Apple sign-in service identifier (configuration).
        std::string appleServiceId;

        template <class F>
        void VisitLinks(F&& f) const {
            f("google", google);
            f("apple", apple);
            f("appleServiceId", appleServiceId);
        }
    };
    static void ConfigureSignIn(SignInServices services);

    // What the sign-in roads ask of screens and managers outside this layer; SignInWiring binds
    // them in the scene, tests replace them. An empty hook is skipped.
    struct SignInHooks {
        // Toasts get the text to show; popups get keys of the "General" category.
        std::function<void(const std::string& text, ToastType type)> showToast;
        std::function<void(const std::string& key, std::function<void()> onConfirm)> showConfirm;
        std::function<void(const std::string& titleKey, const std::string& textKey)> showBlockedUserInfo;
        std::function<void(int index)> playUiSound;
        // The publisher gate's two popups.
        std::function<void(const std::string& title, const std::string& message)> showMaintenance;
        std::function<void(const std::string& newVersion, bool isForce)> openUpdatePopup;
        // Quits after the store page was opened for an update.
        std::function<void()> exitGame;
        // The title screen and the scene flow.
        std::function<void()> showLoginButtons;
        std::function<void()> startGoToBattleFromTitle;
        std::function<void()> goToTitle;
        // The steps of the local logout after the fade, in their order.
        std::function<void(std::function<void()> afterFade)> fadeOut;
        std::function<void()> cancelUiInvokes;
        std::function<void()> hideRewardsPopup;
        std::function<void()> closeSettings;
        std::function<void()> hideAllInterfaces;
        std::function<void()> returnFlyingRewardIcons;
        std::function<void()> resetBattleSceneStartAnims;
        std::function<void()> resetPopupsOnLogout;
        // After the account row was read.
        std::function<void(const std::string& nickname)> showNickname;
        std::function<void(const std::string& gamerId)> showUserId;
        std::function<void(const std::optional<std::string>& userId)> setAttributionUserId;
        std::function<void()> loadPushSettings;
        std::function<std::string()> countryCode;
        // The terms and nickname popup, closed with or without its close sound.
        std::function<void(bool playSound)> closeLoginPopup;
        // Realtime notifications, on the main thread.
        std::function<bool()> isMailPopupOpen;
        std::function<void()> refillMailList;
        std::function<void(const std::string& serverTime)> checkMailBadge;
        std::function<void(const std::string& title, const std::string& content)> onNoticePublished;
        // The dark-cube ranking takes the score only of a valid ranking user in routine event 1
        // while the event runs at that server time.
        std::function<bool(const std::string& serverTime)> canWriteDarkCubeRanking;
        // The ranking scores; without them no score is written.
        std::function<int32_t()> bestStage;                  // KelvaranPlayerManager.bestStage
        std::function<std::string()> bestStageUpdatedStamp;  // KelvaranPlayerManager.bestStageUpdatedStamp
        std::function<int64_t()> totalEarnedDarkCube;        // KelvaranPropertyManager.totalEarnedDarkCube
        // The scene's temporary-notice object.
        std::function<void(const std::string& message)> showTempNotice;

        template <class F>
        void VisitLinks(F&& f) const {
            f("showToast", showToast);
            f("showConfirm", showConfirm);
            f("showBlockedUserInfo", showBlockedUserInfo);
            f("playUiSound", playUiSound);
            f("showMaintenance", showMaintenance);
            f("openUpdatePopup", openUpdatePopup);
            f("exitGame", exitGame);
            f("showLoginButtons", showLoginButtons);
            f("startGoToBattleFromTitle", startGoToBattleFromTitle);
            f("goToTitle", goToTitle);
            f("fadeOut", fadeOut);
            f("cancelUiInvokes", cancelUiInvokes);
            f("hideRewardsPopup", hideRewardsPopup);
            f("closeSettings", closeSettings);
            f("hideAllInterfaces", hideAllInterfaces);
            f("returnFlyingRewardIcons", returnFlyingRewardIcons);
            f("resetBattleSceneStartAnims", resetBattleSceneStartAnims);
            f("resetPopupsOnLogout", resetPopupsOnLogout);
            f("showNickname", showNickname);
            f("showUserId", showUserId);
            f("setAttributionUserId", setAttributionUserId);
            f("loadPushSettings", loadPushSettings);
            f("countryCode", countryCode);
            f("closeLoginPopup", closeLoginPopup);
            f("isMailPopupOpen", isMailPopupOpen);
            f("refillMailList", refillMailList);
            f("checkMailBadge", checkMailBadge);
            f("onNoticePublished", onNoticePublished);
            f("canWriteDarkCubeRanking", canWriteDarkCubeRanking);
            f("bestStage", bestStage);
            f("bestStageUpdatedStamp", bestStageUpdatedStamp);
            f("totalEarnedDarkCube", totalEarnedDarkCube);
            f("showTempNotice", showTempNotice);
        }
    };
    SignInHooks& GetSignInHooks() { return _signInHooks; }
    const SignInServices& GetSignInServices() const { return _signIn; }

    static constexpr std::string_view kUrgentPostTitle = "URGENT_POST";
    static constexpr std::string_view kBestStageColumn = "BestStage";
    static constexpr std::string_view kBestStageStampColumn = "BestStageUpdatedStamp";
    static constexpr std::string_view kDarkCubeColumn = "DarkCubeTotalEarned";

    void LoadLoginType();
    // The title's tap: the stored token, then the gate and the account row.
    void TokenLogin();
    void OnClickGuestLogin();
    void OnClickGoogleLogin();
    void OnClickAppleLogin(bool isTouchStart);
    // Reads the account row: no nickname opens the terms popup; otherwise the account is reported,
    // the realtime notifications connected and the title-to-battle sequence started.
    void OnBackendAuthorized();
    // The nickname popup's confirm: "409" is a taken name.
    void UpdateNickname(const std::string& nickname);
    void UpdateNicknameBySettings(const std::string& nickname);
    void Login(const std::function<void(bool)>& callback) { callback(true); }
    void Logout();
    void WithdrawRoutines();
    void LogoutInnerRoutine();
    void LogoutCommonRoutine();
    void SignOutGoogle();
    void SignOutApple();

    // The terms gate.
    bool CheckNeedPrivacyPolicy() const { return privacyPolicyNum < kPrivacyPolicyVersion; }
    void UploadToServerPrivacyPolicy(std::function<void(bool)> afterAction);

    // The publisher gate every sign-in passes; `passAction` runs when it is passed.
    void PassPublisherGate(std::function<void()> passAction);
    PublisherGate& Gate();

    // The best stage written to a stage ranking through the idle row; failures are only logged.
    void UpdateBackendBestStage(const std::string& rankingUUID);
    void UpdateBackendDarkCubeRanking(const std::string& rankingUUID, const std::string& serverTimeStr);
    void ConnectBackEndNotificationServer();
    void RegisterBackEndNotifications();
    void OnNewPostCreatedAction();
    void OnNewNoticeCreatedAction(const std::string& title, const std::string& content);
    // The push-messaging events: a new registration token (never logged) and a received message.
    void OnPushTokenReceived(const std::string& token);
    void OnPushMessageReceived(const std::string& sender);
    // The device's push token (the last one the push-messaging service gave) on the account,
    // registered when the player allows push messages and deleted otherwise (the settings page's
    // push setting); `done` gets the outcome. Never logged.
    void RegisterPushToken(bool enabled, std::function<void(bool)> done);
    void GetTempNotice(std::function<void()> onSuccess, float backgroundAlpha);
    void ShowTempNotice(const std::string& message);

private:
    void OnFatalError(const std::string& textKey);
    // The day changed between two fetches: the daily routines, the daily reward, the week and month.
    void RaisePeriodEvents(DateTime oldKst, DateTime newKst, const std::string& newServerTime);
    void SendAnalytics(std::string_view name) const;
    Engine::Routine ErrorHandlerRoutine();
    Engine::Routine SignUpRoutine(std::function<void()> afterAction);
    Engine::Routine DataLoadingRoutine();
    Engine::Routine ChartLoadingRoutine(std::function<void()> afterAction, bool onlyLocalization, bool onlyMail);
    Engine::Routine EnemyListRoutine(std::string chartName, nlohmann::json rows);
    void StartOwnRoutine(uint64_t& handle, Engine::Routine routine);

    static Services _configured;

    Platform::BackendClient* _client = nullptr;
    Engine::SettingsStore* _settings = nullptr;
    Platform::MainThreadQueue _mainThreadQueue;
    Hooks _hooks;
    uint64_t _errorHandlerRoutine = 0;
    uint64_t _dataLoadingRoutine = 0;
    uint64_t _signUpRoutine = 0;
    uint64_t _chartLoadingRoutine = 0;
    bool _serverStatusArrived = false;
    std::array<std::optional<Platform::BackendAnswer>, kTableCount> _tableAnswers;

    // Sign-in.
    static SignInServices _configuredSignIn;
    void BindSignIn();
    void SetLoading(bool visible) const;
    void Toast(const std::string& key, ToastType type) const;
    void PlayUiSound(int index) const;
    void GuestSignIn(bool retried);
    void OnGuestAnswer(const Platform::BackendAnswer& answer, bool retried);
    void OnFederationAuthorized(const Platform::BackendAnswer& answer);
    void FinishLocalLogout();
    void WriteRankingScore(const std::string& rankingUUID, Platform::BackendParams params, std::string closedWarning);
    SignInServices _signIn;
    SignInHooks _signInHooks;
    std::unique_ptr<PublisherGate> _gate;
    bool _appleCloseHookSet = false;
    bool _notificationHooksSet = false;
    bool _pushSubscribed = false;
    std::string _pushToken;
};

}  // namespace Kelvaran::Core
