/*
 * Finds the popups among its child components and keeps them in step with the game's data.
 * ResetAfterDownload brings managers, badges and lists into line with the loaded player and then
 * runs whichever period resets are due; the DailyInit, WeeklyInit and MonthlyInit events lead to
 * the same reset routines. Other events are routed by type to the popup that shows the changed
 * value, sometimes only while it is open. A popup handle may be empty, so it is tested before use.
 * Event handlers do nothing while IsRefreshing() is false.
 */
#include "game/ui/KelvaranPopupManager.h"

#include <chrono>

#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/frame/GameManager.h"
#include "game/frame/ItemType.h"
#include "game/frame/KstCalendar.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/TouchRegionManager.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/SummonManager.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
// An empty handle counts as closed, so after a true result the caller can use the handle without
// another check.
template <class T>
bool IsOpen(const Engine::Handle<T>& popup) {
    T* p = popup.Get();
    return p && p->isOpen();
}
}  // namespace

// ---- creation ----

void KelvaranPopupManager::OnCreate() {
    WFSingleton<KelvaranPopupManager>::OnCreate();
    Engine::GameObject& self = gameObject();
    // The handles are filled once, here, so the popups have to exist under this object before
    // OnCreate runs. A new popup needs a line here and another in registeredPopupCount.
    infoPopup = self.GetComponentInChildren<InfoPopup>(true);
    characterSelectPopup = self.GetComponentInChildren<CharacterSelectPopup>(true);
    dungeonSelectPopup = self.GetComponentInChildren<DungeonSelectPopup>(true);
    growthPopup = self.GetComponentInChildren<GrowthPopup>(true);
    offlineRewardPopup = self.GetComponentInChildren<OfflineRewardPopup>(true);
    collectionPopup = self.GetComponentInChildren<CollectionPopup>(true);
    presetPopup = self.GetComponentInChildren<PresetPopup>(true);
    changeLanguagePopup = self.GetComponentInChildren<ChangeLanguagePopup>(true);
    contactPopup = self.GetComponentInChildren<ContactPopup>(true);
    networkCheckPopup = self.GetComponentInChildren<NetworkCheckPopup>(true);
    confirmPopup = self.GetComponentInChildren<ConfirmPopup>(true);
    sliderPopup = self.GetComponentInChildren<SliderPopup>(true);
    dailyRewardPopup = self.GetComponentInChildren<DailyRewardPopup>(true);
    mailPopupManager = self.GetComponentInChildren<MailPopupManager>(true);
    rankingPopup = self.GetComponentInChildren<RankingPopup>(true);
    soulWeaponSelectionPopup = self.GetComponentInChildren<SoulWeaponSelectionPopup>(true);
    soulWeaponInventoryPopup = self.GetComponentInChildren<SoulWeaponInventoryPopup>(true);
    spireLifeGuidePopup = self.GetComponentInChildren<SpireLifeGuidePopup>(true);
    supportEventPopup = self.GetComponentInChildren<SupportEventPopup>(true);
    launchEventPopup = self.GetComponentInChildren<LaunchEventPopup>(true);
    runePopup = self.GetComponentInChildren<KelvaranRunePopup>(true);
    couponPopup = self.GetComponentInChildren<CouponPopup>(true);
    ratePopup = self.GetComponentInChildren<RatePopup>(true);
    urgentNoticePopup = self.GetComponentInChildren<UrgentNoticePopup>(true);
    loginPopup = self.GetComponentInChildren<LoginPopup>(true);
    propertyPopup = self.GetComponentInChildren<PropertyPopup>(true);
    upgradeResultPopup = self.GetComponentInChildren<UpgradeResultPopup>(true);
    itemInfoPopup = self.GetComponentInChildren<ItemInfoPopup>(true);
    specDetailPopup = self.GetComponentInChildren<SpecDetailPopup>(true);

    using Wrenfold::Tools::EventRegister;
    // One subscription for each OnWFEvent overload; an overload without its line here would not be
    // called by the event system.
    EventRegister::WFEventStartListening<DataEvent>(this);
    EventRegister::WFEventStartListening<MonetaryDataEvent>(this);
    EventRegister::WFEventStartListening<PropertyDataEvent>(this);
    EventRegister::WFEventStartListening<GeneralEvent>(this);
}

