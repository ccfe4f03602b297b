#include "game/frame/ScreenLinks.h"

#include "engine/Routine.h"

#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/SessionCalls.h"
#include "game/data/ServerManager.h"
#include "game/heroes/SynergyIcon.h"
#include "game/live/LaunchEventPopup.h"
#include "game/live/MailServices.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/SupportEventPopup.h"
#include "game/stage/CameraManager.h"
#include "game/ui/IconsDrawerManager.h"
#include "platform/backend/BackendClient.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/QuestLinks.h"
#include "game/quests/QuestListIndex.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/SummonManager.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

constexpr auto GetServerTime = &SessionCalls::GetServerTime;
constexpr auto LastServerTime = &SessionCalls::LastServerTime;
constexpr auto SyncData = &SessionCalls::SyncData;
constexpr auto UploadToServer = &SessionCalls::UploadToServer;

void PlayRewardedAd(std::function<void(bool)> done) { AdManager::Instance().PlayRewardedAd(std::move(done)); }

}  // namespace

void ScreenLinks::LinkAll(KelvaranPopupManager& registry) {
    LinkStageScreens(registry);
    LinkMissions(registry);
    LinkPassesAndEvents(registry);
    LinkMailAndNotices(registry);
}

void ScreenLinks::LinkStageScreens(KelvaranPopupManager& registry) {
    if (DungeonResultPopup* result = registry.dungeonResultPopup.Get()) {
        result->dungeonSelectPopup = registry.dungeonSelectPopup.Get();
        result->confirmPopup = registry.confirmPopup.Get();
        result->networkCheckPopup = registry.networkCheckPopup.Get();
        DungeonResultPopup::Services services;
        services.playRewardedAd = PlayRewardedAd;
        services.isAdRemoved = [] { return PurchaseManager::Instance().isAdRemoved == 1; };
        services.sendDungeonClearLog = [](const DungeonResultPopup::DungeonClearLog& log) {
            KelvaranLogger::Instance().SendDungeonClearLog(log.dungeonType, log.difficulty, log.isAdStart,
                                                          KelvaranLogger::DungeonClearType::Enter, log.heldBefore,
                                                          log.rewardCountText, log.heldAfter, std::to_string(log.entryBefore),
                                                          "-1", std::to_string(log.entryAfter));
        };
        services.sendAdWatchedLog = [](std::string_view adType, std::string_view reward, std::string_view extra) {
            KelvaranLogger::Instance().SendAdWatchedLog(adType, reward, extra);
        };
        services.syncData = SyncData;
        services.uploadToServer = UploadToServer;
        result->SetServices(std::move(services));
    }
    if (ClearGuidePopup* guide = registry.clearGuidePopup.Get()) {
        guide->dungeonSelectPopup = registry.dungeonSelectPopup.Get();
        guide->growthPopup = registry.growthPopup.Get();
        ClearGuidePopup::Services services;
        services.isScenarioPlaying = [] { return ConditionalProductManager::Instance().isScenarioPlaying; };
        services.showShopSkillSummonTab = [] {
            if (ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get()) shop->OpenSummonTab(SummonType::Skill);
        };
        guide->SetServices(std::move(services));
    }
    SynergyIcon::detailPopup = registry.synergyDetailPopup.Get();
}

namespace {

// Pays a product in gems through the purchase manager; the product is looked up in the shop table.
void PurchaseByGem(const std::string& productId, std::function<void()> onSuccess) {
    PurchaseManager::Instance().OnClickPurchaseButtonByGem(KelvaranAssetManager::Instance().GetProduct(productId),
                                                           std::move(onSuccess));
}

void OpenEventPopup(EventType type) {
    KelvaranPopupManager& popups = KelvaranPopupManager::Instance();
    switch (type) {
        case EventType::SpireLifeGuide:
            if (SpireLifeGuidePopup* guide = popups.spireLifeGuidePopup.Get()) guide->OpenPopup();
            break;
        case EventType::SupportEvent:
        case EventType::LaunchEvent: {
            EventDetailPopup* board = type == EventType::SupportEvent ? static_cast<EventDetailPopup*>(popups.supportEventPopup.Get())
                                                                      : static_cast<EventDetailPopup*>(popups.launchEventPopup.Get());
            if (!board) break;
            board->SetUI(LastServerTime());
            board->OpenPopup();
            break;
        }
        case EventType::RoutineEvent:
            if (RoutineEventPopup* routine = popups.routineEventPopup.Get()) routine->OnClickOpenPopup();
            break;
    }
}

}  // namespace

