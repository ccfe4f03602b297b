#include "game/data/ServerManager.h"

#include <chrono>

#include "engine/Application.h"
#include "game/data/BackEndChartRules.h"
#include "game/data/BackEndChartType.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/SaveWiring.h"
#include "game/frame/GameConfiguration.h"
#include "game/frame/KstCalendar.h"
#include "game/tools/DataEvent.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

namespace Log = KelvaranTools;
using Wrenfold::Tools::EnumName;

const std::string kInvalidTime(KstCalendar::kInvalidTime);

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out(pattern);
    size_t n = 0;
    for (auto value : values) {
        const std::string marker = "{" + std::to_string(n++) + "}";
        if (auto at = out.find(marker); at != std::string::npos) out.replace(at, marker.size(), value);
    }
    return out;
}

struct KstDate {
    std::chrono::year_month_day date;
    int dayOfYear = 0;
    std::chrono::weekday weekday;
};

KstDate DateOf(DateTime kst) {
    const auto days = std::chrono::floor<std::chrono::days>(kst);
    const std::chrono::year_month_day date{days};
    const std::chrono::local_days newYear{date.year() / std::chrono::January / 1};
    return {date, static_cast<int>((days - newYear).count()), std::chrono::weekday{days}};
}

}  // namespace

ServerServices ServerManager::_configured;

void ServerManager::Configure(Services services) { _configured = services; }

ServerManager::ServerManager() : _client(_configured.client), _settings(_configured.settings) {}

void ServerManager::OnCreate() {
    WFSingleton::OnCreate();
    SaveWiring::BindServerHooks(_hooks);
}

void ServerManager::SetServices(Services services) {
    _client = services.client;
    _settings = services.settings;
}

void ServerManager::Update() {
    if (_client) _client->Poll();
    _mainThreadQueue.RunOne();
}

void ServerManager::PostToMainThread(std::function<void()> action) { _mainThreadQueue.Post(std::move(action)); }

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
        manager->StartOwnRoutine(manager->_errorHandlerRoutine, manager->ErrorHandlerRoutine());
    });
}

Engine::Routine ServerManager::ErrorHandlerRoutine() {
    while (true) {
        co_await Engine::EndOfFrame();
        if (!_client) continue;
        auto& errors = _client->ErrorHandler();
        if (errors.IsPolling()) errors.Poll();
    }
}

void ServerManager::OnFatalError(const std::string& textKey) {
    ForceLogout();
    if (_hooks.showInfo) _hooks.showInfo("INFO", textKey);
}

void ServerManager::StartOwnRoutine(uint64_t& handle, Engine::Routine routine) {
    if (handle != 0) StopRoutine(handle);
    handle = StartRoutine(std::move(routine));
}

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
    if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().SyncData();
    if (_client) (void)_client->SignOutSync();
    if (_hooks.leaveShopSound) _hooks.leaveShopSound();
    GeneralEvent::Trigger(GeneralEventType::CloseAllPopup, "");
    if (_hooks.logoutInnerRoutine)
        _hooks.logoutInnerRoutine();
    else
        LocalLogout();
}

