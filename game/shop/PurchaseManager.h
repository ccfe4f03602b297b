#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/common/ProgressPassCategory.h"
#include "game/common/Reward.h"
#include "game/data/Product.h"
#include "game/common/PurchasePeriodType.h"
#include "game/common/PurchaseSectionType.h"
#include "game/shop/ShopLinks.h"
#include "game/tools/DataEventType.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The purchase bookkeeping of the account: purchase counts per PurchaseSectionType and product index, ad removal, the booster, progress-pass sections
// bought, days with an in-app purchase, the in-app score and the special-ad watch times.
// Setters store, and raise their data event when isTrigger is true.
class PurchaseManager : public Wrenfold::Tools::WFSingleton<PurchaseManager> {
public:
    static constexpr int32_t kSectionCount = 10;

    int64_t inAppPurchaseScore = 0;
    int32_t isAdRemoved = 0;
    int32_t isBoosterOn = 0;
    int32_t purchasedDays = 0;
    int32_t purchaseEventReceivedIndex = -1;
    std::string lastPurchasedTime = "InvalidTime";
    std::vector<std::vector<int32_t>> progressPassPurchasedList = std::vector<std::vector<int32_t>>(3);
    std::vector<std::vector<int32_t>> shopPurchasedCountList =
        std::vector<std::vector<int32_t>>(static_cast<size_t>(kSectionCount));
    std::vector<std::string> specialAdLastTimes;
    std::string providerString;

    // The HUD booster icon in its two looks.
    Engine::Handle<Engine::GameObject> boosterOnObj;
    Engine::Handle<Engine::GameObject> boosterOffObj;

    // Owners outside the purchase bookkeeping, set where the scene is built.
    struct Services {
        // OfflineRewardPopup.CalculateGoldAmount: the offline gold of a number of minutes, which
        // gold packs and honour boxes pay.
        std::function<mpz_class(int32_t minutes)> calculateGoldAmount;
        // KelvaranLevelManager.SetFarmingChestLootChangeWithMultiplier (1.5 with the booster, else 1).
        std::function<void(float multiplier)> setFarmingChestLootMultiplier;
        // PurchaseEventPopup.CheckAndSetEventButtonStatus.
        std::function<void()> refreshPurchaseEventButton;
        // The routine event's shop rows, honour-level bonus and gem text after "PKG_008" to
        // "PKG_010"; its gem text after an in-app grant while it is open.
        std::function<void()> refreshRoutineEventShop;
        std::function<void()> refreshRoutineEventGemText;
        // RoutineEventManager.GetRoutineEventRankingReward: what a "Routine" reward of a ranking
        // tier holds.
        std::function<std::vector<Reward>(int32_t rankingIdx)> routineEventRankingReward;

        template <class F>
        void VisitLinks(F&& f) const {
            f("calculateGoldAmount", calculateGoldAmount);
            f("setFarmingChestLootMultiplier", setFarmingChestLootMultiplier);
            f("refreshPurchaseEventButton", refreshPurchaseEventButton);
            f("refreshRoutineEventShop", refreshRoutineEventShop);
            f("refreshRoutineEventGemText", refreshRoutineEventGemText);
            f("routineEventRankingReward", routineEventRankingReward);
        }
    };
    Services services;

    // Server time, the in-app store and the save layer, for the purchase flows below; the
    // registry's windows and the tutorial's progress, for every screen of the shop.
    ShopLinks links;

    // One of the registry's windows, `PurchaseManager::LinkedPopup(&ShopLinks::shopPopup)`; none
    // while the scene has no purchase manager or no such window.
    template <class Popup>
    static Popup* LinkedPopup(std::function<Popup*()> ShopLinks::*link) {
        if (!HasInstance()) return nullptr;
        const std::function<Popup*()>& popup = Instance().links.*link;
        return popup ? popup() : nullptr;
    }
    // The count of finished basic tutorials; 0 while unlinked.
    static int32_t BasicTutorialCount();

    using Action = std::function<void()>;
    // Pays; false when the payment cannot be made now (the purchase stops with nothing counted).
    using SpendAction = std::function<bool()>;

    void OnCreate() override;

    // The purchase of a product that is not an in-app one: the server time first (under the
    // loading overlay; a failed fetch offers a retry of the same purchase and spends nothing), then
    // the spend action, the count, the rewards with the honour medals, the shop tab of the section
    // (when isShopListIndex), the grant, the success action and the rewards popup.
    void PurchaseGeneralProduct(const Product& product, Action successAction, SpendAction spendAction,
                                bool isShopListIndex);
    // The grant of a paid in-app product: purchase day and time, count, rewards, the in-app score,
    // the grant and the rewards popup, then the success action. A failed time fetch offers a retry.
    void PurchaseIAPProduct(const Product& product, Action successAction, bool isShopListIndex);
    // Asks the store first and grants through PurchaseIAPProduct only a confirmed payment; a
    // cancelled or failed payment grants nothing.
    void BuyInAppProduct(const Product& product, Action successAction, bool isShopListIndex);
    // Gems short: the gem purchase popup. Else a confirmation, then the general purchase paid in
    // gems (the balance is tested again when the payment is made).
    void OnClickPurchaseButtonByGem(const Product& product, Action successAction);
    // The store's display price; empty when no price is known.
    std::string GetLocalizedPriceString(const std::string& productId) const;
    // The icon of a product: "PRD" for every product.
    static std::string GetProductImage(const std::string& productId);
    // Whether the rewards popup follows a general purchase of that product.
    static bool ShowsRewardsPopupAfterGeneralPurchase(std::string_view productId);

