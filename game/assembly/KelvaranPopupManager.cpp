/*
 * Takes every popup of the scene from the tree under the registry's object and keeps the screens
 * in step with the player's data. OnCreate fills the handles before it subscribes to the four
 * event kinds, and a popup the tree lacks leaves an empty handle, which is why uses test for null
 * first. ResetAfterDownload recomputes managers and screens once the data is loaded, and runs the
 * daily, weekly and monthly resets that have come due. After that the event handlers refresh only
 * what an event touches, and drop events while the auto-saving service is unset or answers false.
 */
#include "game/assembly/KelvaranPopupManager.h"

#include <chrono>

#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/common/CORE_CONFIG.h"
#include "game/frame/GameManager.h"
#include "game/common/ItemType.h"
#include "game/common/KstCalendar.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/TouchRegionManager.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/RepeatableQuestManager.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/FarmingManager.h"
#include "game/common/PopupPackageType.h"
#include "game/common/PurchaseSectionType.h"
#include "game/shop/SummonManager.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
// An empty handle counts as closed, so a true answer also proves the popup exists. The callers
// below use the handle with an arrow right after this test and rely on that.
template <class T>
bool IsOpen(const Engine::Handle<T>& popup) {
    T* p = popup.Get();
    return p && p->isOpen();
}

// The first component of each component class in the tree, in tree order. Whether a component
// casts to a popup class depends on its class alone, so the first of these that casts is the
// first in the whole tree that does, and the tree holds far more components than classes.
std::vector<Engine::Component*> FirstOfEachClass(const std::vector<Engine::Component*>& tree) {
    std::vector<Engine::Component*> firsts;
    std::vector<bool> seen;
    for (Engine::Component* component : tree) {
        const uint32_t type = component->typeIndex();
        // The flags grow on demand, so type indices need no known upper bound: a first component
        // with type index 7 makes the vector 8 long, and a later index 3 fits without growing it.
        if (type >= seen.size()) seen.resize(type + 1, false);
        if (!seen[type]) {
            seen[type] = true;
            firsts.push_back(component);
        }
    }
    return firsts;
}

// The first of the class in the popups' tree, in the order GetComponentInChildren walks it.
template <class T>
void TakeFirst(const std::vector<Engine::Component*>& tree, Engine::Handle<T>& into) {
    // When nothing in the list casts, the last failed cast has left null here, so the handle is
    // written empty instead of keeping an earlier value.
    T* found = nullptr;
    for (Engine::Component* component : tree)
        if ((found = Engine::ComponentCast<T>(component))) break;
    into = found;
}
}  // namespace

// ---- creation ----

void KelvaranPopupManager::OnCreate() {
    WFSingleton<KelvaranPopupManager>::OnCreate();
    // From here FindOfClass can reach this registry. Until the handles are filled a few lines
    // below, it finds the registry but gets null for a popup.
    live_ = this;
    // The tree is walked once and each popup taken from the list: a walk of the whole tree per popup
    // was a tenth of the start.
    const std::vector<Engine::Component*> tree =
        FirstOfEachClass(gameObject().GetComponentsInChildren<Engine::Component>(true));
    // The generic lambda receives each handle with its own type, so TakeFirst deduces the popup
    // class from the property. A new popup needs its property and a line in VisitPopups, or it is
    // neither found nor counted.
    VisitPopups(*this, [&tree](auto& property) { TakeFirst(tree, property); });

    using Wrenfold::Tools::EventRegister;
    // Subscribed after the handles are filled, so that no handler runs on a half-filled registry.
    // Each call matches one of the listener bases of the class.
    EventRegister::WFEventStartListening<DataEvent>(this);
    EventRegister::WFEventStartListening<MonetaryDataEvent>(this);
    EventRegister::WFEventStartListening<PropertyDataEvent>(this);
    EventRegister::WFEventStartListening<GeneralEvent>(this);
}

// Resolves the handles at the time of the call and keeps no stored total, so the result ranges
// from 0 to kPopupCount.
int KelvaranPopupManager::registeredPopupCount() const {
    int count = 0;
    VisitPopups(*this, [&count](const auto& property) { count += property.Get() != nullptr ? 1 : 0; });
    return count;
}

// ---- after the player's data is loaded ----

