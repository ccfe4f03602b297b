#include "game/ui/KelvaranPopupManager.h"

#include <chrono>

#include "game/data/KelvaranAssetManager.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/frame/GameManager.h"
#include "game/frame/KstCalendar.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/SummonManager.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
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
    infoPopup = self.GetComponentInChildren<InfoPopup>(true);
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

    using Wrenfold::Tools::EventRegister;
    EventRegister::WFEventStartListening<DataEvent>(this);
    EventRegister::WFEventStartListening<MonetaryDataEvent>(this);
    EventRegister::WFEventStartListening<PropertyDataEvent>(this);
    EventRegister::WFEventStartListening<GeneralEvent>(this);
}

int KelvaranPopupManager::registeredPopupCount() const {
    int count = 0;
    auto note = [&count](const auto& handle) { count += handle.Get() != nullptr ? 1 : 0; };
    note(infoPopup), note(networkCheckPopup), note(confirmPopup), note(sliderPopup), note(dailyRewardPopup);
    note(mailPopupManager), note(rankingPopup), note(soulWeaponSelectionPopup), note(soulWeaponInventoryPopup);
    note(spireLifeGuidePopup), note(supportEventPopup), note(launchEventPopup), note(runePopup), note(couponPopup);
    note(ratePopup), note(urgentNoticePopup);
    return count;
}

// ---- after the player's data is loaded ----

bool KelvaranPopupManager::IsMonthlyResetDue(const std::string& questStartTime, const std::string& loginTime) {
    if (questStartTime == CORE_CONFIG::INVALID_TIME) return true;
    const std::optional<DateTime> start = KstCalendar::TryParseDateStringToKst(questStartTime);
    if (!start) {
        KelvaranTools::LogWarning("The daily quests' start time does not read: " + questStartTime);
        return true;
    }
    const DateTime login = KstCalendar::ParseDateStringToKst(loginTime);
    const std::chrono::year_month_day startDay{std::chrono::floor<std::chrono::days>(*start)};
    const std::chrono::year_month_day loginDay{std::chrono::floor<std::chrono::days>(login)};
    return startDay.year() != loginDay.year() || startDay.month() != loginDay.month();
}

void KelvaranPopupManager::ResetAfterDownload() {
    KelvaranTools::Log("ResetAfterDownload()");
    const std::string loginTime = LoginTime();
    const std::string lastServerTime = LastServerTime();
    GuideTutorialManager& tutorial = GuideTutorialManager::Instance();

    ConditionalProductManager::Instance().SetHasEnrolledNewConditionalProduct(false);
    if (RankingPopup* ranking = rankingPopup.Get()) ranking->InitAllLastRankingGetItem();
    tutorial.startingTutorialIdx = tutorial.currentBasicTutorialIdx;
    UIManager& ui = UIManager::Instance();
    ui.ShowAllInterfaces(true);
    ui.HideInterface(InterfaceWrapperType::Settings, true);

    // Decided before the daily quests take the new start time.
    const bool monthlyDue = IsMonthlyResetDue(DailyQuestManager::Instance().questStartTime, loginTime);
    const bool dailyDue = DailyQuestManager::Instance().CheckAndInitQuestsInner(loginTime);
    const bool weeklyDue = WeeklyQuestManager::Instance().CheckAndInitQuestsInner(loginTime);
    if (dailyDue) InitDailyRoutines();
    if (weeklyDue) InitWeeklyRoutines();
    if (monthlyDue) InitMonthlyRoutines();

    if (MailPopupManager* mail = mailPopupManager.Get()) mail->CheckNotiObj(loginTime);
    GameManager::Instance().LoadGameConfigurationsPerPlayer();
    RefreshEventPopup(supportEventPopup.Get(), lastServerTime);
    RefreshEventPopup(launchEventPopup.Get(), lastServerTime);

    if (KelvaranRunePopup* rune = runePopup.Get()) rune->RefreshRuneSelectIndicesEquippedStatus();
    KelvaranRuneManager::Instance().ApplyAllRuneSpec();
    if (SoulWeaponInventoryPopup* inventory = soulWeaponInventoryPopup.Get()) inventory->TurnOffAllInventorySlotNotifications();
    SoulWeaponManager::Instance().ApplyAllEquippedSpecBuffs();

    PurchaseManager::Instance().UpdateBoosterIcon();
    if (UrgentNoticePopup* urgent = urgentNoticePopup.Get()) urgent->CheckAndEnableUrgentNoticeMode(true);
    RoutineEventManager::Instance().RecalculateCurrentBonus();
}

