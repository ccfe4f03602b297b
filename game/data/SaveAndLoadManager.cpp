#include "game/data/SaveAndLoadManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Time.h"
#include "game/data/SaveKeyTable.h"
#include "game/data/ServerColumnTable.h"
#include "game/data/ServerManager.h"
#include "game/common/KstCalendar.h"
#include "game/tools/EventRegister.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

namespace {

using Wrenfold::Tools::EnumName;
namespace Log = KelvaranTools;

const std::string kInvalidTime(KstCalendar::kInvalidTime);

void LogUnwritten(const Platform::SaveSyncResult& result) {
    Log::LogError("SyncData: the save file was not written: " + result.message);
}

std::string CellText(const nlohmann::json& row, std::string_view column, const char* member) {
    if (!row.is_object()) return {};
    auto it = row.find(column);
    if (it == row.end() || !it->is_object()) return {};
    auto cell = it->find(member);
    if (cell == it->end() || !cell->is_string()) return {};
    return cell->get<std::string>();
}

void AddCell(Platform::BackendParams& params, const std::string& column, const Platform::BackendCell& cell) {
    if (const auto* number = std::get_if<int64_t>(&cell))
        params.Add(column, *number);
    else
        params.Add(column, std::get<std::string>(cell));
}

}  // namespace

SaveFileSettings SaveAndLoadManager::_fileSettings;

void SaveAndLoadManager::Configure(FileSettings settings) { _fileSettings = std::move(settings); }

SaveAndLoadManager::SaveAndLoadManager() = default;
SaveAndLoadManager::~SaveAndLoadManager() = default;

void SaveAndLoadManager::OnCreate() {
    WFSingleton::OnCreate();
    Wrenfold::Tools::EventRegister::WFEventStartListening<DataEvent>(this);
    Wrenfold::Tools::EventRegister::WFEventStartListening<MonetaryDataEvent>(this);
    Wrenfold::Tools::EventRegister::WFEventStartListening<PropertyDataEvent>(this);

    Platform::EncryptedFileStoreOptions options;
    options.folder = _fileSettings.folder;
    options.password = _fileSettings.password;
    options.kdfIterations = _fileSettings.kdfIterations;
    options.beforeReplace = _fileSettings.beforeReplace;
    options.backgroundFailed = LogUnwritten;
    _storeFile = std::make_unique<Platform::EncryptedFileStore>(std::move(options));
    const auto& opened = _storeFile->OpenResult();
    if (opened.status != Platform::SaveOpenStatus::Opened && opened.status != Platform::SaveOpenStatus::NewFile)
        Log::LogError("save file: " + opened.message);
    // Neither the file nor its backup can be read: both are moved aside (kept for inspection) and the
    // device starts a new file, so progress is saved again; the sign-in's reconcile brings the
    // server copy back. A file of another password is left alone: the setting may be wrong.
    if (opened.status == Platform::SaveOpenStatus::Damaged && !_storeFile->AcceptFreshStart())
        Log::LogError("save file: the damaged files could not be moved aside; nothing will be written over them");
    _tableRefreshedList.fill(false);
}

// The writes of past frames' ends that failed are logged here, a frame later at the most, and the
// uploads whose save file is now on disk are sent.
void SaveAndLoadManager::Update() { _storeFile->ReportFinishedWrites(); }

// Deactivating or destroying the manager stops its routines, so a requested write is made here.
void SaveAndLoadManager::OnDisable() {
    WritePendingNow();
    _storeFile->WaitForWrites();  // and sends the uploads that waited for them
}

void SaveAndLoadManager::OnDestroy() {
    Wrenfold::Tools::EventRegister::WFEventStopListening<DataEvent>(this);
    Wrenfold::Tools::EventRegister::WFEventStopListening<MonetaryDataEvent>(this);
    Wrenfold::Tools::EventRegister::WFEventStopListening<PropertyDataEvent>(this);
}

std::string SaveAndLoadManager::AccountKey() const {
    return ServerManager::HasInstance() ? ServerManager::Instance().myInDate : std::string();
}

std::string SaveAndLoadManager::Key(std::string_view field) const { return AccountKey() + std::string(field); }