// Counts the handles that resolve to a live popup. With every lookup in OnCreate successful the
// result is 29; a lower number means that a popup was not found or is gone.
int KelvaranPopupManager::registeredPopupCount() const {
    int count = 0;
    auto note = [&count](const auto& handle) { count += handle.Get() != nullptr ? 1 : 0; };
    note(infoPopup), note(networkCheckPopup), note(confirmPopup), note(sliderPopup), note(dailyRewardPopup);
    note(mailPopupManager), note(rankingPopup), note(soulWeaponSelectionPopup), note(soulWeaponInventoryPopup);
    note(spireLifeGuidePopup), note(supportEventPopup), note(launchEventPopup), note(runePopup), note(couponPopup);
    note(ratePopup), note(urgentNoticePopup), note(characterSelectPopup), note(dungeonSelectPopup), note(growthPopup);
    note(offlineRewardPopup), note(collectionPopup), note(presetPopup), note(changeLanguagePopup), note(contactPopup);
    note(loginPopup), note(propertyPopup), note(upgradeResultPopup), note(itemInfoPopup), note(specDetailPopup);
    return count;
}

// ---- after the player's data is loaded ----

bool KelvaranPopupManager::IsMonthlyResetDue(const std::string& questStartTime, const std::string& loginTime) {
    // The marker for "no time recorded" counts as due, so a player without a quest start gets the
    // monthly reset.
    if (questStartTime == CORE_CONFIG::INVALID_TIME) return true;
    const std::optional<DateTime> start = KstCalendar::TryParseDateStringToKst(questStartTime);
    // A start time that does not parse is also treated as due, but with a warning, since here a
    // value was present and could not be read.
    if (!start) {
        KelvaranTools::LogWarning("The daily quests' start time does not read: " + questStartTime);
        return true;
    }
    const DateTime login = KstCalendar::ParseDateStringToKst(loginTime);
    // Both times are cut to calendar days in KST and only year and month are compared, not the
    // time elapsed. From 31 January to 1 February a reset is due after one day; from 1 to 31
    // January it is not. The year is compared too, so a return in the same month a year later
    // still counts.
    const std::chrono::year_month_day startDay{std::chrono::floor<std::chrono::days>(*start)};
    const std::chrono::year_month_day loginDay{std::chrono::floor<std::chrono::days>(login)};
    return startDay.year() != loginDay.year() || startDay.month() != loginDay.month();
}