void ScreenLinks::LinkMissions(KelvaranPopupManager& registry) {
    MissionPopup* mission = registry.missionPopup.Get();
    if (!mission) return;
    mission->confirmPopup = registry.confirmPopup.Get();
    mission->networkCheckPopup = registry.networkCheckPopup.Get();
    mission->getServerTimeStrAsync = GetServerTime;
    mission->canPopupServerSync = [] { return ServerManager::HasInstance() && ServerManager::Instance().canPopupServerSync; };
    mission->lockPopupServerSync = [](double seconds) {
        if (!ServerManager::HasInstance()) return;
        ServerManager::Instance().DisablePopupServerSync();
        ServerManager::Instance().InvokeEnablePopupServerSync(seconds);
    };
    mission->myLastServerTime = LastServerTime;
    mission->disableMainCamera = [] { CameraManager::Instance().InvokeDisableMainCamera(); };
    // The quest lists draw themselves when their tab opens; the pass tabs are drawn by their managers.
    mission->displayInnerTab = [](MissionCategory tab, int32_t innerTab) {
        if (tab == MissionCategory::ProgressPass) ProgressPassManager::Instance().DisplayTab(innerTab, -1, true);
    };
    QuestLinks& quests = QuestLinks::Current();
    quests.playRewardedAd = PlayRewardedAd;
    DailyQuestManager::Instance().saveAndUpload = [] {
        SyncData();
        UploadToServer();
    };
    WeeklyQuestManager::Instance().saveAndUpload = DailyQuestManager::Instance().saveAndUpload;
    ProgressPassManager::Instance().openPassPurchase = [](const std::string& productId) {
        if (PurchaseConfirmPopup* confirm = KelvaranPopupManager::Instance().purchaseConfirmPopup.Get())
            confirm->ShowPurchaseConfirmPopup(productId);
    };
    MonthlyPassManager::Instance().getNewTargetNum = [](int32_t questIdx) {
        const std::vector<std::string>& ids = KelvaranAssetManager::Instance().monthlyPassQuestIdStrings();
        return questIdx >= 0 && questIdx < static_cast<int32_t>(ids.size())
                   ? QuestListIndex::GetNewTargetNumOf(ids[static_cast<size_t>(questIdx)])
                   : mpz_class(-1);
    };
    MonthlyPassManager::Instance().LinkMissionPopup(*mission);
    // The registry read the quest table before the pass manager existed: its weekly flags, by pass quest.
    MonthlyPassManager& pass = MonthlyPassManager::Instance();
    pass.InitIsWeeklyQuest();
    const std::vector<bool>& weekly = KelvaranAssetManager::Instance().monthlyPassIsWeeklyQuest();
    for (size_t quest = 0; quest < weekly.size(); ++quest) {
        pass.AddIsWeeklyQuestIndex();
        if (weekly[quest]) pass.SetIsWeeklyQuest(static_cast<int32_t>(quest), true);
    }
}

void ScreenLinks::LinkPassesAndEvents(KelvaranPopupManager& registry) {
    if (MonthlyPassPurchasePopup* pass = registry.monthlyPassPurchasePopup.Get()) {
        pass->itemInfoPopup = registry.itemInfoPopup.Get();
        pass->networkCheckPopup = registry.networkCheckPopup.Get();
        pass->getServerTimeStrAsync = GetServerTime;
        pass->purchaseByGem = PurchaseByGem;
    }
    if (SpireLifeGuidePurchasePopup* guidePass = registry.spireLifeGuidePurchasePopup.Get()) {
        guidePass->spireLifeGuidePopup = registry.spireLifeGuidePopup.Get();
        guidePass->purchaseByGem = PurchaseByGem;
    }
    EventPopup* hub = registry.eventPopup.Get();
    if (hub) {
        hub->networkCheckPopup = registry.networkCheckPopup.Get();
        hub->getServerTimeStrAsync = GetServerTime;
        hub->myInDate = [] { return ServerManager::HasInstance() ? ServerManager::Instance().myInDate : std::string(); };
        hub->myLastServerTime = LastServerTime;
        hub->openEventPopup = OpenEventPopup;
        hub->updateDrawerNoti = [] { IconsDrawerManager::Instance().UpdateNoti(); };
    }
    auto badgeOf = [hub](EventType type) -> std::function<void(bool)> {
        if (!hub) return {};
        return [type](bool on) {
            if (EventPopup* events = KelvaranPopupManager::Instance().eventPopup.Get()) events->SetEventNotification(type, on);
        };
    };
    if (SpireLifeGuidePopup* guide = registry.spireLifeGuidePopup.Get()) guide->onNotificationChanged = badgeOf(EventType::SpireLifeGuide);
    if (SupportEventPopup* support = registry.supportEventPopup.Get()) support->onNotificationChanged = badgeOf(EventType::SupportEvent);
    if (LaunchEventPopup* launch = registry.launchEventPopup.Get()) launch->onNotificationChanged = badgeOf(EventType::LaunchEvent);
    if (RoutineEventPopup* routine = registry.routineEventPopup.Get()) {
        routine->networkCheckPopup = registry.networkCheckPopup.Get();
        routine->getServerTimeStrAsync = GetServerTime;
        routine->myLastServerTime = LastServerTime;
        routine->syncData = SyncData;
        routine->uploadToServer = UploadToServer;
        routine->onNotificationChanged = badgeOf(EventType::RoutineEvent);
    }
}

void ScreenLinks::LinkMailAndNotices(KelvaranPopupManager& registry) {
    MailServices& mail = MailServices::Current();
    mail.receivePost = [](int32_t postType, const std::string& inDate, std::function<void(bool, const std::string&)> done) {
        Platform::BackendClient* client = ServerManager::HasInstance() ? ServerManager::Instance().Client() : nullptr;
        if (!client) {
            done(false, std::string());
            return;
        }
        client->ReceivePost(postType, inDate, [done = std::move(done)](const Platform::BackendAnswer& answer) {
            done(answer.IsSuccess(), answer.IsSuccess() ? std::string() : ServerManager::Instance().GetErrorMessage(answer));
        });
    };
    mail.playRewardedAd = PlayRewardedAd;
    mail.myLastServerTime = LastServerTime;
    mail.sendAdWatchedLog = [](std::string_view adType, std::string_view reward, std::string_view extra) {
        KelvaranLogger::Instance().SendAdWatchedLog(adType, reward, extra);
    };
    if (NoticePopupManager* notices = registry.noticePopupManager.Get()) {
        notices->networkCheckPopup = registry.networkCheckPopup.Get();
        notices->getNoticeList = [](int limit, std::function<void(const Platform::BackendAnswer&)> done) {
            Platform::BackendClient* client = ServerManager::HasInstance() ? ServerManager::Instance().Client() : nullptr;
            if (client)
                client->GetNoticeList(limit, std::move(done));
            else
                done(Platform::BackendAnswer::Failure("503", "NotConnected", "no backend"));
        };
    }
}

}  // namespace Kelvaran::Core
