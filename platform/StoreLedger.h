#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/InAppStore.h"

namespace Platform {

// The local store's book of the transactions it has not closed yet, in "<data>/store_ledger.json":
// a purchase is written here the moment it is approved (or asked, while pending) and leaves only
// when the game finishes it, so a game killed between the payment and the grant finds it again.
// The last finished ids are kept too, to tell a replayed transaction from an unknown one.
class StoreLedger {
public:
    static constexpr std::string_view kFileName = "store_ledger.json";
    static constexpr size_t kFinishedKept = 200;

    enum class State { Pending, Approved };
    struct Entry {
        StoreTransaction transaction;
        State state = State::Approved;
    };

    // Reads the folder's ledger; a damaged one is moved aside with a log line and the book starts empty.
    explicit StoreLedger(std::filesystem::path dataFolder);

    // A new id, never handed out before on this device.
    std::string NewTransactionId();
    void Add(const StoreTransaction& transaction, State state);
    // A pending entry becomes approved at that time; false when there is no such pending entry.
    bool Approve(std::string_view transactionId, const std::string& approvedAt);
    // Drops a pending entry (its payment was refused in the end).
    bool DropPending(std::string_view transactionId);
    // Closes an approved entry; false when it is not an open approved transaction.
    bool Finish(std::string_view transactionId);

    const Entry* Find(std::string_view transactionId) const;
    bool IsFinished(std::string_view transactionId) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    void Load();
    void Write();

    std::filesystem::path file_;
    std::string devicePrefix_;
    long long nextNumber_ = 1;
    std::vector<Entry> entries_;
    std::deque<std::string> finished_;
};

}  // namespace Platform