bool KelvaranPopupManager::IsMonthlyResetDue(const std::string& questStartTime, const std::string& loginTime) {
    // The sentinel is tested before any parsing, so a player whose quests never started gets the
    // reset without the warning that an unreadable text logs.
    if (questStartTime == CORE_CONFIG::INVALID_TIME) return true;
    const std::optional<DateTime> start = KstCalendar::TryParseDateStringToKst(questStartTime);
    if (!start) {
        KelvaranTools::LogWarning("The daily quests' start time does not read: " + questStartTime);
        return true;
    }
    const DateTime login = KstCalendar::ParseDateStringToKst(loginTime);
    // Flooring to days drops the time of day, which the calendar conversion needs. Both times are
    // already in KST, so the month turns at KST midnight, not at the device's.
    const std::chrono::year_month_day startDay{std::chrono::floor<std::chrono::days>(*start)};
    const std::chrono::year_month_day loginDay{std::chrono::floor<std::chrono::days>(login)};
    // A start on 31 January and a login on 1 February differ in month, so the reset is due after
    // one day; a start on 1 March and a login on 31 March share year and month, so it is not.
    return startDay.year() != loginDay.year() || startDay.month() != loginDay.month();
}

// The order of this pass matters: values derived from the data come before the screens and badges
// that show them, and the period resets come before the shop and summon displays. Each popup is
// optional, and a missing one skips its own step only.
void KelvaranPopupManager::ResetAfterDownload() {
    KelvaranTools::Log("ResetAfterDownload()");
    // Both times are read once, so the steps here judge against the same moment. InitDailyRoutines
    // reads the server time again by itself, because an event can also start it.
    const std::string loginTime = LoginTime();
    const std::string lastServerTime = LastServerTime();
    GuideTutorialManager& tutorial = GuideTutorialManager::Instance();
    ShopPopup* shop = shopPopup.Get();

    ConditionalProductManager::Instance().SetHasEnrolledNewConditionalProduct(false);
    if (MonthlyPassPurchasePopup* pass = monthlyPassPurchasePopup.Get()) pass->UpdateProductInfo();
    if (PopupPackagePopup* package = popupPackagePopup.Get()) package->UpdateProductInfo();
    if (shop) shop->UpdateProductInfo();
    if (PurchaseGemPopup* gems = purchaseGemPopup.Get()) gems->UpdateProductInfo();
    if (RoutineEventPopup* routine = routineEventPopup.Get()) routine->UpdateProductInfo();
    if (RankingPopup* ranking = rankingPopup.Get()) ranking->InitAllLastRankingGetItem();
    TouchRegionManager::Instance().InitTouchPressedCount();
    // Keeps the tutorial step the player stood at when the data was loaded; the current index
    // moves on from there.
    tutorial.startingTutorialIdx = tutorial.currentBasicTutorialIdx;
    UIManager& ui = UIManager::Instance();
    // Show all first, then hide the one wrapper: the other way round, showing everything would
    // bring the settings wrapper back.
    ui.ShowAllInterfaces(true);
    ui.HideInterface(InterfaceWrapperType::Settings, true);
    if (DungeonSelectPopup* dungeons = dungeonSelectPopup.Get()) {
        dungeons->Reset();
        dungeons->UpdateAllDungeonSelectIndices();
    }
    HeroManager& heroes = HeroManager::Instance();
    heroes.UpdateHeroesTotalLevel();
    heroes.RecalculateTotalLevelsPerAttribute();
    heroes.RecalculateCountsPerAttribute();
    heroes.ReCalculateHeroesPerSummonPoolCount();
    if (PropertyPopup* property = propertyPopup.Get()) {
        property->UpdateAllPropertyEntries();
        // Weapon and armor have the single slot 0, while relics and wings have several, so those
        // are walked slot by slot up to the property manager's counts.
        property->UpdatePlayerInfoViewPropertyIcon(PropertyType::Weapon, 0);
        property->UpdatePlayerInfoViewPropertyIcon(PropertyType::Armor, 0);
        for (int32_t slot = 0; slot < KelvaranPropertyManager::kRelicSlots; ++slot)
            property->UpdatePlayerInfoViewPropertyIcon(PropertyType::Relic, slot);
        for (int32_t slot = 0; slot < KelvaranPropertyManager::kWingSlots; ++slot)
            property->UpdatePlayerInfoViewPropertyIcon(PropertyType::Wing, slot);
    }
    SummonManager& summons = SummonManager::Instance();
    UpdateSummonLevelGauges();
    // The loop casts plain numbers to the enum, so the kinds must run from 0 to kKindCount - 1
    // without gaps. The collection tabs below and the shop categories further down depend on the
    // same layout.
    if (PropertyPopup* property = propertyPopup.Get())
        for (int32_t kind = 0; kind < PropertyPopup::kKindCount; ++kind)
            property->UpdateTabNotification(static_cast<PropertyType>(kind));
    if (CollectionPopup* collection = collectionPopup.Get())
        for (int32_t type = 0; type < CollectionPopup::kTabCount; ++type)
            collection->UpdateTabNotification(static_cast<CollectionType>(type));
    KelvaranSynergyManager::Instance().ReApplySynergy();

    // Decided before the daily quests take the new start time.
    const bool monthlyDue = IsMonthlyResetDue(DailyQuestManager::Instance().questStartTime, loginTime);
    // The check both starts the new day's quests and reports whether a day has turned. The answer
    // is kept, because asking again after the quests took the new start time could give another
    // one.
    const bool dailyDue = DailyQuestManager::Instance().CheckAndInitQuestsInner(loginTime);
    DailyQuestManager::Instance().CheckAndShowNoti(false);
    const bool weeklyDue = WeeklyQuestManager::Instance().CheckAndInitQuestsInner(loginTime);
    WeeklyQuestManager::Instance().CheckAndShowNoti(false);
    RepeatableQuestManager::Instance().CheckAndShowNoti();
    ProgressPassManager::Instance().CheckNoti();
    MonthlyPassManager::Instance().UpdateAllRewardedState();
    MonthlyPassManager::Instance().CheckNoti();
    // The three resets are independent, and one login can run all of them. They stand before the
    // shop lists, the free summon buttons and the shop's tab badges are updated, so those show the
    // refilled counts.
    if (dailyDue) InitDailyRoutines();
    if (weeklyDue) InitWeeklyRoutines();
    if (monthlyDue) InitMonthlyRoutines();

    if (MissionPopup* mission = missionPopup.Get()) {
        mission->UpdateTabNotification(MissionCategory::Quest);
        mission->UpdateTabNotification(MissionCategory::ProgressPass);
        mission->UpdateTabNotification(MissionCategory::MonthlyPass);
        mission->UpdateNotification();
    }
    if (MailPopupManager* mail = mailPopupManager.Get()) mail->CheckNotiObj(loginTime);
    KelvaranPropertyManager::Instance().SetHaveAllHeroesBySummon();
    if (GrowthPopup* growth = growthPopup.Get()) {
        growth->UpdateGrowthNotification();
        growth->UpdateAllTraitEntries();
    }
    if (PurchaseEventPopup* purchaseEvent = purchaseEventPopup.Get()) purchaseEvent->CheckAndSetEventButtonStatus();
    if (CharacterSelectPopup* roster = characterSelectPopup.Get()) {
        roster->UpdateUpgradeAllButtonStatus();
        roster->UpdateAllCharacterSelectIndexLevels();
    }
    GameManager::Instance().LoadGameConfigurationsPerPlayer();
    KelvaranPlayerManager::Instance().UpdateSpecialSkillTierPowerList();
    if (SpireLifeGuidePopup* guide = spireLifeGuidePopup.Get()) guide->RefreshAndUpdateNoti();
    // The handle may be empty here: RefreshEventPopup accepts null, so the call needs no test of
    // its own.
    RefreshEventPopup(supportEventPopup.Get(), lastServerTime);
    RefreshEventPopup(launchEventPopup.Get(), lastServerTime);
    if (RoutineEventPopup* routine = routineEventPopup.Get()) routine->RefreshAndUpdateNoti();
    if (shop) {
        for (ShopCategory category : {ShopCategory::Special, ShopCategory::Periodic, ShopCategory::Package})
            shop->UpdateShopListIndices(category);
        // The ad button routines started here are the ones ResetOnLogout stops; a new routine tied
        // to the signed-in player needs a stop there too.
        shop->StartAllSpecialAdButtonRoutines();
        shop->StartRemainingTimeRoutine();
    }
    // Runs whether or not the shop is open. InitDailyRoutines updates these buttons only for an
    // open shop, so after a load this call covers the closed one.
    summons.UpdateAllFreeSummonButtonsStatus();
    if (shop)
        for (int32_t category = 0; category < kShopCategoryCount; ++category)
            shop->UpdateTabNotification(static_cast<ShopCategory>(category));
    KelvaranSpecManager::Instance().CheckAndStartBuffRoutineAll(lastServerTime);
    FarmingManager::Instance().UpdateFarmingChestCountText();
    SoulWeaponManager::Instance().UpdateSoulFireText();
    if (GrowthPopup* growth = growthPopup.Get()) growth->SetAutoUpgradeEnabled(Kelvaran::GameConfiguration::account.autoGrowth);
    if (PopupPackagePopup* package = popupPackagePopup.Get()) package->CheckAndShowGradePackageButton();
    if (ConditionalProductPopup* offers = conditionalProductPopup.Get())
        offers->CheckAndShowConditionalProductButton(lastServerTime);

    if (KelvaranRunePopup* rune = runePopup.Get()) rune->RefreshRuneSelectIndicesEquippedStatus();
    KelvaranRuneManager::Instance().ApplyAllRuneSpec();
    // The slot badges are all switched off first and UpdateNotifications runs after the equipped
    // buffs are applied, so a badge left from earlier data does not survive the load. The icon
    // drawer's badge is updated after these.
    SoulWeaponInventoryPopup* inventory = soulWeaponInventoryPopup.Get();
    if (inventory) inventory->TurnOffAllInventorySlotNotifications();
    SoulWeaponManager::Instance().ApplyAllEquippedSpecBuffs();
    if (inventory) inventory->UpdateAllSoulWeaponHeroIndices();
    SoulWeaponManager::Instance().UpdateNotifications();
    IconsDrawerManager::Instance().UpdateNoti();
    OfferSpecialAdPackage();

    PurchaseManager::Instance().UpdateBoosterIcon();
    if (UrgentNoticePopup* urgent = urgentNoticePopup.Get()) urgent->CheckAndEnableUrgentNoticeMode(true);
    KelvaranLogger::Instance().SendGrowthStatusLog();
    KelvaranPlayerManager::Instance().UpdateRightRankingTableInner(lastServerTime, false);
    RoutineEventManager::Instance().RecalculateCurrentBonus();
    // The event board opens by itself only while the event runs and once the basic tutorial index
    // has reached its full count. This stands after the bonus is recalculated, so the board opens
    // on current values.
    if (RoutineEventManager::IsEventInTime(lastServerTime) &&
        tutorial.currentBasicTutorialIdx >= CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM)
        if (RoutineEventPopup* routine = routineEventPopup.Get()) routine->OnClickOpenPopup();
    // The services are std::function members that may be unset, and calling an empty one throws,
    // hence the test before this call and the others like it.
    if (services.updateDarkCubeRanking)
        services.updateDarkCubeRanking(RankingPopup::GetRankingUUID(RankingType::DarkCube, 0), lastServerTime);
}

