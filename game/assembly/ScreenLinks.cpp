/*
 * Hands the synergy icons, the mission popup and the quest managers the callbacks through which
 * they reach other managers and popups. The synergy icons share one static links struct, while the
 * quest side is spread over the mission popup, the current QuestLinks and the daily and weekly
 * managers. Popups are read from the registry while linking, so it has to hold them by then. Most
 * managers are looked up only when a callback runs.
 */
#include "game/assembly/ScreenLinks.h"

#include "game/data/SaveAndLoadManager.h"
#include "game/data/SessionCalls.h"
#include "game/data/ServerManager.h"
#include "game/heroes/SynergyDetailPopup.h"
#include "game/holdings/SynergyIcon.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/QuestLinks.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/shop/AdManager.h"
#include "game/stage/CameraManager.h"
#include "game/assembly/KelvaranPopupManager.h"

namespace Kelvaran::Core {

namespace {

constexpr auto GetServerTime = &SessionCalls::GetServerTime;
constexpr auto LastServerTime = &SessionCalls::LastServerTime;
constexpr auto SyncData = &SessionCalls::SyncData;
constexpr auto UploadToServer = &SessionCalls::UploadToServer;

void PlayRewardedAd(std::function<void(bool)> done) { AdManager::Instance().PlayRewardedAd(std::move(done)); }

}  // namespace

// The two steps share no state, so their order is free; a missing detail popup does not stop the
// missions from being linked.
void ScreenLinks::LinkAll(KelvaranPopupManager& registry) {
    LinkSynergyIcon(registry.synergyDetailPopup.Get());
    LinkMissions(registry);
}

void ScreenLinks::LinkSynergyIcon(SynergyDetailPopup* detail) {
    // The old callbacks are dropped before the null check, so linking without a popup also clears
    // an earlier scene's popup from the icons.
    SynergyIcon::links = {};
    if (!detail) return;
    // The callbacks hold a handle and ask it on each call, so an icon that outlives the popup does
    // nothing instead of using a dangling pointer.
    const Engine::Handle<SynergyDetailPopup> popup = detail;
    SynergyIcon::links.openDetailPopup = [popup](SynergyAttribute attribute, bool dimmingOn) {
        if (SynergyDetailPopup* shown = popup.Get()) {
            shown->SetPopup(attribute, dimmingOn);
            shown->OpenPopup();
        }
    };
    SynergyIcon::links.closeDetailPopup = [popup] {
        if (SynergyDetailPopup* shown = popup.Get()) shown->ClosePopup();
    };
}

void ScreenLinks::LinkMissions(KelvaranPopupManager& registry) {
    MissionPopup* mission = registry.missionPopup.Get();
    // Without a mission popup the linking ends here, and the quest links and both saveAndUpload
    // callbacks keep what they had.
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
    quests.isAutoSaving = [] { return SaveAndLoadManager::HasInstance() && SaveAndLoadManager::Instance().isAutoSaving; };
    quests.playRewardedAd = PlayRewardedAd;
    quests.missionPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::missionPopup);
    quests.offlineRewardPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::offlineRewardPopup);
    DailyQuestManager::Instance().saveAndUpload = [] {
        SyncData();
        UploadToServer();
    };
    // Takes over the callback just set on the daily manager, so this line has to stay below that
    // assignment.
    WeeklyQuestManager::Instance().saveAndUpload = DailyQuestManager::Instance().saveAndUpload;
}

}  // namespace Kelvaran::Core