void KelvaranPopupManager::RefreshEventPopup(EventDetailPopup* popup, const std::string& lastServerTime) {
    if (popup) popup->RefreshAndUpdateNoti(lastServerTime);
}

// ---- period resets ----

void KelvaranPopupManager::ResetShopPeriod(PurchasePeriodType periodType) {
    // The shop's rows are rebuilt from the counts when it opens; the counts are the purchase manager's.
    PurchaseManager::Instance().ResetPurchasedCountsOfPeriod(periodType, KelvaranAssetManager::Instance().productDic());
}

void KelvaranPopupManager::InitDailyRoutines() {
    KelvaranTools::Log("InitDailyRoutines()");
    ResetShopPeriod(PurchasePeriodType::Daily);
    const std::string lastServerTime = LastServerTime();
    RefreshEventPopup(supportEventPopup.Get(), lastServerTime);
    RefreshEventPopup(launchEventPopup.Get(), lastServerTime);
    SummonManager::Instance().SetFreeSummonRemainedList(SummonManager::GetNewFreeSummonRemainedList(), true);
    SoulWeaponManager& soulWeapons = SoulWeaponManager::Instance();
    soulWeapons.ResetSoulWeaponRerollCount();
    soulWeapons.ResetSoulWeaponAdRerollCount();
    if (services.syncData) services.syncData();
    if (services.uploadToServer) services.uploadToServer();
}

void KelvaranPopupManager::InitWeeklyRoutines() {
    KelvaranTools::Log("InitWeeklyRoutines()");
    ResetShopPeriod(PurchasePeriodType::Weekly);
}

void KelvaranPopupManager::InitMonthlyRoutines() {
    KelvaranTools::Log("InitMonthlyRoutines()");
    ResetShopPeriod(PurchasePeriodType::Monthly);
}

// The countdowns it stops belong to the shop and the conditional-offer popups.
void KelvaranPopupManager::ResetOnLogout() { KelvaranTools::Log("ResetOnLogout()"); }

// ---- refresh of open popups ----

void KelvaranPopupManager::OnWFEvent(const DataEvent& dataEvent) {
    if (!IsRefreshing()) return;
    DataEventInnerLogic(dataEvent.dataEventType, dataEvent.extraInfo);
}

void KelvaranPopupManager::DataEventInnerLogic(DataEventType dataEventType, const std::string& /*extraInfo*/) {
    if (dataEventType == DataEventType::ModifyBestStage) {
        KelvaranRunePopup* rune = runePopup.Get();
        if (rune && rune->isOpen()) {
            Engine::GameObject* mount = rune->mountDimmingObj.Get();
            if (!mount || !mount->activeInHierarchy()) rune->UpdateAllRuneSlots();
        }
    }
}

void KelvaranPopupManager::OnWFEvent(const MonetaryDataEvent& /*monetaryDataEvent*/) {
    // The growth screen and the routine-event popup refresh their currency texts here.
}

void KelvaranPopupManager::OnWFEvent(const PropertyDataEvent& propertyDataEvent) {
    if (!IsRefreshing()) return;
    PropertyDataEventInnerLogic(propertyDataEvent.eventType, propertyDataEvent.propertyType, propertyDataEvent.propertyIdx);
}

void KelvaranPopupManager::PropertyDataEventInnerLogic(PropertyDataEventType /*propertyDataEventType*/,
                                                       PropertyType /*propertyType*/, int32_t /*propertyIdx*/) {
    // The property, collection and hero roster screens refresh their entries here.
}

void KelvaranPopupManager::OnWFEvent(const GeneralEvent& generalEvent) {
    if (!IsRefreshing()) return;
    switch (generalEvent.generalEventType) {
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
            if (services.checkAndShowOfflinePopup) services.checkAndShowOfflinePopup(false);
            break;
        default:
            break;
    }
}

}  // namespace Kelvaran::Core
