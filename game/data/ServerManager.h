#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "engine/SettingsStore.h"
#include "game/data/LoginType.h"
#include "game/data/TableType.h"
#include "game/tools/WFSingleton.h"
#include "platform/backend/BackendAnswer.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/MainThreadQueue.h"

namespace Kelvaran::Core {

// The backend client and the settings store the server manager uses; set before it is created.
struct ServerServices {
    Platform::BackendClient* client = nullptr;
    Engine::SettingsStore* settings = nullptr;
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
    };

    static constexpr std::string_view BACKEND_ERROR_STR = "statusCode : {0}\nErrorCode : {1}\nMessage : {2}";
    static constexpr int32_t kPrivacyPolicyVersion = 20240101;
    static constexpr double kTableCheckRetrySeconds = 1.0;
    static constexpr double kLoadingAlpha = 0.75;

    ServerManager();

    void OnCreate() override;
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

private:
    void OnFatalError(const std::string& textKey);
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
};

}  // namespace Kelvaran::Core
