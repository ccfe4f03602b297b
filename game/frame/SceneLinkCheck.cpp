/*
 * Gathers the names of the links that are still empty across the scene's managers, shared link
 * tables and popups into one flat list of strings. SceneLinkCheck::UnsetLinks walks the owners in
 * a fixed order and passes each set of links with a label to Add, which appends what the free
 * UnsetLinks function reports. The gear owners have a helper of their own, AddGear, which runs
 * last. An owner that does not exist is skipped, save the player brain, whose absence is reported
 * as an entry of its own.
 */
#include "game/frame/SceneLinkCheck.h"

#include "game/combat/CombatLinks.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/combat/PlayerSideLinks.h"
#include "game/combat/SkillLinks.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/SoulWeaponDetailIndex.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponViewSlot.h"
#include "game/holdings/PropertyPopup.h"
#include "game/live/LiveServices.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/RoutineEventManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/InAppPurchaseManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/LinkCheck.h"
#include "game/ui/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
template <class Links>
void Add(std::vector<std::string>& unset, const Links& links, std::string_view owner) {
    // The call is to the free function of the namespace, not to SceneLinkCheck::UnsetLinks below.
    // Its result is used up by this loop, so each string is moved into the list instead of copied.
    for (std::string& name : Kelvaran::Core::UnsetLinks(links, owner)) unset.push_back(std::move(name));
}
// A popup of the registry, when it holds one.
template <class Popup>
void AddPopup(std::vector<std::string>& unset, const Engine::Handle<Popup>& popup, std::string_view owner) {
    // An empty handle adds nothing and is not itself reported, so a popup missing from the
    // registry leaves no trace in the result.
    if (const Popup* p = popup.Get()) Add(unset, *p, owner);
}

// Covers the gear managers, then the static link sets, then the gear popups. The popups stand last
// because reaching them needs the registry, and the function returns early without one.
void AddGear(std::vector<std::string>& unset) {
    if (KelvaranRuneManager::HasInstance()) Add(unset, KelvaranRuneManager::Instance().links, "KelvaranRuneManager.links");
    if (SoulWeaponManager::HasInstance()) {
        Add(unset, SoulWeaponManager::Instance().services, "SoulWeaponManager.services");
        Add(unset, SoulWeaponManager::Instance(), "SoulWeaponManager");
    }
    // These two link sets are static members, so they are checked whether or not a slot or an
    // index exists.
    Add(unset, SoulWeaponViewSlot::links, "SoulWeaponViewSlot.links");
    Add(unset, SoulWeaponDetailIndex::links, "SoulWeaponDetailIndex.links");
    // A check that does not need the registry must stand above this return, or it is lost whenever
    // the registry is absent.
    if (!KelvaranPopupManager::HasInstance()) return;
    const KelvaranPopupManager& registry = KelvaranPopupManager::Instance();
    // The links to check sit in a member of the popup, not in the popup object itself, so AddPopup
    // does not fit and each handle is tested by hand.
    if (const KelvaranRunePopup* runes = registry.runePopup.Get()) Add(unset, runes->services, "KelvaranRunePopup.services");
    if (const PropertyPopup* property = registry.propertyPopup.Get())
        Add(unset, property->playerInfoViewLinks, "PropertyPopup.playerInfoViewLinks");
    if (const SoulWeaponInventoryPopup* inventory = registry.soulWeaponInventoryPopup.Get())
        Add(unset, inventory->services, "SoulWeaponInventoryPopup.services");
    if (const SoulWeaponSelectionPopup* selection = registry.soulWeaponSelectionPopup.Get())
        Add(unset, selection->services, "SoulWeaponSelectionPopup.services");
    if (const SoulWeaponDetailPopup* detail = registry.soulWeaponDetailPopup.Get())
        Add(unset, detail->services, "SoulWeaponDetailPopup.services");
    if (const SoulWeaponSummonResultPopup* result = registry.soulWeaponSummonResultPopup.Get())
        Add(unset, result->services, "SoulWeaponSummonResultPopup.services");
}
}  // namespace

