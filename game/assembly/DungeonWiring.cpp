/*
 * Connects the dungeon manager, four popups and the lobby buttons to the managers they call, by
 * filling their service structs with small functions. The work falls into two passes: BuildHud
 * makes the HUD parts and finds its objects by searching the hierarchy, then Link fills in the
 * services with popups taken from the registry. The small functions look up their manager when
 * called, so values such as ad removal or tutorial progress are read at that moment, not at link
 * time. A popup the registry does not hold is skipped and gets no services.
 */
#include "game/assembly/DungeonWiring.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/SessionCalls.h"
#include "game/data/ServerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/holdings/RewardManager.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/stage/BattleManager.h"
#include "game/stage/ClearGuidePopup.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/DungeonResultPopup.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/stage/InteractionIndex.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/InterfaceWrapperType.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;

// Finds a component by searching below root. The true argument takes in objects that are switched
// off, which matters because BuildHud runs before the scene is switched on. The result is null
// when there is no such component, so callers test it.
template <class T>
T* BuiltUnder(Engine::Transform& root) {
    return root.gameObject().GetComponentInChildren<T>(true);
}

// Short names for the session calls, which can be stored as a service as they are or called in
// place, as StageAndDungeonDarkCubes does with LastServerTime.
constexpr auto LastServerTime = &SessionCalls::LastServerTime;
constexpr auto SyncData = &SessionCalls::SyncData;
constexpr auto UploadToServer = &SessionCalls::UploadToServer;

// Reads as 0 when there is no tutorial manager, so the popups that ask get the same answer as for
// tutorial index 0.
int32_t BasicTutorialCount() {
    return GuideTutorialManager::HasInstance() ? GuideTutorialManager::Instance().currentBasicTutorialIdx : 0;
}

// The key is looked up in the "General" table here, so services pass keys and not finished text.
void Toast(std::string_view key, ToastType type) {
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", key), type);
}

void PlayRewardedAd(std::function<void(bool)> done) { AdManager::Instance().PlayRewardedAd(std::move(done)); }

void SendAdWatchedLog(std::string_view adType, std::string_view reward, std::string_view extra) {
    KelvaranLogger::Instance().SendAdWatchedLog(adType, reward, extra);
}

// The time test comes first and needs no event manager instance; the instance is asked only when
// the given time lies within an event.
bool IsInJoinedEvent(const std::string& serverTime) {
    return RoutineEventManager::IsEventInTime(serverTime) && RoutineEventManager::Instance().IsJoinedCurrentEvent();
}

// The event's dark cubes of a stage or dungeon clear: the base amount with the event's bonus.
std::optional<mpz_class> StageAndDungeonDarkCubes(int32_t baseAmount) {
    // No value means that no event applies, which callers can tell apart from a bonus of zero.
    if (!IsInJoinedEvent(LastServerTime())) return std::nullopt;
    return RoutineEventManager::Instance().GetBonusFactoredAmountStageAndDungeon(baseAmount);
}

// Flattens the log record into the logger's argument list. The two entry counts are passed as
// text, so going from 3 entries to 2 sends "3" and "2" on either side of the fixed "-1".
void SendDungeonClearLog(const DungeonClearLog& log) {
    KelvaranLogger::Instance().SendDungeonClearLog(log.dungeonType, log.difficulty, log.isAd, log.clearType, log.heldBefore,
                                                  log.rewardCountText, log.heldAfter, std::to_string(log.entryBefore), "-1",
                                                  std::to_string(log.entryAfter));
}

