/*
 * A one-place slot guarded by a mutex carries contents from the calling thread to a single writer
 * thread, and one condition variable signals both new work and finished writes. HandOver fills the
 * slot; Run empties it, writes with the lock released and records the outcome that Wait,
 * NewestFailed and EndedThrough read.
 */
#include "platform/SaveFileWriter.h"

#include <exception>

namespace Platform {

SaveFileWriter::SaveFileWriter(Write write, Finished finished)
    : write_(std::move(write)), finished_(std::move(finished)), thread_([this] { Run(); })
{
}

SaveFileWriter::~SaveFileWriter()
{
    {
        // The flag changes under the mutex, so Run cannot test it, miss the notification and then
        // sleep through the shutdown.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::uint64_t SaveFileWriter::HandOver(std::string content, bool background)
{
    std::uint64_t number = 0;
    {
        std::lock_guard lock(mutex_);
        number = ++handedOver_;
        // With content 1 being written, handing over 2 and then 3 leaves only 3 in the slot, and
        // ended_ goes from 1 straight to 3.
        waiting_ = Job{std::move(content), background, number};
    }
    changed_.notify_all();
    return number;
}

SaveSyncResult SaveFileWriter::Wait()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
    return newest_;
}

bool SaveFileWriter::NewestFailed() const
{
    std::lock_guard lock(mutex_);
    return !waiting_ && !writing_ && newest_.status == SaveSyncStatus::Failed;
}

std::uint64_t SaveFileWriter::EndedThrough() const
{
    std::lock_guard lock(mutex_);
    return ended_;
}

void SaveFileWriter::Run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping, and everything handed over is written
        Job job = std::move(*waiting_);
        waiting_.reset();
        // Set before the lock is released: otherwise the slot would be empty during the write and
        // Wait would take that for idle.
        writing_ = true;
        lock.unlock();
        SaveSyncResult outcome{SaveSyncStatus::Failed, {}};
        try {
            outcome = write_(job.content);
        } catch (const std::exception& failure) {  // out of memory, say: a failed write, not a dead thread
            outcome.message = failure.what();
        }
        // Runs without the lock but before writing_ is cleared, so Wait returns only after the
        // callback for that write has returned.
        finished_(outcome, job.background);
        lock.lock();
        writing_ = false;
        ended_ = job.number;
        newest_ = std::move(outcome);
        changed_.notify_all();
    }
}

}  // namespace Platform
