/*
 * Replaces a file through temporary siblings and POSIX renames, reads files under a size limit and
 * moves damaged ones aside. A write goes through fixed stages: fill and flush the temporary file,
 * link the current target as the backup, rename the temporary over the target, then optionally
 * flush the folder. A failure before the last rename leaves the target as it was, while trouble
 * with the backup or the folder flush only adds a message to a successful write. An object holds
 * just its four paths, so the files themselves are the only state between calls.
 */
#include "platform/DurableFile.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Adds to the full name instead of replacing the extension: "save.dat" becomes "save.dat.bak". The
// result stays in the same folder, as link and rename work only within one file system.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix)
{
    auto name = file.filename().string();
    name += suffix;
    return file.parent_path() / name;
}

std::filesystem::path FolderOf(const std::filesystem::path& file)
{
    // A bare file name has an empty parent path, which open would refuse, so the current folder
    // stands in.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// A rename is only durable once the folder that holds the name is flushed too.
bool SyncFolder(const std::filesystem::path& folder, std::string& error)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the folder " + folder.string() + " to flush it: " + ErrnoText(errno);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) error = "cannot flush the folder " + folder.string() + ": " + ErrnoText(errno);
    ::close(fd);
    return ok;
}

// write may take fewer bytes than asked, so each turn drops what was accepted and goes on with the
// rest; an interrupted call is repeated. On false, errno still tells the cause.
bool WriteFully(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string UtcStamp()
{
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

}  // namespace

DurableFile::DurableFile(std::filesystem::path target)
    : target_(std::move(target)),
      backup_(WithSuffix(target_, ".bak")),
      temporary_(WithSuffix(target_, ".tmp")),
      backupTemporary_(WithSuffix(target_, ".bak.tmp"))
{
}

DurableFile::ReadResult DurableFile::Read(const std::filesystem::path& file, std::size_t maxBytes)
{
    ReadResult result;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // The result starts as Missing, so only an absent path is reported that way; a file that
        // exists but cannot be opened is Failed.
        if (errno == ENOENT) return result;
        result.status = ReadStatus::Failed;
        result.message = "cannot open " + file.string() + ": " + ErrnoText(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadStatus::Failed;
        result.message = file.string() + " is not a readable file";
        ::close(fd);
        return result;
    }
    // Checked before the buffer is sized, so an oversized file costs no memory.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        result.status = ReadStatus::Failed;
        result.message = file.string() + " is " + std::to_string(info.st_size) + " bytes, more than a save file holds";
        ::close(fd);
        return result;
    }
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < result.bytes.size()) {
        const auto got = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.status = ReadStatus::Failed;
            result.message = "cannot read " + file.string() + ": " + ErrnoText(errno);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (got == 0) break;  // it shrank while we read: what we have is what is there
        done += static_cast<std::size_t>(got);
    }
    result.bytes.resize(done);
    ::close(fd);
    result.status = ReadStatus::Read;
    return result;
}

DurableFile::WriteResult DurableFile::Write(std::string_view bytes, Flush flush,
                                            const std::function<bool()>& beforeReplace) const
{
    WriteResult result;
    const auto folder = FolderOf(target_);
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        result.message = "cannot create the folder " + folder.string() + ": " + folderError.message();
        return result;
    }

    // Truncating discards whatever an interrupted write left under this name; a newly created file
    // is open to its owner only.
    const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        result.message = "cannot create " + temporary_.string() + ": " + ErrnoText(errno);
        return result;
    }
    // The bytes must reach the device before the rename, or a power loss could leave the target
    // name on incomplete content. errno is saved at once because close may change it.
    const bool complete = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!complete || !closed) {
        result.message = "cannot write " + temporary_.string() + ": " + ErrnoText(complete ? errno : writeErrno);
        ::unlink(temporary_.c_str());
        return result;
    }

    // The temporary file is left in place here, as after a crash; the next write truncates it.
    if (beforeReplace && !beforeReplace()) {
        result.message = "the write was interrupted before the new file replaced " + target_.string();
        return result;
    }

    // The current generation becomes the backup through a second name, so the
    // target never stops existing.
    std::string backupProblem;
    // The first write finds no target and so makes no backup. link refuses an existing name, hence
    // the unlink before it, and the rename then swaps the old backup out in one step. A failure
    // here is only noted and the write goes on.
    if (::access(target_.c_str(), F_OK) == 0) {
        ::unlink(backupTemporary_.c_str());
        if (::link(target_.c_str(), backupTemporary_.c_str()) != 0)
            backupProblem = "the backup was not refreshed (cannot link " + target_.string() + "): " + ErrnoText(errno);
        else if (::rename(backupTemporary_.c_str(), backup_.c_str()) != 0)
            backupProblem = "the backup was not refreshed (cannot rename to " + backup_.string() + "): " + ErrnoText(errno);
    }

    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        result.message = "cannot replace " + target_.string() + ": " + ErrnoText(errno);
        ::unlink(temporary_.c_str());
        return result;
    }
    result.written = true;

    std::string syncProblem;
    // The new file is already in place, so a failed folder flush is told in the message while
    // written stays true.
    if (flush == Flush::Durable) SyncFolder(folder, syncProblem);
    result.message = backupProblem;
    if (!syncProblem.empty()) result.message += (result.message.empty() ? "" : "; ") + syncProblem;
    return result;
}

bool DurableFile::FlushFolder(std::string& error) const { return SyncFolder(FolderOf(target_), error); }

std::optional<std::filesystem::path> DurableFile::SetAside(const std::filesystem::path& file, std::string& error)
{
    const auto base = WithSuffix(file, ".damaged-" + UtcStamp());
    auto aside = base;
    std::error_code existsError;
    // rename would replace an existing file, so a name already taken within the same second gets
    // "-2", then "-3", until a free one is found.
    for (int n = 2; std::filesystem::exists(aside, existsError); ++n) {
        std::string suffix(1, '-');
        suffix += std::to_string(n);
        aside = WithSuffix(base, suffix);
    }
    std::error_code renameError;
    std::filesystem::rename(file, aside, renameError);
    if (renameError) {
        error = "cannot move " + file.string() + " aside: " + renameError.message();
        return std::nullopt;
    }
    std::string syncProblem;
    // The move has already happened, so a failed flush is not reported and the new path is still
    // returned.
    SyncFolder(FolderOf(file), syncProblem);
    return aside;
}

}  // namespace Platform
