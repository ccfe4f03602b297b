/*
 * Keeps the save entries in memory and writes them as one encrypted file with a backup. Opening
 * tries the main file, then the backup, and turns writing off when what exists cannot be used or
 * moved aside. Changes only mark the store dirty; HandOver encodes all entries and passes the text
 * to the writer, which calls back into SealAndWrite. Failed writes and writes with a message are
 * posted as reports, and these wait, like the AfterWrites actions, until ReportFinishedWrites runs
 * them.
 */
#include "platform/EncryptedFileStore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <system_error>

#include <openssl/crypto.h>

namespace Platform {
namespace {

// The largest file that can hold a valid payload; Load passes it to DurableFile::Read, so anything
// bigger is refused before decryption is tried.
constexpr std::size_t maxFileSize = SaveFileCipher::headerSize + SaveFileCipher::maxPayloadSize + SaveFileCipher::tagSize;

std::string KeyCountText(std::size_t count) { return std::to_string(count) + (count == 1 ? " key" : " keys"); }

}  // namespace

EncryptedFileStore::EncryptedFileStore(EncryptedFileStoreOptions options)
    : file_(options.folder / options.fileName),
      log_(options.log ? std::move(options.log)
                       : [](std::string line) { Engine::Log::Warning("[SaveStore] " + line); }),
      beforeReplace_(std::move(options.beforeReplace)),
      backgroundFailed_(std::move(options.backgroundFailed)),
      // A file names its own count; more than this store would write is damage, not a slow open.
      iterationLimit_(std::max(options.kdfIterations, DEFAULT_SAVE_KDF_ITERATIONS)),
      writer_([this](const std::string& content) { return SealAndWrite(content); },
              [this](const SaveSyncResult& outcome, bool background) {
                  // A write that succeeds without a message posts nothing, so ReportWrite sees
                  // only failures and successes with something to tell.
                  if (outcome.status == SaveSyncStatus::Failed || !outcome.message.empty())
                      reports_.Post([this, outcome, background] { ReportWrite(outcome, background); });
              })
{
    // The password is needed twice, for the cipher and for reading the files, so it is wiped only
    // after Open. A failed cipher does not stop the opening: the entries can still be read, and
    // HandOver answers Failed later.
    cipher_ = SaveFileCipher::Create(options.password, options.kdfIterations, cipherError_);
    if (!cipher_) Log("save file encryption is unavailable, nothing will be written: " + cipherError_);
    Open(options.password);
    OPENSSL_cleanse(options.password.data(), options.password.size());
}

// Waits for writes already handed over and flushes their rename. Changes that were not handed over
// through Sync or SyncInBackground are not written here.
EncryptedFileStore::~EncryptedFileStore() { FlushToDevice(); }

// The backup is read only when the main file is missing or unusable. Each outcome fills
// openResult_ and logs its message; the ones that could destroy a file worth keeping also clear
// writable_, which makes HandOver refuse until AcceptFreshStart succeeds.
void EncryptedFileStore::Open(std::string_view password)
{
    std::error_code ignored;
    if (std::filesystem::exists(file_.Temporary(), ignored))
        Log("save file: " + file_.Temporary().string() + " is left from an interrupted write and is ignored");

    auto main = Load(file_.Target(), password);
    if (main.state == Loaded::State::Read) {
        entries_ = std::move(main.entries);
        openResult_ = {SaveOpenStatus::Opened, "save file " + file_.Target().string() + " opened (" +
                                                   KeyCountText(entries_.size()) + ")", std::nullopt};
        Log(openResult_.message);
        return;
    }

    auto backup = Load(file_.Backup(), password);
    const bool mainMissing = main.state == Loaded::State::Missing;
    const auto mainText = mainMissing ? "save file " + file_.Target().string() + " is missing"
                                      : "save file " + file_.Target().string() + " cannot be used: " + main.message;

    if (backup.state == Loaded::State::Read) {
        std::optional<std::filesystem::path> aside;
        // A missing main file needs no moving; a damaged one must get a new name first, because
        // the next write would turn it into the backup and so replace the good one.
        if (!mainMissing) {
            std::string error;
            aside = DurableFile::SetAside(file_.Target(), error);
            if (!aside) {
                // Writing now would replace the damaged file, so nothing is written.
                writable_ = false;
                openResult_ = {SaveOpenStatus::Damaged,
                               mainText + "; its backup is readable but " + error + ", so nothing is written over it",
                               std::nullopt};
                Log(openResult_.message);
                return;
            }
        }
        entries_ = std::move(backup.entries);
        openResult_ = {SaveOpenStatus::OpenedFromBackup,
                       mainText + (aside ? "; it was kept as " + aside->string() : std::string()) +
                           "; the backup " + file_.Backup().string() + " was opened instead (" +
                           KeyCountText(entries_.size()) + ")",
                       aside};
        Log(openResult_.message);
        return;
    }

    // Both files must be absent for a new save. With the main file missing but an unusable backup
    // present, control falls through to the refusal below, since the second write of a new save
    // would replace that backup.
    if (mainMissing && backup.state == Loaded::State::Missing) {
        openResult_ = {SaveOpenStatus::NewFile, "no save file at " + file_.Target().string() + ": a new save begins",
                       std::nullopt};
        Log(openResult_.message);
        return;
    }

    // Whatever exists is unusable: keep it exactly as it is and write nothing.
    writable_ = false;
    // Another password only when a file with an intact header says so and no file shows damage: a
    // first-format file cannot tell, and taken alone it counts as damaged, so the game goes on.
    const auto provesWrongPassword = [](const Loaded& loaded) { return loaded.problem == SaveFileProblem::WrongPassword; };
    const auto allowsWrongPassword = [&](const Loaded& loaded) {
        return loaded.state == Loaded::State::Missing || provesWrongPassword(loaded) ||
               loaded.problem == SaveFileProblem::WrongPasswordOrDamagedHeader;
    };
    // At least one file must prove the wrong password and neither may contradict it. A main file
    // with WrongPassword and no backup gives WrongPassword; two files that both report
    // WrongPasswordOrDamagedHeader give Damaged, because neither proves it.
    const bool wrongPassword = (provesWrongPassword(main) || provesWrongPassword(backup)) && allowsWrongPassword(main) &&
                               allowsWrongPassword(backup);
    const auto backupText = backup.state == Loaded::State::Missing
                                ? "there is no backup"
                                : "the backup " + file_.Backup().string() + " cannot be used: " + backup.message;
    openResult_ = {wrongPassword ? SaveOpenStatus::WrongPassword : SaveOpenStatus::Damaged,
                   mainText + "; " + backupText + "; the files are kept and nothing is written until the game decides",
                   std::nullopt};
    Log(openResult_.message);
}

EncryptedFileStore::Loaded EncryptedFileStore::Load(const std::filesystem::path& path, std::string_view password) const
{
    Loaded loaded;
    auto read = DurableFile::Read(path, maxFileSize);
    if (read.status == DurableFile::ReadStatus::Missing) return loaded;
    // Set before the checks, so each early return below leaves the file marked unusable; only a
    // file that was read, unsealed and parsed becomes Read.
    loaded.state = Loaded::State::Unusable;
    if (read.status == DurableFile::ReadStatus::Failed) {
        loaded.message = read.message;
        return loaded;
    }
    auto unsealed = SaveFileCipher::Unseal(read.bytes, password, iterationLimit_);
    if (unsealed.problem != SaveFileProblem::None) {
        loaded.problem = unsealed.problem;
        loaded.message = unsealed.message;
        return loaded;
    }
    std::string error;
    auto entries = SavePayload::Parse(unsealed.plaintext, error);
    if (!entries) {
        loaded.message = error;
        return loaded;
    }
    loaded.state = Loaded::State::Read;
    loaded.entries = std::move(*entries);
    return loaded;
}

// Moves the target and the backup aside before writing is allowed again. If one cannot be moved,
// the store stays unwritable; a later call skips files that are already gone and tries the rest.
bool EncryptedFileStore::AcceptFreshStart()
{
    if (writable_) return true;
    std::error_code ignored;
    for (const auto& path : {file_.Target(), file_.Backup()}) {
        if (!std::filesystem::exists(path, ignored)) continue;
        std::string error;
        const auto aside = DurableFile::SetAside(path, error);
        if (!aside) {
            Log("save file: a fresh start was asked for but " + error + ", so nothing is written");
            return false;
        }
        Log("save file: fresh start; " + path.string() + " was kept as " + aside->string());
    }
    writable_ = true;
    refusalLogged_ = false;
    // Makes the next sync write a file even when no entry has changed, instead of answering
    // Unchanged.
    dirty_ = true;
    return true;
}

bool EncryptedFileStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void EncryptedFileStore::DeleteKey(std::string_view key)
{
    const auto found = entries_.find(key);
    if (found == entries_.end()) return;
    entries_.erase(found);
    // The kept text belongs to the entry and must go with it, as SavePayload::Build receives both.
    entryTexts_.Forget(key);
    dirty_ = true;
}

void EncryptedFileStore::DeleteAll()
{
    if (entries_.empty()) return;
    entries_.clear();
    entryTexts_ = {};
    dirty_ = true;
}

SaveSyncResult EncryptedFileStore::Sync()
{
    // A write under way may yet fail, so the content counts as unchanged only once it has ended.
    if (!dirty_) WaitForWrites();
    const auto handed = HandOver(false);
    // Only a Pending answer has a write to wait for; Refused, Failed and Unchanged are returned
    // directly.
    return handed.status == SaveSyncStatus::Pending ? WaitForWrites() : handed;
}

SaveSyncResult EncryptedFileStore::SyncInBackground() { return HandOver(true); }

// Checks permission, cipher and need in that order, then encodes the entries before returning, so
// later changes do not affect the text handed over. Pending means the writer has it, not that it
// is on disk.
SaveSyncResult EncryptedFileStore::HandOver(bool background)
{
    if (!writable_) {
        SaveSyncResult result{SaveSyncStatus::Refused,
                              "save file not written: " + file_.Target().string() +
                                  " could not be opened and is kept as it is"};
        if (!refusalLogged_) Log(result.message);
        // The refusal is logged once, however often the game syncs; AcceptFreshStart resets this.
        refusalLogged_ = true;
        return result;
    }
    if (!cipher_) return {SaveSyncStatus::Failed, "save file not written: " + cipherError_};
    // dirty_ is cleared at the handover, before the outcome is known. Asking the writer about its
    // newest write makes unchanged entries go out again after a failure.
    if (!dirty_ && !writer_.NewestFailed()) return {SaveSyncStatus::Unchanged, {}};

    std::string payload;
    try {
        // If encoding throws, dirty_ keeps its value, so pending changes are tried again at the
        // next sync.
        payload = SavePayload::Build(entries_, entryTexts_);
    } catch (const std::exception& failure) {
        Log(std::string("save file not written: its content could not be encoded: ") + failure.what());
        return {SaveSyncStatus::Failed, failure.what()};
    }
    // The returned number marks this write; AfterWrites stores it and compares it with
    // EndedThrough.
    handedOver_ = writer_.HandOver(std::move(payload), background);
    dirty_ = false;
    return {SaveSyncStatus::Pending, {}};
}

SaveSyncResult EncryptedFileStore::SealAndWrite(const std::string& content)
{
    std::string error;
    const auto sealed = cipher_->Seal(content, error);
    if (!sealed) return {SaveSyncStatus::Failed, error};
    // Whole leaves the folder unflushed, which keeps each write cheaper; renameUnflushed_ records
    // that FlushToDevice still has to do it.
    auto written = file_.Write(*sealed, DurableFile::Flush::Whole, beforeReplace_);
    if (!written.written) return {SaveSyncStatus::Failed, written.message};
    renameUnflushed_ = true;
    return {SaveSyncStatus::Written, written.message};
}

void EncryptedFileStore::ReportWrite(const SaveSyncResult& outcome, bool background) const
{
    if (outcome.status != SaveSyncStatus::Failed) {
        Log("save file written, but " + outcome.message);
        return;
    }
    Log("save file not written: " + outcome.message + "; the previous file is unchanged");
    // Only background failures go to the callback, since a caller of Sync gets the result as its
    // return value.
    if (background && backgroundFailed_) backgroundFailed_(outcome);
}

SaveSyncResult EncryptedFileStore::WaitForWrites()
{
    auto newest = writer_.Wait();
    ReportFinishedWrites();
    return newest;
}

void EncryptedFileStore::ReportFinishedWrites()
{
    // RunOne does the work in the condition, so the loop empties the report queue before any
    // waiting action runs.
    while (reports_.RunOne()) {
    }
    if (afterWrites_.empty()) return;
    // The writer reports a write before it counts it as ended, so its failure is logged first.
    const auto ended = writer_.EndedThrough();
    // Actions run from the front in the order they were added. With marks 3, 3 and 5 and writes
    // ended through 4, the first two run and the third stays.
    while (!afterWrites_.empty() && afterWrites_.front().through <= ended) {
        // The action is taken out of the queue before it runs, because it may call AfterWrites or
        // WaitForWrites and so change the queue or enter this loop again.
        auto action = std::move(afterWrites_.front().action);
        afterWrites_.pop_front();
        action();
    }
}

// Ties the action to the newest write handed over so far. If that write has already ended, the
// action runs inside this call, after any reports and earlier actions that are due.
void EncryptedFileStore::AfterWrites(std::function<void()> action)
{
    afterWrites_.push_back({handedOver_, std::move(action)});
    if (writer_.EndedThrough() >= handedOver_) ReportFinishedWrites();
}

// Waits first, so that the folder flush covers the renames of all writes handed over. An earlier
// rename is flushed even when the newest write failed, but the answer is then still false.
bool EncryptedFileStore::FlushToDevice()
{
    const bool written = WaitForWrites().status != SaveSyncStatus::Failed;
    if (!renameUnflushed_) return written;
    std::string error;
    if (!file_.FlushFolder(error)) {
        Log("save file written, but " + error);
        return false;
    }
    // Cleared only after a successful flush, so a failed one is tried again at the next call.
    renameUnflushed_ = false;
    return written;
}

const SaveEntry* EncryptedFileStore::FindEntry(std::string_view key) const
{
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

void EncryptedFileStore::PutEntry(std::string_view key, SaveEntry entry, std::string text)
{
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        entries_.emplace(std::string(key), std::move(entry));
    } else {
        // The game writes many keys again unchanged; the file is written only for a change.
        if (found->second.kind == entry.kind && found->second.value == entry.value) return;
        found->second = std::move(entry);
    }
    // Reached only for a new or changed entry, which keeps the stored text in step with the entry.
    entryTexts_.Keep(key, std::move(text));
    dirty_ = true;
}

void EncryptedFileStore::Log(std::string line) const { log_(std::move(line)); }

}  // namespace Platform
