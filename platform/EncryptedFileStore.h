#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DurableFile.h"
#include "platform/SaveFileCipher.h"
#include "platform/SaveFileWriter.h"
#include "platform/SavePayload.h"
#include "platform/SaveStore.h"
#include "platform/backend/MainThreadQueue.h"

namespace Platform {

// The build's save password, used unless the settings name another one.
// It ships with every install, so it makes the file tamper-evident, not secret.
inline constexpr std::string_view DEFAULT_SAVE_FILE_PASSWORD = "Morquentia58!@";
inline constexpr std::string_view DEFAULT_SAVE_FILE_NAME = "SaveFile.sav";
// Only opening a store derives keys (one for the file read, one for the new
// salt the store writes with), so the count costs start-up time, not Sync time.
inline constexpr std::uint32_t DEFAULT_SAVE_KDF_ITERATIONS = 310'000;

enum class SaveOpenStatus {
    Opened,            // the save file was read
    OpenedFromBackup,  // the save file was missing or damaged (a damaged one was set aside, kept); the backup was read
    NewFile,           // no save file and no backup: a new game
    Damaged,           // neither the save file nor a backup could be used; they are kept and Sync refuses
    WrongPassword,     // the files were written with another password; they are kept and Sync refuses
};

struct SaveOpenResult {
    SaveOpenStatus status = SaveOpenStatus::NewFile;
    std::string message;
    std::optional<std::filesystem::path> setAside;  // where a damaged save file was moved to
};

struct EncryptedFileStoreOptions {
    std::filesystem::path folder;  // the app's data folder
    std::string fileName{DEFAULT_SAVE_FILE_NAME};
    std::string password{DEFAULT_SAVE_FILE_PASSWORD};
    std::uint32_t kdfIterations = DEFAULT_SAVE_KDF_ITERATIONS;
    std::function<void(std::string)> log;  // empty: the engine log; called on the main thread
    // Runs on the save writer thread between the complete temporary file and its
    // rename over the save; false abandons the write as a crash there would. For tests.
    std::function<bool()> beforeReplace;
    // Hears, on the main thread, that a write handed over by SyncInBackground failed.
    std::function<void(const SaveSyncResult&)> backgroundFailed;
};

// The save store on one encrypted file (see SaveFileCipher for the format and
// DurableFile for how it is replaced). The file is read once, when the store
// is made; OpenResult says what was found. Sync writes the file whole but
// leaves its rename to the file system's next commit, since the game saves
// often; FlushToDevice (and the end of the store) makes the last one durable.
// The main thread builds the content; a writer thread seals and writes it
// (SaveFileWriter), so a write the game need not wait for costs it no disk
// time: SyncInBackground. While the status is Damaged or
// WrongPassword the store works in memory but Sync refuses to write over the
// files, until the caller decides: AcceptFreshStart, or a new store with the
// right password.
class EncryptedFileStore final : public SaveStore {
public:
    explicit EncryptedFileStore(EncryptedFileStoreOptions options);
    ~EncryptedFileStore() override;
    EncryptedFileStore(const EncryptedFileStore&) = delete;
    EncryptedFileStore& operator=(const EncryptedFileStore&) = delete;

    const SaveOpenResult& OpenResult() const { return openResult_; }
    const std::filesystem::path& FilePath() const { return file_.Target(); }
    const std::filesystem::path& BackupPath() const { return file_.Backup(); }

    // Goes on without the unusable save: moves the save file and its backup
    // aside (they stay on disk beside the new one) and lets Sync write what is
    // in memory. False, with a log line, when a file could not be moved.
    bool AcceptFreshStart();

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Writes the content and waits for the writer: on return it is on disk, or the write failed.
    SaveSyncResult Sync() override;
    // Hands the content to the writer and returns at once (Pending). A failure is logged and
    // reported to backgroundFailed at the next ReportFinishedWrites or wait, and the next Sync
    // writes again.
    SaveSyncResult SyncInBackground();
    // Returns once everything handed over is written or has failed, its failures reported: the
    // newest write's outcome. For whatever reads the file, or relies on it, next.
    SaveSyncResult WaitForWrites();
    // Logs and reports the writes that ended since the last call, then runs the actions of AfterWrites
    // whose writes have ended; the game calls it every frame.
    void ReportFinishedWrites();
    // Runs the action on the main thread, in the order given, once everything handed over until now is
    // written or has failed (its failure reported first): at once when nothing is under way, else at
    // the first ReportFinishedWrites or wait after that. For what must not leave the device before the
    // file it depends on is on disk, while the game goes on meanwhile.
    void AfterWrites(std::function<void()> action);
    // Waits for the writer, then puts the last written generation itself on the device (its
    // rename), for the moments the app may be stopped. False, with a log line, when the write or
    // the flush failed.
    bool FlushToDevice();

protected:
    const SaveEntry* FindEntry(std::string_view key) const override;
    void PutEntry(std::string_view key, SaveEntry entry, std::string text) override;
    void Log(std::string line) const override;

private:
    using Entries = SavePayload::Entries;

    struct Loaded {
        enum class State { Read, Missing, Unusable } state = State::Missing;
        SaveFileProblem problem = SaveFileProblem::None;
        Entries entries;
        std::string message;
    };

    void Open(std::string_view password);
    Loaded Load(const std::filesystem::path& path, std::string_view password) const;
    // The checks and the content of a write: Pending once handed to the writer.
    SaveSyncResult HandOver(bool background);
    // On the writer thread.
    SaveSyncResult SealAndWrite(const std::string& content);
    void ReportWrite(const SaveSyncResult& outcome, bool background) const;

    DurableFile file_;
    std::function<void(std::string)> log_;
    std::function<bool()> beforeReplace_;
    std::function<void(const SaveSyncResult&)> backgroundFailed_;
    std::uint32_t iterationLimit_;
    std::optional<SaveFileCipher> cipher_;
    std::string cipherError_;
    Entries entries_;
    SavePayload::EntryTexts entryTexts_;  // what the last hand-over encoded, for the next one
    SaveOpenResult openResult_;
    bool writable_ = true;
    bool refusalLogged_ = false;
    bool dirty_ = false;  // changed since the last hand-over
    std::atomic<bool> renameUnflushed_ = false;  // a write since the last folder flush; set by the writer
    MainThreadQueue reports_;  // the writer's outcomes, logged on the main thread
    std::uint64_t handedOver_ = 0;  // the writer's number of the newest content handed over
    struct AfterWrite {
        std::uint64_t through = 0;  // runs once the writer has ended this content
        std::function<void()> action;
    };
    std::deque<AfterWrite> afterWrites_;
    SaveFileWriter writer_;    // last: its thread uses the members above and ends first
};

}  // namespace Platform