SaveValue SaveAndLoadManager::DefaultOf(size_t item) const {
    const auto& entry = SaveKeyTable::Get().Items()[item];
    if (const auto* ownerDefault = _bindings.DefaultOf(entry.field)) return (*ownerDefault)();
    return entry.makeDefault();
}

void SaveAndLoadManager::WriteItems(const std::vector<size_t>& items) {
    const auto& table = SaveKeyTable::Get().Items();
    const std::string account = AccountKey();
    for (size_t index : items) {
        const auto& item = table[index];
        const auto* reader = _bindings.ReaderOf(item.field);
        if (!reader) continue;  // its owner is not part of the game yet (see UnwiredFields)
        WriteSaveValue(*_storeFile, account + item.field, item.kind, (*reader)());
    }
}

void SaveAndLoadManager::OnWFEvent(const DataEvent& event) {
    if (AccountKey().empty()) return;  // before sign-in nothing is saved
    const auto& keys = SaveKeyTable::Get();
    auto items = keys.ItemsOf(event.dataEventType, event.extraInfo);
    if (items.empty()) {
        Log::LogError("data event " + std::string(EnumName(event.dataEventType)) + " with extra text \"" +
                      event.extraInfo + "\" names no save key: nothing was written");
        return;
    }
    WriteItems(items);
    if (auto table = keys.MarksOf(event.dataEventType)) MarkTable(*table);
}

void SaveAndLoadManager::OnWFEvent(const MonetaryDataEvent& event) {
    if (AccountKey().empty()) return;
    const auto& keys = SaveKeyTable::Get();
    if (event.monetaryDataEventType == MonetaryDataEventType::ModifyGem) {
        if (_bindings.reCalculateGemAbusingScore) _bindings.reCalculateGemAbusingScore();
        WriteItems(keys.ItemsOfGem());
        MarkTable(TableType::Shop);
        return;
    }
    auto number = KelvaranTools::ParseInt(event.extraInfo);
    auto type = number ? Wrenfold::Tools::EnumFromInt<MonetaryType>(*number) : std::nullopt;
    if (!type) {
        Log::LogError("currency event with extra text \"" + event.extraInfo +
                      "\" names no currency: nothing was written");
        return;
    }
    if (*type == MonetaryType::Diamond && _bindings.reCalculateDiamondAbusingScore)
        _bindings.reCalculateDiamondAbusingScore();
    WriteItems(keys.ItemsOfMonetary(*type));
    MarkTable(TableType::PlayerInfoIdle);
}

void SaveAndLoadManager::OnWFEvent(const PropertyDataEvent& event) {
    if (AccountKey().empty()) return;
    const auto& keys = SaveKeyTable::Get();
    const bool level = event.eventType == PropertyDataEventType::ModifyPropertyLevel;
    auto item = level ? keys.LevelItem(event.propertyType, event.propertyIdx)
                      : keys.AmountItem(event.propertyType, event.propertyIdx);
    if (!item) {
        Log::LogError("collectible event for kind " + std::to_string(static_cast<int32_t>(event.propertyType)) +
                      " index " + std::to_string(event.propertyIdx) + " names no save key: nothing was written");
        return;
    }
    WriteItems({*item});
    MarkTable(level ? TableType::PlayerInfoLevels : TableType::PlayerInfoIdle);
}

void SaveAndLoadManager::LoadLocalData() {
    const std::string account = AccountKey();
    if (account.empty()) {
        Log::LogError("LoadLocalData() before sign-in: nothing was loaded");
        return;
    }
    const auto& items = SaveKeyTable::Get().Items();
    std::optional<int32_t> bestStage;
    std::vector<SaveValue> values;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (!item.loaded || item.inLoadGroup) continue;
        values.clear();
        for (size_t g = 0; g < item.loadGroupSize; ++g) {
            const auto& member = items[i + g];
            SaveValue fallback = DefaultOf(i + g);
            if (member.field == "_LatestStage" && bestStage) fallback = *bestStage;
            values.push_back(ReadSaveValue(*_storeFile, account + member.field, member.kind, fallback));
        }
        if (item.field == "_ServerStack") {
            SetServerStack(std::get<mpz_class>(values.front()), false);
            continue;
        }
        if (item.field == "_BestStage") bestStage = std::get<int32_t>(values.front());
        const auto* loader = _bindings.LoaderOf(item.field);
        if (!loader) continue;
        try {
            if (!(*loader)(values, false)) Log::LogError("Error : " + item.field + " was refused by its owner");
        } catch (const std::exception& error) {
            Log::LogError("Error : " + item.field + " (" + error.what() + ")");
        }
    }
}

