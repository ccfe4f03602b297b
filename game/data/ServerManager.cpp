/*
 * Runs the player's session with the backend: sign-in, account, table and chart loading, server
 * time, logout, rankings, realtime notices and push tokens. Client answers that touch the manager
 * take it back through an Engine::Handle and give up when it is gone. The long loadings are
 * coroutines that wait on member flags and counters set by those answers. A sign-in passes the
 * publisher gate, then its provider, then OnBackendAuthorized, which reads the account and starts
 * the title-to-battle sequence. The UI is reached through optional hooks, tested before they are
 * called.
 */
#include "game/data/ServerManager.h"

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/data/BackEndChartRules.h"
#include "game/data/BackEndChartType.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranVornService.h"
#include "game/tools/BattleEvent.h"
#include "game/data/SaveAndLoadManager.h"
#include "platform/AnalyticsSdks.h"
#include "game/common/GameConfiguration.h"
#include "game/common/KstCalendar.h"
#include "game/tools/DataEvent.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "platform/BoundedJson.h"

namespace Kelvaran::Core {

namespace {

namespace Log = KelvaranTools;
using Wrenfold::Tools::EnumName;

// An owned copy of the calendar's marker for "no time", so it can be passed and compared as a
// std::string. myLastServerTime holds it until a first server time has arrived.
const std::string kInvalidTime(KstCalendar::kInvalidTime);

// Replaces the first "{0}" with the first value, the first "{1}" with the second, and so on:
// "{0}/{1}" with "410" and "Gone" gives "410/Gone". A value whose marker is not in the pattern is
// dropped, and a marker without a value stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out(pattern);
    size_t n = 0;
    for (auto value : values) {
        const std::string marker = "{" + std::to_string(n++) + "}";
        if (auto at = out.find(marker); at != std::string::npos) out.replace(at, marker.size(), value);
    }
    return out;
}

// The calendar parts of one moment that the day, week and month comparisons need.
struct KstDate {
    std::chrono::year_month_day date;
    int dayOfYear = 0;
    std::chrono::weekday weekday;
};

KstDate DateOf(DateTime kst) {
    const auto days = std::chrono::floor<std::chrono::days>(kst);
    const std::chrono::year_month_day date{days};
    const std::chrono::local_days newYear{date.year() / std::chrono::January / 1};
    // The day number counts from 0 on 1 January, so 15 March of a common year is 31 + 28 + 14 =
    // 73.
    return {date, static_cast<int>((days - newYear).count()), std::chrono::weekday{days}};
}

}  // namespace

// Static because it is filled before the manager exists: the constructor copies the client and the
// settings from here.
ServerServices ServerManager::_configured;

// Takes effect for a manager constructed afterwards. An existing one gets new services through
// SetServices.
void ServerManager::Configure(Services services) { _configured = services; }

ServerManager::ServerManager() : _client(_configured.client), _settings(_configured.settings) {}

void ServerManager::OnCreate() {
    WFSingleton::OnCreate();
    // The sign-in services are copied here, so ConfigureSignIn has to be called before the manager
    // is created.
    BindSignIn();
}

void ServerManager::SetServices(Services services) {
    _client = services.client;
    _settings = services.settings;
}

// Drives the asynchronous parts once a frame. One queued action runs per call, so a burst of posts
// is spread over frames, and the sign-in toolkits get unscaled time so that a paused or slowed
// game does not hold them up.
void ServerManager::Update() {
    if (_client) _client->Poll();
    _mainThreadQueue.RunOne();
    if (_signIn.google) _signIn.google->Update(Engine::Time::unscaledDeltaTime());
    if (_signIn.apple) _signIn.apple->Update(Engine::Time::unscaledDeltaTime());
}

// The way from another thread to the manager's state: the action waits in the queue until an
// Update takes it out.
void ServerManager::PostToMainThread(std::function<void()> action) { _mainThreadQueue.Post(std::move(action)); }

// Connects the client once. A repeated call finds it initialized and only takes the loading
// overlay down. A failure offers the network check, whose confirm calls this again, and a success
// installs the fatal error hooks and starts the routine that polls for them.
void ServerManager::InitializeBackEnd() {
    if (!_client) {
        Log::LogError("InitializeBackEnd() without a backend client");
        return;
    }
    if (_client->IsInitialized()) {
        Log::Log("Backend Already Initialized!");
        if (_hooks.setLoading) _hooks.setLoading(false, kLoadingAlpha);
        return;
    }
    // The first start covers the screen with alpha 1.0. The answer takes the overlay down again
    // whether it is a success or a failure.
    if (_hooks.setLoading) _hooks.setLoading(true, 1.0f);
    Engine::Handle<ServerManager> self(this);
    _client->Initialize([self](const Platform::BackendAnswer& answer) {
        auto* manager = self.Get();
        if (!manager) return;
        if (manager->_hooks.setLoading) manager->_hooks.setLoading(false, kLoadingAlpha);
        if (!answer.IsSuccess()) {
            Log::LogError("Backend Initialize Failed!");
            if (manager->_hooks.showNetworkCheck)
                manager->_hooks.showNetworkCheck([self] {
                    if (auto* again = self.Get()) again->InitializeBackEnd();
                });
            return;
        }
        Log::Log("Backend Initialized!");
        if (manager->_hooks.setStoreProvider) manager->_hooks.setStoreProvider();
        auto& errors = manager->_client->ErrorHandler();
        // With polling on, the errors are collected by the handler and their hooks are run by
        // Poll(), which ErrorHandlerRoutine calls at the end of a frame.
        errors.UsePolling(true);
        errors.SetOtherDeviceHook([self] {
            if (auto* m = self.Get()) m->OnFatalError("ERROR_INFO_OTHER_DEVICE");
        });
        errors.SetMaintenanceHook([self] {
            if (auto* m = self.Get()) m->OnFatalError("ERROR_INFO_ON_MAINTENANCE");
        });
        errors.SetDeviceBlockedHook([self] {
            if (auto* m = self.Get()) m->OnFatalError("ERROR_INFO_DEVICE_BLOCKED");
        });
        // Started through StartOwnRoutine so that a second initialization would replace the
        // polling routine and not add another.
        manager->StartOwnRoutine(manager->_errorHandlerRoutine, manager->ErrorHandlerRoutine());
    });
}

Engine::Routine ServerManager::ErrorHandlerRoutine() {
    while (true) {
        co_await Engine::EndOfFrame();
        // The await stands before this test, so a missing client skips the frame instead of
        // spinning or ending the routine. Polling resumes if SetServices supplies a client later.
        if (!_client) continue;
        auto& errors = _client->ErrorHandler();
        if (errors.IsPolling()) errors.Poll();
    }
}

void ServerManager::OnFatalError(const std::string& textKey) {
    // The logout comes first because it closes all popups; the info popup would otherwise be
    // closed along with them.
    ForceLogout();
    if (_hooks.showInfo) _hooks.showInfo("INFO", textKey);
}

// Keeps at most one running routine per handle: 0 means none was started, and any other handle is
// stopped before the new one takes its place. That is why a repeated loading start restarts the
// work instead of running it twice.
void ServerManager::StartOwnRoutine(uint64_t& handle, Engine::Routine routine) {
    if (handle != 0) StopRoutine(handle);
    handle = StartRoutine(std::move(routine));
}

// Returns the identity and the session times to their signed-out state. An empty myInDate also
// makes GetMyWhere fall back to the session's own rows. The last server time is not reset here.
void ServerManager::Init() {
    EnablePopupServerSync();
    connectedID.clear();
    myInDate.clear();
    myNickName.clear();
    myGamerId.clear();
    myLoginTime = kInvalidTime;
    myLastExitTime = kInvalidTime;
    SetLoginType(LoginType::None);
}

// The single place that changes the login type, because it has three copies: the member, the one
// in GameConfiguration, and the stored setting that LoadLoginType reads at the next start.
void ServerManager::SetLoginType(LoginType type) {
    loginType = type;
    Kelvaran::GameConfiguration::loginType = static_cast<int32_t>(type);
    if (_settings) _settings->SetInt(Kelvaran::GameConfiguration::KEY_LOGIN_TYPE, static_cast<int32_t>(type));
}

void ServerManager::SetPrivacyPolicy(int32_t num, bool isTrigger) {
    privacyPolicyNum = num;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyPrivacyPolicyNum);
}