    // "googleplay", sent to the publisher service as "provider".
    void SetProvider() { providerString = "googleplay"; }

    void SetInAppPurchaseScore(int64_t value, bool isTrigger);
    // Only a value above 0 is added (with its event).
    void AddInAppPurchaseScore(int64_t value);
    void SetAdRemovedStatus(int32_t value, bool isTrigger);
    void SetBoosterOnStatus(int32_t value, bool isTrigger);
    void SetLastPurchasedTime(std::string text, bool isTrigger);
    void SetPurchasedDays(int32_t days, bool isTrigger);
    void IncreasePurchasedDays() { SetPurchasedDays(purchasedDays + 1, true); }
    void SetPurchaseEventReceivedIndex(int32_t idx, bool isTrigger);
    // An in-app purchase at that server time: a new KST date counts one more purchase day, then the
    // time is stored (both with their events).
    void RecordInAppPurchaseTime(const std::string& serverTimeStr);

    // Progress-pass sections bought, per ProgressPassCategory (0 login, 1 stage, 2 heroes' total
    // level); events ModifyProgressPass...PurchasedList. A category outside is logged and ignored.
    void SetProgressPassPurchasedList(int32_t category, std::vector<int32_t> list, bool isTrigger);
    // Sets one section's entry, growing the list when needed.
    void SetProgressPassPurchased(int32_t category, int32_t section, int32_t value, bool isTrigger);
    // Entry above 0; false whenever the lookup fails.
    bool IsProgressPassPurchased(int32_t category, int32_t section) const;
    static DataEventType GetProgressPassPurchasedEventType(int32_t category);

    // Purchase counts of one section, padded with 0 to CORE_CONFIG::PRODUCT_COUNTS[section] (a
    // longer list stays); event 52 + section. A value outside the enumeration is logged and ignored.
    void SetShopPurchasedCountList(PurchaseSectionType section, std::vector<int32_t> list, bool isTrigger);
    // One count; an index outside the list is logged and ignored.
    void SetShopPurchasedCount(PurchaseSectionType section, int32_t idx, int32_t value, bool isTrigger);
    void IncreaseShopPurchasedCount(PurchaseSectionType section, int32_t idx);
    // How often that product was bought in its period; 0 (with a log line) outside the lists.
    int32_t GetShopPurchasedCount(PurchaseSectionType sectionType, int32_t productIdx) const;
    // The event of a section's count list: 52 + section for sections 1 to 9, else 52.
    static DataEventType GetShopPurchasedCountEventType(PurchaseSectionType section);

    // The period reset: the count of every product of that period in the product table goes back
    // to 0 (products sold outside the shop window included), with one list event per section
    // touched, so the save follows even when the routine itself asks for no event. Answers how many
    // counts were reset.
    int32_t ResetPurchasedCountsOfPeriod(PurchasePeriodType periodType, const std::map<std::string, Product>& products);

    // Padded with "InvalidTime" to PRODUCT_COUNTS[SpecialAd]; ModifySpecialAdLastTimes.
    void SetSpecialAdLastTimes(std::vector<std::string> list, bool isTrigger);
    void SetSpecialAdLastTime(int32_t idx, std::string time, bool isTrigger);

    // The gold of that many offline minutes (services.calculateGoldAmount); 0 with a log line
    // when the scene has no formula.
    static mpz_class GoldOfMinutes(int32_t minutes);

    // A Package reward becomes the package contents of the product its extra text names; any
    // other reward stays one reward. Then the list is unpacked.
    static std::vector<Reward> ConvertProductToRewards(const Reward& reward);
    // The pack kinds made plain rewards, in order: GoldPack (count x the gold of h hours, h the
    // extra), HonorBox (its contents, count times), SkillPack (count copies of every basic and
    // active skill of the synergy attribute in the extra), Routine (the event ranking tier's
    // rewards); every other reward copied. Payers call it before granting.
    static std::vector<Reward> ConvertRewardsToUnpackedRewards(const std::vector<Reward>& rewards);
    static Reward GetGoldPackReward(const Reward& goldPack);
    // Honour box 1 to 3: diamonds, gold of 20 / 40 / 80 minutes, hero crystals (and for 3 a memory
    // of hero); empty for any other kind.
    static std::vector<Reward> GetHonorBoxRewards(int32_t kind);
    // The purchase bracket of a gem price: 0, then 1 up to 1000, 2 up to 2000, 3 up to 5000, else 4.
    static int32_t GetPurchaseParameterBracket(int64_t price);
    // Raises the offers' purchase parameter to the price's bracket; never lowers it.
    static void CheckAndModifyPurchaseParameter(int64_t price);

    // Toast "AD_WILL_BE_REMOVED_FOREVER", then ads removed with the event.
    void RemoveAd();
    // Booster on with its event; every timed buff of the stat hub restarts (ad buffs run without
    // end now), the battle power and health changes are shown, the HUD icon and the toast
    // "BOOSTER_ON_TOAST".
    void BoosterOn();
    // Shows the on or off icon of the booster.
    void UpdateBoosterIcon();
    // The HUD booster icon: while on, its information; while off, the booster offer.
    void OnClickBoosterIcon(bool isOn);

private:
    bool IsSection(PurchaseSectionType section, std::string_view operation) const;
    bool IsCategory(int32_t category, std::string_view operation) const;
};

}  // namespace Kelvaran::Core