void SaveAndLoadManager::AddSessionTime() {
    const double now = Engine::Time::realtimeSinceStartup();
    // Whole seconds, halves to the even neighbour; the remainder is carried to the next count.
    const double seconds = std::nearbyint(now - lastSessionTime);
    lastSessionTime += seconds;
    if (seconds > 0 && _bindings.increaseTotalPlayedSeconds)
        _bindings.increaseTotalPlayedSeconds(static_cast<int64_t>(seconds));
    const auto* total = _bindings.ReaderOf("_TotalPlayedSeconds");
    if (total && !AccountKey().empty())
        WriteSaveValue(*_storeFile, Key("_TotalPlayedSeconds"), SaveKind::Long, (*total)());
}

void SaveAndLoadManager::ResetLastSessionTime() { lastSessionTime = Engine::Time::realtimeSinceStartup(); }

Platform::SaveSyncResult SaveAndLoadManager::SyncData() {
    AddSessionTime();
    return WriteFile();
}

void SaveAndLoadManager::SyncDataAtFrameEnd() {
    AddSessionTime();
    if (_frameEndWriteRoutine != 0) return;
    _frameEndWriteRoutine = StartRoutine(WriteAtFrameEndRoutine());
    if (_frameEndWriteRoutine == 0) HandFileToWriter();  // no frames run for an inactive manager: hand over now
}

Platform::SaveSyncResult SaveAndLoadManager::WriteFile() {
    auto result = _storeFile->Sync();
    if (!result.Ok()) LogUnwritten(result);
    return result;
}

// Nothing waits for a save point's write: the writer thread makes it while the game goes on.
void SaveAndLoadManager::HandFileToWriter() {
    const auto result = _storeFile->SyncInBackground();
    if (!result.Ok() && result.status != Platform::SaveSyncStatus::Pending) LogUnwritten(result);
}

Engine::Routine SaveAndLoadManager::WriteAtFrameEndRoutine() {
    co_await Engine::EndOfFrame();
    _frameEndWriteRoutine = 0;
    HandFileToWriter();
}

void SaveAndLoadManager::WritePendingNow() {
    if (_frameEndWriteRoutine == 0) return;
    StopRoutine(_frameEndWriteRoutine);
    _frameEndWriteRoutine = 0;
    WriteFile();
}

// The app may be stopped after these moments: what was written must be on disk, and survive a power
// loss too.
void SaveAndLoadManager::KeepOnDevice() {
    WritePendingNow();
    _storeFile->FlushToDevice();
}

void SaveAndLoadManager::SetServerStack(const mpz_class& value, bool isSave) {
    _serverStack = value;
    if (isSave && !AccountKey().empty()) _storeFile->Set(Key("_ServerStack"), _serverStack.get_str());
}

mpz_class SaveAndLoadManager::IncreaseServerStack() {
    SetServerStack(_serverStack + 1, true);
    return _serverStack;
}

void SaveAndLoadManager::SaveLocalBackEndChartId(BackEndChartType chartType, std::string_view id) {
    _storeFile->Set("BackEndChartId_" + std::string(EnumName(chartType)), std::string(id));
}

std::string SaveAndLoadManager::GetLocalBackEndChartId(BackEndChartType chartType) const {
    return _storeFile->Get<std::string>("BackEndChartId_" + std::string(EnumName(chartType)), std::string());
}

Platform::BackendParams SaveAndLoadManager::BuildTableColumns(TableType table, const mpz_class& serverStack) const {
    const auto& items = SaveKeyTable::Get().Items();
    Platform::BackendParams params;
    for (const auto& column : ServerColumnTable::Get().Columns(table)) {
        if (column.name == ServerColumnTable::kForceUpdate) {
            params.Add(column.name, int32_t{0});
        } else if (column.name == ServerColumnTable::kServerStack) {
            params.Add(column.name, serverStack.get_str());
        } else if (const auto* upload = _bindings.UploadOf(column.name)) {
            AddCell(params, column.name, (*upload)());
        } else if (column.mirror) {
            const auto& item = items[*column.mirror];
            const auto* reader = _bindings.ReaderOf(item.field);
            if (!reader) continue;
            if (auto cell = ServerColumnTable::Encode((*reader)(), item.kind, column.cell, column.name))
                AddCell(params, column.name, *cell);
        }
    }
    return params;
}