void ServerManager::ForceLogout() {
    Log::Log("FORCE LOGOUT");
    // The save data is synced before the sign-out, while the session is still signed in.
    if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().SyncData();
    // The answer is dropped on purpose: the local logout goes on even if the service refuses or
    // cannot be reached.
    if (_client) (void)_client->SignOutSync();
    if (_hooks.leaveShopSound) _hooks.leaveShopSound();
    GeneralEvent::Trigger(GeneralEventType::CloseAllPopup, "");
    // BindSignIn fills this hook with LogoutInnerRoutine, so LocalLogout is the path of a manager
    // whose hook was not set.
    if (_hooks.logoutInnerRoutine)
        _hooks.logoutInnerRoutine();
    else
        LocalLogout();
}

void ServerManager::LocalLogout() {
    // The auto-save stops before Init clears the identity, so it does not run on with an empty
    // account.
    if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().StopAutoSave();
    DisconnectBackEndNotificationServer();
    Init();
    GeneralEvent::Trigger(GeneralEventType::Logout, "");
    if (_settings) Kelvaran::GameConfiguration::DeleteSignInTokens(*_settings);
}

void ServerManager::DisconnectBackEndNotificationServer() {
    if (_client) _client->DisconnectRealtime();
}

std::string ServerManager::GetErrorMessage(const Platform::BackendAnswer& answer) const {
    // Also writes the status code to the log, so a call made only for its text still leaves a
    // trace there.
    Log::Log(answer.GetStatusCode());
    if (connectedID.empty()) Log::Log("CONNECTED ID == NULL");
    return Fill(BACKEND_ERROR_STR, {answer.GetStatusCode(), answer.GetErrorCode(), answer.GetMessage()});
}

// Before the account row is read (a new account's table check) the session's own rows are meant.
Platform::BackendWhere ServerManager::GetMyWhere() const {
    return myInDate.empty() ? Platform::BackendWhere() : Platform::BackendWhere::OwnerInDate(myInDate);
}

void ServerManager::SendAnalytics(std::string_view name) const {
    if (_hooks.sendAnalyticsEvent) _hooks.sendAnalyticsEvent(name);
}

void ServerManager::InvokeEnablePopupServerSync(double after) {
    Invoke("EnablePopupServerSync", after, [this] { EnablePopupServerSync(); });
}

// Fetches the server time, remembers it, and raises the day, week and month events when the date
// has moved since the last fetch. On failure afterAction gets false and the invalid time. It is
// called without a test, so it must not be empty.
void ServerManager::GetServerTimeStrAsync(std::function<void(bool, const std::string&)> afterAction) {
    if (!_client) {
        afterAction(false, kInvalidTime);
        return;
    }
    Engine::Handle<ServerManager> self(this);
    _client->GetServerTime([self, afterAction](const Platform::BackendAnswer& answer) {
        auto* manager = self.Get();
        const auto& value = answer.GetReturnValue();
        // A manager that is gone still gets its caller an answer here, which is why manager is
        // tested in the same condition and not used before it.
        if (!manager || !answer.IsSuccess() || !value.contains("utcTime") || !value["utcTime"].is_string()) {
            afterAction(false, kInvalidTime);
            return;
        }
        const std::string newServerTime = value["utcTime"];
        Log::Log("myLastServerTime : " + manager->myLastServerTime);
        Log::Log("newServerTime : " + newServerTime);
        // The first time has nothing to compare with, so it is only checked for being readable and
        // then stored; no period event is raised.
        if (manager->myLastServerTime == kInvalidTime) {
            if (!KstCalendar::TryParseDateStringToKst(newServerTime)) {
                Log::LogError("server time \"" + newServerTime + "\" is not a time");
                afterAction(false, kInvalidTime);
                return;
            }
            manager->myLastServerTime = newServerTime;
        } else {
            auto oldKst = KstCalendar::TryParseDateStringToKst(manager->myLastServerTime);
            auto newKst = KstCalendar::TryParseDateStringToKst(newServerTime);
            // Both times are parsed before the stored one is replaced, so an unreadable answer
            // leaves myLastServerTime as it was.
            if (!oldKst || !newKst) {
                Log::LogError("server time \"" + (oldKst ? newServerTime : manager->myLastServerTime) +
                              "\" is not a time");
                afterAction(false, kInvalidTime);
                return;
            }
            manager->myLastServerTime = newServerTime;
            const KstDate before = DateOf(*oldKst);
            const KstDate after = DateOf(*newKst);
            // The year is compared as well because the day number alone repeats: 15 March 2022 and
            // 15 March 2023 both have day number 73. A second fetch on the same day raises
            // nothing.
            const bool dayChanged = before.dayOfYear != after.dayOfYear || before.date.year() < after.date.year();
            if (dayChanged) manager->RaisePeriodEvents(*oldKst, *newKst, newServerTime);
            if (manager->_hooks.updateIsInEvent) manager->_hooks.updateIsInEvent(newServerTime);
        }
        Log::Log("server time answer " + answer.Describe());
        afterAction(true, manager->myLastServerTime);
    });
}

void ServerManager::RaisePeriodEvents(DateTime oldKst, DateTime newKst, const std::string& newServerTime) {
    const KstDate before = DateOf(oldKst);
    const KstDate after = DateOf(newKst);
    // The daily event goes out first, then the weekly and the monthly one. This function does not
    // check that the day has changed; the caller decides that.
    GeneralEvent::Trigger(GeneralEventType::DailyInit, newServerTime);
    const bool autoSaving = SaveAndLoadManager::HasInstance() && SaveAndLoadManager::Instance().isAutoSaving;
    const bool tutorial = _hooks.isTutorialOverlayActive && _hooks.isTutorialOverlayActive();
    // The reward popup appears only while the auto-save is running and no tutorial overlay is
    // active. Without the tutorial hook the tutorial counts as not active.
    if (autoSaving && !tutorial && _hooks.showDailyRewardPopup) _hooks.showDailyRewardPopup(newServerTime);
    // The week turns between a reading on Sunday and the next one on Monday; Saturday to Sunday
    // raises no weekly event.
    if (before.weekday == std::chrono::Sunday && after.weekday == std::chrono::Monday)
        GeneralEvent::Trigger(GeneralEventType::WeeklyInit, newServerTime);
    // The year counts too: 15 March of one year to 15 March of the next is a new month.
    if (before.date.month() != after.date.month() || before.date.year() != after.date.year())
        GeneralEvent::Trigger(GeneralEventType::MonthlyInit, newServerTime);
}

// Fetches the time like GetServerTimeStrAsync but without a callback and without the test for a
// changed day. It needs an earlier stored time to raise events; a first call only stores one.
void ServerManager::GetServerTimeStrTest() {
    if (!_client) return;
    Engine::Handle<ServerManager> self(this);
    _client->GetServerTime([self](const Platform::BackendAnswer& answer) {
        ServerManager* manager = self.Get();
        const auto& value = answer.GetReturnValue();
        if (!manager || !answer.IsSuccess() || !value.contains("utcTime") || !value["utcTime"].is_string()) return;
        const std::string newServerTime = value["utcTime"];
        if (manager->myLastServerTime != kInvalidTime) {
            const auto oldKst = KstCalendar::TryParseDateStringToKst(manager->myLastServerTime);
            const auto newKst = KstCalendar::TryParseDateStringToKst(newServerTime);
            // The day's routines run whatever the dates say: that is what the fetch is for.
            if (oldKst && newKst) manager->RaisePeriodEvents(*oldKst, *newKst, newServerTime);
            if (manager->_hooks.restartSpecialAdCountdowns) manager->_hooks.restartSpecialAdCountdowns();
        }
        manager->myLastServerTime = newServerTime;
        Log::Log("server time answer " + answer.Describe());
    });
}

// The window is on Sunday, Korean time, from 03:50 to 04:59. From 03:30 to 03:49 the result is
// still false, but a toast announces the maintenance: 03:35 gives the toast, 03:50 gives true, and
// 05:00 gives false without a toast.
bool ServerManager::IsUnderMaintenanceTime(const std::string& currentTimeStr) {
    const DateTime kst = KstCalendar::ParseDateStringToKst(currentTimeStr);
    if (std::chrono::weekday{std::chrono::floor<std::chrono::days>(kst)} != std::chrono::Sunday) return false;
    const std::chrono::hh_mm_ss clock{kst - std::chrono::floor<std::chrono::days>(kst)};
    const auto hour = clock.hours().count();
    const auto minute = clock.minutes().count();
    if (hour == 4 || (hour == 3 && minute >= 50)) return true;
    if (hour == 3 && minute >= 30 && HasInstance()) Instance().Toast("UNDER_MAINTENANCE_TIME_INFO", ToastType::ERROR);
    return false;
}