// The HUD button of one look of the auto-dungeon switch.
Engine::GameObject& AutoDungeonButton(Engine::Transform& group, const char* name, const char* labelKey,
                                      std::function<void()> onClick) {
    // The button is made with an empty caption, and the localized text goes into a label box of
    // its own, 150 by 60 inside the 150 by 110 button.
    Engine::Button& button = UIFactory::MakeButton(group, name, {0.5f, 0.5f}, {150, 110}, {}, "", std::move(onClick));
    Engine::Text& label = UIFactory::AddText(UIFactory::Box(button.transform(), "Label", {0.5f, 0.5f}, {150, 60}), "", 26);
    label.text = KelvaranTools::GetLocalizedString("General", labelKey);
    return button.gameObject();
}

}  // namespace

// Uses BuiltUnder and not the registry, since the registry is only relied on later, in Link. Each
// part is built only if its owner is found, so a scene without the dungeon manager still gets the
// selection popup's badge.
void DungeonWiring::BuildHud(Engine::Transform& managers, Engine::Transform& uiRoot, UIManager& ui) {
    Engine::Transform& hud = ui.interfaceWrapper(InterfaceWrapperType::Dungeon)->transform();
    if (DungeonManager* dungeons = BuiltUnder<DungeonManager>(managers)) {
        Engine::GameObject& group = UIFactory::Box(hud, "AutoDungeon", {0.0f, 0.0f}, {160, 120}, {110, 600});
        dungeons->hud.autoDungeonObjsWrapper = &group;
        // The look while on turns it off; the look while off turns it on.
        dungeons->hud.autoDungeonOnStatusObj =
            &AutoDungeonButton(group.transform(), "AutoDungeonOn", "AUTO_DUNGEON_ON", [] { DungeonManager::Instance().OnClickDisableAutoButton(); });
        dungeons->hud.autoDungeonOffStatusObj =
            &AutoDungeonButton(group.transform(), "AutoDungeonOff", "AUTO_DUNGEON_OFF", [] { DungeonManager::Instance().OnClickEnableAutoButton(); });
        // Called once both looks are stored in the HUD struct. The group around them is then
        // hidden as well, so neither button shows until the group is activated, whatever the state
        // of the switch.
        dungeons->EnableAutoDungeon(false);
        group.SetActive(false);
    }
    if (DungeonSelectPopup* select = BuiltUnder<DungeonSelectPopup>(uiRoot)) {
        // Must come before the battle manager's link below, which reads the notification image
        // from the mainNotification that this call sets up.
        select->BuildMainNotification(hud);
        if (BattleManager* battle = BuiltUnder<BattleManager>(managers))
            battle->hud.dungeonButtonBadgeImage = select->mainNotification->notificationImage;
    }
}

// Needs the registry to hold its popups already: the steps fetch them now, and one that is absent
// is not tried again later. The steps do not build on each other's results.
void DungeonWiring::Link(KelvaranPopupManager& registry) {
    LinkDungeonManager(registry);
    LinkDungeonSelect(registry);
    LinkDungeonResult(registry);
    LinkClearGuide(registry);
    LinkOfflineReward(registry);
    LinkLobby();
}

// Takes nothing from the registry, so these services are set whether or not any popup is present.
// The signature matches its sibling steps.
void DungeonWiring::LinkDungeonManager(KelvaranPopupManager& /*registry*/) {
    DungeonManager::Services s;
    s.sendDungeonKeyChangedLog = [](const DungeonManager::DungeonKeyChange& change) {
        KelvaranLogger::Instance().SendDungeonKeyChangedLog(change.dungeonName, change.sourceName, change.before, change.change,
                                                           change.after, change.isAd);
    };
    s.showErrorToast = [](std::string_view key) { Toast(key, ToastType::ERROR); };
    s.showInfoToast = [](std::string_view key) { Toast(key, ToastType::INFO); };
    s.getGuideQuestProgress = [] { return GuideQuestManager::Instance().guideQuestProgress; };
    s.isAdRemoved = [] { return PurchaseManager::Instance().isAdRemoved > 0; };
    s.enrollConditionalProduct = [](int32_t source, int32_t step) {
        ConditionalProductManager::Instance().EnrollOneConditionalProductWithGetServerTime(source, step, true);
    };
    s.setHasEnrolledNewConditionalProduct = [](bool value) {
        ConditionalProductManager::Instance().SetHasEnrolledNewConditionalProduct(value);
    };
    DungeonManager::Instance().SetServices(std::move(s));
}

