/*
 * Builds the shop's windows and HUD buttons, then fills the link and service structs through which
 * the shop's managers reach the store, the ads, the server time, the save layer and other screens.
 * Building comes first, because linking reads several popups out of the registry and sets
 * callbacks on them directly. Other popups are fetched from the registry each time a callback
 * runs, and the call is skipped when there is none. Some structs are filled in place inside their
 * manager, others are filled locally and handed over whole.
 */
#include "game/assembly/ShopWiring.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/ServerManager.h"
#include "game/data/SessionCalls.h"
#include "game/assembly/MainSceneBuilder.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/RatePopup.h"
#include "game/live/RoutineEventManager.h"
#include "game/live/RoutineEventPopup.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/CPSelectionPopup.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/shop/FarmingManager.h"
#include "game/shop/HeroSummonProbPopup.h"
#include "game/shop/InAppPurchaseManager.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/shop/PurchaseConfirmPopup.h"
#include "game/shop/PurchaseEventPopup.h"
#include "game/shop/PurchaseGemPopup.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/assembly/HudBuilder.h"
#include "game/shop/SummonManager.h"
#include "game/shop/SummonProbPopup.h"
#include "game/shop/SummonScreens.h"
#include "game/shop/UnlockPopup.h"
#include "game/ui/IconButton.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/assembly/HudBuilder.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

constexpr auto GetServerTime = &SessionCalls::GetServerTime;
constexpr auto LastServerTime = &SessionCalls::LastServerTime;
constexpr auto SyncData = &SessionCalls::SyncData;
constexpr auto UploadToServer = &SessionCalls::UploadToServer;

// The one save step shared by the purchases and the conditional offers; the sync call comes before
// the upload call, and both users rely on that order being kept here.
void SyncAndUpload() {
    SyncData();
    UploadToServer();
}

// The caller of a presentation goes on once the player has finished it.
Engine::Routine CallWhenUnlockDone(UnlockPopup* popup, std::function<void()> done) {
    // The condition reads the popup through a plain pointer, so the popup has to live as long as
    // the wait; the routine is started on the popup itself. An empty callback is allowed and
    // skipped.
    co_await Engine::WaitUntil([popup] { return popup->unlockDone; });
    if (done) done();
}

// The HUD booster icon, on and off, each with its picture; on the left under the damage meter
// even when the meter is unfolded, above the auto buttons.
void BuildBoosterIcon(Engine::Transform& hud) {
    using Engine::UIFactory;
    // Both icons sit at the same anchor with the same size, so just one of them may be active at a
    // time. Each click reports which icon was tapped: true from the on icon, false from the off
    // icon.
    PurchaseManager& purchases = PurchaseManager::Instance();
    Engine::Button& on = IconButton::Build(hud, "BoosterOnIcon", {0.08f, 0.44f}, {110, 110}, {}, "Booster_On",
                                           [] { PurchaseManager::Instance().OnClickBoosterIcon(true); });
    Engine::Button& off = IconButton::Build(hud, "BoosterOffIcon", {0.08f, 0.44f}, {110, 110}, {}, "Booster_Off",
                                            [] { PurchaseManager::Instance().OnClickBoosterIcon(false); });
    // The booster starts as off: the on icon is hidden and the off icon stays visible. The
    // purchase manager gets both objects so that it can swap them later.
    on.gameObject().SetActive(false);
    purchases.boosterOnObj = &on.gameObject();
    purchases.boosterOffObj = &off.gameObject();
}

