/*
 * Simulates a store whose purchases, settlements and restores are queued in answers_ and run from
 * Update. A purchase answers through its own callback, while payments that settle later, restored
 * transactions and replays go to the listener through Deliver. The ledger holds the transactions
 * and their state; seen_ remembers each one by id, so that Replay still finds it after it is
 * finished. A restarted store refills seen_ from the ledger and queues the pending payments again.
 */
#include "platform/LocalInAppStore.h"

#include <chrono>

#include "engine/core/Log.h"
#include "platform/backend/UtcTimeText.h"

namespace Platform {

namespace {
std::string Now() { return UtcTimeText::Format(std::chrono::system_clock::now()); }
}  // namespace

// ledger_ is built from the member because the parameter has already been moved from, so
// dataFolder_ must stay declared before ledger_.
LocalInAppStore::LocalInAppStore(std::filesystem::path dataFolder, StoreCatalog catalog)
    : dataFolder_(std::move(dataFolder)), catalog_(std::move(catalog)), ledger_(dataFolder_) {
    // Payments still pending when the store last stopped settle as if just asked.
    const LocalStoreConfig config = CurrentConfig();
    for (const StoreLedger::Entry& entry : ledger_.Entries()) {
        seen_[entry.transaction.transactionId] = entry.transaction;
        if (entry.state == StoreLedger::State::Pending) SettleLater(entry.transaction.transactionId, config);
    }
}

// Loads the configuration anew on each call, so an edited file counts from the next purchase on. A
// load error is logged and whatever Load returned is used.
LocalStoreConfig LocalInAppStore::CurrentConfig() const {
    std::string error;
    LocalStoreConfig config = LocalStoreConfig::Load(dataFolder_, error);
    if (!error.empty()) Engine::Log::Error("Store: " + error);
    return config;
}

std::string LocalInAppStore::LocalizedPrice(std::string_view productId, std::string_view locale) const {
    return catalog_.Price(productId, locale);
}
std::string LocalInAppStore::LocalizedTitle(std::string_view productId, std::string_view locale) const {
    return catalog_.Title(productId, locale);
}
std::string LocalInAppStore::LocalizedDescription(std::string_view productId, std::string_view locale) const {
    return catalog_.Description(productId, locale);
}

// Makes the id and time and enters the transaction in seen_, but not in the ledger: the caller
// adds it there with the right state.
StoreTransaction LocalInAppStore::NewTransaction(const std::string& productId) {
    StoreTransaction transaction{ledger_.NewTransactionId(), productId, Now()};
    seen_[transaction.transactionId] = transaction;
    return transaction;
}

void LocalInAppStore::Purchase(const std::string& productId, std::function<void(const PurchaseAnswer&)> done) {
    calls_.push_back({"Purchase", productId});
    // The outcome is fixed here, whereas the transaction id and time are made only when the answer
    // runs.
    const LocalStoreConfig config = CurrentConfig();
    if (!catalog_.Sells(productId)) {
        answers_.Add(config.answerDelaySeconds, [productId, done = std::move(done)] {
            Engine::Log::Warning("Store: " + productId + " is not sold; the purchase fails");
            if (done) done({PurchaseStatus::Failed, {}, "the store does not sell " + productId});
        });
        return;
    }
    answers_.Add(config.answerDelaySeconds, [this, productId, config, done = std::move(done)] {
        PurchaseAnswer answer;
        switch (config.outcome) {
            case StoreOutcome::Approve:
                answer.status = PurchaseStatus::Approved;
                answer.transaction = NewTransaction(productId);
                // Entered before done is called, so done can already finish the transaction.
                ledger_.Add(answer.transaction, StoreLedger::State::Approved);
                Engine::Log::Info("Store: approved " + answer.transaction.transactionId + " for " + productId);
                break;
            case StoreOutcome::Pending:
                answer.status = PurchaseStatus::Pending;
                answer.transaction = NewTransaction(productId);
                ledger_.Add(answer.transaction, StoreLedger::State::Pending);
                // The wait for settlement starts at this answer, not at the purchase: with an
                // answer delay of 2 and a pending wait of 5 seconds, the payment settles about 7
                // seconds after the purchase. The caller hears Pending through done and a later
                // approval through the listener.
                SettleLater(answer.transaction.transactionId, config);
                Engine::Log::Info("Store: payment pending for " + answer.transaction.transactionId);
                break;
            case StoreOutcome::Cancel:
                // Cancelled and failed purchases create no transaction and leave the ledger
                // untouched.
                answer.status = PurchaseStatus::Cancelled;
                Engine::Log::Info("Store: the purchase of " + productId + " was cancelled");
                break;
            case StoreOutcome::Fail:
                answer.status = PurchaseStatus::Failed;
                answer.errorText = config.failureText;
                Engine::Log::Info("Store: the purchase of " + productId + " failed: " + config.failureText);
                break;
        }
        if (done) done(answer);
    });
}

void LocalInAppStore::SettleLater(const std::string& transactionId, const LocalStoreConfig& config) {
    // Only the verdict is copied from the configuration, so it is settled when the wait begins.
    answers_.Add(config.pendingSeconds, [this, transactionId, approves = config.pendingApproves] {
        if (!approves) {
            if (ledger_.DropPending(transactionId)) Engine::Log::Info("Store: pending payment " + transactionId + " refused");
            return;
        }
        // When the ledger does not approve the payment, nothing is delivered.
        if (!ledger_.Approve(transactionId, Now())) return;
        Engine::Log::Info("Store: pending payment " + transactionId + " approved");
        if (const StoreLedger::Entry* entry = ledger_.Find(transactionId)) {
            // Replaces the copy made while the payment was pending, so a replay hands out the
            // transaction as approved.
            seen_[transactionId] = entry->transaction;
            Deliver(entry->transaction);
        }
    });
}

void LocalInAppStore::Deliver(const StoreTransaction& transaction) {
    if (listener_) listener_(transaction);
}

void LocalInAppStore::RestoreTransactions() {
    calls_.push_back({"RestoreTransactions", {}});
    // The ledger is read when the answer runs, so transactions finished since the call are left
    // out. Pending ones are skipped, as they reach the listener on approval.
    answers_.Add(0.0, [this] {
        // A copy: the listener may finish transactions while it runs.
        const std::vector<StoreLedger::Entry> open = ledger_.Entries();
        for (const StoreLedger::Entry& entry : open)
            if (entry.state == StoreLedger::State::Approved) Deliver(entry.transaction);
    });
}

bool LocalInAppStore::Replay(std::string_view transactionId) {
    const auto found = seen_.find(transactionId);
    if (found == seen_.end()) return false;
    // Delivers a copy from seen_ without asking the ledger, so the listener must cope with a
    // transaction it has already finished.
    answers_.Add(0.0, [this, transaction = found->second] { Deliver(transaction); });
    return true;
}

// A pending payment does not count as open, nor does an unknown id.
bool LocalInAppStore::IsOpenTransaction(std::string_view transactionId) const {
    const StoreLedger::Entry* entry = ledger_.Find(transactionId);
    return entry && entry->state == StoreLedger::State::Approved;
}

bool LocalInAppStore::FinishTransaction(std::string_view transactionId) {
    calls_.push_back({"FinishTransaction", std::string(transactionId)});
    const bool finished = ledger_.Finish(transactionId);
    // Both refusals return false; only the log tells a repeated finish from an id that is not
    // open.
    if (!finished)
        Engine::Log::Warning("Store: " + std::string(transactionId) +
                             (ledger_.IsFinished(transactionId) ? " was already finished" : " is not an open transaction"));
    return finished;
}

}  // namespace Platform
