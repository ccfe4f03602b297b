/*
 * Builds the hero part of the battle HUD and fills the link tables through which hero, skill and
 * player-side code reach the rest of the game. Build runs while the managers are still switched
 * off, so it finds them through their parent transform with Built. The callbacks stored here run
 * later and use Instance() or a popup lookup at that time. The boss icons come last and need a
 * battle manager whose HUD already holds its images.
 */
#include "game/assembly/HeroesWiring.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/PlayerSideLinks.h"
#include "game/combat/SkillLinks.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/SessionCalls.h"
#include "game/data/ServerManager.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/HeroesLinks.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/heroes/SynergyBuffAnim.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/ShopPopup.h"
#include "game/stage/BattleManager.h"
#include "game/ui/InterfaceWrapperType.h"
#include "game/ui/UIManager.h"
#include "game/assembly/KelvaranPopupManager.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;

// A manager of the scene being built: still switched off, so Instance() would not find it yet.
template <class T>
T& Built(Engine::Transform& managers) {
    // The true argument includes inactive objects in the search. The result is dereferenced
    // untested, so a T must already exist under managers.
    return *managers.gameObject().GetComponentInChildren<T>(true);
}

// A max-synergy badge of the HUD: its frame and the attribute's icon, hidden until held.
Engine::GameObject& Badge(Engine::Transform& parent, const char* name, Engine::Vector2 anchor, Engine::Handle<SynergyIcon>& icon) {
    // Gives two results: the icon component through the handle parameter and the badge's object as
    // the return value, which the caller keeps as the wrapper. The click listener refers to a
    // component on the button's own object.
    Engine::Button& badge = UIFactory::MakeButton(parent, name, anchor, {90, 90}, {}, "", {});
    SynergyIcon& synergy = badge.gameObject().AddComponent<SynergyIcon>();
    badge.onClick.AddListener([&synergy] { synergy.OpenDetailPopup(true); });
    icon = &synergy;
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

}  // namespace

void HeroesWiring::Build(Engine::Transform& managers, UIManager& ui, Engine::SettingsStore* settingsStore) {
    BuildHud(managers, ui);
    LinkSaveAndAccount(settingsStore);
    LinkScreens();
    LinkSkills();
    LinkPlayerSide();
    LinkBossElementIcons(Built<BattleManager>(managers));
}

// The skill docks and the synergy strip share one wrapper, while the two badges go under the
// progress wrapper.
void HeroesWiring::BuildHud(Engine::Transform& managers, UIManager& ui) {
    Engine::Transform& dockWrapper = ui.interfaceWrapper(InterfaceWrapperType::SkillDock)->transform();
    Built<KelvaranSkillDockManager>(managers).BuildHud(dockWrapper);

    Built<KelvaranSynergyManager>(managers).BuildHud(dockWrapper);

    HeroManager& heroes = Built<HeroManager>(managers);
    Engine::Transform& progress = ui.interfaceWrapper(InterfaceWrapperType::Progress)->transform();
    heroes.elemMaxSynergyIconWrapper = &Badge(progress, "ElemMaxSynergyIcon", {0.08f, 0.82f}, heroes.elemMaxSynergyIcon);
    heroes.classMaxSynergyIconWrapper = &Badge(progress, "ClassMaxSynergyIcon", {0.17f, 0.82f}, heroes.classMaxSynergyIcon);
}

void HeroesWiring::LinkSaveAndAccount(Engine::SettingsStore* settingsStore) {
    HeroesLinks& links = HeroesLinks::Current();
    links.syncData = SessionCalls::SyncData;
    // Without a save manager the upload request is silently dropped. syncData above is bound
    // directly, with no such test here.
    links.uploadToServer = [] {
        if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().UploadToServer();
    };
    // The account key and the nickname are empty strings while there is no server manager, so
    // readers have to accept an empty value.
    links.accountKey = [] { return ServerManager::HasInstance() ? ServerManager::Instance().myInDate : std::string(); };
    links.nickName = [] { return ServerManager::HasInstance() ? ServerManager::Instance().myNickName : std::string(); };
    links.settingsStore = settingsStore;
}