// Runs once the player's data is in place. The managers' totals are recomputed along with the
// views that show them, and the period resets come in the middle, so the mail, growth, roster and
// event refreshes further down already see the counts after a reset.
void KelvaranPopupManager::ResetAfterDownload() {
    KelvaranTools::Log("ResetAfterDownload()");
    // Both times are read once, so the due checks and refreshes in this method work from the same
    // values. InitDailyRoutines reads the server time again for itself.
    const std::string loginTime = LoginTime();
    const std::string lastServerTime = LastServerTime();
    GuideTutorialManager& tutorial = GuideTutorialManager::Instance();

    ConditionalProductManager::Instance().SetHasEnrolledNewConditionalProduct(false);
    if (RankingPopup* ranking = rankingPopup.Get()) ranking->InitAllLastRankingGetItem();
    TouchRegionManager::Instance().InitTouchPressedCount();
    tutorial.startingTutorialIdx = tutorial.currentBasicTutorialIdx;
    UIManager& ui = UIManager::Instance();
    // The general show comes first so that hiding Settings has the last word; in the other order
    // the show could bring it back.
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
        // Weapon and armor have a single slot, number 0, while relics and wings are walked slot by
        // slot up to their fixed counts.
        property->UpdatePlayerInfoViewPropertyIcon(PropertyType::Weapon, 0);
        property->UpdatePlayerInfoViewPropertyIcon(PropertyType::Armor, 0);
        for (int32_t slot = 0; slot < KelvaranPropertyManager::kRelicSlots; ++slot)
            property->UpdatePlayerInfoViewPropertyIcon(PropertyType::Relic, slot);
        for (int32_t slot = 0; slot < KelvaranPropertyManager::kWingSlots; ++slot)
            property->UpdatePlayerInfoViewPropertyIcon(PropertyType::Wing, slot);
    }
    // The loop casts 0 to kKindCount - 1 straight to PropertyType, so the enum's values for these
    // tabs must stay consecutive from 0. The collection tabs below rely on the same rule for
    // CollectionType.
    if (PropertyPopup* property = propertyPopup.Get())
        for (int32_t kind = 0; kind < PropertyPopup::kKindCount; ++kind)
            property->UpdateTabNotification(static_cast<PropertyType>(kind));
    if (CollectionPopup* collection = collectionPopup.Get())
        for (int32_t type = 0; type < CollectionPopup::kTabCount; ++type)
            collection->UpdateTabNotification(static_cast<CollectionType>(type));
    KelvaranSynergyManager::Instance().ReApplySynergy();

    // Decided before the daily quests take the new start time.
    const bool monthlyDue = IsMonthlyResetDue(DailyQuestManager::Instance().questStartTime, loginTime);
    // The two checks also start the new quest period where one is due, and they report it. Their
    // results are stored first, so both quest managers are up to date before any reset routine
    // runs.
    const bool dailyDue = DailyQuestManager::Instance().CheckAndInitQuestsInner(loginTime);
    const bool weeklyDue = WeeklyQuestManager::Instance().CheckAndInitQuestsInner(loginTime);
    // The three flags are independent: if all are set, all three routines run, daily first. The
    // daily one does not include the weekly or monthly shop counts.
    if (dailyDue) InitDailyRoutines();
    if (weeklyDue) InitWeeklyRoutines();
    if (monthlyDue) InitMonthlyRoutines();

    if (MailPopupManager* mail = mailPopupManager.Get()) mail->CheckNotiObj(loginTime);
    KelvaranPropertyManager::Instance().SetHaveAllHeroesBySummon();
    if (GrowthPopup* growth = growthPopup.Get()) {
        growth->UpdateGrowthNotification();
        growth->UpdateAllTraitEntries();
    }
    if (CharacterSelectPopup* roster = characterSelectPopup.Get()) {
        roster->UpdateUpgradeAllButtonStatus();
        roster->UpdateAllCharacterSelectIndexLevels();
    }
    GameManager::Instance().LoadGameConfigurationsPerPlayer();
    KelvaranPlayerManager::Instance().UpdateSpecialSkillTierPowerList();
    // After a daily reset this is the second refresh of both event popups in this pass; on other
    // days it is the first, so it cannot be left to InitDailyRoutines.
    RefreshEventPopup(supportEventPopup.Get(), lastServerTime);
    RefreshEventPopup(launchEventPopup.Get(), lastServerTime);
    KelvaranSpecManager::Instance().CheckAndStartBuffRoutineAll(lastServerTime);
    // Placed after LoadGameConfigurationsPerPlayer, so the switch takes the setting as it stands
    // once that load has run.
    if (GrowthPopup* growth = growthPopup.Get()) growth->SetAutoUpgradeEnabled(Kelvaran::GameConfiguration::account.autoGrowth);

    if (KelvaranRunePopup* rune = runePopup.Get()) rune->RefreshRuneSelectIndicesEquippedStatus();
    KelvaranRuneManager::Instance().ApplyAllRuneSpec();
    if (SoulWeaponInventoryPopup* inventory = soulWeaponInventoryPopup.Get()) inventory->TurnOffAllInventorySlotNotifications();
    SoulWeaponManager::Instance().ApplyAllEquippedSpecBuffs();
    IconsDrawerManager::Instance().UpdateNoti();

    PurchaseManager::Instance().UpdateBoosterIcon();
    if (UrgentNoticePopup* urgent = urgentNoticePopup.Get()) urgent->CheckAndEnableUrgentNoticeMode(true);
    KelvaranLogger::Instance().SendGrowthStatusLog();
    KelvaranPlayerManager::Instance().UpdateRightRankingTableInner(lastServerTime, false);
    RoutineEventManager::Instance().RecalculateCurrentBonus();
}

void KelvaranPopupManager::RefreshEventPopup(EventDetailPopup* popup, const std::string& lastServerTime) {
    // Accepts null, so callers can pass a handle's Get() directly.
    if (popup) popup->RefreshAndUpdateNoti(lastServerTime);
}

// ---- period resets ----

void KelvaranPopupManager::ResetShopPeriod(PurchasePeriodType periodType) {
    // The shop's rows are rebuilt from the counts when it opens; the counts are the purchase manager's.
    PurchaseManager::Instance().ResetPurchasedCountsOfPeriod(periodType, KelvaranAssetManager::Instance().productDic());
}