void SaveAndLoadManager::UploadToServer(std::function<void(bool)> afterAction) {
    const auto* bestStageReader = _bindings.ReaderOf("_BestStage");
    const SaveValue bestStage = bestStageReader ? (*bestStageReader)() : SaveValue(int32_t{1});
    if (!std::holds_alternative<int32_t>(bestStage) || std::get<int32_t>(bestStage) < 2) {
        Log::Log("UploadToServer() will be enabled after stage 2");
        return;
    }
    auto* client = ServerManager::HasInstance() ? ServerManager::Instance().Client() : nullptr;
    if (!client || AccountKey().empty()) {
        Log::LogError("UploadToServer() without a signed-in backend client: nothing was sent");
        if (afterAction) afterAction(false);
        return;
    }
    const std::array<bool, kTableCount> marked = _tableRefreshedList;
    const auto where = ServerManager::Instance().GetMyWhere();
    std::vector<Platform::BackendTableUpdate> updates;
    for (size_t t = 0; t < kTableCount; ++t) {
        const auto table = static_cast<TableType>(t);
        if (table == TableType::PlayerInfoIdle) {
            _tableRefreshedList[t] = false;  // sent with every upload
            mpz_class stack = IncreaseServerStack();
            updates.push_back({"PlayerInfoIdle", where, BuildTableColumns(table, stack)});
            continue;
        }
        if (!marked[t]) continue;
        _tableRefreshedList[t] = false;
        auto params = BuildTableColumns(table, _serverStack);
        if (!params.Empty()) updates.push_back({std::string(EnumName(table)), where, std::move(params)});
    }
    // The file with the new counter is handed to the writer, and the write leaves for the server only
    // once that file is on disk: a device that dies in between never finds the server's counter ahead
    // of its own file, which would make the next sign-in replace the file with the server's copy.
    AddSessionTime();
    HandFileToWriter();
    Engine::Handle<SaveAndLoadManager> self(this);
    _storeFile->AfterWrites([self, marked, afterAction, updates = std::move(updates)]() mutable {
        if (auto* manager = self.Get()) manager->SendUpload(std::move(updates), marked, afterAction);
    });
}

void SaveAndLoadManager::SendUpload(std::vector<Platform::BackendTableUpdate> updates,
                                    std::array<bool, kTableCount> marked, std::function<void(bool)> afterAction) {
    auto* client = ServerManager::HasInstance() ? ServerManager::Instance().Client() : nullptr;
    if (!client) {
        Log::LogError("UploadToServer(): the backend client was gone once the save file was written: nothing was sent");
        for (size_t t = 0; t < kTableCount; ++t)
            if (marked[t]) _tableRefreshedList[t] = true;
        if (afterAction) afterAction(false);
        return;
    }
    Engine::Handle<SaveAndLoadManager> self(this);
    client->TransactionWrite(std::move(updates), [self, marked, afterAction](const Platform::BackendAnswer& answer) {
        if (auto* manager = self.Get()) manager->OnUploadAnswer(answer, marked, afterAction);
    });
}

void SaveAndLoadManager::OnUploadAnswer(const Platform::BackendAnswer& answer, std::array<bool, kTableCount> sent,
                                        const std::function<void(bool)>& afterAction) {
    std::string entries = "UploadToServer Table Entries";
    for (size_t t = 0; t < kTableCount; ++t)
        if (sent[t]) entries += " " + std::string(EnumName(static_cast<TableType>(t)));
    Log::Log(entries);
    if (answer.IsSuccess()) {
        Log::Log("SUCCESS " + answer.GetStatusCode() + " " + answer.GetMessage());
        _lastUploadToServerTime = Engine::Time::realtimeSinceStartup();
        if (afterAction) afterAction(true);
        return;
    }
    // The tables of a failed write stay marked, so the next upload sends them.
    for (size_t t = 0; t < kTableCount; ++t)
        if (sent[t]) _tableRefreshedList[t] = true;
    Log::LogError("FAILED " + ServerManager::Instance().GetErrorMessage(answer));
    if (afterAction) afterAction(false);
}