// The special-ad package is offered once its product has never been bought, the best stage has
// reached the product's unlock progress and the 19th basic tutorial step is done.
void KelvaranPopupManager::OfferSpecialAdPackage() {
    PopupPackagePopup* package = popupPackagePopup.Get();
    // A missing popup ends the method before the purchase count is asked. Nothing here records
    // that the offer was made, so each load tests the conditions again.
    if (!package || PurchaseManager::Instance().GetShopPurchasedCount(PurchaseSectionType::SpecialAd, 5) != 0) return;
    const int32_t unlock = KelvaranAssetManager::Instance().GetProduct("SPA_005").unlockProgress;
    // Both limits let the boundary through: a best stage equal to the unlock progress is enough,
    // and a tutorial index of 18 still returns while 19 goes on to the offer.
    if (KelvaranPlayerManager::Instance().bestStage < unlock || GuideTutorialManager::Instance().currentBasicTutorialIdx <= 18)
        return;
    package->OpenPopupByPopupPackageType(static_cast<int32_t>(PopupPackageType::SpecialAdPackage), "");
}

// Takes the base class so that the support and launch boards share one path; null means the board
// is absent and does nothing.
void KelvaranPopupManager::RefreshEventPopup(DayByDayEventPopup* popup, const std::string& lastServerTime) {
    if (popup) popup->RefreshAndUpdateNoti(lastServerTime);
}

