#include "game/frame/ScreenLinks.h"

#include <algorithm>
#include <limits>

#include "engine/Routine.h"

#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/SessionCalls.h"
#include "game/data/ServerManager.h"
#include "game/gear/SoulWeaponDetailPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponSummonResultPopup.h"
#include "game/gear/SoulWeaponViewSlot.h"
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

void Toast(std::string_view key, ToastType type) {
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", key), type);
}

void AskConfirm(std::string_view key, std::function<void()> onConfirm) {
    if (ConfirmPopup* confirm = KelvaranPopupManager::Instance().confirmPopup.Get())
        confirm->ShowConfirmPopup(KelvaranTools::GetLocalizedString("General", key), std::move(onConfirm), {}, false, false,
                                  Engine::TextAlignment::Center);
}

// Item counts are 32-bit; a larger amount is the most they can hold.
int32_t ClampToInt(int64_t amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
}

void PlayRewardedAd(std::function<void(bool)> done) { AdManager::Instance().PlayRewardedAd(std::move(done)); }

void ShowReward(RewardType type, int64_t amount) {
    RewardManager::Instance().ShowRewardsPopup(std::vector<Reward>{Reward(type, mpz_class(static_cast<long>(amount)))}, true);
}

}  // namespace

void ScreenLinks::LinkAll(KelvaranPopupManager& registry, Engine::SettingsStore* settingsStore) {
    LinkStageScreens(registry);
    LinkSoulWeapons(registry, settingsStore);
    LinkMissions(registry);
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

void ScreenLinks::LinkSoulWeapons(KelvaranPopupManager& registry, Engine::SettingsStore* settingsStore) {
    SoulWeaponInventoryPopup* inventory = registry.soulWeaponInventoryPopup.Get();
    SoulWeaponSelectionPopup* selection = registry.soulWeaponSelectionPopup.Get();
    SoulWeaponDetailPopup* detail = registry.soulWeaponDetailPopup.Get();
    SoulWeaponSummonResultPopup* result = registry.soulWeaponSummonResultPopup.Get();
    SoulWeaponViewSlot::inventoryPopup = inventory;
    SoulWeaponViewSlot::detailPopup = detail;

    SoulWeaponManager& manager = SoulWeaponManager::Instance();
    manager.inventoryPopup = inventory;
    manager.selectionPopup = selection;
    manager.getJoinedPos = [](int32_t heroIdx) { return KelvaranPlayerManager::Instance().GetJoinedPos(heroIdx); };
    SoulWeaponManager::Services services;
    services.showErrorToast = [](std::string_view key) { Toast(key, ToastType::ERROR); };
    services.showSoulPowderReward = [](int64_t powder) { ShowReward(RewardType::SoulPowder, powder); };
    services.askConfirm = AskConfirm;
    services.closeDetailPopup = [](bool playSound) {
        if (SoulWeaponDetailPopup* popup = KelvaranPopupManager::Instance().soulWeaponDetailPopup.Get())
            popup->ClosePopup(playSound);
    };
    services.syncData = SyncData;
    services.getFinishedBasicTutorials = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; };
    services.getSoulSummonProb = [](int32_t level, int32_t tier) {
        return KelvaranAssetManager::Instance().GetSummonProb(SummonProbType::Soul, level, tier);
    };
    // Enrolled at the fetched server time, and the offer list opens at once.
    services.enrollSummonLevelOffer = [](int32_t step) {
        ConditionalProductManager::Instance().EnrollOneConditionalProductWithGetServerTime(9, step, true);
    };
    services.getBestStage = [] { return KelvaranPlayerManager::Instance().bestStage; };
    manager.SetServices(std::move(services));
    HoldingsLinks::Current().updateSoulFireText = [] { SoulWeaponManager::Instance().UpdateSoulFireText(); };

    if (inventory) {
        KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
        inventory->getSoulPowder = [&holdings] { return static_cast<int64_t>(holdings.GetItem(ItemType::SoulPowder)); };
        inventory->useSoulPowder = [&holdings](int64_t amount) { holdings.UseItem(ItemType::SoulPowder, ClampToInt(amount)); };
        inventory->earnSoulFire = [&holdings](int64_t amount) { holdings.EarnItem(ItemType::SoulFire, ClampToInt(amount)); };
        inventory->showSoulFireReward = [](int64_t amount) { ShowReward(RewardType::SoulFire, amount); };
        inventory->getHeroSynergy = SoulWeaponInventoryPopup::HeroSynergyFromAssets;
    }
    if (selection) {
        selection->inventoryPopup = inventory;
        selection->resultPopup = result;
        SoulWeaponSelectionPopup::Services s;
        s.playRewardedAd = PlayRewardedAd;
        s.showNetworkFailure = [] {
            if (NetworkCheckPopup* network = KelvaranPopupManager::Instance().networkCheckPopup.Get())
                network->ShowNetworkCheck({});
        };
        s.askConfirm = AskConfirm;
        s.showSoulPowderReward = [](int64_t powder) { ShowReward(RewardType::SoulPowder, powder); };
        s.checkAndShowRatePopup = [] {
            if (RatePopup* rate = KelvaranPopupManager::Instance().ratePopup.Get()) rate->CheckAndShowRatePopup(RateSource::SoulWeapon);
        };
        s.sendSummonSoulWeaponLog = [](bool isRefresh, int32_t level, const std::string& offers, int32_t before, int32_t after) {
            KelvaranLogger::Instance().SendSummonSoulWeaponLog(isRefresh, level, offers, before, after);
        };
        s.sendSelectSoulWeaponLog = [](std::string_view type, const std::string& value) {
            KelvaranLogger::Instance().SendSelectSoulWeaponLog(type, value);
        };
        s.syncData = SyncData;
        s.uploadToServer = UploadToServer;
        s.getAccountKey = [] { return ServerManager::HasInstance() ? ServerManager::Instance().myInDate : std::string(); };
        s.settingsStore = settingsStore;
        selection->SetServices(std::move(s));
    }
    if (detail) {
        detail->inventoryPopup = inventory;
        SoulWeaponDetailPopup::Services s;
        const HoldingsLinks& links = HoldingsLinks::Current();
        s.showBattlePowerGap = links.showBattlePowerGap;
        s.showMaxHealthGap = links.showMaxHealthGap;
        s.refreshPlayerMaxHealth = [] {
            const HoldingsLinks& current = HoldingsLinks::Current();
            if (!current.playerHealthRatio || !current.restorePlayerHealthRatio) return;
            if (const std::optional<double> ratio = current.playerHealthRatio()) current.restorePlayerHealthRatio(*ratio);
        };
        s.showInfoToast = [](std::string_view key) { Toast(key, ToastType::INFO); };
        s.showErrorToast = [](std::string_view key) { Toast(key, ToastType::ERROR); };
        s.syncData = SyncData;
        s.uploadToServer = UploadToServer;
        detail->SetServices(std::move(s));
    }
    if (result) {
        result->inventoryPopup = inventory;
        result->selectionPopup = selection;
        SoulWeaponSummonResultPopup::Services s;
        s.showErrorToast = [](std::string_view key) { Toast(key, ToastType::ERROR); };
        result->SetServices(std::move(s));
    }
}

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
    QuestLinks& quests = QuestLinks::Current();
    quests.playRewardedAd = PlayRewardedAd;
    DailyQuestManager::Instance().saveAndUpload = [] {
        SyncData();
        UploadToServer();
    };
    WeeklyQuestManager::Instance().saveAndUpload = DailyQuestManager::Instance().saveAndUpload;
}

}  // namespace Kelvaran::Core
