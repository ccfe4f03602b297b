#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmpxx.h>
#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "game/data/BackEndChartType.h"
#include "game/data/SaveBindings.h"
#include "game/data/TableType.h"
#include "game/tools/DataEvent.h"
#include "game/tools/MonetaryDataEvent.h"
#include "game/common/PropertyDataEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"
#include "platform/EncryptedFileStore.h"
#include "platform/backend/BackendAnswer.h"

namespace Kelvaran::Core {

// Where the save file lives and how it is opened; set before the save manager is created.
struct SaveFileSettings {
    std::filesystem::path folder{"data"};
    std::string password{Platform::DEFAULT_SAVE_FILE_PASSWORD};  // see SaveFilePassword
    std::uint32_t kdfIterations = Platform::DEFAULT_SAVE_KDF_ITERATIONS;
    std::function<bool()> beforeReplace;  // tests: abandon a write part-way
};

// The save manager: keeps the signed-in account's progress in the encrypted save file, writes each
// data event's keys and marks the backend table that mirrors them, loads the file back into the
// owners, uploads the marked tables, reconciles with the server copy at sign-in and auto-saves.
class SaveAndLoadManager : public Wrenfold::Tools::WFSingleton<SaveAndLoadManager>,
                           public Wrenfold::Tools::WFEventListener<DataEvent>,
                           public Wrenfold::Tools::WFEventListener<MonetaryDataEvent>,
                           public Wrenfold::Tools::WFEventListener<PropertyDataEvent> {
public:
    using FileSettings = SaveFileSettings;
    static void Configure(FileSettings settings);

    // What the auto-save and the app moments call beyond this layer; empty hooks are skipped.
    struct Hooks {
        std::function<void()> sendGrowthStatusLog;
        std::function<void(std::string_view serverTimeStr)> updateDarkCubeRanking;
        std::function<void()> checkIsAbuserByEventRanking;
        std::function<void()> showNetworkCheck;
        std::function<void()> registerOfflineRewardPush;
        // Waits up to the time given for the game logs under way (the quit's growth-status log) to
        // reach the log server: after the quit nothing polls them, and the end would stop them.
        std::function<void(std::chrono::milliseconds)> finishSendingLogs;

        template <class F>
        void VisitLinks(F&& f) const {
            f("sendGrowthStatusLog", sendGrowthStatusLog);
            f("updateDarkCubeRanking", updateDarkCubeRanking);
            f("checkIsAbuserByEventRanking", checkIsAbuserByEventRanking);
            f("showNetworkCheck", showNetworkCheck);
            f("registerOfflineRewardPush", registerOfflineRewardPush);
            f("finishSendingLogs", finishSendingLogs);
        }
    };

    static constexpr double kAutoSaveSeconds = 600.0;
    static constexpr double kUploadSpacingSeconds = 60.0;
    static constexpr int64_t kTokenRefreshSessionSeconds = 21600;
    // How long the quit waits, in all, for the backend to answer what it was sent (the upload) and
    // for the game logs to leave: the local service answers at once and hosted ones within a second
    // or two, while a phone gives an app about five seconds to end before it stops it, and a player
    // closing the window should not see it hang. A backend that has not answered by then is left:
    // the file keeps the change, and its counter, ahead of the server's, keeps the device's copy at
    // the next sign-in.
    static constexpr std::chrono::milliseconds kQuitAnswerWait{3000};

    SaveAndLoadManager();
    ~SaveAndLoadManager() override;

    void OnCreate() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void OnWFEvent(const DataEvent& event) override;
    void OnWFEvent(const MonetaryDataEvent& event) override;
    void OnWFEvent(const PropertyDataEvent& event) override;

    SaveBindings& Bindings() { return _bindings; }
    Hooks& GetHooks() { return _hooks; }
    Platform::EncryptedFileStore& Store() { return *_storeFile; }
    const Platform::SaveOpenResult& OpenResult() const { return _storeFile->OpenResult(); }

    // The local file.
    void LoadLocalData();
    // Counts the played seconds and writes the file now: for what needs it on disk before the next
    // step (a download, the app leaving, a restart). The file is always whole; the
    // focus loss, pause and quit also flush its rename, so the write survives a power loss.
    Platform::SaveSyncResult SyncData();
    // The save point of a player action: counts the played seconds now and writes the file once at
    // the end of this frame, however many save points the frame passes (a stage clear passes up to
    // five), on the save writer thread: the game does not wait for it, and a failure is logged by
    // the next frame. A quit, or the manager's deactivation or end, writes a pending request at once
    // and waits for it.
    void SyncDataAtFrameEnd();
    void AddSessionTime();
    void ResetLastSessionTime();
    void SetServerStack(const mpz_class& value, bool isSave);
    mpz_class IncreaseServerStack();
    const mpz_class& ServerStack() const { return _serverStack; }
    void SaveLocalBackEndChartId(BackEndChartType chartType, std::string_view id);
    std::string GetLocalBackEndChartId(BackEndChartType chartType) const;

    // The backend tables. The upload is built at once, with the content handed to the save writer;
    // it is sent once that content is on disk (see Platform::EncryptedFileStore::AfterWrites).
    void UploadToServer(std::function<void(bool)> afterAction = {});
    void UploadToServerAllData();
    bool IsTableMarked(TableType table) const { return _tableRefreshedList[static_cast<size_t>(table)]; }
    void MarkTable(TableType table) { _tableRefreshedList[static_cast<size_t>(table)] = true; }
    // The columns of one table as the upload sends them (the idle table with this counter).
    Platform::BackendParams BuildTableColumns(TableType table, const mpz_class& serverStack) const;

    void SyncServerStatus(const Platform::BackendAnswer& answer);
    bool CheckNeedDownload(const mpz_class& serverSideServerStack);
    void InitShopWithServerData(const nlohmann::json& row);
    void InitPlayerInfoProgressWithServerData(const nlohmann::json& row);
    void InitPlayerInfoLevelsWithServerData(const nlohmann::json& row);
    void InitPlayerInfoIdleWithServerData(const nlohmann::json& row);
    void InitPlayerInfoEtcWithServerData(const nlohmann::json& row);
    void InitMetadataWithServerData(const nlohmann::json& row);
    void GetLastUpdatedTimeStrAsync(std::function<void(bool, std::string, std::string)> afterAction);

    // The auto-save.
    void Init();
    void ResetSessionTime();
    void StartAutoSave();
    void StopAutoSave();
    bool IsAutoUploadAvailable() const;
    void OnAutoSaveTick(bool success, const std::string& serverTimeStr);

    // The save keys that no owner reads or writes yet, and the columns no owner builds yet.
    std::vector<std::string> UnwiredFields() const;
    std::vector<std::string> UnwiredColumns() const;

    bool isAutoSaving = false;
    std::string prevAutoSavedTime{"InvalidTime"};
    double lastSessionTime = 0.0;
    int64_t SessionTime() const { return _sessionTime; }
    int32_t BadCount() const { return _badCount; }
    double LastUploadToServerTime() const { return _lastUploadToServerTime; }

private:
    std::string Key(std::string_view field) const;
    std::string AccountKey() const;
    void WriteItems(const std::vector<size_t>& items);
    SaveValue DefaultOf(size_t item) const;
    void ReadTable(TableType table, const nlohmann::json& row, std::string_view doneLine);
    void SendUpload(std::vector<Platform::BackendTableUpdate> updates, std::array<bool, kTableCount> marked,
                    std::function<void(bool)> afterAction);
    void OnUploadAnswer(const Platform::BackendAnswer& answer, std::array<bool, kTableCount> sent,
                        const std::function<void(bool)>& afterAction);
    void CountFailure();
    Engine::Routine AutoSyncToServerRoutine();
    Platform::SaveSyncResult WriteFile();
    void HandFileToWriter();
    Engine::Routine WriteAtFrameEndRoutine();
    void WritePendingNow();
    void KeepOnDevice();

    static FileSettings _fileSettings;

    std::unique_ptr<Platform::EncryptedFileStore> _storeFile;
    mpz_class _serverStack = 0;
    std::array<bool, kTableCount> _tableRefreshedList{};
    double _lastUploadToServerTime = 0.0;
    uint64_t _autoSyncToServerRoutine = 0;
    uint64_t _frameEndWriteRoutine = 0;  // a write requested for the end of this frame
    int64_t _sessionTime = 0;
    int32_t _badCount = 0;
    SaveBindings _bindings;
    Hooks _hooks;
};

}  // namespace Kelvaran::Core