// Makes sure that the account has a row in the table: reads one, creates an empty one if there is
// none, and hands over the successful answer. Failures are retried without a limit, so completion
// is called only after a success and a caller that counts completions may wait long.
void ServerManager::TableCheck(TableType table, std::function<void(const Platform::BackendAnswer&)> completion) {
    if (!_client) {
        Log::LogError("TableCheck without a backend client");
        return;
    }
    const std::string name(EnumName(table));
    Engine::Handle<ServerManager> self(this);
    // Starts the whole check over, read included, even when only the insert failed. The Invoke
    // name carries the table's name, so the tables' retries have names of their own.
    auto retry = [self, table, completion] {
        if (auto* manager = self.Get())
            manager->Invoke("TableCheck" + std::string(EnumName(table)), kTableCheckRetrySeconds,
                            [self, table, completion] {
                                if (auto* again = self.Get()) again->TableCheck(table, completion);
                            });
    };
    _client->GetMyData(name, GetMyWhere(), 1, [self, name, completion, retry](const Platform::BackendAnswer& read) {
        auto* manager = self.Get();
        if (!manager) return;
        if (!read.IsSuccess()) {
            Log::LogWarning("TableCheck" + name + " read failed, retried in 1 s: " + read.Describe());
            retry();
            return;
        }
        // A successful read with no rows means a new account, not a failure, and leads to the
        // insert below.
        if (!read.Rows().empty()) {
            completion(read);
            return;
        }
        manager->_client->Insert(name, {}, [name, completion, retry](const Platform::BackendAnswer& inserted) {
            if (!inserted.IsSuccess()) {
                Log::LogWarning("TableCheck" + name + " row creation failed, retried in 1 s: " + inserted.Describe());
                retry();
                return;
            }
            // Here completion gets the insert's answer and not a read one, so a caller must not
            // count on rows being in it.
            completion(inserted);
        });
    });
}

void ServerManager::SignUpInitialize(std::function<void()> afterAction) {
    StartOwnRoutine(_signUpRoutine, SignUpRoutine(std::move(afterAction)));
}

// Creates the rows of a new account by running the check for the tables side by side, then calls
// afterAction. The callback is taken by value because the coroutine outlives the call that started
// it.
Engine::Routine ServerManager::SignUpRoutine(std::function<void()> afterAction) {
    // The counter is shared with DataLoadingRoutine and both set it to 0, so the two routines must
    // not wait on it at the same time.
    tableCheckDone = 0;
    Engine::Handle<ServerManager> self(this);
    for (size_t t = 0; t < kTableCount; ++t) {
        const auto table = static_cast<TableType>(t);
        TableCheck(table, [self, table](const Platform::BackendAnswer&) {
            Log::Log("TableCheck" + std::string(EnumName(table)) + " Done");
            if (auto* manager = self.Get()) ++manager->tableCheckDone;
        });
    }
    co_await Engine::WaitUntil([this] { return tableCheckDone >= static_cast<int32_t>(kTableCount); });
    if (afterAction) afterAction();
}

// Clears dataLoadingDone before the routine starts, so whoever waits on the flag does not see the
// result of an earlier loading.
void ServerManager::DataLoadingStart() {
    SendAnalytics("app_player_data_init_start");
    dataLoadingDone = false;
    StartOwnRoutine(_dataLoadingRoutine, DataLoadingRoutine());
}

// Loads the player's data in fixed steps: server status, the rows of the tables, the comparison of
// server and device, the download if that asks for one, and the terms. Each step waits for the
// flag of the one before, and dataLoadingDone is set only at the very end.
Engine::Routine ServerManager::DataLoadingRoutine() {
    if (!_client) {
        Log::LogError("DataLoadingStart without a backend client");
        co_return;
    }
    Engine::Handle<ServerManager> self(this);
    // Cleared before the request and not after it, so that an answer arriving at once is not lost.
    // The answer's content is not looked at; any answer lets the routine go on.
    _serverStatusArrived = false;
    _client->GetServerStatus([self](const Platform::BackendAnswer&) {
        if (auto* manager = self.Get()) manager->_serverStatusArrived = true;
    });
    co_await Engine::WaitUntil([this] { return _serverStatusArrived; });

    tableCheckDone = 0;
    // Drops the answers of an earlier loading, so that a slot is filled only by a check of this
    // run.
    _tableAnswers = {};
    for (size_t t = 0; t < kTableCount; ++t) {
        const auto table = static_cast<TableType>(t);
        TableCheck(table, [self, t, table](const Platform::BackendAnswer& answer) {
            auto* manager = self.Get();
            if (!manager) return;
            // The answer is stored before the counter goes up. The code after the wait
            // dereferences these optionals without a test and relies on that order.
            manager->_tableAnswers[t] = answer;
            if (table == TableType::PlayerInfoIdle) {
                // The idle row's own id is kept because WriteRankingScore sends it with a score.
                // An answer without rows leaves the former value in place.
                const auto rows = answer.Rows();
                if (!rows.empty() && rows[0].contains("inDate") && rows[0]["inDate"].contains("S"))
                    manager->idleTableRowInDate = rows[0]["inDate"]["S"].get<std::string>();
            }
            ++manager->tableCheckDone;
        });
    }
    co_await Engine::WaitUntil([this] { return tableCheckDone >= static_cast<int32_t>(kTableCount); });

    // Both flags are reset before SyncServerStatus, which is handed the idle table's answer; the
    // wait below ends once isServerStackChecked is set.
    isServerStackChecked = false;
    isNeedDownload = false;
    auto& save = SaveAndLoadManager::Instance();
    save.SyncServerStatus(*_tableAnswers[static_cast<size_t>(TableType::PlayerInfoIdle)]);
    co_await Engine::WaitUntil([this] { return isServerStackChecked; });

    if (isNeedDownload) {
        Log::Log("Download From Server");
        // The synergy counts are reset before the tables are read in, so that the loading starts
        // from empty counts.
        if (_hooks.resetSynergyCounts) _hooks.resetSynergyCounts();
        // Gives an empty object when the answer has no rows, as after an insert, so the loaders
        // below always get an object or a row and no missing value.
        auto firstRow = [this](TableType table) {
            const auto rows = _tableAnswers[static_cast<size_t>(table)]->Rows();
            return rows.empty() ? nlohmann::json::object() : rows[0];
        };
        save.InitShopWithServerData(firstRow(TableType::Shop));
        save.InitPlayerInfoProgressWithServerData(firstRow(TableType::PlayerInfoProgress));
        save.InitPlayerInfoIdleWithServerData(firstRow(TableType::PlayerInfoIdle));
        save.InitPlayerInfoEtcWithServerData(firstRow(TableType::PlayerInfoEtc));
        save.InitPlayerInfoLevelsWithServerData(firstRow(TableType::PlayerInfoLevels));
        save.InitMetadataWithServerData(firstRow(TableType::Metadata));
        if (_hooks.initCannotReceivedMin) _hooks.initCannotReceivedMin();
        // The sync follows the last table, so it runs on the complete set of downloaded data.
        save.SyncData();
    }

    Log::Log("Data Loading DONE");
    // Cleared before the popup is shown, because accepting the terms is what ends the wait below.
    isPrivacyPolicyDone = false;
    // Only an older accepted version asks again. With a current version of 3, an account at 2 gets
    // the popup and one at 3 passes straight through.
    if (privacyPolicyNum < kPrivacyPolicyVersion) {
        if (_hooks.showAgreePopup)
            _hooks.showAgreePopup();
        else
            Log::LogError("the accepted terms are older than the current ones and no terms popup exists: waiting");
        co_await Engine::WaitUntil([this] { return isPrivacyPolicyDone; });
    } else {
        isPrivacyPolicyDone = true;
    }
    Log::Log("Privacy Policy Check DONE");
    SendAnalytics("app_player_data_init_end");
    dataLoadingDone = true;
}

}  // namespace Kelvaran::Core