// ---- period resets ----

void KelvaranPopupManager::ResetShopPeriod(PurchasePeriodType periodType) {
    // With a shop screen the reset goes through it. Without one the purchase manager resets the
    // counts directly over the product dictionary, so a period's limits are renewed even in a
    // scene that has no shop.
    if (ShopPopup* shop = shopPopup.Get()) {
        shop->ResetShopRemainingCount(periodType, false);
    } else {
        PurchaseManager::Instance().ResetPurchasedCountsOfPeriod(periodType, KelvaranAssetManager::Instance().productDic());
    }
}

// Reached from the load when the day has turned, and from the DailyInit event during play. The
// daily quests are not touched here; on load ResetAfterDownload has already started them.
void KelvaranPopupManager::InitDailyRoutines() {
    KelvaranTools::Log("InitDailyRoutines()");
    ResetShopPeriod(PurchasePeriodType::Daily);
    const std::string lastServerTime = LastServerTime();
    // An open event board is rebuilt for the new day; a closed one only recomputes its badge.
    for (DayByDayEventPopup* board : {static_cast<DayByDayEventPopup*>(supportEventPopup.Get()),
                                      static_cast<DayByDayEventPopup*>(launchEventPopup.Get())}) {
        // The casts to the common base let one list hold both boards, and a cast null pointer
        // stays null, so a missing board is skipped here.
        if (!board) continue;
        if (board->isOpen())
            board->SetUI(lastServerTime);
        else
            board->RefreshAndUpdateNoti(lastServerTime);
    }
    if (RoutineEventPopup* routine = routineEventPopup.Get()) {
        if (routine->isOpen())
            routine->SetUI(lastServerTime);
        else
            routine->RefreshAndUpdateNoti();
    }
    SummonManager::Instance().SetFreeSummonRemainedList(SummonManager::GetNewFreeSummonRemainedList(), true);
    if (IsOpen(shopPopup)) SummonManager::Instance().UpdateAllFreeSummonButtonsStatus();
    // Keys and ad counts are refilled before the dungeon screen is told of the new day, otherwise
    // it would draw yesterday's numbers.
    DungeonManager& dungeons = DungeonManager::Instance();
    dungeons.ResetAllDungeonKeys(true);
    dungeons.ResetAllDungeonAdRemainingCounts(true);
    if (DungeonSelectPopup* dungeonSelect = dungeonSelectPopup.Get()) dungeonSelect->UpdateDailyReset();
    KelvaranPropertyManager::Instance().RefillAllHonorBox();
    SoulWeaponManager& soulWeapons = SoulWeaponManager::Instance();
    soulWeapons.ResetSoulWeaponRerollCount();
    soulWeapons.ResetSoulWeaponAdRerollCount();
    // Last on purpose: what is synced and then uploaded must already contain the refilled counts,
    // so a new daily reset belongs above this line.
    if (services.syncData) services.syncData();
    if (services.uploadToServer) services.uploadToServer();
}