void SaveAndLoadManager::UploadToServerAllData() {
    _tableRefreshedList.fill(true);
    SyncData();
    UploadToServer();
}

void SaveAndLoadManager::SyncServerStatus(const Platform::BackendAnswer& answer) {
    auto& server = ServerManager::Instance();
    const auto rows = answer.Rows();
    const nlohmann::json row = rows.empty() ? nlohmann::json::object() : rows[0];
    const auto& value = answer.GetReturnValue();
    std::string serverTime = kInvalidTime;
    if (value.contains("serverTime") && value["serverTime"].is_string()) serverTime = value["serverTime"];
    server.myLoginTime = serverTime;
    server.myLastServerTime = serverTime;
    std::string updatedAt = CellText(row, "updatedAt", "S");
    server.myLastExitTime = updatedAt.empty() ? kInvalidTime : updatedAt;

    // A row without these (never written by this game) counts as a new row: no forced download, counter 0.
    auto force = KelvaranTools::ParseInt(CellText(row, ServerColumnTable::kForceUpdate, "N"));
    if (!force) Log::LogError("the server's idle row has no readable ForceUpdate: taken as 0");
    server.isForceUpdate = force.value_or(0) == 1;
    Log::Log(std::string("isForceUpdate : ") + (server.isForceUpdate ? "True" : "False"));
    auto stack = KelvaranTools::ParseBigInteger(CellText(row, ServerColumnTable::kServerStack, "S"));
    if (!stack) Log::LogError("the server's idle row has no readable ServerStack: taken as 0");
    server.isNeedDownload = CheckNeedDownload(stack.value_or(mpz_class(0)));
    Log::Log(std::string("isNeedDownload : ") + (server.isNeedDownload ? "True" : "False"));
    server.isServerStackChecked = true;
}

bool SaveAndLoadManager::CheckNeedDownload(const mpz_class& serverSideServerStack) {
    auto& server = ServerManager::Instance();
    if (server.isForceUpdate) {
        server.isForceUpdate = false;
        return true;
    }
    if (serverSideServerStack > _serverStack) {
        SetServerStack(serverSideServerStack, true);
        SyncData();
        return true;
    }
    // A device ahead of the server made uploads that never arrived (a quit the backend did not
    // answer, an end before the write left). Which tables they held is not known, and a table is
    // sent only when marked: the next upload sends them all, or the server would keep stale rows
    // under a newer counter, and another device would download them.
    if (serverSideServerStack < _serverStack) _tableRefreshedList.fill(true);
    return false;
}

void SaveAndLoadManager::ReadTable(TableType table, const nlohmann::json& row, std::string_view doneLine) {
    const auto& items = SaveKeyTable::Get().Items();
    const auto& columns = ServerColumnTable::Get().Columns(table);
    for (const auto& step : ServerColumnTable::Get().DownloadOrder(table)) {
        const auto& first = columns[step.columns.front()];
        std::string names;
        for (size_t c : step.columns) names += (names.empty() ? "" : " & ") + columns[c].name;
        if (first.optional && !(row.is_object() && row.contains(first.name))) continue;
        std::vector<SaveValue> values;
        for (size_t c : step.columns) {
            auto value = ServerColumnTable::Decode(row, columns[c]);
            if (!value) break;
            values.push_back(std::move(*value));
        }
        if (values.size() != step.columns.size()) {
            Log::LogError("Error : " + names);
            continue;
        }
        try {
            bool applied = false;
            if (const auto* download = _bindings.DownloadOf(first.name); download && values.size() == 1) {
                applied = (*download)(values.front());
            } else if (first.mirror) {
                const auto* loader = _bindings.LoaderOf(items[*first.mirror].field);
                applied = loader && (*loader)(values, true);
            }
            if (!applied) Log::LogError("Error : " + names);
        } catch (const std::exception& error) {
            Log::LogError("Error : " + names + " (" + error.what() + ")");
        }
    }
    if (table == TableType::PlayerInfoProgress) DataEvent::Trigger(DataEventType::ModifyCollectionLevels);
    SyncData();
    Log::Log(doneLine);
}

