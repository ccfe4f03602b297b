/*
 * Collects the names of links that nobody has set, so that wiring gaps show up as one readable
 * list. UnsetLinks passes a single Collector through the check functions, one per area of the
 * game, and then takes the list from it. Shared link sets are read directly, managers through
 * their singleton, and popups through KelvaranPopupManager. A missing manager is itself an entry,
 * while a popup the registry doesn't hold is passed over silently. Run it after the scene is built
 * and wired, since links set later would be reported as unset.
 */
#include "game/assembly/SceneLinkCheck.h"

#include <iterator>

#include "engine/core/Runtime.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/combat/PlayerSideLinks.h"
#include "game/combat/SkillLinks.h"
#include "game/data/ChangeLanguagePopup.h"
#include "game/data/ContactPopup.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/KelvaranVornService.h"
#include "game/data/LoginPopup.h"
#include "game/data/MaintenancePopup.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/ServerManager.h"
#include "game/data/SettingsPopupManager.h"
#include "game/data/UpdatePopup.h"
#include "game/frame/FlowManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/PowerSaveManager.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/SoulWeaponDetailIndex.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponViewSlot.h"
#include "game/heroes/HeroesLinks.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/SynergyIcon.h"
#include "game/live/LiveServices.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/QuestLinks.h"
#include "game/shop/AdManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/InAppPurchaseManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/BuffItem.h"
#include "game/stage/CameraManager.h"
#include "game/stage/CineCameraManager.h"
#include "game/stage/DealingStatusManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/InteractionIndex.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/stage/ScenarioLinks.h"
#include "game/stage/UICollectibleObject.h"
#include "game/tools/LinkCheck.h"
#include "game/ui/BulletCounter.h"
#include "game/ui/CheatManager.h"
#include "game/ui/DrawerManager.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/UIAnimationAssets.h"
#include "game/ui/UILinks.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