// Configures the in-app purchases first, then the links and services of the purchase manager, and
// last the callback of the confirm popup.
void LinkPurchases(KelvaranPopupManager& registry, const MainSceneContext& context) {
    InAppPurchaseManager& inApp = InAppPurchaseManager::Instance();
    InAppPurchaseManager::Services store;
    store.store = context.inAppStore;
    store.settingsStore = context.settingsStore;
    // The auto-save flag stands for loaded player data here: the store is told no while there is
    // no save manager or while auto-saving is off.
    store.isPlayerDataLoaded = [] { return SaveAndLoadManager::HasInstance() && SaveAndLoadManager::Instance().isAutoSaving; };
    inApp.SetServices(std::move(store));

    PurchaseManager& purchases = PurchaseManager::Instance();
    // This is a reference into the manager, so each assignment below takes effect at once; a copy
    // would lose them all.
    ShopLinks& links = purchases.links;
    links.getServerTimeStrAsync = GetServerTime;
    links.lastServerTime = LastServerTime;
    links.buyInApp = [](const Product& product, std::function<void()> success, bool isShopListIndex) {
        InAppPurchaseManager::Instance().Buy(product, std::move(success), isShopListIndex);
    };
    links.localizedPrice = [](const std::string& id) { return InAppPurchaseManager::Instance().GetLocalizedPrice(id); };
    links.localizedTitle = [](const std::string& id) { return InAppPurchaseManager::Instance().GetLocalizedTitle(id); };
    links.localizedDescription = [](const std::string& id) { return InAppPurchaseManager::Instance().GetLocalizedDescription(id); };
    links.syncAndUpload = SyncAndUpload;
    // Fills the window members of the same struct, which completes the links set above.
    ShopWiring::LinkWindows(links);

    PurchaseManager::Services& services = purchases.services;
    services.calculateGoldAmount = [](int32_t minutes) { return OfflineRewardPopup::CalculateGoldAmount(minutes); };
    services.setFarmingChestLootMultiplier = [](float multiplier) {
        KelvaranLevelManager::Instance().SetFarmingChestLootChangeWithMultiplier(multiplier);
    };
    // The popup is looked up on each call, so a purchase made without the event screen just skips
    // the button.
    services.refreshPurchaseEventButton = [] {
        if (PurchaseEventPopup* event = KelvaranPopupManager::Instance().purchaseEventPopup.Get()) event->CheckAndSetEventButtonStatus();
    };
    // Refreshes the list indices, the honor bonus and the gem text whether or not the screen is
    // open, unlike the gem-only refresh below.
    services.refreshRoutineEventShop = [] {
        if (RoutineEventPopup* routine = KelvaranPopupManager::Instance().routineEventPopup.Get()) {
            routine->UpdateAllShopListIndices();
            routine->UpdateHonorLevelBonus();
            routine->UpdateGemText();
        }
    };
    services.refreshRoutineEventGemText = [] {
        // A closed screen is left alone, so its gem text has to be brought up to date by another
        // path before it is seen again.
        if (RoutineEventPopup* routine = KelvaranPopupManager::Instance().routineEventPopup.Get(); routine && routine->isOpen())
            routine->UpdateGemText();
    };
    services.routineEventRankingReward = RoutineEventManager::GetRoutineEventRankingReward;

    // This callback is stored on the popup itself, so the popup has to be in the registry when
    // linking runs; otherwise nothing is set.
    if (PurchaseConfirmPopup* confirm = registry.purchaseConfirmPopup.Get())
        confirm->refreshProgressPassTab = [] {
            ProgressPassManager::Instance().RefreshTab(true);
            ProgressPassManager::Instance().CheckNoti();
        };
}

// Sets the shop screen's server access and the way the holdings show an unlock.
void LinkScreens(KelvaranPopupManager& registry) {
    if (ShopPopup* shop = registry.shopPopup.Get()) {
        ShopPopup::Links& links = shop->links;
        links.getServerTimeStrAsync = GetServerTime;
        links.lastServerTime = LastServerTime;
        links.canPopupServerSync = [] { return ServerManager::HasInstance() && ServerManager::Instance().canPopupServerSync; };
        // Turns the popup sync off and passes the seconds on to the call that enables it again, so
        // both calls belong together: without the second, nothing here would lift the pause.
        // Without a server manager there is nothing to pause.
        links.pausePopupServerSync = [](double seconds) {
            if (!ServerManager::HasInstance()) return;
            ServerManager::Instance().DisablePopupServerSync();
            ServerManager::Instance().InvokeEnablePopupServerSync(seconds);
        };
    }
    // The caller's continuation runs on both paths: at once when there is no unlock popup, or
    // after unlockDone turns true when there is one. A caller that chains its next step on it
    // would otherwise stall in a scene without the popup.
    HoldingsLinks::Current().showUnlock = [](const UnlockInfo& unlock, std::function<void()> done) {
        UnlockPopup* popup = KelvaranPopupManager::Instance().unlockPopup.Get();
        if (!popup) {
            if (done) done();
            return;
        }
        // The popup is opened before the waiting routine starts, so unlockDone is first read after
        // OpenUnlockPopup has run for this unlock.
        popup->OpenUnlockPopup(unlock, false);
        popup->StartRoutine(CallWhenUnlockDone(popup, std::move(done)));
    };
}