void SaveAndLoadManager::InitShopWithServerData(const nlohmann::json& row) {
    ReadTable(TableType::Shop, row, "Shop Downloaded!");
}
void SaveAndLoadManager::InitPlayerInfoProgressWithServerData(const nlohmann::json& row) {
    ReadTable(TableType::PlayerInfoProgress, row, "PlayerInfoProgress Downloaded!");
}
void SaveAndLoadManager::InitPlayerInfoLevelsWithServerData(const nlohmann::json& row) {
    ReadTable(TableType::PlayerInfoLevels, row, "PlayerInfoLevels Downloaded!");
}
void SaveAndLoadManager::InitPlayerInfoIdleWithServerData(const nlohmann::json& row) {
    ReadTable(TableType::PlayerInfoIdle, row, "PlayerInfoIdle Downloaded!");
}
void SaveAndLoadManager::InitPlayerInfoEtcWithServerData(const nlohmann::json& row) {
    ReadTable(TableType::PlayerInfoEtc, row, "PlayerInfoEtc Downloaded!");
}
void SaveAndLoadManager::InitMetadataWithServerData(const nlohmann::json& row) {
    ReadTable(TableType::Metadata, row, "PlayerInfoMetadata Downloaded!");
}

void SaveAndLoadManager::GetLastUpdatedTimeStrAsync(std::function<void(bool, std::string, std::string)> afterAction) {
    auto* client = ServerManager::HasInstance() ? ServerManager::Instance().Client() : nullptr;
    if (!client) {
        afterAction(false, kInvalidTime, kInvalidTime);
        return;
    }
    client->GetMyData("PlayerInfoIdle", ServerManager::Instance().GetMyWhere(), 1,
                      [afterAction](const Platform::BackendAnswer& answer) {
                          const auto rows = answer.Rows();
                          if (!answer.IsSuccess() || rows.empty()) {
                              afterAction(false, kInvalidTime, kInvalidTime);
                              return;
                          }
                          const auto& value = answer.GetReturnValue();
                          std::string serverTime = value.value("serverTime", kInvalidTime);
                          afterAction(true, serverTime, CellText(rows[0], "updatedAt", "S"));
                      });
}

void SaveAndLoadManager::Init() {
    ResetSessionTime();
    _lastUploadToServerTime = 0.0;
}

void SaveAndLoadManager::ResetSessionTime() {
    _sessionTime = 0;
    prevAutoSavedTime = kInvalidTime;
}

void SaveAndLoadManager::StartAutoSave() {
    StopAutoSave();
    _badCount = 0;
    _autoSyncToServerRoutine = StartRoutine(AutoSyncToServerRoutine());
}

void SaveAndLoadManager::StopAutoSave() {
    isAutoSaving = false;
    if (_autoSyncToServerRoutine != 0) StopRoutine(_autoSyncToServerRoutine);
    _autoSyncToServerRoutine = 0;
}

Engine::Routine SaveAndLoadManager::AutoSyncToServerRoutine() {
    isAutoSaving = true;
    while (true) {
        co_await Engine::WaitForSecondsRealtime(kAutoSaveSeconds);
        _sessionTime += static_cast<int64_t>(kAutoSaveSeconds);
        Engine::Handle<SaveAndLoadManager> self(this);
        ServerManager::Instance().GetServerTimeStrAsync([self](bool success, const std::string& serverTimeStr) {
            if (auto* manager = self.Get()) manager->OnAutoSaveTick(success, serverTimeStr);
        });
    }
}

bool SaveAndLoadManager::IsAutoUploadAvailable() const {
    return Engine::Time::realtimeSinceStartup() - _lastUploadToServerTime >= kUploadSpacingSeconds;
}

void SaveAndLoadManager::CountFailure() {
    if (_badCount >= 2) {
        _badCount = 0;
        if (_hooks.showNetworkCheck) _hooks.showNetworkCheck();
        ServerManager::Instance().ForceLogout();
        return;
    }
    ++_badCount;
}

