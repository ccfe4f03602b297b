#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/DelayedAnswers.h"
#include "platform/InAppStore.h"
#include "platform/LocalStoreConfig.h"
#include "platform/ServiceCall.h"
#include "platform/StoreCatalog.h"
#include "platform/StoreLedger.h"

namespace Platform {

// The in-app store on this machine. It sells the products of its catalog and answers each
// purchase as the data folder's store.json says at the moment of the purchase (approve, cancel,
// fail or pending, after a delay); its ledger in the same folder keeps every approved transaction
// until the game finishes it. Records every call.
class LocalInAppStore final : public InAppStore {
public:
    LocalInAppStore(std::filesystem::path dataFolder, StoreCatalog catalog);

    const std::vector<ServiceCall>& Calls() const { return calls_; }
    const StoreLedger& Ledger() const { return ledger_; }
    // What a store does when it reports the same purchase twice: hands a transaction it has seen
    // (finished or not) to the listener again, at the next Update. False for an id it never saw.
    bool Replay(std::string_view transactionId);

    std::string LocalizedPrice(std::string_view productId, std::string_view locale) const override;
    std::string LocalizedTitle(std::string_view productId, std::string_view locale) const override;
    std::string LocalizedDescription(std::string_view productId, std::string_view locale) const override;
    void Purchase(const std::string& productId, std::function<void(const PurchaseAnswer&)> done) override;
    void SetTransactionListener(TransactionListener listener) override { listener_ = std::move(listener); }
    void RestoreTransactions() override;
    bool IsOpenTransaction(std::string_view transactionId) const override;
    bool FinishTransaction(std::string_view transactionId) override;
    void Update(double elapsedRealSeconds) override { answers_.Update(elapsedRealSeconds); }

private:
    LocalStoreConfig CurrentConfig() const;
    StoreTransaction NewTransaction(const std::string& productId);
    // A pending transaction settles after the configured wait: approved and handed to the
    // listener, or dropped.
    void SettleLater(const std::string& transactionId, const LocalStoreConfig& config);
    void Deliver(const StoreTransaction& transaction);

    std::filesystem::path dataFolder_;
    StoreCatalog catalog_;
    StoreLedger ledger_;
    std::vector<ServiceCall> calls_;
    DelayedAnswers answers_;
    TransactionListener listener_;
    std::map<std::string, StoreTransaction, std::less<>> seen_;
};

}  // namespace Platform
