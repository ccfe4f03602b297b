#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// One purchase the store took money for (or is waiting to take money for).
struct StoreTransaction {
    std::string transactionId;
    std::string productId;
    std::string purchasedAt;  // UTC time text of the approval

    bool operator==(const StoreTransaction&) const = default;
};

enum class PurchaseStatus { Approved, Cancelled, Failed, Pending };

// The store's answer to one purchase request.
struct PurchaseAnswer {
    PurchaseStatus status = PurchaseStatus::Failed;
    // Set when approved; a pending purchase carries its id, and its approval arrives later
    // through the transaction listener.
    StoreTransaction transaction;
    std::string errorText;  // why it failed
};

// The in-app store as the game calls it. A transaction the store approved stays open until the
// game finishes it, and every open transaction is handed to the listener again when the game
// asks (at its next start), so a purchase is never lost between the payment and the grant.
// Main thread only: answers come out of Update.
class InAppStore {
public:
    using TransactionListener = std::function<void(const StoreTransaction&)>;

    virtual ~InAppStore() = default;

    // The product's display price, title and description in a locale ("en-US", "ko-KR" ...),
    // falling back to the store's default locale; empty for a product the store does not sell.
    virtual std::string LocalizedPrice(std::string_view productId, std::string_view locale) const = 0;
    virtual std::string LocalizedTitle(std::string_view productId, std::string_view locale) const = 0;
    virtual std::string LocalizedDescription(std::string_view productId, std::string_view locale) const = 0;

    virtual void Purchase(const std::string& productId, std::function<void(const PurchaseAnswer&)> done) = 0;
    // Receives approvals that arrive outside a purchase answer: a pending purchase approved later,
    // and the open transactions handed over again by RestoreTransactions.
    virtual void SetTransactionListener(TransactionListener listener) = 0;
    // Hands every approved, unfinished transaction to the listener (at the next Update).
    virtual void RestoreTransactions() = 0;
    // Whether the store took the money for this transaction and it is not finished yet.
    virtual bool IsOpenTransaction(std::string_view transactionId) const = 0;
    // Closes an open transaction once its product was granted; false for an unknown or already
    // finished one.
    virtual bool FinishTransaction(std::string_view transactionId) = 0;

    virtual void Update(double elapsedRealSeconds) = 0;
};

}  // namespace Platform