namespace {

// Gathers findings as plain strings in the order they are added, without removing duplicates. It
// keeps no reference to the objects checked.
class Collector {
public:
    // Works for any type the free function UnsetLinks accepts, be it a separate struct of links or
    // a manager or popup that carries links among its own members. The full qualification makes
    // clear that the namespace's function is meant, not SceneLinkCheck::UnsetLinks.
    template <class Links>
    void Add(const Links& links, std::string_view owner) {
        for (std::string& name : Kelvaran::Core::UnsetLinks(links, owner)) unset_.push_back(std::move(name));
    }
    // A manager's links, or the manager itself named when the scene lacks it.
    template <class Manager, class Read>
    void AddManager(std::string_view owner, Read read) {
        // Asked before Instance(), so the check never requests a manager that isn't there.
        if (!Manager::HasInstance()) {
            // One entry stands for the whole manager, such as "FlowManager (not in the scene)".
            // Its separate links are not listed, so more names may appear once the manager exists.
            unset_.push_back(std::string(owner) + " (not in the scene)");
            return;
        }
        // The reader runs at once, before AddManager returns, which is why the callers' lambdas
        // can capture the collector by reference.
        read(Manager::Instance());
    }
    // A scene object that is no singleton, found even while hidden.
    template <class Object, class Read>
    void AddObject(std::string_view owner, Read read) {
        // Without a running engine there is nothing to search, and the object is reported just
        // like one the scene lacks.
        Object* object = Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().FindObjectOfType<Object>(true) : nullptr;
        if (!object) {
            unset_.push_back(std::string(owner) + " (not in the scene)");
            return;
        }
        read(*object);
    }
    // For findings that are not unset members of a link set, such as an unwired save key; the
    // caller supplies the complete text.
    void Name(std::string name) { unset_.push_back(std::move(name)); }
    // Moves the list out, so call it last: the collector should not be relied on afterwards.
    std::vector<std::string> Take() { return std::move(unset_); }

private:
    std::vector<std::string> unset_;
};

void CheckFrame(Collector& c) {
    c.AddManager<FlowManager>("FlowManager", [&](FlowManager& m) { c.Add(m.services, "FlowManager.services"); });
    c.AddManager<GameManager>("GameManager", [&](GameManager& m) {
        c.Add(m.services, "GameManager.services");
        // The manager has links of its own besides its services, so it is checked a second time as
        // a link set. Two owner names keep the entries apart.
        c.Add(m, "GameManager");
    });
    c.AddManager<PowerSaveManager>("PowerSaveManager", [&](PowerSaveManager& m) {
        c.Add(m, "PowerSaveManager");
        c.Add(m.services, "PowerSaveManager.services");
    });
}

void CheckUI(Collector& c) {
    c.AddManager<UIManager>("UIManager", [&](UIManager& m) {
        c.Add(m.services, "UIManager.services");
        // A manager without a figure is not reported; only an existing figure has its links
        // checked.
        if (const UICharacter* figure = m.uiCharacter.Get()) c.Add(*figure, "UICharacter");
    });
    // Checks a freshly made object, so this reports what the type's own defaults leave unset, not
    // what was changed on some other instance.
    c.Add(UIAnimationAssets{}, "UIAnimationAssets");
    // Without the registry only its own absence is listed, and the popups below are not looked at.
    // Those it does hold are checked one by one, and an empty handle is skipped without an entry.
    c.AddManager<KelvaranPopupManager>("KelvaranPopupManager", [&](KelvaranPopupManager& registry) {
        c.Add(registry.services, "KelvaranPopupManager.services");
        if (const SliderPopup* slider = registry.sliderPopup.Get()) c.Add(slider->services, "SliderPopup.services");
        if (const InfoPopup* info = registry.infoPopup.Get()) c.Add(*info, "InfoPopup");
        if (const ConfirmPopup* confirm = registry.confirmPopup.Get()) c.Add(*confirm, "ConfirmPopup");
        if (const ChangeLanguagePopup* language = registry.changeLanguagePopup.Get())
            c.Add(language->links, "ChangeLanguagePopup.links");
        if (const ContactPopup* contact = registry.contactPopup.Get()) c.Add(contact->links, "ContactPopup.links");
        if (const LoginPopup* login = registry.loginPopup.Get()) c.Add(*login, "LoginPopup");
        if (const GrowthPopup* growth = registry.growthPopup.Get()) c.Add(*growth, "GrowthPopup");
    });
    // The services belong to the class, not to one button, so this check works even when the scene
    // has no such button.
    c.Add(XPopupButton::services, "XPopupButton.services");
    c.AddManager<CheatManager>("CheatManager", [&](CheatManager& m) { c.Add(m, "CheatManager"); });
    c.Add(UILinks::Current(), "UILinks");
    c.AddManager<DrawerManager>("DrawerManager", [&](DrawerManager& m) { c.Add(m.services, "DrawerManager.services"); });
    c.AddManager<KelvaranAudioManager>("KelvaranAudioManager", [&](KelvaranAudioManager& m) { c.Add(m, "KelvaranAudioManager"); });
    // Not a singleton, so it is searched for by type, and its absence is reported.
    c.AddObject<BulletCounter>("BulletCounter", [&](BulletCounter& counter) { c.Add(counter, "BulletCounter"); });
}

void CheckData(Collector& c) {
    c.AddManager<ServerManager>("ServerManager", [&](ServerManager& m) {
        c.Add(m.GetHooks(), "ServerManager.hooks");
        c.Add(m.GetSignInHooks(), "ServerManager.signInHooks");
        c.Add(m.GetSignInServices(), "ServerManager.signInServices");
        // A temporary put together from the manager's client and settings so both can be checked
        // in one call. Only strings are kept from it, so it may vanish right after.
        c.Add(ServerServices{m.Client(), m.Settings()}, "ServerManager.services");
        // The gate is reached through the server manager, so without that manager nothing is said
        // about the gate either.
        c.Add(m.Gate().hooks(), "PublisherGate.hooks");
    });
    c.AddManager<KelvaranVornService>("KelvaranVornService", [&](KelvaranVornService& m) { c.Add(m, "KelvaranVornService"); });
    c.AddManager<KelvaranLogger>("KelvaranLogger", [&](KelvaranLogger& m) { c.Add(m.services, "KelvaranLogger.services"); });
    c.AddManager<SaveAndLoadManager>("SaveAndLoadManager", [&](SaveAndLoadManager& m) {
        c.Add(m.GetHooks(), "SaveAndLoadManager.hooks");
        c.Add(m.Bindings(), "SaveAndLoadManager.bindings");
        // A save key no owner reads or loads, and a table column no owner sends or takes.
        for (const std::string& field : m.UnwiredFields()) c.Name("SaveAndLoadManager.field " + field);
        // The word after the manager's name tells the two kinds apart: a key X appears as
        // "SaveAndLoadManager.field X", a column X as "SaveAndLoadManager.column X". Each unwired
        // one gets its own entry.
        for (const std::string& column : m.UnwiredColumns()) c.Name("SaveAndLoadManager.column " + column);
    });
    c.AddManager<SettingsPopupManager>("SettingsPopupManager", [&](SettingsPopupManager& m) {
        c.Add(m.links, "SettingsPopupManager.links");
        c.Add(m, "SettingsPopupManager");
    });
    // This popup and the next are searched for in the scene rather than read from the popup
    // registry, so here, unlike in CheckUI, a missing popup is reported.
    c.AddObject<MaintenancePopup>("MaintenancePopup", [&](MaintenancePopup& popup) { c.Add(popup, "MaintenancePopup"); });
    c.AddObject<UpdatePopup>("UpdatePopup", [&](UpdatePopup& popup) { c.Add(popup, "UpdatePopup"); });
}

// Both link sets are shared by the whole game, so they are checked whatever the scene contains.
void CheckHoldings(Collector& c) {
    c.Add(HoldingsLinks::Current(), "HoldingsLinks");
    c.Add(SynergyIcon::links, "SynergyIcon.links");
}

void CheckHeroes(Collector& c) { c.Add(HeroesLinks::Current(), "HeroesLinks"); }

void CheckQuests(Collector& c) {
    c.Add(QuestLinks::Current(), "QuestLinks");
    // Only the overlay's links are read, not the manager's own members; the quest banner below is
    // treated the same way.
    c.AddManager<GuideTutorialManager>("GuideTutorialManager", [&](GuideTutorialManager& m) { c.Add(m.overlay, "GuideTutorialManager.overlay"); });
    c.AddManager<GuideQuestManager>("GuideQuestManager", [&](GuideQuestManager& m) { c.Add(m.banner, "GuideQuestManager.banner"); });
}

// The three shared link sets come first and need no scene object; the managers after them each add
// one entry if they are absent.
void CheckCombat(Collector& c) {
    c.Add(CombatLinks::Current(), "CombatLinks");
    c.Add(PlayerSideLinks::Current(), "PlayerSideLinks");
    c.Add(SkillLinks::Current(), "SkillLinks");
    c.AddManager<KelvaranPlayerBrain>("KelvaranPlayerBrain", [&](KelvaranPlayerBrain& m) { c.Add(m.controls, "KelvaranPlayerBrain.controls"); });
    c.AddManager<KelvaranLevelManager>("KelvaranLevelManager", [&](KelvaranLevelManager& m) { c.Add(m.links(), "KelvaranLevelManager.links"); });
    c.AddManager<BattleManager>("BattleManager", [&](BattleManager& m) { c.Add(m.services(), "BattleManager.services"); });
    c.AddManager<CameraManager>("CameraManager", [&](CameraManager& m) { c.Add(m, "CameraManager"); });
    c.AddManager<CineCameraManager>("CineCameraManager", [&](CineCameraManager& m) { c.Add(m, "CineCameraManager"); });
    // Checked twice, as a link set and through its services, because it carries both.
    c.AddManager<DealingStatusManager>("DealingStatusManager", [&](DealingStatusManager& m) {
        c.Add(m, "DealingStatusManager");
        c.Add(m.services, "DealingStatusManager.services");
    });
}

void CheckShop(Collector& c) {
    c.AddManager<PurchaseManager>("PurchaseManager", [&](PurchaseManager& m) {
        c.Add(m.links, "PurchaseManager.links");
        c.Add(m.services, "PurchaseManager.services");
    });
    c.AddManager<InAppPurchaseManager>("InAppPurchaseManager", [&](InAppPurchaseManager& m) { c.Add(m.services, "InAppPurchaseManager.services"); });
    c.AddManager<AdManager>("AdManager", [&](AdManager& m) { c.Add(m.services, "AdManager.services"); });
    c.AddManager<SummonManager>("SummonManager", [&](SummonManager& m) { c.Add(m.services, "SummonManager.services"); });
    // Besides the services, the number of built scenarios is compared with scenarioCount. If the
    // manager expects 5 and BuildScenarios stopped after 3, one entry named Scenarios is added,
    // not one for each missing scene. More scenes than expected are not reported.
    c.AddManager<ConditionalProductManager>("ConditionalProductManager", [&](ConditionalProductManager& m) {
        c.Add(m.services, "ConditionalProductManager.services");
        // Every offer scenario the product table sells has its scene.
        if (std::ssize(m.Scenarios) < m.scenarioCount) c.Name("ConditionalProductManager.Scenarios");
    });
    // Stays quiet when the registry is absent, because CheckUI has already listed that.
    if (KelvaranPopupManager::HasInstance())
        if (const ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get()) c.Add(shop->links, "ShopPopup.links");
}

void CheckGear(Collector& c) {
    c.AddManager<KelvaranRuneManager>("KelvaranRuneManager", [&](KelvaranRuneManager& m) { c.Add(m.links, "KelvaranRuneManager.links"); });
    c.AddManager<SoulWeaponManager>("SoulWeaponManager", [&](SoulWeaponManager& m) {
        c.Add(m.services, "SoulWeaponManager.services");
        c.Add(m, "SoulWeaponManager");
    });
    // Class-wide links, checked before the registry test below so that a scene without popups
    // still has them covered.
    c.Add(SoulWeaponViewSlot::links, "SoulWeaponViewSlot.links");
    c.Add(SoulWeaponDetailIndex::links, "SoulWeaponDetailIndex.links");
    // Everything after this point reads the registry. A check that doesn't need it belongs above
    // this line, or it would be skipped along with the popups.
    if (!KelvaranPopupManager::HasInstance()) return;
    const KelvaranPopupManager& registry = KelvaranPopupManager::Instance();
    // From here on an empty handle means no entry at all, so a short list doesn't prove that these
    // popups exist.
    if (const KelvaranRunePopup* runes = registry.runePopup.Get()) c.Add(runes->services, "KelvaranRunePopup.services");
    if (const PropertyPopup* property = registry.propertyPopup.Get())
        c.Add(property->playerInfoViewLinks, "PropertyPopup.playerInfoViewLinks");
    if (const SoulWeaponInventoryPopup* inventory = registry.soulWeaponInventoryPopup.Get())
        c.Add(inventory->services, "SoulWeaponInventoryPopup.services");
    if (const SoulWeaponSelectionPopup* selection = registry.soulWeaponSelectionPopup.Get())
        c.Add(selection->services, "SoulWeaponSelectionPopup.services");
    if (const SoulWeaponDetailPopup* detail = registry.soulWeaponDetailPopup.Get())
        c.Add(detail->services, "SoulWeaponDetailPopup.services");
    if (const SoulWeaponSummonResultPopup* result = registry.soulWeaponSummonResultPopup.Get())
        c.Add(result->services, "SoulWeaponSummonResultPopup.services");
}

void CheckLive(Collector& c) {
    c.Add(LiveServices::Current(), "LiveServices");
    c.AddManager<MonthlyPassManager>("MonthlyPassManager", [&](MonthlyPassManager& m) { c.Add(m, "MonthlyPassManager"); });
    c.AddManager<RoutineEventManager>("RoutineEventManager", [&](RoutineEventManager& m) { c.Add(m, "RoutineEventManager"); });
    c.AddManager<ProgressPassManager>("ProgressPassManager", [&](ProgressPassManager& m) { c.Add(m, "ProgressPassManager"); });
    // The managers above are checked either way; only the popups depend on the registry, whose
    // absence CheckUI reports.
    if (!KelvaranPopupManager::HasInstance()) return;
    const KelvaranPopupManager& popups = KelvaranPopupManager::Instance();
    // Takes a handle to any popup type and checks the popup itself as the link set, not a services
    // member. An empty handle adds nothing.
    auto popup = [&](const auto& handle, std::string_view owner) {
        if (const auto* p = handle.Get()) c.Add(*p, owner);
    };
    popup(popups.eventPopup, "EventPopup");
    popup(popups.supportEventPopup, "SupportEventPopup");
    popup(popups.launchEventPopup, "LaunchEventPopup");
    popup(popups.monthlyPassPurchasePopup, "MonthlyPassPurchasePopup");
    popup(popups.mailPopupManager, "MailPopupManager");
    popup(popups.mailDetailPopup, "MailDetailPopup");
    popup(popups.urgentNoticePopup, "UrgentNoticePopup");
    popup(popups.rankingPopup, "RankingPopup");
    popup(popups.spireLifeGuidePopup, "SpireLifeGuidePopup");
    popup(popups.spireLifeGuidePurchasePopup, "SpireLifeGuidePurchasePopup");
    popup(popups.routineEventPopup, "RoutineEventPopup");
    popup(popups.ratePopup, "RatePopup");
}

// Shared links first, then the dungeon manager, then the popups that need the registry.
// ScenarioLinks is the set that ScenarioWiring::LinkTracks fills, so its names appear here if that
// call has not been made.
void CheckStage(Collector& c) {
    c.Add(BuffItem::services(), "BuffItem.services");
    c.Add(UICollectibleObject::links, "UICollectibleObject.links");
    c.Add(InteractionIndex::links, "InteractionIndex.links");
    c.Add(ScenarioLinks::Current(), "ScenarioLinks");
    c.AddManager<DungeonManager>("DungeonManager", [&](DungeonManager& m) {
        c.Add(m.services(), "DungeonManager.services");
        // The links to the dungeon's display are a set of their own, next to the services, and are
        // named separately.
        c.Add(m.hud, "DungeonManager.hud");
    });
    if (!KelvaranPopupManager::HasInstance()) return;
    KelvaranPopupManager& popups = KelvaranPopupManager::Instance();
    if (DungeonSelectPopup* p = popups.dungeonSelectPopup.Get()) c.Add(p->services(), "DungeonSelectPopup.services");
    // The result popup and the clear guide are each checked twice, for their services and for
    // links of their own.
    if (DungeonResultPopup* p = popups.dungeonResultPopup.Get()) {
        c.Add(p->services(), "DungeonResultPopup.services");
        c.Add(*p, "DungeonResultPopup");
    }
    if (ClearGuidePopup* p = popups.clearGuidePopup.Get()) {
        c.Add(p->services(), "ClearGuidePopup.services");
        c.Add(*p, "ClearGuidePopup");
    }
    if (OfflineRewardPopup* p = popups.offlineRewardPopup.Get()) c.Add(p->services(), "OfflineRewardPopup.services");
}

}  // namespace

// The order of the calls sets the order of the list and nothing else, except that CheckUI has to
// be among them: it alone reports a missing popup registry. An empty result means that no gap was
// found in what could be reached.
std::vector<std::string> SceneLinkCheck::UnsetLinks() {
    Collector collector;
    CheckFrame(collector);
    CheckUI(collector);
    CheckData(collector);
    CheckHoldings(collector);
    CheckHeroes(collector);
    CheckCombat(collector);
    CheckShop(collector);
    CheckQuests(collector);
    CheckGear(collector);
    CheckLive(collector);
    CheckStage(collector);
    return collector.Take();
}

}  // namespace Kelvaran::Core