// The confirm, info and network popups are fetched now and passed on without a test. If the
// registry's entries change later, this popup keeps the ones it was given until it is linked
// again.
void DungeonWiring::LinkDungeonSelect(KelvaranPopupManager& registry) {
    DungeonSelectPopup* select = registry.dungeonSelectPopup.Get();
    if (!select) return;
    DungeonSelectPopup::Services s;
    s.playRewardedAd = PlayRewardedAd;
    s.isBoosterOn = [] { return PurchaseManager::Instance().isBoosterOn == 1; };
    // Passed as a plain function: it takes the base amount and gives the amount with the bonus, or
    // no value outside a joined event.
    s.getEventDarkCubes = StageAndDungeonDarkCubes;
    s.sendDungeonClearLog = SendDungeonClearLog;
    s.sendAdWatchedLog = SendAdWatchedLog;
    s.syncData = SyncData;
    s.uploadToServer = UploadToServer;
    s.myLastServerTime = LastServerTime;
    s.basicTutorialCount = BasicTutorialCount;
    s.confirmPopup = registry.confirmPopup.Get();
    s.infoPopup = registry.infoPopup.Get();
    s.networkCheckPopup = registry.networkCheckPopup.Get();
    select->SetServices(std::move(s));
}

// The sibling popups go into the result popup's own fields, while in LinkDungeonSelect they travel
// inside the services. The log, ad and event functions are the same ones, so a clear is reported
// alike from either popup.
void DungeonWiring::LinkDungeonResult(KelvaranPopupManager& registry) {
    DungeonResultPopup* result = registry.dungeonResultPopup.Get();
    if (!result) return;
    result->dungeonSelectPopup = registry.dungeonSelectPopup.Get();
    result->confirmPopup = registry.confirmPopup.Get();
    result->networkCheckPopup = registry.networkCheckPopup.Get();
    DungeonResultPopup::Services s;
    s.playRewardedAd = PlayRewardedAd;
    // Bought ad removal counts from 1 on.
    s.isAdRemoved = [] { return PurchaseManager::Instance().isAdRemoved >= 1; };
    s.getEventDarkCubes = StageAndDungeonDarkCubes;
    s.sendDungeonClearLog = SendDungeonClearLog;
    s.sendAdWatchedLog = SendAdWatchedLog;
    s.syncData = SyncData;
    s.uploadToServer = UploadToServer;
    result->SetServices(std::move(s));
}

void DungeonWiring::LinkClearGuide(KelvaranPopupManager& registry) {
    ClearGuidePopup* guide = registry.clearGuidePopup.Get();
    if (!guide) return;
    guide->dungeonSelectPopup = registry.dungeonSelectPopup.Get();
    guide->growthPopup = registry.growthPopup.Get();
    ClearGuidePopup::Services s;
    s.isScenarioPlaying = [] { return ConditionalProductManager::Instance().isScenarioPlaying; };
    // The shop is looked up when the guide asks for it, unlike the dungeon and growth popups
    // above, which are stored at link time. Without a shop popup the call does nothing.
    s.showShopSkillSummonTab = [] {
        if (ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get()) shop->OpenSummonTab(SummonType::Skill);
    };
    s.basicTutorialCount = BasicTutorialCount;
    guide->SetServices(std::move(s));
}

