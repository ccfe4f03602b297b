/*
 * Takes in-app purchases from the request to the closed store transaction. Buy notes the caller's
 * request and asks the store; approved answers and the store's own deliveries meet in
 * OnTransaction. Transactions that arrive before the player data is loaded wait there until Update
 * hands them to Grant. Grant filters out repeats and passes the product to PurchaseManager, whose
 * completion callback records the id and then closes the transaction.
 */
#include "game/shop/InAppPurchaseManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/TextSplit.h"
#include "game/common/GameConfiguration.h"
#include "game/shop/PurchaseManager.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

void InAppPurchaseManager::OnCreate() { WFSingleton<InAppPurchaseManager>::OnCreate(); }

void InAppPurchaseManager::SetServices(Services newServices) {
    services = std::move(newServices);
    if (services.store)
        services.store->SetTransactionListener([self = Engine::Handle<InAppPurchaseManager>(this)](const Platform::StoreTransaction& t) {
            if (InAppPurchaseManager* purchases = self.Get()) purchases->OnTransaction(t);
        });
}

// The store is updated even while no player data is loaded, and on unscaled time, so the game's
// time scale does not affect it.
void InAppPurchaseManager::Update() {
    if (!services.store) return;
    services.store->Update(Engine::Time::unscaledDeltaTime());
    const bool loaded = services.isPlayerDataLoaded && services.isPlayerDataLoaded();
    if (!loaded) {
        // After a logout the next player's sign-in asks the store again.
        _restored = false;
        return;
    }
    // Asks the store for its transactions once per loaded player; the flag falls back when the
    // data is unloaded.
    if (!_restored) {
        _restored = true;
        services.store->RestoreTransactions();
    }
    if (_waiting.empty()) return;
    // The queue is emptied before granting, so a transaction queued during a grant goes into the
    // fresh list and cannot disturb this loop.
    std::vector<Platform::StoreTransaction> waiting = std::move(_waiting);
    _waiting.clear();
    for (const Platform::StoreTransaction& transaction : waiting) Grant(transaction);
}

// Languages without a case of their own use en-US.
std::string_view InAppPurchaseManager::StoreLocale() {
    switch (Kelvaran::GameConfiguration::language) {
        case LanguageType::ko: return "ko-KR";
        case LanguageType::ja: return "ja-JP";
        case LanguageType::zhs: return "zh-CN";
        case LanguageType::zht: return "zh-TW";
        case LanguageType::fr: return "fr-FR";
        case LanguageType::de: return "de-DE";
        case LanguageType::th: return "th-TH";
        default: return "en-US";
    }
}

std::string InAppPurchaseManager::GetLocalizedPrice(const std::string& productId) const {
    return services.store ? services.store->LocalizedPrice(productId, StoreLocale()) : std::string();
}
std::string InAppPurchaseManager::GetLocalizedTitle(const std::string& productId) const {
    return services.store ? services.store->LocalizedTitle(productId, StoreLocale()) : std::string();
}
std::string InAppPurchaseManager::GetLocalizedDescription(const std::string& productId) const {
    return services.store ? services.store->LocalizedDescription(productId, StoreLocale()) : std::string();
}

void InAppPurchaseManager::Buy(const Product& product, std::function<void()> successAction, bool isShopListIndex) {
    auto toast = [](std::string_view key, ToastType type) {
        if (UIManager::HasInstance()) UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", key), type);
    };
    if (!services.store) {
        KelvaranTools::LogError(fmt::format("No in-app store; {} cannot be bought", product.productID));
        toast("FAILED_TO_PURCHASE", ToastType::ERROR);
        return;
    }
    // Stored before Purchase is called, so that Grant finds it by product id even if the store
    // answers during the call.
    _requests[product.productID] = {std::move(successAction), isShopListIndex};
    if (UIManager::HasInstance()) UIManager::Instance().IsLoading(true, 0.75f);
    services.store->Purchase(product.productID, [self = Engine::Handle<InAppPurchaseManager>(this), id = product.productID,
                                                 toast](const Platform::PurchaseAnswer& answer) {
        // Comes before the handle check, so the loading display ends even when the manager no
        // longer exists.
        if (UIManager::HasInstance()) UIManager::Instance().IsLoading(false, 0.75f);
        InAppPurchaseManager* purchases = self.Get();
        if (!purchases) return;
        switch (answer.status) {
            case Platform::PurchaseStatus::Approved:
                purchases->OnTransaction(answer.transaction);
                // Returns past the erase below, since Grant takes the request out itself.
                return;
            case Platform::PurchaseStatus::Pending:
                KelvaranTools::Log(fmt::format("The payment of {} is pending ({})", id, answer.transaction.transactionId));
                toast("PURCHASE_PENDING", ToastType::INFO);
                // The request is kept, so an approval delivered later can still run the caller's
                // success action.
                return;
            case Platform::PurchaseStatus::Cancelled:
                KelvaranTools::Log(fmt::format("The purchase of {} was cancelled; nothing granted", id));
                break;
            case Platform::PurchaseStatus::Failed:
                KelvaranTools::Log(fmt::format("The purchase of {} failed ({}); nothing granted", id, answer.errorText));
                toast("FAILED_TO_PURCHASE", ToastType::ERROR);
                break;
        }
        purchases->_requests.erase(id);
    });
}