std::vector<std::string> SceneLinkCheck::UnsetLinks() {
    std::vector<std::string> unset;
    if (UIManager::HasInstance()) Add(unset, UIManager::Instance().services, "UIManager.services");
    Add(unset, CombatLinks::Current(), "CombatLinks");
    Add(unset, PlayerSideLinks::Current(), "PlayerSideLinks");
    Add(unset, SkillLinks::Current(), "SkillLinks");
    // With a brain in the scene its controls are checked link by link; without one the single
    // entry KelvaranPlayerBrain is added, so a missing brain cannot pass for a fully linked one.
    if (KelvaranPlayerBrain::HasInstance())
        Add(unset, KelvaranPlayerBrain::Instance().controls, "KelvaranPlayerBrain.controls");
    else
        unset.emplace_back("KelvaranPlayerBrain");
    if (KelvaranLevelManager::HasInstance()) Add(unset, KelvaranLevelManager::Instance().links(), "KelvaranLevelManager.links");
    if (BattleManager::HasInstance()) Add(unset, BattleManager::Instance().services(), "BattleManager.services");
    Add(unset, LiveServices::Current(), "LiveServices");
    if (MonthlyPassManager::HasInstance()) Add(unset, MonthlyPassManager::Instance(), "MonthlyPassManager");
    if (RoutineEventManager::HasInstance()) Add(unset, RoutineEventManager::Instance(), "RoutineEventManager");
    if (ProgressPassManager::HasInstance()) Add(unset, ProgressPassManager::Instance(), "ProgressPassManager");
    if (KelvaranPopupManager::HasInstance()) {
        const KelvaranPopupManager& popups = KelvaranPopupManager::Instance();
        // Each popup in this block is passed whole as its own set of links, so its label is the
        // bare name without a member suffix.
        AddPopup(unset, popups.eventPopup, "EventPopup");
        AddPopup(unset, popups.supportEventPopup, "SupportEventPopup");
        AddPopup(unset, popups.launchEventPopup, "LaunchEventPopup");
        AddPopup(unset, popups.monthlyPassPurchasePopup, "MonthlyPassPurchasePopup");
        AddPopup(unset, popups.mailPopupManager, "MailPopupManager");
        AddPopup(unset, popups.mailDetailPopup, "MailDetailPopup");
        AddPopup(unset, popups.urgentNoticePopup, "UrgentNoticePopup");
        AddPopup(unset, popups.rankingPopup, "RankingPopup");
        AddPopup(unset, popups.spireLifeGuidePopup, "SpireLifeGuidePopup");
        AddPopup(unset, popups.spireLifeGuidePurchasePopup, "SpireLifeGuidePurchasePopup");
        AddPopup(unset, popups.routineEventPopup, "RoutineEventPopup");
        AddPopup(unset, popups.ratePopup, "RatePopup");
    }
    if (PurchaseManager::HasInstance()) {
        Add(unset, PurchaseManager::Instance().links, "PurchaseManager.links");
        Add(unset, PurchaseManager::Instance().services, "PurchaseManager.services");
    }
    if (InAppPurchaseManager::HasInstance()) Add(unset, InAppPurchaseManager::Instance().services, "InAppPurchaseManager.services");
    if (AdManager::HasInstance()) Add(unset, AdManager::Instance().services, "AdManager.services");
    if (SummonManager::HasInstance()) Add(unset, SummonManager::Instance().services, "SummonManager.services");
    if (ConditionalProductManager::HasInstance())
        Add(unset, ConditionalProductManager::Instance().services, "ConditionalProductManager.services");
    // The shop is tested apart from the popups above because its links are in a member, not in the
    // popup itself.
    if (KelvaranPopupManager::HasInstance())
        if (ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get()) Add(unset, shop->links, "ShopPopup.links");
    AddGear(unset);
    return unset;
}

}  // namespace Kelvaran::Core
