#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/SaveStore.h"

namespace Platform {

// Writes the save file on a thread of its own, so the main thread goes on while the file is sealed,
// written and flushed. One content waits at most: a newer one handed over while a write is under
// way replaces the waiting one, so the newest is written and no older one lands after it.
class SaveFileWriter {
public:
    // Both run on the writer thread. Write puts one content on disk; Finished hears how each
    // write ended and whether it was handed over in the background (nobody waits for it).
    using Write = std::function<SaveSyncResult(const std::string& content)>;
    using Finished = std::function<void(const SaveSyncResult& outcome, bool background)>;

    SaveFileWriter(Write write, Finished finished);
    // Writes what is still waiting, then ends the thread.
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    // Returns the content's number: handed-over contents are numbered 1, 2, ... in order.
    std::uint64_t HandOver(std::string content, bool background);
    // Returns once every content handed over is written or has failed: the newest write's outcome.
    SaveSyncResult Wait();
    // The newest write failed and nothing newer is on its way: the content must be handed over again.
    bool NewestFailed() const;
    // Every content up to this number is written or has failed (one replaced while it waited is
    // covered by the newer one written in its place).
    std::uint64_t EndedThrough() const;

private:
    struct Job {
        std::string content;
        bool background = false;
        std::uint64_t number = 0;
    };

    void Run();

    Write write_;
    Finished finished_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::uint64_t handedOver_ = 0;
    std::uint64_t ended_ = 0;
    SaveSyncResult newest_{SaveSyncStatus::Unchanged, {}};
    std::thread thread_;  // last: it starts once everything it uses is made
};

}  // namespace Platform
