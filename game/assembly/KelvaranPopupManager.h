#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "game/data/ChangeLanguagePopup.h"
#include "game/data/ContactPopup.h"
#include "game/data/LoginPopup.h"
#include "game/holdings/ItemInfoPopup.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/SpecDetailPopup.h"
#include "game/holdings/UpgradeResultPopup.h"
#include "game/gear/KelvaranRunePopup.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/CollectionPopup.h"
#include "game/heroes/PresetPopup.h"
#include "game/holdings/GrowthPopup.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponDetailPopup.h"
#include "game/gear/SoulWeaponSelectionPopup.h"
#include "game/gear/SoulWeaponSummonResultPopup.h"
#include "game/heroes/SynergyDetailPopup.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/shop/HeroSummonProbPopup.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/shop/PurchaseConfirmPopup.h"
#include "game/shop/PurchaseEventPopup.h"
#include "game/shop/PurchaseGemPopup.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonProbPopup.h"
#include "game/shop/UnlockPopup.h"
#include "game/stage/ClearGuidePopup.h"
#include "game/stage/DungeonResultPopup.h"
#include "game/live/CouponPopup.h"
#include "game/live/DailyRewardPopup.h"
#include "game/live/EventPopup.h"
#include "game/live/MailDetailPopup.h"
#include "game/live/NoticePopupManager.h"
#include "game/live/MonthlyPassPurchasePopup.h"
#include "game/live/RoutineEventPopup.h"
#include "game/live/SpireLifeGuidePurchasePopup.h"
#include "game/quests/MissionPopup.h"
#include "game/live/LaunchEventPopup.h"
#include "game/live/MailPopupManager.h"
#include "game/live/RankingPopup.h"
#include "game/live/RatePopup.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/live/SupportEventPopup.h"
#include "game/live/UrgentNoticePopup.h"
#include "game/common/PurchasePeriodType.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/tools/DataEvent.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/MonetaryDataEvent.h"
#include "game/common/PropertyDataEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/assembly/PopupRegistryServices.h"
#include "game/ui/SliderPopup.h"

namespace Kelvaran::Core {

// The popup registry: one property per popup of the scene (each popup is a child of the
// registry's object), the refresh of open popups on data events while the game is auto-saving,
// the refresh of everything after the player's data is loaded, and the period resets.
class KelvaranPopupManager : public Wrenfold::Tools::WFSingleton<KelvaranPopupManager>,
                             public Wrenfold::Tools::WFEventListener<DataEvent>,
                             public Wrenfold::Tools::WFEventListener<MonetaryDataEvent>,
                             public Wrenfold::Tools::WFEventListener<PropertyDataEvent>,
                             public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    static constexpr int kPopupCount = 50;