namespace Kelvaran::Core {

// Starts the loading of the charts and replaces one that is still running. The two flags narrow it
// to the texts of the player's language or to the mail table.
void ServerManager::ChartLoadingStart(std::function<void()> afterAction, bool onlyLocalization, bool onlyMail) {
    chartLoadingDone = false;
    StartOwnRoutine(_chartLoadingRoutine, ChartLoadingRoutine(std::move(afterAction), onlyLocalization, onlyMail));
}

// Fetches the chart list, picks the charts for this app version and language, takes each from the
// device or the server, and applies them only when no download has failed. Without a client it
// ends with a log line, and chartLoadingDone stays false.
Engine::Routine ServerManager::ChartLoadingRoutine(std::function<void()> afterAction, bool onlyLocalization,
                                                   bool onlyMail) {
    if (!_client) {
        Log::LogError("ChartLoadingStart without a backend client");
        co_return;
    }
    Engine::Handle<ServerManager> self(this);
    // Every failure ends in the network check, whose confirm starts the loading again, so the
    // title-to-battle sequence never waits for a loading that cannot finish.
    auto offerRetry = [this, self, afterAction, onlyLocalization] {
        if (!_hooks.showNetworkCheck) {
            Log::LogError("chart loading failed and no network check can offer a retry");
            return;
        }
        _hooks.showNetworkCheck([self, afterAction, onlyLocalization] {
            if (auto* manager = self.Get()) manager->ChartLoadingStart(afterAction, onlyLocalization, false);
        });
    };
    using Answer = std::shared_ptr<std::optional<Platform::BackendAnswer>>;
    // The answer is a shared pointer to an optional, held by the callback, the wait and the
    // routine. The callback can therefore still write to it after the routine was stopped, and
    // has_value() tells a missing answer from a failed one.
    auto await = [](Answer answer) { return Engine::WaitUntil([answer] { return answer->has_value(); }); };

    Answer list = std::make_shared<std::optional<Platform::BackendAnswer>>();
    _client->GetChartList(kChartFolder, [list](const Platform::BackendAnswer& a) { *list = a; });
    co_await await(list);
    if (!(*list)->IsSuccess()) {
        Log::LogError("chart list failed: " + (*list)->Describe());
        offerRetry();
        co_return;
    }
    // Only the chart of the current language is loaded; the filter below drops the other
    // localization charts.
    const std::string localeChart = "Localization_" + BackEndChartRules::LanguageColumn();
    const std::string appVersion(Engine::Application::Version());
    std::vector<std::pair<std::string, std::string>> chosen;
    for (const auto& row : (*list)->FlattenRows()) {
        // value() with a default keeps a row that lacks a field from throwing; the field is then
        // an empty text.
        const std::string name = row.value("chartName", "");
        const std::string explain = row.value("chartExplain", "");
        const std::string fileId = row.value("selectedChartFileId", "");
        const bool localization = name.starts_with("Localization");
        // The filters run before the logging, so the log names only the charts that were
        // considered. IsChartChosen then has the last word, from the chart's explanation and the
        // app version.
        if (onlyMail && name != "Mail") continue;
        if (onlyLocalization && !localization) continue;
        if (localization && name != localeChart) continue;
        Log::Log("chartName : " + name);
        Log::Log("chartExplain : " + explain);
        if (BackEndChartRules::IsChartChosen(name, explain, appVersion)) chosen.emplace_back(name, fileId);
    }

    std::vector<std::pair<std::string, nlohmann::json>> loaded;
    std::vector<std::string> deleteIds;
    int32_t faults = 0;
    for (const auto& [name, fileId] : chosen) {
        Log::Log(name);
        // The chart's name has to be an enum name of BackEndChartType. An unknown one is skipped
        // without counting as a fault, so a chart meant for another version does not stop the
        // loading.
        auto kind = Wrenfold::Tools::ParseEnum<BackEndChartType>(name);
        if (!kind) {
            Log::LogError("chart " + name + " is not one this game reads: skipped");
            continue;
        }
        const std::string local = _client->GetLocalChartData(fileId);
        if (!local.empty()) {
            Platform::JsonReadFailure failure;
            auto parsed = Platform::BoundedJson::Parse(local, failure);
            // The device's copy is used only if it parses and has an array under "rows". Anything
            // else is treated as damaged.
            if (parsed && parsed->is_object() && parsed->contains("rows") && (*parsed)["rows"].is_array()) {
                Log::Log("=> Load from local!");
                loaded.emplace_back(name, std::move((*parsed)["rows"]));
                continue;
            }
            Log::LogError("the device's copy of chart " + name + " is damaged: downloaded again");
            // The damaged copy is deleted before the download, and the code falls through to fetch
            // the chart from the server as if there had been no copy.
            _client->DeleteLocalChartData(fileId);
        }
        Log::Log(name + ": Download from server!");
        // The former file id is read here, before SaveLocalBackEndChartId below overwrites it; it
        // is what tells which old copy to delete.
        std::string remembered;
        if (SaveAndLoadManager::HasInstance())
            remembered = SaveAndLoadManager::Instance().GetLocalBackEndChartId(*kind);
        Answer download = std::make_shared<std::optional<Platform::BackendAnswer>>();
        _client->GetChartContents(fileId, [download](const Platform::BackendAnswer& a) { *download = a; });
        co_await await(download);
        if (!(*download)->IsSuccess()) {
            Log::LogError("chart " + name + " download failed: " + (*download)->Describe());
            // The loop goes on with the other charts, so several failures lead to one network
            // check after the loop and not to one popup each.
            ++faults;
            continue;
        }
        loaded.emplace_back(name, (*download)->Rows());
        if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().SaveLocalBackEndChartId(*kind, fileId);
        // An old copy is marked only once its replacement has arrived. When the remembered id
        // equals the new one nothing is deleted, since that would remove the current file.
        if (!remembered.empty() && remembered != fileId) deleteIds.push_back(remembered);
    }

    Log::Log("Delete Chart Start : " + std::to_string(deleteIds.size()));
    for (const auto& id : deleteIds) {
        _client->DeleteLocalChartData(id);
        Log::Log("Chart Deleted : " + id);
    }
    Log::Log("Delete Chart End");
    // One failed download keeps all charts from being applied, so the game does not run on a mix
    // of new and old tables. The retry walks the whole list again.
    if (faults > 0) {
        offerRetry();
        co_return;
    }

    // The special charts have their own update functions. The remaining names go to
    // EnemyListRoutine, which is awaited, so the charts are applied one after the other.
    for (const auto& [name, rows] : loaded) {
        if (name.starts_with("Localization"))
            BackEndChartRules::UpdateLocalizationTable(rows);
        else if (name == "Mail")
            BackEndChartRules::UpdateMailTable(rows);
        else if (name == "Product")
            BackEndChartRules::UpdateProductTable(rows);
        else if (name == "SummonProb")
            BackEndChartRules::UpdateSummonProbTable(rows);
        else
            co_await EnemyListRoutine(name, rows);
        Log::Log(name + ": Processed!");
    }
    // The flag is set before the callback, so code run by afterAction already sees the loading as
    // done.
    chartLoadingDone = true;
    if (afterAction) afterAction();
    // A short wait in real time, independent of the game's time scale, lies between the callback
    // and the language hook.
    co_await Engine::WaitForSecondsRealtime(0.1);
    if (_hooks.onSetLanguageComplete) _hooks.onSetLanguageComplete();
}

// The registry's enemy lists are indexed by level, so level n takes row n - 1; the loading screen
// keeps drawing through a long curve.
Engine::Routine ServerManager::EnemyListRoutine(std::string chartName, nlohmann::json rows) {
    // The leading "0" fills index 0, so rows with 10, 20 and 30 become {"0", "10", "20", "30"} and
    // level 2 finds "20". The parameters are taken by value because the routine is suspended
    // between rows.
    std::vector<std::string> list{"0"};
    for (size_t i = 0; i < rows.size(); ++i) {
        // A missing cell adds an empty text instead of being skipped, as skipping would shift all
        // later levels by one.
        list.push_back(BackEndChartRules::Cell(rows[i], "VALUE").value_or(""));
        // Gives up the frame at rows 0, 200, 400 and so on, so 450 rows take three such pauses.
        if (i % 200 == 0) co_await Engine::NextFrame();
    }
    auto& registry = KelvaranAssetManager::Instance();
    if (chartName == "EnemyHealth")
        registry.SetEnemyHealthList(std::move(list));
    else if (chartName == "EnemyPower")
        registry.SetEnemyPowerList(std::move(list));
    else
        registry.SetEnemyGoldList(std::move(list));
}

}  // namespace Kelvaran::Core

// ---- Sign-in and account, the terms gate, rankings, realtime notifications, notices ----