// Lookup returns a callable, not a popup, so each popup is resolved when a link is used and the
// result has to be tested for null, as openSummonTab does.
void HeroesWiring::LinkScreens() {
    HeroesLinks& links = HeroesLinks::Current();
    links.characterSelectPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::characterSelectPopup);
    links.propertyPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::propertyPopup);
    links.upgradeResultPopup = KelvaranPopupManager::Lookup(&KelvaranPopupManager::upgradeResultPopup);
    links.openSummonTab = [shop = KelvaranPopupManager::Lookup(&KelvaranPopupManager::shopPopup)](SummonType type) {
        if (ShopPopup* popup = shop()) popup->OpenSummonTab(type);
    };
    links.basicTutorialCount = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; };
    links.guideQuestProgress = [] { return GuideQuestManager::Instance().guideQuestProgress; };
    // Derives the hero from the current pass on each call, so the answer follows a change of pass.
    links.monthlyPassHeroIdx = [] {
        return MonthlyPassManager::GetMonthlyPassHeroIdx(MonthlyPassManager::Instance().currentMonthlyPassIdx);
    };
    links.recalculateRoutineBonus = [] { RoutineEventManager::Instance().RecalculateCurrentBonus(); };
}

void HeroesWiring::LinkSkills() {
    SkillLinks& links = SkillLinks::Current();
    // A set without a dock entry, or an entry without a focus image, is ignored.
    links.showActiveSetFocus = [](int32_t set, bool shown) {
        if (SkillDockEntry* entry = KelvaranSkillDockManager::Instance().Entry(SkillType::ActiveSkill, set))
            if (Engine::GameObject* focus = entry->focusedImage.Get()) focus->SetActive(shown);
    };
    links.updateMaxElemCooldownDimming = [](float ratio) { KelvaranSynergyManager::Instance().UpdateMaxElemCooldownDimming(ratio); };
}

void HeroesWiring::LinkPlayerSide() {
    PlayerSideLinks::Current().playSynergyBuffAnim = [](Engine::GameObject& aura, int32_t synergyClass, int32_t variant) {
        SynergyBuffAnim* anim = aura.GetComponent<SynergyBuffAnim>();
        // The first call for an aura adds the component and hands it the aura's animator; later
        // calls find it and reuse it, so repeated buffs do not pile up components.
        if (!anim) {
            anim = &aura.AddComponent<SynergyBuffAnim>();
            anim->animator = aura.GetComponent<Engine::Animator>();
        }
        anim->PlayAnim(static_cast<SynergyAttribute>(synergyClass), variant);
    };
    PlayerSideLinks::Current().applyLeaderEffect = [] { HeroManager::Instance().ApplyLeaderEffect(); };
}

void HeroesWiring::LinkBossElementIcons(BattleManager& battle) {
    BattleManager::Hud& hud = battle.hud;
    for (size_t i = 0; i < hud.bossElemAttributeIcons.size(); ++i) {
        Engine::Image* image = hud.bossElemAttributeIcons[i].Get();
        // Skipping an empty slot does not shift the others: i stays the slot's own position, which
        // is also its index into shownBossElements.
        if (!image) continue;
        Engine::GameObject& object = image->gameObject();
        // Lets the image receive taps, which the button added below depends on.
        image->raycastTarget = true;
        SynergyIcon& icon = object.AddComponent<SynergyIcon>();
        // The index is captured by value, but the elements are read at each tap, so the icon
        // follows the current boss. With two elements shown, a tap on icon 2 returns without doing
        // anything.
        object.AddComponent<Engine::Button>().onClick.AddListener([&icon, i] {
            const std::vector<SynergyAttribute>& shown = BattleManager::Instance().shownBossElements;
            if (i >= shown.size()) return;
            // The element is set before the click is handled, so the icon answers for the one
            // shown now.
            icon.SetSynergyIcon(shown[i]);
            icon.OnClickResistElementalDamage();
        });
    }
}

}  // namespace Kelvaran::Core