    Engine::Handle<InfoPopup> infoPopup;
    Engine::Handle<SynergyDetailPopup> synergyDetailPopup;
    Engine::Handle<CharacterSelectPopup> characterSelectPopup;
    Engine::Handle<DungeonSelectPopup> dungeonSelectPopup;
    Engine::Handle<DungeonResultPopup> dungeonResultPopup;
    Engine::Handle<LoginPopup> loginPopup;
    Engine::Handle<NetworkCheckPopup> networkCheckPopup;
    Engine::Handle<ConfirmPopup> confirmPopup;
    Engine::Handle<PropertyPopup> propertyPopup;
    Engine::Handle<ShopPopup> shopPopup;
    Engine::Handle<MissionPopup> missionPopup;
    Engine::Handle<GrowthPopup> growthPopup;
    Engine::Handle<SliderPopup> sliderPopup;
    Engine::Handle<UpgradeResultPopup> upgradeResultPopup;
    Engine::Handle<OfflineRewardPopup> offlineRewardPopup;
    Engine::Handle<MonthlyPassPurchasePopup> monthlyPassPurchasePopup;
    Engine::Handle<ItemInfoPopup> itemInfoPopup;
    Engine::Handle<PurchaseConfirmPopup> purchaseConfirmPopup;
    Engine::Handle<SpecDetailPopup> specDetailPopup;
    Engine::Handle<DailyRewardPopup> dailyRewardPopup;
    Engine::Handle<NoticePopupManager> noticePopupManager;
    Engine::Handle<MailPopupManager> mailPopupManager;
    Engine::Handle<MailDetailPopup> mailDetailPopup;
    Engine::Handle<UnlockPopup> unlockPopup;
    Engine::Handle<CollectionPopup> collectionPopup;
    Engine::Handle<PurchaseEventPopup> purchaseEventPopup;
    Engine::Handle<SummonProbPopup> summonProbPopup;
    Engine::Handle<HeroSummonProbPopup> heroSummonProbPopup;
    Engine::Handle<PresetPopup> presetPopup;
    Engine::Handle<ClearGuidePopup> clearGuidePopup;
    Engine::Handle<RankingPopup> rankingPopup;
    Engine::Handle<SoulWeaponSelectionPopup> soulWeaponSelectionPopup;
    Engine::Handle<SoulWeaponInventoryPopup> soulWeaponInventoryPopup;
    Engine::Handle<SoulWeaponDetailPopup> soulWeaponDetailPopup;
    Engine::Handle<SoulWeaponSummonResultPopup> soulWeaponSummonResultPopup;
    Engine::Handle<EventPopup> eventPopup;
    Engine::Handle<SpireLifeGuidePopup> spireLifeGuidePopup;
    Engine::Handle<SpireLifeGuidePurchasePopup> spireLifeGuidePurchasePopup;
    Engine::Handle<SupportEventPopup> supportEventPopup;
    Engine::Handle<LaunchEventPopup> launchEventPopup;
    Engine::Handle<PopupPackagePopup> popupPackagePopup;
    Engine::Handle<KelvaranRunePopup> runePopup;
    Engine::Handle<PurchaseGemPopup> purchaseGemPopup;
    Engine::Handle<ChangeLanguagePopup> changeLanguagePopup;
    Engine::Handle<ContactPopup> contactPopup;
    Engine::Handle<CouponPopup> couponPopup;
    Engine::Handle<ConditionalProductPopup> conditionalProductPopup;
    Engine::Handle<RatePopup> ratePopup;
    Engine::Handle<UrgentNoticePopup> urgentNoticePopup;
    Engine::Handle<RoutineEventPopup> routineEventPopup;

    PopupRegistryServices services;

    void OnCreate() override;
    void OnWFEvent(const DataEvent& dataEvent) override;
    void OnWFEvent(const MonetaryDataEvent& monetaryDataEvent) override;
    void OnWFEvent(const PropertyDataEvent& propertyDataEvent) override;
    virtual void ResetOnLogout();
    virtual void ResetAfterDownload();
    virtual void InitDailyRoutines();
    virtual void InitWeeklyRoutines();
    virtual void InitMonthlyRoutines();
    // The level gauge of every summon kind.
    void UpdateSummonLevelGauges();
    // Writes again, in the language now chosen, the levels screens word once and keep.
    void RewordLevels();
    virtual void PropertyDataEventInnerLogic(PropertyDataEventType propertyDataEventType, PropertyType propertyType,
                                             int32_t propertyIdx);
    virtual void DataEventInnerLogic(DataEventType dataEventType, const std::string& extraInfo);
    void OnWFEvent(const GeneralEvent& generalEvent) override;

    // The monthly reset is due at sign-in when the daily quests never started ("InvalidTime", or a
    // text that does not read), or when their start lies in another KST month - year and month,
    // so a return twelve months later still resets - than the login time.
    static bool IsMonthlyResetDue(const std::string& questStartTime, const std::string& loginTime);
    // How many of the fifty properties hold a popup.
    int registeredPopupCount() const;