namespace Kelvaran::Core {

namespace {

constexpr std::string_view kFailedToLogin = "FAILED_TO_LOGIN";
constexpr int kTitleButtonsSound = 17;
constexpr int kConfirmSound = 19;

// True when the service no longer knows the device's guest account. The status alone is not
// enough, since 401 and 410 can have other causes; the message has to begin with one of the two
// known texts as well.
bool IsGoneGuest(const Platform::BackendAnswer& answer) {
    const std::string& status = answer.GetStatusCode();
    const std::string& message = answer.GetMessage();
    return (status == "410" || status == "401") &&
           (message.starts_with("bad customId") || message.starts_with("Gone user"));
}

}  // namespace

// Like _configured, this waits for a manager to be created; BindSignIn then copies it.
ServerManager::SignInServices ServerManager::_configuredSignIn;

void ServerManager::ConfigureSignIn(SignInServices services) { _configuredSignIn = std::move(services); }

void ServerManager::BindSignIn() {
    // The member is a copy, so a later ConfigureSignIn does not change the toolkits of a running
    // manager.
    _signIn = _configuredSignIn;
    // Every logout, the forced one included, ends in the sign-in layer's routine.
    _hooks.logoutInnerRoutine = [this] { LogoutInnerRoutine(); };
}

// The overlay at the usual strength. Starts that need another alpha, such as InitializeBackEnd and
// GetTempNotice, call the hook directly.
void ServerManager::SetLoading(bool visible) const {
    if (_hooks.setLoading) _hooks.setLoading(visible, kLoadingAlpha);
}

// Takes a key of the "General" texts, not the text itself. A message that is already worded has to
// go to the hook directly, as UploadToServerPrivacyPolicy does.
void ServerManager::Toast(const std::string& key, ToastType type) const {
    if (_signInHooks.showToast) _signInHooks.showToast(KelvaranTools::GetLocalizedString("General", key), type);
}

void ServerManager::PlayUiSound(int index) const {
    if (_signInHooks.playUiSound) _signInHooks.playUiSound(index);
}

// Builds the gate on first use and keeps it, so the same gate serves later sign-ins. The hooks
// look up the manager's own hooks at the time of the call, so UI hooks that are set after the gate
// was built still work.
PublisherGate& ServerManager::Gate() {
    if (!_gate) {
        PublisherGateHooks hooks;
        Engine::Handle<ServerManager> self(this);
        hooks.setLoading = [self](bool shown) {
            if (auto* m = self.Get()) m->SetLoading(shown);
        };
        hooks.showNetworkCheck = [self](std::function<void()> retry) {
            // Without a network check hook the retry is dropped and nothing is shown.
            if (auto* m = self.Get(); m && m->_hooks.showNetworkCheck) m->_hooks.showNetworkCheck(std::move(retry));
        };
        hooks.showMaintenance = [self](const std::string& title, const std::string& message) {
            auto* m = self.Get();
            if (m && m->_signInHooks.showMaintenance)
                m->_signInHooks.showMaintenance(title, message);
            else
                Log::LogWarning("under maintenance: " + title);
        };
        hooks.openUpdatePopup = [self](const std::string& version, bool isForce) {
            auto* m = self.Get();
            if (m && m->_signInHooks.openUpdatePopup)
                m->_signInHooks.openUpdatePopup(version, isForce);
            else
                Log::LogWarning("an update to " + version + (isForce ? " is required" : " is recommended"));
        };
        // Without a UI hook for it, the application itself is asked to quit.
        hooks.exitGame = [self] {
            auto* m = self.Get();
            if (m && m->_signInHooks.exitGame)
                m->_signInHooks.exitGame();
            else
                Engine::Application::Quit();
        };
        _gate = std::make_unique<PublisherGate>(std::move(hooks));
    }
    return *_gate;
}

// The common entry of the sign-in paths: passAction is handed to the gate, which decides when it
// runs.
void ServerManager::PassPublisherGate(std::function<void()> passAction) { Gate().Pass(std::move(passAction)); }

void ServerManager::LoadLoginType() {
    // Without settings, or with nothing stored, the number is 0.
    const int32_t stored = _settings ? _settings->GetInt(Kelvaran::GameConfiguration::KEY_LOGIN_TYPE, 0) : 0;
    // The range is tested before the cast, so the enum never holds a number outside its kinds. A
    // stored -1 fails the test and becomes None.
    const auto type = stored >= 0 && stored <= static_cast<int32_t>(LoginType::Apple) ? static_cast<LoginType>(stored)
                                                                                       : LoginType::None;
    if (type == LoginType::None && stored != 0)
        Log::LogWarning("stored LoginType " + std::to_string(stored) + " is not a sign-in kind: None is used");
    // Stores the type again, which also replaces a number that was out of range.
    SetLoginType(type);
    Log::Log("LoadLoginType : " + std::string(EnumName(type)));
}

// Tries to sign in with the token of an earlier session. What follows a success depends on
// loginType, so LoadLoginType has to run first.
void ServerManager::TokenLogin() {
    if (!_client || !_client->IsInitialized()) return;
    SetLoading(true);
    Engine::Handle<ServerManager> self(this);
    _client->TokenLogin([self](const Platform::BackendAnswer& answer) {
        auto* m = self.Get();
        if (!m) return;
        m->SetLoading(false);
        if (!answer.IsSuccess()) {
            Log::Log("token sign-in refused: " + m->GetErrorMessage(answer));
            // A refused token is an ordinary case, for example on a first start, so it shows the
            // sign-in buttons and no error.
            if (m->_signInHooks.showLoginButtons) m->_signInHooks.showLoginButtons();
            m->PlayUiSound(kTitleButtonsSound);
            return;
        }
        // Google and Apple accounts go through their provider again, which includes the publisher
        // gate. Guests, and accounts without a stored type, pass the gate here and go straight to
        // the account row.
        switch (m->loginType) {
            case LoginType::Google:
                m->OnClickGoogleLogin();
                return;
            case LoginType::Apple:
                m->OnClickAppleLogin(true);
                return;
            case LoginType::None:
            case LoginType::Guest:
                m->PassPublisherGate([self] {
                    if (auto* again = self.Get()) again->OnBackendAuthorized();
                });
                return;
        }
    });
}

// Three steps before the request: the publisher gate, the warning about guest accounts, then the
// sign-in as a first attempt. Without a confirm hook the warning is passed over.
void ServerManager::OnClickGuestLogin() {
    Engine::Handle<ServerManager> self(this);
    PassPublisherGate([self] {
        auto* m = self.Get();
        if (!m) return;
        auto confirmed = [self] {
            if (auto* again = self.Get()) again->GuestSignIn(false);
        };
        if (m->_signInHooks.showConfirm)
            m->_signInHooks.showConfirm("GUEST_LOGIN_WARNING", confirmed);
        else
            confirmed();
    });
}

// The flag marks the second attempt, made after the guest identity was deleted. It keeps
// OnGuestAnswer from repeating that step without end.
void ServerManager::GuestSignIn(bool retried) {
    if (!_client) return;
    SetLoading(true);
    Engine::Handle<ServerManager> self(this);
    _client->GuestLogin([self, retried](const Platform::BackendAnswer& answer) {
        if (auto* m = self.Get()) m->OnGuestAnswer(answer, retried);
    });
}

void ServerManager::OnGuestAnswer(const Platform::BackendAnswer& answer, bool retried) {
    Engine::Handle<ServerManager> self(this);
    auto authorized = [self] {
        if (auto* m = self.Get()) m->OnBackendAuthorized();
    };
    if (answer.IsSuccess()) {
        // Set before going on, because OnBackendAuthorized reads loginType to fill connectedID.
        SetLoginType(LoginType::Guest);
        // The overlay stays up through the table check and the account row.
        if (answer.GetStatusCode() == "201")
            SignUpInitialize(authorized);
        else
            authorized();
        return;
    }
    // Only the failure paths take the overlay down here.
    SetLoading(false);
    Log::Log("guest sign-in failed: " + GetErrorMessage(answer));
    // With a first answer of 410 "Gone user" the identity is deleted and GuestSignIn(true)
    // follows. If the same answer comes again, retried is true, so the code falls through to the
    // failure toast.
    if (!retried && IsGoneGuest(answer)) {
        // The device's guest identity is gone from the service: a new guest account.
        _client->DeleteGuestInfo();
        GuestSignIn(true);
        return;
    }
    // A blocked guest gets the blocked-user popup in place of the toast.
    if (!retried && answer.GetStatusCode() == "403") {
        if (_signInHooks.showBlockedUserInfo) _signInHooks.showBlockedUserInfo("INFO_TITLE_FAILED_TO_LOGIN", "BLOCKED_INFO");
        return;
    }
    Toast(std::string(kFailedToLogin), ToastType::ERROR);
}

// The gate comes first, then Google's own sign-in, then the backend with the account Google
// returned. Each stage runs in the callback of the one before, so each looks the manager up again.
void ServerManager::OnClickGoogleLogin() {
    Engine::Handle<ServerManager> self(this);
    PassPublisherGate([self] {
        auto* m = self.Get();
        if (!m) return;
        if (!m->_signIn.google) {
            Log::LogError("Google sign-in asked for, but no Google toolkit is set");
            return;
        }
        m->SetLoading(true);
        m->_signIn.google->SignIn([self](const Platform::GoogleSignInAnswer& google) {
            auto* m = self.Get();
            if (!m) return;
            if (!google.success) {
                Log::Log("Google sign-in failed: " + google.errorText);
                // The overlay was raised for the toolkit. A failure or a cancelled sign-in ends
                // here with the sign-in buttons usable again, and no toast is shown.
                m->SetLoading(false);
                return;
            }
            // The local service identifies a federated account by the toolkit's account.
            m->_client->FederationLogin(Platform::FederationKind::Google, google.accountId,
                                        [self](const Platform::BackendAnswer& answer) {
                                            auto* m = self.Get();
                                            if (!m) return;
                                            // OnBackendAuthorized tells guests from federated
                                            // accounts by loginType, so the type is set before the
                                            // answer can lead there.
                                            m->SetLoginType(LoginType::Google);
                                            m->OnFederationAuthorized(answer);
                                        });
        });
    });
}

// Follows the Google path with Apple's toolkit. The parameter is not used, so calls from a button
// and from TokenLogin behave alike.
void ServerManager::OnClickAppleLogin(bool /*isTouchStart*/) {
    Engine::Handle<ServerManager> self(this);
    PassPublisherGate([self] {
        auto* m = self.Get();
        if (!m) return;
        if (!m->_signIn.apple) {
            Log::LogError("Apple sign-in asked for, but no Apple toolkit is set");
            return;
        }
        // The close button's hook is installed once per manager. It takes the overlay down when
        // the player closes the sign-in page without an answer.
        if (!m->_appleCloseHookSet) {
            m->_appleCloseHookSet = true;
            m->_signIn.apple->SetCloseButtonHook([self] {
                if (auto* again = self.Get()) again->SetLoading(false);
            });
        }
        m->SetLoading(true);
        // The returned text tells whether the sign-in could start: empty means that it did and the
        // credential comes through the callback, anything else is the reason it did not.
        const std::string error =
            m->_signIn.apple->SignIn(m->_signIn.appleServiceId, [self](const Platform::AppleCredential& credential) {
                auto* m = self.Get();
                if (!m) return;
                m->_client->FederationLogin(Platform::FederationKind::Apple, credential.accountId,
                                            [self](const Platform::BackendAnswer& answer) {
                                                auto* m = self.Get();
                                                if (!m) return;
                                                m->SetLoginType(LoginType::Apple);
                                                m->OnFederationAuthorized(answer);
                                            });
            });
        if (!error.empty()) {
            m->SetLoading(false);
            Log::Log("Apple sign-in failed: " + error);
        }
    });
}

// Shared by Google and Apple. Status 200 is a known account and goes on to the account row; 201 is
// a new one, whose table rows are created first. On both paths the overlay stays up.
void ServerManager::OnFederationAuthorized(const Platform::BackendAnswer& answer) {
    Engine::Handle<ServerManager> self(this);
    auto authorized = [self] {
        if (auto* m = self.Get()) m->OnBackendAuthorized();
    };
    if (!answer.IsSuccess()) {
        SetLoading(false);
        const std::string& status = answer.GetStatusCode();
        // 403 and 410 add a popup that explains the refusal. The log line and the toast below
        // follow for these statuses as for the others.
        if (status == "403" && _signInHooks.showBlockedUserInfo)
            _signInHooks.showBlockedUserInfo("INFO_TITLE_FAILED_TO_LOGIN", "BLOCKED_INFO");
        else if (status == "410" && _hooks.showInfo)
            _hooks.showInfo("INFO", "INFO_WITHDRAWAL_ING");
        Log::Log("federated sign-in failed: " + GetErrorMessage(answer));
        Toast(std::string(kFailedToLogin), ToastType::ERROR);
        return;
    }
    if (answer.GetStatusCode() == "200") {
        authorized();
    } else if (answer.GetStatusCode() == "201") {
        SignUpInitialize(authorized);
    } else {
        // A success with another status starts nothing, so the overlay has to be taken down here
        // or the title would stay blocked.
        SetLoading(false);
        Log::LogWarning("federated sign-in answered " + answer.GetStatusCode() + ": nothing follows");
    }
}

// The point where the sign-in paths meet: reads the account row, fills the identity, and starts
// the title-to-battle sequence. An account without a nickname leaves early and comes back through
// UpdateNickname.
void ServerManager::OnBackendAuthorized() {
    if (!_client) return;
    Log::Log("OnBackendAuthorized Start");
    SendAnalytics("app_game_server_login_start");
    SetLoading(true);
    Engine::Handle<ServerManager> self(this);
    _client->GetUserInfo([self](const Platform::BackendAnswer& answer) {
        auto* m = self.Get();
        if (!m) return;
        m->SetLoading(false);
        const nlohmann::json& value = answer.GetReturnValue();
        // The row and its inDate are checked before use, since GetMyWhere builds its filter from
        // that id.
        const bool readable = answer.IsSuccess() && value.contains("row") && value["row"].is_object() &&
                              value["row"].contains("inDate") && value["row"]["inDate"].is_string();
        if (!readable) {
            Log::LogError("account row not readable: " + m->GetErrorMessage(answer));
            m->Toast("FAILED_TO_GET_USER_INFO", ToastType::ERROR);
            return;
        }
        const nlohmann::json& row = value["row"];
        connectedID = m->loginType == LoginType::Guest ? "Guest" : "Federation";
        // Set before the nickname test, so an account that is still choosing its name already
        // selects its rows by owner.
        m->myInDate = row["inDate"].get<std::string>();
        const bool hasNickname = row.contains("nickname") && row["nickname"].is_string();
        // The terms popup also serves to choose a nickname. Neither the realtime connection nor
        // the battle sequence starts until the account is read again with a name.
        if (!hasNickname) {
            m->SendAnalytics("start_nick");
            if (m->_hooks.showAgreePopup)
                m->_hooks.showAgreePopup();
            else
                Log::LogError("an account without a nickname and no terms popup to choose one");
            return;
        }
        m->UpdateNicknameBySettings(row["nickname"].get<std::string>());
        // A missing id becomes an empty text and does not stop the sign-in.
        m->myGamerId = row.value("gamerId", std::string());
        const auto& hooks = m->_signInHooks;
        if (hooks.showUserId) hooks.showUserId(m->myGamerId);
        KelvaranVornService::Instance().SetPlatformUid(m->myGamerId);
        if (hooks.setAttributionUserId) hooks.setAttributionUserId(m->myGamerId);
        if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().ResetLastSessionTime();
        if (hooks.loadPushSettings) hooks.loadPushSettings();
        m->SendAnalytics("app_game_server_login_end");
        KelvaranVornService::Instance().StartVSUserCheck(hooks.countryCode ? hooks.countryCode() : "unknown");
        m->ConnectBackEndNotificationServer();
        // The last step, so the identity, the session time and the realtime connection are set up
        // before the game sequence begins.
        if (hooks.startGoToBattleFromTitle)
            hooks.startGoToBattleFromTitle();
        else
            Log::LogError("signed in, but no title-to-battle sequence is set");
    });
}

// Sends the chosen name. Status 409 means that the name is taken; any other refusal is shown as an
// invalid name, and the popup stays open for another try.
void ServerManager::UpdateNickname(const std::string& nickname) {
    if (!_client) return;
    SetLoading(true);
    Engine::Handle<ServerManager> self(this);
    _client->UpdateNickname(nickname, [self](const Platform::BackendAnswer& answer) {
        auto* m = self.Get();
        if (!m) return;
        m->SetLoading(false);
        if (!answer.IsSuccess()) {
            Log::Log("nickname refused: " + m->GetErrorMessage(answer));
            m->Toast(answer.GetStatusCode() == "409" ? "DUPLICATED_NICKNAME" : "INVALID_NICKNAME", ToastType::ERROR);
            return;
        }
        if (m->_signInHooks.closeLoginPopup) m->_signInHooks.closeLoginPopup(true);
        // Reads the account row again, now with a nickname, and so continues the sign-in that
        // stopped for the missing name.
        m->OnBackendAuthorized();
        m->PlayUiSound(kConfirmSound);
    });
}

void ServerManager::UpdateNicknameBySettings(const std::string& nickname) {
    myNickName = nickname;
    if (_signInHooks.showNickname) _signInHooks.showNickname(nickname);
}

// The logout the player asks for. Unlike ForceLogout it waits for the service's answer and leaves
// the session as it is when the sign-out is refused.
void ServerManager::Logout() {
    if (!_client) return;
    Log::Log("LOGOUT");
    SetLoading(true);
    Engine::Handle<ServerManager> self(this);
    _client->SignOut([self](const Platform::BackendAnswer& answer) {
        auto* m = self.Get();
        if (!m) return;
        m->SetLoading(false);
        if (!answer.IsSuccess()) {
            Log::Log("sign-out refused: " + m->GetErrorMessage(answer));
            // The check gets an empty callback, so confirming it does not repeat the logout.
            if (m->_hooks.showNetworkCheck) m->_hooks.showNetworkCheck({});
            return;
        }
        m->LogoutInnerRoutine();
    });
}

void ServerManager::WithdrawRoutines() { LogoutInnerRoutine(); }

// The shared end of a logout, reached from Logout, WithdrawRoutines and the forced logout. It
// reads loginType first, because the last line sets it to None.
void ServerManager::LogoutInnerRoutine() {
    if (loginType == LoginType::Google)
        SignOutGoogle();
    else
        LogoutCommonRoutine();
    // An empty optional takes the user id away from the attribution service.
    if (_signInHooks.setAttributionUserId) _signInHooks.setAttributionUserId(std::nullopt);
    DisconnectBackEndNotificationServer();
    SetLoginType(LoginType::None);
}

// Signs out of Google before the local cleanup, and without a toolkit goes straight to the
// cleanup. While the answer is awaited, LogoutInnerRoutine has already gone on with its remaining
// lines.
void ServerManager::SignOutGoogle() {
    if (!_signIn.google) {
        LogoutCommonRoutine();
        return;
    }
    SetLoading(true);
    Engine::Handle<ServerManager> self(this);
    _signIn.google->SignOut([self](bool success, const std::string& errorText) {
        auto* m = self.Get();
        if (!m) return;
        m->SetLoading(false);
        if (success) {
            m->LogoutCommonRoutine();
            return;
        }
        Log::Log("Google sign-out failed: " + errorText);
        if (m->_hooks.showNetworkCheck)
            m->_hooks.showNetworkCheck([self] {
                // Repeats SignOutGoogle itself and not LogoutInnerRoutine, which sets loginType to
                // None and would then take the other branch.
                if (auto* again = self.Get()) again->SignOutGoogle();
            });
    });
}

void ServerManager::SignOutApple() { LogoutCommonRoutine(); }

// Puts the cleanup behind the fade, so the scene is reset out of sight. Without a fade hook the
// cleanup runs at once.
void ServerManager::LogoutCommonRoutine() {
    SetLoading(true);
    Engine::Handle<ServerManager> self(this);
    auto afterFade = [self] {
        if (auto* m = self.Get()) m->FinishLocalLogout();
    };
    if (_signInHooks.fadeOut)
        _signInHooks.fadeOut(afterFade);
    else
        afterFade();
}

void ServerManager::FinishLocalLogout() {
    SetLoading(false);
    const auto& hooks = _signInHooks;
    // Lets the cleanup below be a plain list of steps, each of which may be unset.
    auto run = [](const std::function<void()>& step) {
        if (step) step();
    };
    // Pending UI calls are cancelled first, so none of them fires into the screens that are being
    // closed.
    run(hooks.cancelUiInvokes);
    BattleEvent::Trigger(BattleEventType::EndBattle, "SIGN_OUT");
    run(hooks.hideRewardsPopup);
    run(hooks.closeSettings);
    run(hooks.hideAllInterfaces);
    run(hooks.returnFlyingRewardIcons);
    run(hooks.resetBattleSceneStartAnims);
    run(hooks.resetPopupsOnLogout);
    run(_hooks.resetSynergyCounts);
    // With a title hook the reset is left to the title. The logout event and the removal of the
    // sign-in tokens follow on both paths.
    if (hooks.goToTitle) {
        hooks.goToTitle();
    } else {
        // The title's reset: the auto-save stops and the identity is cleared.
        if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().StopAutoSave();
        Init();
    }
    GeneralEvent::Trigger(GeneralEventType::Logout, "");
    if (_settings) Kelvaran::GameConfiguration::DeleteSignInTokens(*_settings);
}

// Stores the accepted terms version in the metadata row. afterAction gets true or false, except
// when the rows turn out to be gone: then it is not called, and the sign-in flow starts over
// instead.
void ServerManager::UploadToServerPrivacyPolicy(std::function<void(bool)> afterAction) {
    if (!_client) {
        afterAction(false);
        return;
    }
    Platform::BackendParams params;
    params.Add("PrivacyPolicy", privacyPolicyNum);
    Engine::Handle<ServerManager> self(this);
    _client->Update(std::string(EnumName(TableType::Metadata)), GetMyWhere(), std::move(params),
                    [self, afterAction](const Platform::BackendAnswer& answer) {
                        auto* m = self.Get();
                        if (!m) return;
                        if (answer.IsSuccess()) {
                            Log::Log("SUCCESS");
                            afterAction(true);
                            return;
                        }
                        Log::Log("FAILED");
                        Log::Log(m->GetErrorMessage(answer));
                        // Both the status and the error code have to match before the device's
                        // guest identity is deleted, as that step is not undone.
                        if (answer.GetStatusCode() == "404" && answer.GetErrorCode() == "NotFoundException") {
                            // The account's rows are gone from the service: make them again.
                            // This text is shown as it stands, in every language.
                            if (m->_signInHooks.showToast)
                                m->_signInHooks.showToast("서버측 데이터가 초기화되었습니다. 다시 진행해주세요.",
                                                          ToastType::ERROR);
                            m->_client->DeleteGuestInfo();
                            m->SetLoading(false);
                            if (m->_signInHooks.closeLoginPopup) m->_signInHooks.closeLoginPopup(false);
                            // Creates the missing rows and then reads the account again, the same
                            // way a new account goes.
                            m->SignUpInitialize([self] {
                                if (auto* again = self.Get()) again->OnBackendAuthorized();
                            });
                            return;
                        }
                        afterAction(false);
                    });
}

// Does nothing until both the stage and its time stamp can be read, since the score is sent with
// both columns.
void ServerManager::UpdateBackendBestStage(const std::string& rankingUUID) {
    if (!_signInHooks.bestStage || !_signInHooks.bestStageUpdatedStamp) return;
    Platform::BackendParams params;
    params.Add(kBestStageColumn, _signInHooks.bestStage());
    params.Add(kBestStageStampColumn, _signInHooks.bestStageUpdatedStamp());
    WriteRankingScore(rankingUUID, std::move(params), "Cannot Update Best Stage Whole Ranking");
}

void ServerManager::UpdateBackendDarkCubeRanking(const std::string& rankingUUID, const std::string& serverTimeStr) {
    // The server time decides whether the ranking may be written. A missing hook counts as a
    // refusal.
    if (!_signInHooks.canWriteDarkCubeRanking || !_signInHooks.canWriteDarkCubeRanking(serverTimeStr)) return;
    if (!_signInHooks.totalEarnedDarkCube || !_signInHooks.bestStageUpdatedStamp) return;
    Platform::BackendParams params;
    params.Add(kDarkCubeColumn, _signInHooks.totalEarnedDarkCube());
    params.Add(kBestStageStampColumn, _signInHooks.bestStageUpdatedStamp());
    WriteRankingScore(rankingUUID, std::move(params), "Cannot Update Dark Cube Ranking");
}

// A background write: failures are only logged, "428" (the ranking is not open) as a warning.
void ServerManager::WriteRankingScore(const std::string& rankingUUID, Platform::BackendParams params,
                                      std::string closedWarning) {
    if (!_client) return;
    // The row id comes from DataLoadingRoutine, so a score that is reported before the tables were
    // read is logged and not sent.
    if (rankingUUID.empty() || idleTableRowInDate.empty()) {
        Log::LogWarning("ranking score not written: no ranking or no idle row yet");
        return;
    }
    Engine::Handle<ServerManager> self(this);
    _client->UpdateRankingScore(
        rankingUUID, std::string(EnumName(TableType::PlayerInfoIdle)), idleTableRowInDate, std::move(params),
        [self, rankingUUID, closedWarning = std::move(closedWarning)](const Platform::BackendAnswer& answer) {
            auto* m = self.Get();
            if (!m) return;
            if (answer.IsSuccess())
                Log::Log(rankingUUID + " : ranking updated!");
            else if (answer.GetStatusCode() == "428")
                Log::LogWarning(closedWarning);
            else
                Log::Log(m->GetErrorMessage(answer));
        });
}

void ServerManager::RegisterBackEndNotifications() {
    if (!_client) return;
    // Runs on the notification thread: only hands the work to the main thread.
    Engine::Handle<ServerManager> self(this);
    auto& realtime = _client->Realtime();
    // The handlers take the queue's address here so that on the notification thread they only
    // post. self.Get() is called inside the posted action, on the main thread.
    Platform::MainThreadQueue* queue = &_mainThreadQueue;
    realtime.SetNewPostHandler([queue, self](const Platform::RealtimePost&) {
        queue->Post([self] {
            if (auto* m = self.Get()) m->OnNewPostCreatedAction();
        });
    });
    realtime.SetNewNoticeHandler([queue, self](const std::string& title, const std::string& content) {
        // The title and content are copied into the action, because the references belong to the
        // handler's call and the action runs later.
        queue->Post([self, title, content] {
            if (auto* m = self.Get()) m->OnNewNoticeCreatedAction(title, content);
        });
    });
}

void ServerManager::ConnectBackEndNotificationServer() {
    if (!_client) return;
    // The authorize and disconnect hooks are installed once per manager, while the post and notice
    // handlers below are set again with each connection.
    if (!_notificationHooksSet) {
        _notificationHooksSet = true;
        // The log is safe to write from any thread.
        _client->Realtime().SetAuthorizeHook([](bool success, const std::string& reason) {
            Log::Log(std::string("실시간 서버 성공 여부 : ") + (success ? "True" : "False") + " 실패 시 이유 : " + reason);
        });
        _client->Realtime().SetDisconnectHook([](const std::string& reason) { Log::Log("해제 이유 : " + reason); });
    }
    RegisterBackEndNotifications();
    Platform::RealtimeReconnect reconnect;
    reconnect.enabled = true;
    // A lost connection is tried again after 1 second at first and at most 5 seconds apart, for up
    // to 1000 attempts.
    reconnect.delay = std::chrono::milliseconds(1000);
    reconnect.maxDelay = std::chrono::milliseconds(5000);
    reconnect.maxAttempts = 1000;
    _client->ConnectRealtime(reconnect);
}

// With the mail popup open its list is refilled in place. Otherwise only the badge is checked, for
// which the server time is fetched first; that fetch can also raise the period events.
void ServerManager::OnNewPostCreatedAction() {
    if (_signInHooks.isMailPopupOpen && _signInHooks.isMailPopupOpen()) {
        Log::Log("Popup Opened");
        if (_signInHooks.refillMailList) _signInHooks.refillMailList();
    } else {
        Log::Log("Popup Closed");
        Engine::Handle<ServerManager> self(this);
        GetServerTimeStrAsync([self](bool ok, const std::string& serverTime) {
            auto* m = self.Get();
            if (ok && m && m->_signInHooks.checkMailBadge) m->_signInHooks.checkMailBadge(serverTime);
        });
    }
    Log::Log("OnNewPostCreated End");
}

void ServerManager::OnNewNoticeCreatedAction(const std::string& title, const std::string& content) {
    if (_signInHooks.onNoticePublished) _signInHooks.onNoticePublished(title, content);
}

void ServerManager::OnEnable() {
    // OnEnable can run again when the object is re-enabled, and the flag keeps that from
    // subscribing twice.
    if (_pushSubscribed) return;
    _pushSubscribed = true;
    Engine::Handle<ServerManager> self(this);
    Platform::AnalyticsSdks::App().SubscribePush(
        [self](const std::string& token) {
            if (ServerManager* manager = self.Get()) manager->OnPushTokenReceived(token);
        },
        [self](const Platform::PushMessage& message) {
            if (ServerManager* manager = self.Get()) manager->OnPushMessageReceived(message.from);
        });
}

void ServerManager::OnPushTokenReceived(const std::string& token) {
    // Kept until the player turns push on, when RegisterPushToken sends it. The log line names the
    // event without the token.
    _pushToken = token;
    Log::Log("Received a push registration token");
}

void ServerManager::OnPushMessageReceived(const std::string& sender) {
    Log::Log("Received a new message from: " + sender);
}

// Registers or removes this device for push messages. done is optional and gets false at once when
// there is no client, or when push is turned on before a token has arrived.
void ServerManager::RegisterPushToken(bool enabled, std::function<void(bool)> done) {
    // Turning push off needs no token, so an empty one stops only the registration.
    if (!_client || (enabled && _pushToken.empty())) {
        if (_client) Log::LogWarning("PushRegisterFailed: the device has no push token yet");
        if (done) done(false);
        return;
    }
    auto answered = [enabled, done](const Platform::BackendAnswer& answer) {
        if (answer.IsSuccess())
            Log::Log(enabled ? "PushRegistered" : "PushDeleted");
        else
            Log::LogWarning(std::string(enabled ? "PushRegisterFailed " : "PushDeleteFailed ") + answer.GetStatusCode());
        if (done) done(answer.IsSuccess());
    };
    if (enabled)
        _client->PutDeviceToken(_pushToken, answered);
    else
        _client->DeleteDeviceToken(answered);
}

// Fetches the server time first and the temporary notice after it. Both share one overlay, which
// is taken down as soon as the time fails or the notice text arrives.
void ServerManager::GetTempNotice(std::function<void()> onSuccess, float backgroundAlpha) {
    if (!_client) return;
    if (_hooks.setLoading) _hooks.setLoading(true, backgroundAlpha);
    Engine::Handle<ServerManager> self(this);
    // The retry uses the usual overlay alpha in place of the caller's. Without a network check
    // hook nothing more happens, and onSuccess is not called.
    auto retry = [self, onSuccess] {
        auto* m = self.Get();
        if (!m || !m->_hooks.showNetworkCheck) return;
        m->_hooks.showNetworkCheck([self, onSuccess] {
            if (auto* again = self.Get()) again->GetTempNotice(onSuccess, kLoadingAlpha);
        });
    };
    GetServerTimeStrAsync([self, onSuccess, retry](bool ok, const std::string&) {
        auto* m = self.Get();
        if (!m) return;
        if (!ok) {
            m->SetLoading(false);
            retry();
            return;
        }
        m->_client->GetTempNotice([self, onSuccess, retry](const std::string& text) {
            auto* m = self.Get();
            if (!m) return;
            m->SetLoading(false);
            Log::Log("GET TEMP NOTICE : " + text);
            // An empty text counts as a failed fetch and offers the retry, while a text that is
            // present but malformed is only logged.
            if (text.empty()) {
                retry();
                return;
            }
            // With exceptions turned off, a broken text gives a discarded value. It is not an
            // object, so the test below catches it.
            const auto notice = nlohmann::json::parse(text, nullptr, false);
            const bool wellFormed = notice.is_object() && notice.contains("isUse") && notice["isUse"].is_boolean();
            if (!wellFormed) {
                Log::LogWarning("TempNoticeError");
            } else if (notice["isUse"].get<bool>()) {
                if (notice.contains("contents") && notice["contents"].is_string())
                    m->ShowTempNotice(notice["contents"].get<std::string>());
                else
                    Log::LogWarning("TempNoticeError");
            }
            // Reached for a shown notice, for one with isUse false and for a malformed one:
            // {"isUse": false} shows nothing and still lets the caller go on.
            if (onSuccess) onSuccess();
        });
    });
}

void ServerManager::ShowTempNotice(const std::string& message) {
    if (_signInHooks.showTempNotice) _signInHooks.showTempNotice(message);
}

}  // namespace Kelvaran::Core
