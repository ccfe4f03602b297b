#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// One file replaced whole and never left half-written: a new generation is
// written to a temporary file beside it, flushed to the device, and renamed
// over the old one; the old generation stays as the backup file. A power loss
// therefore leaves a complete generation; which one depends on whether the
// rename reached the device too (a Durable write, or FlushFolder after it).
//
//   <name>       the current generation
//   <name>.bak   the generation before it
//   <name>.tmp   a generation being written (left over only by a crash)
class DurableFile {
public:
    enum class ReadStatus { Read, Missing, Failed };

    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;
        std::string message;  // why the read failed
    };

    struct WriteResult {
        bool written = false;
        std::string message;  // why the write failed, or what went wrong beside a write that succeeded
    };

    // Whole: the rename reaches the device with the file system's next commit, and until then a
    // power loss brings back the generation before, complete. Durable: the folder is flushed too,
    // so the new generation itself survives a power loss; that costs a second flush.
    enum class Flush { Whole, Durable };

    explicit DurableFile(std::filesystem::path target);

    const std::filesystem::path& Target() const { return target_; }
    const std::filesystem::path& Backup() const { return backup_; }
    const std::filesystem::path& Temporary() const { return temporary_; }

    static ReadResult Read(const std::filesystem::path& file, std::size_t maxBytes);

    // beforeReplace runs once the temporary file is complete and flushed, just
    // before it replaces the target; returning false abandons the write there,
    // as a crash at that moment would (tests use it).
    WriteResult Write(std::string_view bytes, Flush flush, const std::function<bool()>& beforeReplace) const;

    // Flushes the folder, so that the renames of Whole writes survive a power loss.
    bool FlushFolder(std::string& error) const;

    // Moves a file out of the way to a new name beside it ("<name>.damaged-<UTC time>"),
    // so that nothing writes over it. Returns the new path.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string& error);

private:
    std::filesystem::path target_;
    std::filesystem::path backup_;
    std::filesystem::path temporary_;
    std::filesystem::path backupTemporary_;
};

}  // namespace Platform