// Renews the shop's weekly counts and nothing else; the weekly quests belong to their manager,
// which ResetAfterDownload asks separately. The monthly routine has the same shape.
void KelvaranPopupManager::InitWeeklyRoutines() {
    KelvaranTools::Log("InitWeeklyRoutines()");
    ResetShopPeriod(PurchasePeriodType::Weekly);
}

void KelvaranPopupManager::InitMonthlyRoutines() {
    KelvaranTools::Log("InitMonthlyRoutines()");
    ResetShopPeriod(PurchasePeriodType::Monthly);
}

void KelvaranPopupManager::ResetOnLogout() {
    KelvaranTools::Log("ResetOnLogout()");
    if (ConditionalProductPopup* offers = conditionalProductPopup.Get()) offers->StopConditionalProductRemainingTimeRoutine();
    if (ShopPopup* shop = shopPopup.Get()) shop->StopAllSpecialAdButtonRoutines();
}

// ---- refresh of open popups ----

void KelvaranPopupManager::OnWFEvent(const DataEvent& dataEvent) {
    // Events that arrive while auto-saving is off are dropped, not queued, so a screen they would
    // have changed waits for its next refresh or for ResetAfterDownload. DataEventInnerLogic has
    // no such gate for a caller that uses it directly.
    if (!IsRefreshing()) return;
    DataEventInnerLogic(dataEvent.dataEventType, dataEvent.extraInfo);
}

