/*
 * Fills in the links of the dungeon result, clear guide and mission popups, so that these screens
 * reach other managers through functions and popups set here. LinkAll runs the stage screens
 * first, then the missions; both take their popups from the registry and pass over a screen it
 * does not hold. Partner popups are looked up once, while linking, so the registry must be filled
 * beforehand, whereas the lambdas look their managers up when a screen calls them.
 */
#include "game/frame/ScreenLinks.h"

#include "engine/Routine.h"

#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/SessionCalls.h"
#include "game/data/ServerManager.h"
#include "game/heroes/SynergyIcon.h"
#include "game/stage/CameraManager.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/QuestLinks.h"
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

// The ad manager is looked up at the call, so it need not exist when the links are made.
void PlayRewardedAd(std::function<void(bool)> done) { AdManager::Instance().PlayRewardedAd(std::move(done)); }

}  // namespace

void ScreenLinks::LinkAll(KelvaranPopupManager& registry) {
    LinkStageScreens(registry);
    LinkMissions(registry);
}

void ScreenLinks::LinkStageScreens(KelvaranPopupManager& registry) {
    if (DungeonResultPopup* result = registry.dungeonResultPopup.Get()) {
        result->dungeonSelectPopup = registry.dungeonSelectPopup.Get();
        result->confirmPopup = registry.confirmPopup.Get();
        result->networkCheckPopup = registry.networkCheckPopup.Get();
        DungeonResultPopup::Services services;
        services.playRewardedAd = PlayRewardedAd;
        // The flag is read at each call, so a change made after linking counts at once.
        services.isAdRemoved = [] { return PurchaseManager::Instance().isAdRemoved == 1; };
        // Turns the popup's log record into the logger's arguments. The entry counts go as text: 3
        // before and 2 after are sent as "3" and "2", with the fixed "-1" between them.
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
        // The shop is looked up at the call, not taken from the registry passed in, so a shop
        // popup added after linking is still found; without one nothing happens.
        services.showShopSkillSummonTab = [] {
            if (ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get()) shop->OpenSummonTab(SummonType::Skill);
        };
        guide->SetServices(std::move(services));
    }
    // This is a static member, so one assignment serves every synergy icon; it stands outside the
    // popup checks and is made even when both popups are absent.
    SynergyIcon::detailPopup = registry.synergyDetailPopup.Get();
}

void ScreenLinks::LinkMissions(KelvaranPopupManager& registry) {
    MissionPopup* mission = registry.missionPopup.Get();
    if (!mission) return;
    mission->confirmPopup = registry.confirmPopup.Get();
    mission->networkCheckPopup = registry.networkCheckPopup.Get();
    mission->getServerTimeStrAsync = GetServerTime;
    mission->canPopupServerSync = [] { return ServerManager::HasInstance() && ServerManager::Instance().canPopupServerSync; };
    // Disables the sync first and then asks for it to be enabled again, passing the seconds on: a
    // call with 5 disables it now and hands 5 to the enabling call. Without a server manager it
    // does nothing.
    mission->lockPopupServerSync = [](double seconds) {
        if (!ServerManager::HasInstance()) return;
        ServerManager::Instance().DisablePopupServerSync();
        ServerManager::Instance().InvokeEnablePopupServerSync(seconds);
    };
    mission->myLastServerTime = LastServerTime;
    mission->disableMainCamera = [] { CameraManager::Instance().InvokeDisableMainCamera(); };
    QuestLinks& quests = QuestLinks::Current();
    quests.playRewardedAd = PlayRewardedAd;
    DailyQuestManager::Instance().saveAndUpload = [] {
        SyncData();
        UploadToServer();
    };
    // Takes over the function just set on the daily manager, so this line must follow that
    // assignment.
    WeeklyQuestManager::Instance().saveAndUpload = DailyQuestManager::Instance().saveAndUpload;
}

}  // namespace Kelvaran::Core
