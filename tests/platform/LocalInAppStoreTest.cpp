#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SaveStoreTestFolder.h"
#include "engine/core/Log.h"
#include "platform/LocalInAppStore.h"

namespace {

using namespace Platform;

constexpr const char* kCatalog = R"({
  "defaultLocale": "en-US",
  "products": [
    {"productId": "gems.small", "prices": {"en-US": "$0.99", "ko-KR": "₩1,200"}, "titles": {"en-US": "100 Gems"}},
    {"productId": "pack.big", "prices": {"en-US": "$9.99"}}
  ]})";

StoreCatalog Catalog() {
    std::string error;
    auto catalog = StoreCatalog::Parse(kCatalog, error);
    EXPECT_TRUE(catalog) << error;
    return *catalog;
}

struct Store : ::testing::Test {
    SaveStoreTestFolder folder;
    std::optional<LocalInAppStore> store;
    std::vector<PurchaseAnswer> answers;
    std::vector<StoreTransaction> delivered;

    Store() {
        Engine::Log::SetConsoleEnabled(false);
        Reopen();
    }
    ~Store() override { Engine::Log::SetConsoleEnabled(true); }

    // The device coming back: a new store on the same folder.
    void Reopen() {
        store.reset();
        store.emplace(folder.Path(), Catalog());
        store->SetTransactionListener([this](const StoreTransaction& t) { delivered.push_back(t); });
    }
    void Configure(StoreOutcome outcome, double pendingSeconds = 10.0, bool pendingApproves = true) {
        LocalStoreConfig config;
        config.outcome = outcome;
        config.answerDelaySeconds = 1.0;
        config.pendingSeconds = pendingSeconds;
        config.pendingApproves = pendingApproves;
        std::string error;
        ASSERT_TRUE(config.Save(folder.Path(), error)) << error;
    }
    void Buy(const std::string& id) {
        store->Purchase(id, [this](const PurchaseAnswer& answer) { answers.push_back(answer); });
    }
};

TEST_F(Store, PricesAndTitlesFollowTheLocaleWithTheDefaultAsFallback) {
    EXPECT_EQ(store->LocalizedPrice("gems.small", "ko-KR"), "₩1,200");
    EXPECT_EQ(store->LocalizedPrice("gems.small", "th-TH"), "$0.99");
    EXPECT_EQ(store->LocalizedTitle("gems.small", "fr-FR"), "100 Gems");
    EXPECT_EQ(store->LocalizedDescription("gems.small", "en-US"), "");
    EXPECT_EQ(store->LocalizedPrice("unknown", "en-US"), "");
    std::string error;
    EXPECT_FALSE(StoreCatalog::Parse("[1, 2]", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(StoreCatalog::Parse(R"({"products": [{"prices": {}}]})", error));
    EXPECT_FALSE(StoreCatalog::Parse(R"({"products": [{"productId": "a", "prices": {"en-US": 5}}]})", error));
}

TEST_F(Store, AnApprovedTransactionStaysInTheLedgerUntilFinishedAcrossARestart) {
    Configure(StoreOutcome::Approve);
    Buy("gems.small");
    store->Update(0.5);
    EXPECT_TRUE(answers.empty());  // answers come after the delay
    store->Update(0.5);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].status, PurchaseStatus::Approved);
    const StoreTransaction transaction = answers[0].transaction;
    EXPECT_EQ(transaction.productId, "gems.small");
    EXPECT_TRUE(store->IsOpenTransaction(transaction.transactionId));

    // Killed before the grant: the next start hands it over again, once asked.
    Reopen();
    EXPECT_TRUE(store->IsOpenTransaction(transaction.transactionId));
    store->RestoreTransactions();
    store->Update(0.0);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], transaction);

    EXPECT_TRUE(store->FinishTransaction(transaction.transactionId));
    EXPECT_FALSE(store->FinishTransaction(transaction.transactionId));
    EXPECT_FALSE(store->IsOpenTransaction(transaction.transactionId));
    Reopen();
    EXPECT_TRUE(store->Ledger().Entries().empty());
    EXPECT_TRUE(store->Ledger().IsFinished(transaction.transactionId));
    store->RestoreTransactions();
    store->Update(0.0);
    EXPECT_EQ(delivered.size(), 1u);

    // A new purchase never reuses an id.
    Buy("gems.small");
    store->Update(1.0);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NE(answers[1].transaction.transactionId, transaction.transactionId);
}

TEST_F(Store, CancelledFailedAndUnsoldPurchasesLeaveNothingOpen) {
    struct Case {
        StoreOutcome outcome;
        std::string product;
        PurchaseStatus status;
    };
    const Case cases[] = {{StoreOutcome::Cancel, "gems.small", PurchaseStatus::Cancelled},
                          {StoreOutcome::Fail, "gems.small", PurchaseStatus::Failed},
                          {StoreOutcome::Approve, "not.sold", PurchaseStatus::Failed}};
    for (const Case& c : cases) {
        Configure(c.outcome);
        answers.clear();
        Buy(c.product);
        store->Update(1.0);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, c.status);
        EXPECT_TRUE(answers[0].transaction.transactionId.empty());
        EXPECT_TRUE(store->Ledger().Entries().empty());
    }
    EXPECT_FALSE(store->FinishTransaction("LOCAL.never.1"));
}

TEST_F(Store, APendingPaymentSettlesLaterAndSurvivesARestart) {
    Configure(StoreOutcome::Pending, 5.0);
    Buy("pack.big");
    store->Update(1.0);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].status, PurchaseStatus::Pending);
    const std::string id = answers[0].transaction.transactionId;
    EXPECT_FALSE(store->IsOpenTransaction(id));  // not paid yet
    Reopen();
    store->RestoreTransactions();
    store->Update(4.0);
    EXPECT_TRUE(delivered.empty());
    store->Update(1.0);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].transactionId, id);
    EXPECT_TRUE(store->IsOpenTransaction(id));

    Configure(StoreOutcome::Pending, 2.0, false);
    Buy("pack.big");
    store->Update(1.0);
    store->Update(2.0);
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_EQ(store->Ledger().Entries().size(), 1u);  // only the approved one
}

TEST_F(Store, AReplayHandsOverATransactionAgainEvenWhenFinished) {
    Configure(StoreOutcome::Approve);
    Buy("gems.small");
    store->Update(1.0);
    const std::string id = answers.at(0).transaction.transactionId;
    ASSERT_TRUE(store->FinishTransaction(id));
    ASSERT_TRUE(store->Replay(id));
    EXPECT_FALSE(store->Replay("LOCAL.unknown.9"));
    store->Update(0.0);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].transactionId, id);
    EXPECT_FALSE(store->IsOpenTransaction(id));
}

TEST_F(Store, DamagedFilesAreSetAsideAndTheStoreStartsFromItsDefaults) {
    SaveStoreTestFolder::WriteBytes(folder.Path() / StoreLedger::kFileName, "not json at all");
    SaveStoreTestFolder::WriteBytes(folder.Path() / LocalStoreConfig::kFileName, R"({"outcome": "refund"})");
    Engine::LogCapture log;
    Reopen();
    EXPECT_TRUE(store->Ledger().Entries().empty());
    bool asideKept = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        asideKept |= entry.path().filename().string().starts_with("store_ledger.json.damaged");
    EXPECT_TRUE(asideKept);
    Buy("gems.small");
    store->Update(1.0);
    EXPECT_EQ(answers.at(0).status, PurchaseStatus::Approved);  // the default outcome
    EXPECT_TRUE(log.Contains("unknown outcome \"refund\""));
}

}  // namespace