void DungeonWiring::LinkOfflineReward(KelvaranPopupManager& registry) {
    OfflineRewardPopup* offline = registry.offlineRewardPopup.Get();
    if (!offline) return;
    OfflineRewardPopup::Services s;
    // Counts as not saving when no save manager exists.
    s.isAutoSaving = [] { return SaveAndLoadManager::HasInstance() && SaveAndLoadManager::Instance().isAutoSaving; };
    // An index equal to GUIDE_TUTORIAL_BASIC_NUM already counts as finished.
    s.areBasicTutorialsFinished = [] {
        return GuideTutorialManager::Instance().currentBasicTutorialIdx >= CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM;
    };
    // Without a server manager, the login time and the exit time below both fall back to the last
    // server time, so the span between them comes to nothing unless that time moves between the
    // two reads.
    s.getLoginTime = [] { return ServerManager::HasInstance() ? ServerManager::Instance().myLoginTime : LastServerTime(); };
    s.getLastExitTime = [] { return ServerManager::HasInstance() ? ServerManager::Instance().myLastExitTime : LastServerTime(); };
    s.getLastServerTime = LastServerTime;
    // Turns the session call's success flag and text into one optional: a failed request yields no
    // value, and its text is dropped. The callback is moved into the inner function so that it
    // still exists if the answer comes after this one has returned.
    s.fetchServerTime = [](std::function<void(std::optional<std::string>)> done) {
        SessionCalls::GetServerTime([done = std::move(done)](bool ok, const std::string& time) {
            done(ok ? std::optional<std::string>(time) : std::nullopt);
        });
    };
    s.isAdRemoved = [] { return PurchaseManager::Instance().isAdRemoved == 1; };
    // Tests the event against the time passed in, not the last server time. The bonus is worked
    // out as a big integer and must fit in 32 bits, since the conversion keeps only the low part
    // of a larger one.
    s.getEventDarkCubes = [](std::string_view time, int32_t chestTimesTen) -> std::optional<int32_t> {
        if (!IsInJoinedEvent(std::string(time))) return std::nullopt;
        return static_cast<int32_t>(RoutineEventManager::Instance().GetBonusFactoredAmountAnywhere(chestTimesTen).get_si());
    };
    // Gold and chests are listed even when their amounts are zero; dark cubes are added only when
    // there is a value. With no event the list has two entries, and with darkCubes at 30 a third
    // entry of 30 follows.
    s.grantRewards = [](const OfflineRewardPopup::OfflineRewards& granted) {
        std::vector<Reward> rewards{Reward(RewardType::Gold, granted.gold), Reward(RewardType::FarmingChest, granted.farmingChests)};
        if (granted.darkCubes) rewards.emplace_back(RewardType::DarkCube, *granted.darkCubes);
        // The same list is granted first and then shown, so the popup displays exactly what was
        // passed to the grant.
        RewardManager::Instance().GetReward(rewards, ChangeSourceType::OfflineReward, true);
        RewardManager::Instance().ShowRewardsPopup(rewards, true);
    };
    s.playRewardedAd = PlayRewardedAd;
    s.sendAdWatchedLog = SendAdWatchedLog;
    s.showErrorToast = [](std::string_view key) { Toast(key, ToastType::ERROR); };
    s.syncData = SyncData;
    offline->SetServices(std::move(s));
}

// The registry is read at the tap, as the popups may come and go with the scene.
void DungeonWiring::LinkLobby() {
    // The links are shared by the whole program and not tied to one object, so the functions
    // stored here capture nothing.
    InteractionIndex::Links& links = InteractionIndex::links;
    links.openHeroRoster = [] {
        // A tap while no registry exists is ignored; the popup itself is tested separately on the
        // next line.
        if (!KelvaranPopupManager::HasInstance()) return;
        if (CharacterSelectPopup* roster = KelvaranPopupManager::Instance().characterSelectPopup.Get()) roster->OpenPopup();
    };
    links.openDungeonSelect = [] {
        if (!KelvaranPopupManager::HasInstance()) return;
        if (DungeonSelectPopup* dungeons = KelvaranPopupManager::Instance().dungeonSelectPopup.Get()) dungeons->OpenPopup();
    };
}

}  // namespace Kelvaran::Core