// The meaning of extraInfo depends on the event type: an item type number, a property id, "All" or
// "slot/id", or a dungeon kind number. A sender must use the form its case reads.
void KelvaranPopupManager::DataEventInnerLogic(DataEventType dataEventType, const std::string& extraInfo) {
    switch (dataEventType) {
        case DataEventType::CharacterChanged:
            if (IsOpen(propertyPopup)) propertyPopup->UpdateAllPlayerInfoViewHeroes();
            break;
        case DataEventType::ModifyItem:
            // The item type travels as decimal text and is compared as text, so it must be written
            // exactly as std::to_string writes it: for a type numbered 7, "7" matches and "07"
            // does not.
            if (extraInfo == std::to_string(static_cast<int32_t>(ItemType::SoulFire))) {
                if (IsOpen(soulWeaponSelectionPopup)) soulWeaponSelectionPopup->UpdateSoulFireGauge();
                if (IsOpen(soulWeaponInventoryPopup)) soulWeaponInventoryPopup->UpdateSoulFireGauge();
            } else if (extraInfo == std::to_string(static_cast<int32_t>(ItemType::TraitPoint))) {
                // Badges are recomputed even for a closed popup, while the gauges above are
                // redrawn only when open.
                if (GrowthPopup* growth = growthPopup.Get()) growth->UpdateTraitNotification();
            }
            break;
        case DataEventType::ModifyBestStage: {
            if (GrowthPopup* growth = growthPopup.Get()) growth->UpdateTraitLockedObj();
            if (IsOpen(characterSelectPopup)) characterSelectPopup->UpdatePartyHeroIndices();
            // Setting the difficulty already chosen serves as a redraw, so the detail view is
            // judged again against the new best stage.
            if (DungeonSelectPopup* dungeons = dungeonSelectPopup.Get(); dungeons && dungeons->isOpen() && dungeons->IsDetailShown())
                dungeons->SetDifficulty(dungeons->currentDungeonType, dungeons->currentDifficulty);
            // The guide is refreshed only when the new best stage is a multiple of five: stage 10
            // refreshes it, 11 to 14 do not.
            if (KelvaranPlayerManager::Instance().bestStage % 5 == 0)
                if (SpireLifeGuidePopup* guide = spireLifeGuidePopup.Get()) guide->RefreshAndUpdateNoti();
            if (IsOpen(shopPopup)) shopPopup->UpdateSummonTabUnlockObjects();
            KelvaranRunePopup* rune = runePopup.Get();
            if (rune && rune->isOpen()) {
                // An active dimming object means the slots are left as they are. A missing object
                // counts as not shown, and the slots are redrawn.
                Engine::GameObject* mount = rune->mountDimmingObj.Get();
                if (!mount || !mount->activeInHierarchy()) rune->UpdateAllRuneSlots();
            }
            break;
        }
        case DataEventType::ModifyEquippedWeapon:
            RefreshEquippedSlot(PropertyType::Weapon, 0, extraInfo);
            break;
        case DataEventType::ModifyEquippedArmor:
            RefreshEquippedSlot(PropertyType::Armor, 0, extraInfo);
            break;
        case DataEventType::ModifyEquippedRelics:
            RefreshEquippedSlots(PropertyType::Relic, extraInfo);
            break;
        case DataEventType::ModifyEquippedWings:
            // Unlike relics, wings also cause the hero views and the dungeon screen's character
            // animation to be refreshed.
            RefreshEquippedSlots(PropertyType::Wing, extraInfo);
            if (IsOpen(propertyPopup)) propertyPopup->UpdateAllPlayerInfoViewHeroes();
            if (IsOpen(dungeonSelectPopup)) dungeonSelectPopup->RefreshCharacterAnim();
            break;
        case DataEventType::ModifyDungeonRemainingCounts: {
            // An empty text is passed over silently. A text that is no number, or a number outside
            // 0 to kDungeonCount - 1, is logged instead, and the range test keeps the cast below
            // within the known kinds.
            if (extraInfo.empty()) break;
            const std::optional<int32_t> kind = KelvaranTools::ParseInt(extraInfo);
            DungeonSelectPopup* dungeons = dungeonSelectPopup.Get();
            if (!kind || *kind < 0 || *kind >= DungeonManager::kDungeonCount) {
                KelvaranTools::LogWarning("ModifyDungeonRemainingCounts names no dungeon kind: " + extraInfo);
            } else if (dungeons) {
                dungeons->UpdateDungeonSelectIndex(static_cast<DungeonType>(*kind));
                dungeons->UpdateNotifications();
            }
            break;
        }
        default:
            break;
    }
}