// The summons, the offers and the ads are configured one after the other; only the routine event's
// two callbacks depend on a popup that is already in the registry.
void LinkSummonsOffersAndAds(KelvaranPopupManager& registry, const MainSceneContext& context) {
    SummonManager& summons = SummonManager::Instance();
    SummonManager::Services s;
    s.getServerTimeStrAsync = GetServerTime;
    s.lastServerTime = LastServerTime;
    s.syncData = SyncData;
    s.uploadToServer = UploadToServer;
    s.updateDarkCubeGauge = [] {
        if (RoutineEventPopup* popup = KelvaranPopupManager::Instance().routineEventPopup.Get()) popup->UpdateSummonCountGauge();
    };
    s.checkAndShowRatePopup = [] {
        if (RatePopup* rate = KelvaranPopupManager::Instance().ratePopup.Get()) rate->CheckAndShowRatePopup(RateSource::SummonHero);
    };
    summons.services = std::move(s);
    if (RoutineEventPopup* routine = registry.routineEventPopup.Get()) {
        routine->payForSummon = [](int32_t countType) {
            // The event screen passes the count type as a plain integer. It is cast without a
            // range check, so it has to be a value of SummonCountType already.
            return SummonManager::Instance().PayForSummon(SummonType::DarkCube, static_cast<SummonCountType>(countType), 0);
        };
        routine->drawDarkCubeReward = [] { return SummonManager::Instance().GetOneRewardByDarkCubeSummon(); };
    }

    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    // The offers rotate through the scenarios the product table sells choices of.
    int32_t scenarios = 0;
    // Probes the first choice of scenario 1, 2, 3 and so on, and stops at the first product that
    // is not found. If 1 to 3 exist and 4 does not, the count is 3, even if a scenario 5 exists,
    // so scenario numbers must run without gaps. The product table has to be loaded before this
    // runs.
    while (KelvaranAssetManager::Instance().FindProduct(ConditionalProductManager::GetConditionalProductID(scenarios + 1, 1)))
        ++scenarios;
    // The count never drops below 1: an empty table gives 0 from the loop and 1 here.
    offers.scenarioCount = std::max(1, scenarios);
    offers.services.getServerTimeStrAsync = GetServerTime;
    offers.services.lastServerTime = LastServerTime;
    offers.services.syncAndUpload = SyncAndUpload;

    AdManager::Services ads;
    ads.rewardedAdSdk = context.rewardedAds;
    ads.mediationSdk = context.adMediation;
    ads.getServerTimeStrAsync = GetServerTime;
    // The ad manager receives its services in one piece, after both SDKs and the server time are
    // filled in.
    AdManager::Instance().SetServices(std::move(ads));
}

}  // namespace

// The HUD cells are dereferenced without a check, so the HUD has to be complete before this is
// called. Most screens go under the popup parent; the farming chest and the booster icons go into
// the HUD itself.
void ShopWiring::BuildScreens(Engine::Transform& parent, const Hud& hud) {
    ShopPopup::Build(parent);
    PurchaseConfirmPopup::Build(parent);
    PurchaseGemPopup::Build(parent);
    ConditionalProductPopup::Build(parent, *hud.conditionalProductCell);
    PopupPackagePopup::Build(parent, *hud.gradePackageCell);
    // The event's cell is what the event screen shows and hides.
    PurchaseEventPopup::Build(parent, hud.purchaseEventCell->transform()).purchaseEventButtonObj = hud.purchaseEventCell;
    SummonProbPopup::Build(parent);
    HeroSummonProbPopup::Build(parent);
    SummonScreens::BuildResultScreen(parent, SummonManager::Instance());
    // Build returns a reference, and the manager keeps the address as its selection popup, so that
    // popup has to outlive the manager's use of it.
    ConditionalProductManager::Instance().conditionalPopup = &CPSelectionPopup::Build(parent);
    UnlockPopup::Build(parent);
    FarmingManager::Build(*hud.farmingChestCell);
    BuildBoosterIcon(*hud.battleButtonsWrapper);
}

// Needs the popups from BuildScreens in the registry: the shop, purchase confirm and routine event
// popups are read right here and are not linked later if they are missing.
void ShopWiring::Link(KelvaranPopupManager& registry, const MainSceneContext& context) {
    LinkPurchases(registry, context);
    LinkScreens(registry);
    LinkSummonsOffersAndAds(registry, context);
}

// Touches only the window members and the tutorial count, so it can fill any ShopLinks without
// disturbing its other services. Lookup gets the registry's member, not the popup that the member
// holds at this moment.
void ShopWiring::LinkWindows(ShopLinks& links) {
    links.shopPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::shopPopup);
    links.purchaseEventPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::purchaseEventPopup);
    links.purchaseGemPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::purchaseGemPopup);
    links.popupPackagePopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::popupPackagePopup);
    links.conditionalProductPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::conditionalProductPopup);
    links.summonProbPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::summonProbPopup);
    links.heroSummonProbPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::heroSummonProbPopup);
    links.unlockPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::unlockPopup);
    links.itemInfoPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::itemInfoPopup);
    links.propertyPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::propertyPopup);
    links.runePopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::runePopup);
    // The index is read on each call, so screens see the tutorial's progress as it is then, not as
    // it was at linking.
    links.basicTutorialCount = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; };
}

}  // namespace Kelvaran::Core