    // One of the popups: none while the scene has no registry or no such popup.
    template <class Popup>
    static Popup* Find(Engine::Handle<Popup> KelvaranPopupManager::*property) {
        return HasInstance() ? (Instance().*property).Get() : nullptr;
    }
    // A link to one of the popups for the folders below, looked up each time it is asked.
    template <class Popup>
    static std::function<Popup*()> Lookup(Engine::Handle<Popup> KelvaranPopupManager::*property) {
        return [property] { return Find(property); };
    }
    // The registry's popup of the class, for a caller that knows only the class: none while the
    // scene has no live registry or the registry holds no such popup.
    template <class Popup>
    static Popup* FindOfClass() {
        KelvaranPopupManager* registry = live_.Get();
        Popup* found = nullptr;
        if (registry && !registry->IsBeingDestroyed())
            VisitPopups(*registry, [&found](auto& property) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(property)>, Engine::Handle<Popup>>)
                    found = property.Get();
            });
        return found;
    }

private:
    // The registry as it was created; unlike Instance(), reading it never searches the scene or
    // makes a registry (a popup may be asked for while the scene is torn down).
    static inline Engine::Handle<KelvaranPopupManager> live_;
    // Calls visit on each of the fifty properties: the one list the finding, the count and the
    // look-up by class share.
    template <class Registry, class Visit>
    static void VisitPopups(Registry& r, Visit&& visit) {
        visit(r.infoPopup), visit(r.characterSelectPopup), visit(r.dungeonSelectPopup), visit(r.growthPopup);
        visit(r.offlineRewardPopup), visit(r.collectionPopup), visit(r.presetPopup), visit(r.changeLanguagePopup);
        visit(r.contactPopup), visit(r.networkCheckPopup), visit(r.confirmPopup), visit(r.sliderPopup);
        visit(r.dailyRewardPopup), visit(r.mailPopupManager), visit(r.rankingPopup);
        visit(r.soulWeaponSelectionPopup), visit(r.soulWeaponInventoryPopup), visit(r.spireLifeGuidePopup);
        visit(r.supportEventPopup), visit(r.launchEventPopup), visit(r.runePopup), visit(r.couponPopup);
        visit(r.ratePopup), visit(r.urgentNoticePopup), visit(r.loginPopup), visit(r.propertyPopup);
        visit(r.upgradeResultPopup), visit(r.itemInfoPopup), visit(r.specDetailPopup), visit(r.synergyDetailPopup);
        visit(r.dungeonResultPopup), visit(r.shopPopup), visit(r.purchaseConfirmPopup), visit(r.unlockPopup);
        visit(r.purchaseEventPopup), visit(r.summonProbPopup), visit(r.heroSummonProbPopup);
        visit(r.clearGuidePopup), visit(r.soulWeaponDetailPopup), visit(r.soulWeaponSummonResultPopup);
        visit(r.popupPackagePopup), visit(r.purchaseGemPopup), visit(r.conditionalProductPopup);
        visit(r.missionPopup), visit(r.monthlyPassPurchasePopup), visit(r.eventPopup);
        visit(r.spireLifeGuidePurchasePopup), visit(r.routineEventPopup), visit(r.noticePopupManager);
        visit(r.mailDetailPopup);
    }
    bool IsRefreshing() const { return services.isAutoSaving && services.isAutoSaving(); }
    std::string LoginTime() const { return services.myLoginTime ? services.myLoginTime() : std::string(); }
    std::string LastServerTime() const { return services.myLastServerTime ? services.myLastServerTime() : std::string(); }
    void RefreshEventPopup(DayByDayEventPopup* popup, const std::string& lastServerTime);
    void OfferSpecialAdPackage();
    // The property screen after an equip event: the slot's icon, the detail buttons when the item
    // is the one shown, the item's cell. Relic and wing events name "All" or "slot/id".
    void RefreshEquippedSlot(PropertyType type, int32_t slot, const std::string& propertyId);
    void RefreshEquippedSlots(PropertyType type, const std::string& extraInfo);
    // The hero roster's cell of a hero after a level (with its background and the roster's order)
    // or copies change.
    void RefreshHeroCell(int32_t heroIdx, bool levelChanged);
    void ResetShopPeriod(PurchasePeriodType periodType);
};

}  // namespace Kelvaran::Core