void KelvaranPopupManager::RefreshEquippedSlot(PropertyType type, int32_t slot, const std::string& propertyId) {
    PropertyPopup* property = propertyPopup.Get();
    if (!property) return;
    property->UpdatePlayerInfoViewPropertyIcon(type, slot);
    // The detail part is redrawn only if it shows this very item; the item's cell in the list is
    // updated in either case.
    if (property->isDetailShown() && property->currentDisplayingPropertyId == propertyId) property->UpdatePropertyDetailInfoUI();
    property->UpdatePropertyEntry(propertyId);
}

void KelvaranPopupManager::RefreshEquippedSlots(PropertyType type, const std::string& extraInfo) {
    PropertyPopup* property = propertyPopup.Get();
    if (!property) return;
    if (extraInfo == "All") {
        const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
        // Every type other than Relic reads the wing slots, so a further multi-slot kind needs its
        // own choice here.
        const std::vector<int32_t>& slots = type == PropertyType::Relic ? holdings.equippedRelics : holdings.equippedWings;
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            const int32_t idx = slots[slot];
            property->UpdatePlayerInfoViewPropertyIcon(type, static_cast<int32_t>(slot));
            if (property->isDetailShown() && property->currentDisplayingPropertyType == type &&
                property->currentDisplayingPropertyIdx == idx)
                property->UpdatePropertyDetailInfoUI();
            // An index of 0 or less has no cell to update, yet the slot's icon above was still
            // redrawn, so a slot that was emptied is shown as such.
            if (idx > 0) property->UpdatePropertyEntry(type, idx);
        }
        return;
    }
    // For "2/abc" the cut is 1, the slot 2 and the id "abc". Without a slash, or without a number
    // before it, there is no slot and the event is logged; a slot therefore proves that the cut
    // used below is a real position.
    const size_t cut = extraInfo.find('/');
    const std::optional<int32_t> slot = cut == std::string::npos ? std::nullopt : KelvaranTools::ParseInt(extraInfo.substr(0, cut));
    if (!slot) {
        KelvaranTools::LogWarning("An equip event names no slot: " + extraInfo);
        return;
    }
    RefreshEquippedSlot(type, *slot, extraInfo.substr(cut + 1));
}

void KelvaranPopupManager::OnWFEvent(const MonetaryDataEvent& monetaryDataEvent) {
    if (!IsRefreshing() || monetaryDataEvent.monetaryDataEventType != MonetaryDataEventType::ModifyMonetary) return;
    if (GrowthPopup* growth = growthPopup.Get()) {
        if (growth->isOpen()) growth->UpdateMonetaryText();
        // More gold can switch the badge on; spending never switches it off here.
        if (monetaryDataEvent.extraInfo == "0" && !growth->growthNotification) growth->UpdateGrowthNotification();
    }
    // Tested apart from the growth popup, so the dark cube amount follows its own currency even
    // when that popup is missing.
    if (monetaryDataEvent.extraInfo == std::to_string(static_cast<int32_t>(MonetaryType::DarkCube)) && IsOpen(routineEventPopup))
        routineEventPopup->UpdateDarkCubeStatusAmountText();
}

void KelvaranPopupManager::OnWFEvent(const PropertyDataEvent& propertyDataEvent) {
    if (!IsRefreshing()) return;
    PropertyDataEventInnerLogic(propertyDataEvent.eventType, propertyDataEvent.propertyType, propertyDataEvent.propertyIdx);
}