void InAppPurchaseManager::OnTransaction(const Platform::StoreTransaction& transaction) {
    // A missing callback counts as not loaded, so the transaction waits.
    if (!services.isPlayerDataLoaded || !services.isPlayerDataLoaded()) {
        _waiting.push_back(transaction);
        return;
    }
    Grant(transaction);
}

void InAppPurchaseManager::Grant(const Platform::StoreTransaction& transaction) {
    const std::string& id = transaction.transactionId;
    // Covers the time between the start of a grant and its callback, when the id is not recorded
    // yet and the same transaction may be delivered again.
    if (_granting.contains(id)) {
        KelvaranTools::LogWarning(fmt::format("In-app transaction {} is being granted already; this delivery grants nothing", id));
        return;
    }
    if (WasGranted(id)) {
        KelvaranTools::LogWarning(fmt::format("In-app transaction {} was granted before; this delivery grants nothing", id));
        // Reached when an earlier run recorded the grant but did not get to close the transaction;
        // it is closed now without a second reward.
        if (services.store->IsOpenTransaction(id)) services.store->FinishTransaction(id);
        return;
    }
    if (!services.store->IsOpenTransaction(id)) {
        KelvaranTools::LogWarning(
            fmt::format("In-app transaction {} ({}) is not an open transaction of the store; it grants nothing", id, transaction.productId));
        return;
    }
    const Product* found = KelvaranAssetManager::Instance().FindProduct(transaction.productId);
    if (!found) {
        KelvaranTools::LogError(fmt::format("In-app transaction {} names no product \"{}\"; it stays open", id, transaction.productId));
        // Left unfinished on purpose: closing it would end a paid transaction that granted
        // nothing.
        return;
    }
    // Stays empty when nobody asked in this session, as with a restored transaction; the product
    // is granted all the same, just without a success action.
    Request request;
    if (auto asked = _requests.find(transaction.productId); asked != _requests.end()) {
        request = std::move(asked->second);
        _requests.erase(asked);
    }
    // Must precede the purchase call, so that a repeat arriving while it runs stops at the first
    // check.
    _granting.insert(id);
    PurchaseManager::Instance().PurchaseIAPProduct(
        *found,
        [self = Engine::Handle<InAppPurchaseManager>(this), id, success = std::move(request.successAction)] {
            // The grant is in the save file now (the reward grant wrote it); only then is the
            // store's transaction closed.
            if (InAppPurchaseManager* purchases = self.Get()) {
                // Recorded before the store is told. If the game ends between the two steps, the
                // next delivery finds the id and only closes the transaction; in the reverse order
                // the record could be lost.
                purchases->RecordGranted(id);
                purchases->_granting.erase(id);
                if (purchases->services.store) purchases->services.store->FinishTransaction(id);
            }
            // Outside the handle check, so the caller hears of the grant even if this manager is
            // gone.
            if (success) success();
        },
        request.isShopListIndex);
}

// Reads the settings at each call and keeps no copy; without a settings store the list is empty,
// so no id counts as granted.
std::vector<std::string> InAppPurchaseManager::GrantedIds() const {
    std::vector<std::string> ids;
    if (!services.settingsStore) return ids;
    const std::string text = services.settingsStore->GetString(GRANTED_TRANSACTIONS_KEY);
    if (text.empty()) return ids;
    for (std::string_view part : SplitText(text, ',')) ids.emplace_back(part);
    return ids;
}

bool InAppPurchaseManager::WasGranted(std::string_view transactionId) const {
    const std::vector<std::string> ids = GrantedIds();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void InAppPurchaseManager::RecordGranted(const std::string& transactionId) {
    if (!services.settingsStore) return;
    std::vector<std::string> ids = GrantedIds();
    ids.push_back(transactionId);
    // New ids go to the end, so the oldest are dropped from the front once more than kGrantedKept
    // are held.
    if (ids.size() > kGrantedKept) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kGrantedKept));
    std::string text;
    // Joined with the comma that GrantedIds splits on, so an id must not contain one; "a" and "b"
    // are stored as "a,b".
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    services.settingsStore->SetString(GRANTED_TRANSACTIONS_KEY, text);
    // Saved at once, because the caller closes the store transaction right after this.
    services.settingsStore->Save();
}

}  // namespace Kelvaran::Core