// Reached from ResetAfterDownload when the daily quests report a new day, and from the DailyInit
// event while the game runs. It does not check whether a reset is due; the caller decides that,
// and each call resets the counts again.
void KelvaranPopupManager::InitDailyRoutines() {
    KelvaranTools::Log("InitDailyRoutines()");
    ResetShopPeriod(PurchasePeriodType::Daily);
    const std::string lastServerTime = LastServerTime();
    RefreshEventPopup(supportEventPopup.Get(), lastServerTime);
    RefreshEventPopup(launchEventPopup.Get(), lastServerTime);
    SummonManager::Instance().SetFreeSummonRemainedList(SummonManager::GetNewFreeSummonRemainedList(), true);
    DungeonManager& dungeons = DungeonManager::Instance();
    dungeons.ResetAllDungeonKeys(true);
    dungeons.ResetAllDungeonAdRemainingCounts(true);
    // The dungeon popup is updated after the keys and ad counts were reset, so it reads the new
    // numbers.
    if (DungeonSelectPopup* dungeonSelect = dungeonSelectPopup.Get()) dungeonSelect->UpdateDailyReset();
    KelvaranPropertyManager::Instance().RefillAllHonorBox();
    SoulWeaponManager& soulWeapons = SoulWeaponManager::Instance();
    soulWeapons.ResetSoulWeaponRerollCount();
    soulWeapons.ResetSoulWeaponAdRerollCount();
    // The two callbacks are optional and come last, so what they sync and upload already contains
    // the resets above. The sync runs before the upload.
    if (services.syncData) services.syncData();
    if (services.uploadToServer) services.uploadToServer();
}

// Covers the shop's weekly purchase counts and nothing else. The weekly quests are renewed by
// WeeklyQuestManager's own check, which ResetAfterDownload calls before this.
void KelvaranPopupManager::InitWeeklyRoutines() {
    KelvaranTools::Log("InitWeeklyRoutines()");
    ResetShopPeriod(PurchasePeriodType::Weekly);
}

// Has no quest manager behind it: whether a month has passed is worked out by IsMonthlyResetDue
// from the daily quests' start time, or signalled by the MonthlyInit event.
void KelvaranPopupManager::InitMonthlyRoutines() {
    KelvaranTools::Log("InitMonthlyRoutines()");
    ResetShopPeriod(PurchasePeriodType::Monthly);
}

// The countdowns it stops belong to the shop and the conditional-offer popups.
void KelvaranPopupManager::ResetOnLogout() { KelvaranTools::Log("ResetOnLogout()"); }

// ---- refresh of open popups ----

void KelvaranPopupManager::OnWFEvent(const DataEvent& dataEvent) {
    // Events that arrive while this is false are dropped, not queued. The other OnWFEvent
    // overloads apply the same gate.
    if (!IsRefreshing()) return;
    DataEventInnerLogic(dataEvent.dataEventType, dataEvent.extraInfo);
}