void KelvaranPopupManager::PropertyDataEventInnerLogic(PropertyDataEventType propertyDataEventType,
                                                       PropertyType propertyType, int32_t propertyIdx) {
    PropertyPopup* property = propertyPopup.Get();
    // Kind and index are compared together, because an index alone could match an item of another
    // kind. With no property screen this is false.
    const bool shownInDetail = property && property->isDetailShown() &&
                               property->currentDisplayingPropertyType == propertyType &&
                               property->currentDisplayingPropertyIdx == propertyIdx;
    switch (propertyDataEventType) {
        case PropertyDataEventType::ModifyPropertyLevel:
            if (propertyType == PropertyType::Hero) {
                // A level change reaches the roster even while it is closed, since it affects the
                // cells' order; the copies case further down refreshes an open roster only.
                RefreshHeroCell(propertyIdx, true);
            } else if (property) {
                property->UpdatePropertyEntry(propertyType, propertyIdx);
                if (shownInDetail) {
                    property->UpdatePropertyInfoGauge();
                    property->UpdatePropertyDetailSpecInfo();
                }
            }
            // Stands outside the hero branch, so a level change of a hero or of any other kind has
            // the collection inspected.
            if (CollectionPopup* collection = collectionPopup.Get())
                collection->EnqueueNotiInspection(CollectionPopup::GetPropertyTypeByCollectionType(propertyType));
            break;
        case PropertyDataEventType::ModifyProperty:
            if (propertyType == PropertyType::Hero) {
                if (IsOpen(characterSelectPopup)) RefreshHeroCell(propertyIdx, false);
            } else if (property) {
                property->UpdatePropertyEntry(propertyType, propertyIdx);
                // The upgrade-all button follows the focused tab, so changes to other kinds leave
                // it alone; the tab's badge below is updated whichever tab is focused.
                if (property->currentFocusedTabType == propertyType) property->UpdateUpgradeAllButtonStatus();
                if (property->isOpen() && shownInDetail) {
                    property->UpdatePropertyInfoGauge();
                    property->UpdatePropertyDetailSpecInfo();
                }
                property->UpdateTabNotification(propertyType);
            }
            break;
        default:
            break;
    }
}

void KelvaranPopupManager::RefreshHeroCell(int32_t heroIdx, bool levelChanged) {
    CharacterSelectPopup* roster = characterSelectPopup.Get();
    // No roster, or a hero without a cell, ends the method quietly.
    CharacterSelectIndex* cell = roster ? roster->GetCharacterSelectIndex(heroIdx) : nullptr;
    if (!cell) return;
    cell->UpdateUpgradableObj();
    if (levelChanged) {
        // Background and order are refreshed only after a level change; a change in copies alters
        // only what can be upgraded, so it updates the upgrade-all button instead.
        cell->SetBackgroundColor(heroIdx);
        roster->SortHeroes();
    } else {
        roster->UpdateUpgradeAllButtonStatus();
    }
}

void KelvaranPopupManager::UpdateSummonLevelGauges() {
    // The loop needs Chest to stand after every kind that has a gauge: were its value 4, kinds 0
    // to 3 would be updated. A kind added behind it would be left out.
    SummonManager& summons = SummonManager::Instance();
    // Every summon kind but the farming chest has a level gauge.
    for (int32_t kind = 0; kind < static_cast<int32_t>(SummonType::Chest); ++kind)
        summons.UpdateSummonCountGauge(static_cast<SummonType>(kind));
}

void KelvaranPopupManager::RewordLevels() {
    // The levels the screens write with a worded pattern ("Lv. 3"), closed screens' included.
    if (CharacterSelectPopup* roster = characterSelectPopup.Get()) roster->UpdateAllCharacterSelectIndexLevels();
    UpdateSummonLevelGauges();
}

void KelvaranPopupManager::OnWFEvent(const GeneralEvent& generalEvent) {
    if (!IsRefreshing()) return;
    switch (generalEvent.generalEventType) {
        // The period events of a running game use the same routines as the load, so a reset
        // behaves alike in both.
        case GeneralEventType::DailyInit:
            InitDailyRoutines();
            break;
        case GeneralEventType::WeeklyInit:
            InitWeeklyRoutines();
            break;
        case GeneralEventType::MonthlyInit:
            InitMonthlyRoutines();
            break;
        case GeneralEventType::LanguageChanged:
            RewordLevels();
            break;
        case GeneralEventType::ApplicationResumed:
            // An offline popup that is already open is left alone, so coming back to the game does
            // not start the check again over a reward on display.
            if (OfflineRewardPopup* offline = offlineRewardPopup.Get(); offline && !offline->isOpen())
                offline->CheckAndShowOfflinePopup(false);
            break;
        default:
            break;
    }
}

}  // namespace Kelvaran::Core