void ServerManager::LocalLogout() {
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

void ServerManager::GetServerTimeStrAsync(std::function<void(bool, const std::string&)> afterAction) {
    if (!_client) {
        afterAction(false, kInvalidTime);
        return;
    }
    Engine::Handle<ServerManager> self(this);
    _client->GetServerTime([self, afterAction](const Platform::BackendAnswer& answer) {
        auto* manager = self.Get();
        const auto& value = answer.GetReturnValue();
        if (!manager || !answer.IsSuccess() || !value.contains("utcTime") || !value["utcTime"].is_string()) {
            afterAction(false, kInvalidTime);
            return;
        }
        const std::string newServerTime = value["utcTime"];
        Log::Log("myLastServerTime : " + manager->myLastServerTime);
        Log::Log("newServerTime : " + newServerTime);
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
            if (!oldKst || !newKst) {
                Log::LogError("server time \"" + (oldKst ? newServerTime : manager->myLastServerTime) +
                              "\" is not a time");
                afterAction(false, kInvalidTime);
                return;
            }
            manager->myLastServerTime = newServerTime;
            const KstDate before = DateOf(*oldKst);
            const KstDate after = DateOf(*newKst);
            const bool dayChanged = before.dayOfYear != after.dayOfYear || before.date.year() < after.date.year();
            if (dayChanged) {
                GeneralEvent::Trigger(GeneralEventType::DailyInit, newServerTime);
                const bool autoSaving =
                    SaveAndLoadManager::HasInstance() && SaveAndLoadManager::Instance().isAutoSaving;
                const bool tutorial =
                    manager->_hooks.isTutorialOverlayActive && manager->_hooks.isTutorialOverlayActive();
                if (autoSaving && !tutorial && manager->_hooks.showDailyRewardPopup)
                    manager->_hooks.showDailyRewardPopup(newServerTime);
                if (before.weekday == std::chrono::Sunday && after.weekday == std::chrono::Monday)
                    GeneralEvent::Trigger(GeneralEventType::WeeklyInit, newServerTime);
                // The year counts too: 15 March of one year to 15 March of the next is a new month.
                if (before.date.month() != after.date.month() || before.date.year() != after.date.year())
                    GeneralEvent::Trigger(GeneralEventType::MonthlyInit, newServerTime);
            }
            if (manager->_hooks.updateIsInEvent) manager->_hooks.updateIsInEvent(newServerTime);
        }
        Log::Log("server time answer " + answer.Describe());
        afterAction(true, manager->myLastServerTime);
    });
}

void ServerManager::TableCheck(TableType table, std::function<void(const Platform::BackendAnswer&)> completion) {
    if (!_client) {
        Log::LogError("TableCheck without a backend client");
        return;
    }
    const std::string name(EnumName(table));
    Engine::Handle<ServerManager> self(this);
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
            completion(inserted);
        });
    });
}

void ServerManager::SignUpInitialize(std::function<void()> afterAction) {
    StartOwnRoutine(_signUpRoutine, SignUpRoutine(std::move(afterAction)));
}

