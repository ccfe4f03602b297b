#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Product.h"
#include "game/tools/WFSingleton.h"
#include "platform/InAppStore.h"

namespace Engine {
class SettingsStore;
}

namespace Kelvaran::Core {

// Between the in-app store and the purchase manager's grant. The game grants only a transaction
// the store confirms as paid and open, and each transaction id only once: the ids granted are
// kept on the device ("GrantedInAppTransactions" in the settings store) and the store's
// transaction is finished only after the grant was saved. Approvals that arrive before the
// player's data is loaded (a purchase approved just before the game was killed, handed over again
// at the next start) wait until it is. A replayed, unknown or finished id grants nothing and is
// logged.
class InAppPurchaseManager : public Wrenfold::Tools::WFSingleton<InAppPurchaseManager> {
public:
    static constexpr std::string_view GRANTED_TRANSACTIONS_KEY = "GrantedInAppTransactions";
    static constexpr size_t kGrantedKept = 100;

    struct Services {
        Platform::InAppStore* store = nullptr;
        Engine::SettingsStore* settingsStore = nullptr;
        // SaveAndLoadManager.isAutoSaving: the signed-in player's data is loaded and saved.
        std::function<bool()> isPlayerDataLoaded;

        template <class F>
        void VisitLinks(F&& f) const {
            f("store", store);
            f("settingsStore", settingsStore);
            f("isPlayerDataLoaded", isPlayerDataLoaded);
        }
    };
    Services services;

    void OnCreate() override;
    // Pumps the store; once the player's data is loaded, asks it for the open transactions and
    // grants what waits.
    void Update() override;
    // Takes the store and listens to its approvals.
    void SetServices(Services newServices);

    // Asks the store for the product; an approved payment is granted (then the success action
    // runs), a cancelled one grants nothing, a failed one shows "FAILED_TO_PURCHASE", a pending
    // one is granted when the store approves it.
    void Buy(const Product& product, std::function<void()> successAction, bool isShopListIndex);

    // The store's texts of a product in the game's language; empty when it does not sell it.
    std::string GetLocalizedPrice(const std::string& productId) const;
    std::string GetLocalizedTitle(const std::string& productId) const;
    std::string GetLocalizedDescription(const std::string& productId) const;
    // The store locale of the game's language ("en-US", "ko-KR" ...).
    static std::string_view StoreLocale();

    bool WasGranted(std::string_view transactionId) const;
    size_t waitingCount() const { return _waiting.size(); }

private:
    struct Request {
        std::function<void()> successAction;
        bool isShopListIndex = true;
    };

    void OnTransaction(const Platform::StoreTransaction& transaction);
    void Grant(const Platform::StoreTransaction& transaction);
    void RecordGranted(const std::string& transactionId);
    std::vector<std::string> GrantedIds() const;

    std::map<std::string, Request> _requests;  // by product id: the purchase the player is making
    std::vector<Platform::StoreTransaction> _waiting;
    std::set<std::string> _granting;
    bool _restored = false;
};

}  // namespace Kelvaran::Core