void SaveAndLoadManager::OnAutoSaveTick(bool success, const std::string& serverTimeStr) {
    if (!success) {
        CountFailure();
        return;
    }
    _badCount = 0;
    if (_sessionTime % 3600 == 0 && _hooks.sendGrowthStatusLog) _hooks.sendGrowthStatusLog();
    if ((_sessionTime == 600 || _sessionTime % 1800 == 0) && _hooks.updateDarkCubeRanking)
        _hooks.updateDarkCubeRanking(serverTimeStr);
    if (_sessionTime >= kTokenRefreshSessionSeconds) {
        if (_hooks.checkIsAbuserByEventRanking) _hooks.checkIsAbuserByEventRanking();
        auto* client = ServerManager::Instance().Client();
        const bool refreshed = client && client->RefreshTokenSync().IsSuccess();
        if (!refreshed) {
            if (_hooks.showNetworkCheck) _hooks.showNetworkCheck();
            if (_badCount < 2) {
                ++_badCount;
            } else {
                _badCount = 0;
                ServerManager::Instance().ForceLogout();
            }
            return;
        }
    } else {
        SyncData();
    }
    if (!IsAutoUploadAvailable()) return;
    Engine::Handle<SaveAndLoadManager> self(this);
    UploadToServer([self](bool uploaded) {
        auto* manager = self.Get();
        if (!manager) return;
        if (uploaded)
            manager->_badCount = 0;
        else
            manager->CountFailure();
    });
}

void SaveAndLoadManager::OnApplicationFocus(bool focused) {
    if (focused) return;
    if (isAutoSaving) SyncData();
    KeepOnDevice();
}

void SaveAndLoadManager::OnApplicationPause(bool paused) {
    if (!paused) {
        GeneralEvent::Trigger(GeneralEventType::ApplicationResumed);
        return;
    }
    if (isAutoSaving) {
        SyncData();
        UploadToServer();
    }
    KeepOnDevice();
    GeneralEvent::Trigger(GeneralEventType::ApplicationPaused);
}

void SaveAndLoadManager::OnApplicationQuit() {
    const auto waitEnds = std::chrono::steady_clock::now() + kQuitAnswerWait;
    const auto waitLeft = [waitEnds] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(waitEnds - std::chrono::steady_clock::now());
        return std::max(left, std::chrono::milliseconds(0));
    };
    if (isAutoSaving) {
        if (_hooks.sendGrowthStatusLog) _hooks.sendGrowthStatusLog();
        SyncData();
        UploadToServer();
    }
    KeepOnDevice();  // the upload leaves once the file it counts on is on disk
    // No frame polls after the quit: what was sent is answered here, and only then are the realtime
    // notifications let go.
    if (ServerManager::HasInstance()) {
        ServerManager& server = ServerManager::Instance();
        if (auto* client = server.Client(); client && !client->AnswerCallsMadeSoFar(waitLeft()))
            Log::LogWarning("Quit: the backend did not answer in time; the save file keeps what was not sent");
        server.DisconnectBackEndNotificationServer();
    }
    if (_hooks.finishSendingLogs) _hooks.finishSendingLogs(waitLeft());
    if (_hooks.registerOfflineRewardPush) _hooks.registerOfflineRewardPush();
}

std::vector<std::string> SaveAndLoadManager::UnwiredFields() const {
    std::vector<std::string> fields;
    for (const auto& item : SaveKeyTable::Get().Items()) {
        if (item.field == "_ServerStack") continue;
        const bool needsLoader = item.loaded && !item.inLoadGroup;
        if (!_bindings.ReaderOf(item.field) || (needsLoader && !_bindings.LoaderOf(item.field)))
            fields.push_back(item.field);
    }
    return fields;
}

std::vector<std::string> SaveAndLoadManager::UnwiredColumns() const {
    std::vector<std::string> names;
    const auto& items = SaveKeyTable::Get().Items();
    for (size_t t = 0; t < kTableCount; ++t) {
        for (const auto& column : ServerColumnTable::Get().Columns(static_cast<TableType>(t))) {
            if (column.name == ServerColumnTable::kForceUpdate || column.name == ServerColumnTable::kServerStack)
                continue;
            const std::string* field = column.mirror ? &items[*column.mirror].field : nullptr;
            const bool up = _bindings.UploadOf(column.name) || (field && _bindings.ReaderOf(*field));
            bool down = _bindings.DownloadOf(column.name) != nullptr;
            if (!down && field) {
                // The second column of a pair is read by the loader of the pair's first key.
                size_t at = *column.mirror;
                while (at > 0 && items[at].inLoadGroup) --at;
                down = _bindings.LoaderOf(items[at].field) != nullptr;
            }
            if (!up || !down) names.push_back(column.name);
        }
    }
    return names;
}

}  // namespace Kelvaran::Core