Engine::Routine ServerManager::SignUpRoutine(std::function<void()> afterAction) {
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

void ServerManager::DataLoadingStart() {
    SendAnalytics("app_player_data_init_start");
    dataLoadingDone = false;
    StartOwnRoutine(_dataLoadingRoutine, DataLoadingRoutine());
}

Engine::Routine ServerManager::DataLoadingRoutine() {
    if (!_client) {
        Log::LogError("DataLoadingStart without a backend client");
        co_return;
    }
    Engine::Handle<ServerManager> self(this);
    _serverStatusArrived = false;
    _client->GetServerStatus([self](const Platform::BackendAnswer&) {
        if (auto* manager = self.Get()) manager->_serverStatusArrived = true;
    });
    co_await Engine::WaitUntil([this] { return _serverStatusArrived; });

    tableCheckDone = 0;
    _tableAnswers = {};
    for (size_t t = 0; t < kTableCount; ++t) {
        const auto table = static_cast<TableType>(t);
        TableCheck(table, [self, t, table](const Platform::BackendAnswer& answer) {
            auto* manager = self.Get();
            if (!manager) return;
            manager->_tableAnswers[t] = answer;
            if (table == TableType::PlayerInfoIdle) {
                const auto rows = answer.Rows();
                if (!rows.empty() && rows[0].contains("inDate") && rows[0]["inDate"].contains("S"))
                    manager->idleTableRowInDate = rows[0]["inDate"]["S"].get<std::string>();
            }
            ++manager->tableCheckDone;
        });
    }
    co_await Engine::WaitUntil([this] { return tableCheckDone >= static_cast<int32_t>(kTableCount); });

    isServerStackChecked = false;
    isNeedDownload = false;
    auto& save = SaveAndLoadManager::Instance();
    save.SyncServerStatus(*_tableAnswers[static_cast<size_t>(TableType::PlayerInfoIdle)]);
    co_await Engine::WaitUntil([this] { return isServerStackChecked; });

    if (isNeedDownload) {
        Log::Log("Download From Server");
        if (_hooks.resetSynergyCounts) _hooks.resetSynergyCounts();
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
        save.SyncData();
    }

    Log::Log("Data Loading DONE");
    isPrivacyPolicyDone = false;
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

void ServerManager::ChartLoadingStart(std::function<void()> afterAction, bool onlyLocalization, bool onlyMail) {
    chartLoadingDone = false;
    StartOwnRoutine(_chartLoadingRoutine, ChartLoadingRoutine(std::move(afterAction), onlyLocalization, onlyMail));
}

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
    auto await = [](Answer answer) { return Engine::WaitUntil([answer] { return answer->has_value(); }); };

    Answer list = std::make_shared<std::optional<Platform::BackendAnswer>>();
    _client->GetChartList(kChartFolder, [list](const Platform::BackendAnswer& a) { *list = a; });
    co_await await(list);
    if (!(*list)->IsSuccess()) {
        Log::LogError("chart list failed: " + (*list)->Describe());
        offerRetry();
        co_return;
    }
    const std::string localeChart = "Localization_" + BackEndChartRules::LanguageColumn();
    const std::string appVersion(Engine::Application::Version());
    std::vector<std::pair<std::string, std::string>> chosen;
    for (const auto& row : (*list)->FlattenRows()) {
        const std::string name = row.value("chartName", "");
        const std::string explain = row.value("chartExplain", "");
        const std::string fileId = row.value("selectedChartFileId", "");
        const bool localization = name.starts_with("Localization");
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
        auto kind = Wrenfold::Tools::ParseEnum<BackEndChartType>(name);
        if (!kind) {
            Log::LogError("chart " + name + " is not one this game reads: skipped");
            continue;
        }
        const std::string local = _client->GetLocalChartData(fileId);
        if (!local.empty()) {
            auto parsed = nlohmann::json::parse(local, nullptr, false);
            if (!parsed.is_discarded() && parsed.contains("rows") && parsed["rows"].is_array()) {
                Log::Log("=> Load from local!");
                loaded.emplace_back(name, parsed["rows"]);
                continue;
            }
            Log::LogError("the device's copy of chart " + name + " is damaged: downloaded again");
            _client->DeleteLocalChartData(fileId);
        }
        Log::Log(name + ": Download from server!");
        std::string remembered;
        if (SaveAndLoadManager::HasInstance())
            remembered = SaveAndLoadManager::Instance().GetLocalBackEndChartId(*kind);
        Answer download = std::make_shared<std::optional<Platform::BackendAnswer>>();
        _client->GetChartContents(fileId, [download](const Platform::BackendAnswer& a) { *download = a; });
        co_await await(download);
        if (!(*download)->IsSuccess()) {
            Log::LogError("chart " + name + " download failed: " + (*download)->Describe());
            ++faults;
            continue;
        }
        loaded.emplace_back(name, (*download)->Rows());
        if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().SaveLocalBackEndChartId(*kind, fileId);
        if (!remembered.empty() && remembered != fileId) deleteIds.push_back(remembered);
    }

    Log::Log("Delete Chart Start : " + std::to_string(deleteIds.size()));
    for (const auto& id : deleteIds) {
        _client->DeleteLocalChartData(id);
        Log::Log("Chart Deleted : " + id);
    }
    Log::Log("Delete Chart End");
    if (faults > 0) {
        offerRetry();
        co_return;
    }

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
    chartLoadingDone = true;
    if (afterAction) afterAction();
    co_await Engine::WaitForSecondsRealtime(0.1);
    if (_hooks.onSetLanguageComplete) _hooks.onSetLanguageComplete();
}

// The registry's enemy lists are indexed by level, so level n takes row n - 1; the loading screen
// keeps drawing through a long curve.
Engine::Routine ServerManager::EnemyListRoutine(std::string chartName, nlohmann::json rows) {
    std::vector<std::string> list{"0"};
    for (size_t i = 0; i < rows.size(); ++i) {
        list.push_back(BackEndChartRules::Cell(rows[i], "VALUE").value_or(""));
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