// The meaning of extraInfo depends on the type: an item type's number, a property id, "All", a
// slot with an id, or a dungeon kind's number.
void KelvaranPopupManager::DataEventInnerLogic(DataEventType dataEventType, const std::string& extraInfo) {
    switch (dataEventType) {
        case DataEventType::CharacterChanged:
            if (IsOpen(propertyPopup)) propertyPopup->UpdateAllPlayerInfoViewHeroes();
            break;
        case DataEventType::ModifyItem:
            // The event carries the item type as decimal text, so the enum is turned into text for
            // the comparison. Other items change nothing here.
            if (extraInfo == std::to_string(static_cast<int32_t>(ItemType::TraitPoint)))
                if (GrowthPopup* growth = growthPopup.Get()) growth->UpdateTraitNotification();
            break;
        case DataEventType::ModifyBestStage: {
            // The trait locks are updated even while the growth popup is closed; the party,
            // dungeon and rune views below are redrawn only while open.
            if (GrowthPopup* growth = growthPopup.Get()) growth->UpdateTraitLockedObj();
            if (IsOpen(characterSelectPopup)) characterSelectPopup->UpdatePartyHeroIndices();
            // Sets the type and difficulty already chosen once more, to have the open detail view
            // worked out again for the new best stage.
            if (DungeonSelectPopup* dungeons = dungeonSelectPopup.Get(); dungeons && dungeons->isOpen() && dungeons->isDetailShown)
                dungeons->SetDifficulty(dungeons->currentDungeonType, dungeons->currentDifficulty);
            KelvaranRunePopup* rune = runePopup.Get();
            if (rune && rune->isOpen()) {
                Engine::GameObject* mount = rune->mountDimmingObj.Get();
                // The slots are left alone while the mount overlay is showing. An overlay that
                // does not exist counts as not showing.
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
            RefreshEquippedSlots(PropertyType::Wing, extraInfo);
            // A wing change also redraws the heroes in the player view; a relic change does not.
            if (IsOpen(propertyPopup)) propertyPopup->UpdateAllPlayerInfoViewHeroes();
            break;
        case DataEventType::ModifyDungeonRemainingCounts: {
            // An empty text is ignored silently, while a text that names no valid kind is logged
            // below.
            if (extraInfo.empty()) break;
            const std::optional<int32_t> kind = KelvaranTools::ParseInt(extraInfo);
            DungeonSelectPopup* dungeons = dungeonSelectPopup.Get();
            // The range is checked before the cast to DungeonType: valid kinds run from 0 to
            // kDungeonCount - 1, so kDungeonCount itself is refused.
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

// Redraws the slot's icon and the property's list entry in any case, but the detail view only when
// it is showing this very property.
void KelvaranPopupManager::RefreshEquippedSlot(PropertyType type, int32_t slot, const std::string& propertyId) {
    PropertyPopup* property = propertyPopup.Get();
    if (!property) return;
    property->UpdatePlayerInfoViewPropertyIcon(type, slot);
    if (property->isDetailShown() && property->currentDisplayingPropertyId == propertyId) property->UpdatePropertyDetailInfoUI();
    property->UpdatePropertyEntry(propertyId);
}

// Takes two forms of extraInfo: "All" redraws every equipped slot of the kind, and "slot/id"
// redraws one. For "2/abc" the slash is at position 1, which gives slot 2 and the id "abc".
void KelvaranPopupManager::RefreshEquippedSlots(PropertyType type, const std::string& extraInfo) {
    PropertyPopup* property = propertyPopup.Get();
    if (!property) return;
    if (extraInfo == "All") {
        const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
        // Any type other than Relic falls to the wings, so this may be called for Relic and Wing
        // alone, as DataEventInnerLogic does.
        const std::vector<int32_t>& slots = type == PropertyType::Relic ? holdings.equippedRelics : holdings.equippedWings;
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            const int32_t idx = slots[slot];
            property->UpdatePlayerInfoViewPropertyIcon(type, static_cast<int32_t>(slot));
            if (property->isDetailShown() && property->currentDisplayingPropertyType == type &&
                property->currentDisplayingPropertyIdx == idx)
                property->UpdatePropertyDetailInfoUI();
            // Only a positive index has a list entry to redraw. With slots holding 7 and 0, both
            // icons are redrawn but only entry 7.
            if (idx > 0) property->UpdatePropertyEntry(type, idx);
        }
        return;
    }
    const size_t cut = extraInfo.find('/');
    // A missing slash and a slot that is not a number end the same way, without a value. Past the
    // check below a slash is therefore certain, and cut + 1 is a valid start for the id.
    const std::optional<int32_t> slot = cut == std::string::npos ? std::nullopt : KelvaranTools::ParseInt(extraInfo.substr(0, cut));
    if (!slot) {
        KelvaranTools::LogWarning("An equip event names no slot: " + extraInfo);
        return;
    }
    RefreshEquippedSlot(type, *slot, extraInfo.substr(cut + 1));
}

void KelvaranPopupManager::OnWFEvent(const MonetaryDataEvent& monetaryDataEvent) {
    // Of the monetary events only ModifyMonetary matters here. The amounts are redrawn while the
    // growth popup is open, but its badge can change while it is closed.
    if (!IsRefreshing() || monetaryDataEvent.monetaryDataEventType != MonetaryDataEventType::ModifyMonetary) return;
    GrowthPopup* growth = growthPopup.Get();
    if (!growth) return;
    if (growth->isOpen()) growth->UpdateMonetaryText();
    // More gold can switch the badge on; spending never switches it off here.
    if (monetaryDataEvent.extraInfo == "0" && !growth->growthNotification) growth->UpdateGrowthNotification();
}

void KelvaranPopupManager::OnWFEvent(const PropertyDataEvent& propertyDataEvent) {
    if (!IsRefreshing()) return;
    PropertyDataEventInnerLogic(propertyDataEvent.eventType, propertyDataEvent.propertyType, propertyDataEvent.propertyIdx);
}

void KelvaranPopupManager::PropertyDataEventInnerLogic(PropertyDataEventType propertyDataEventType,
                                                       PropertyType propertyType, int32_t propertyIdx) {
    PropertyPopup* property = propertyPopup.Get();
    // False when there is no property popup, so the branches below that depend on it stay off.
    // Type and index must both match, since an index alone does not tell the kind.
    const bool shownInDetail = property && property->isDetailShown() &&
                               property->currentDisplayingPropertyType == propertyType &&
                               property->currentDisplayingPropertyIdx == propertyIdx;
    switch (propertyDataEventType) {
        case PropertyDataEventType::ModifyPropertyLevel:
            // Heroes are shown as cells in the character popup, the other kinds as entries in the
            // property popup, hence the split in both cases.
            if (propertyType == PropertyType::Hero) {
                // A level change reaches the hero's cell even while the roster is closed, because
                // it can alter the sort order. The ModifyProperty case below skips a closed
                // roster.
                RefreshHeroCell(propertyIdx, true);
            } else if (property) {
                property->UpdatePropertyEntry(propertyType, propertyIdx);
                if (shownInDetail) {
                    property->UpdatePropertyInfoGauge();
                    property->UpdatePropertyDetailSpecInfo();
                }
            }
            // Stands outside the split above, so a level change of a hero also queues a check of
            // the collection badges, even without a property popup.
            if (CollectionPopup* collection = collectionPopup.Get())
                collection->EnqueueNotiInspection(CollectionPopup::GetPropertyTypeByCollectionType(propertyType));
            break;
        case PropertyDataEventType::ModifyProperty:
            if (propertyType == PropertyType::Hero) {
                if (IsOpen(characterSelectPopup)) RefreshHeroCell(propertyIdx, false);
            } else if (property) {
                property->UpdatePropertyEntry(propertyType, propertyIdx);
                // The upgrade-all button stands for the focused tab, so a change to another kind
                // does not concern it.
                if (property->currentFocusedTabType == propertyType) property->UpdateUpgradeAllButtonStatus();
                if (property->isOpen() && shownInDetail) {
                    property->UpdatePropertyInfoGauge();
                    property->UpdatePropertyDetailSpecInfo();
                }
                // Done for a closed popup as well, as the badge has to be right when the tabs are
                // next seen.
                property->UpdateTabNotification(propertyType);
            }
            break;
        default:
            break;
    }
}

void KelvaranPopupManager::RefreshHeroCell(int32_t heroIdx, bool levelChanged) {
    CharacterSelectPopup* roster = characterSelectPopup.Get();
    CharacterSelectIndex* cell = roster ? roster->GetCharacterSelectIndex(heroIdx) : nullptr;
    // Without a roster or a cell for this hero nothing else is done, neither the sorting nor the
    // button.
    if (!cell) return;
    cell->UpdateUpgradableObj();
    // A changed level can move the hero in the order, so the background is set and the roster
    // sorted. Otherwise only what can be upgraded may differ, and the shared button is updated.
    // The cell is not used again after SortHeroes.
    if (levelChanged) {
        cell->SetBackgroundColor(heroIdx);
        roster->SortHeroes();
    } else {
        roster->UpdateUpgradeAllButtonStatus();
    }
}

void KelvaranPopupManager::OnWFEvent(const GeneralEvent& generalEvent) {
    if (!IsRefreshing()) return;
    switch (generalEvent.generalEventType) {
        // The period events run the same routines as ResetAfterDownload but skip its due checks;
        // the event itself says that the period has turned.
        case GeneralEventType::DailyInit:
            InitDailyRoutines();
            break;
        case GeneralEventType::WeeklyInit:
            InitWeeklyRoutines();
            break;
        case GeneralEventType::MonthlyInit:
            InitMonthlyRoutines();
            break;
        case GeneralEventType::ApplicationResumed:
            // Returning to the game while the offline reward is already on screen does not check
            // again, so the open popup is left as it is.
            if (OfflineRewardPopup* offline = offlineRewardPopup.Get(); offline && !offline->isOpen())
                offline->CheckAndShowOfflinePopup(false);
            break;
        default:
            break;
    }
}

}  // namespace Kelvaran::Core
