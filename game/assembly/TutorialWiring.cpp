/*
 * Ties tutorial ids to widgets and gives the quest code its way to the screens. Build runs first
 * and stores the guide-quest banner that Link's HUD pass later reads. Widgets that already exist
 * are marked at once through Mark, which logs a missing one and carries on. Widgets that appear
 * later get a finder instead: a stored function that searches when it is called and answers null
 * while there is nothing to point at. Both ways key a widget by a BTN_ id and a pointing
 * direction. The finders hold handles or ask the managers afresh, so they keep no raw widget
 * pointer between calls.
 */
#include "game/assembly/TutorialWiring.h"

#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/heroes/CharacterSelectIndex.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/HeroDetailPanel.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/heroes/SkillDockEntry.h"
#include "game/heroes/SynergyDetailPopup.h"
#include "game/holdings/GrowthEntry.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/PropertyPopup.h"
#include "game/live/DailyRewardPopup.h"
#include "game/live/RoutineEventManager.h"
#include "game/live/RoutineEventPopup.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialButton.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/GuideTutorialOverlay.h"
#include "game/quests/QuestLinks.h"
#include "game/shop/SummonManager.h"
#include "game/stage/BattleManager.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

namespace {

// The first object of that name at or below the root, hidden ones included.
Engine::GameObject* FindNamed(Engine::GameObject& root, const std::string& name) {
    // The root itself counts as a match. Below it the search goes depth first in child order, so
    // with duplicate names a deep match under an earlier child wins over a shallow one under a
    // later child.
    if (root.name() == name) return &root;
    for (Engine::Transform* child : root.transform().children())
        if (Engine::GameObject* found = FindNamed(child->gameObject(), name)) return found;
    return nullptr;
}

// Follows the names down from the root, each searched below the last one found.
Engine::GameObject* FindPath(Engine::GameObject* root, std::initializer_list<const char*> names) {
    // Narrowing step by step matters where names repeat: PropertyEntry1 is looked for under
    // Content0, Content2 and Content3, and a single search from the popup would stop at whichever
    // came first.
    for (const char* name : names) {
        // Catches a null root as well as a name that was not found in the step before, so callers
        // may pass either and get null back.
        if (!root) return nullptr;
        root = FindNamed(*root, name);
    }
    return root;
}

// Accepts null so that callers can pass a lookup's result straight in. A missing widget costs its
// own guide button and a warning naming the id; the marks after it still go ahead.
void Mark(Engine::GameObject* object, const char* buttonId, DirectionType direction) {
    if (!object) {
        Engine::Log::Warning(std::string("TutorialWiring: no widget for the guide button ") + buttonId);
        return;
    }
    GuideTutorialButton::Mark(*object, buttonId, direction);
}

void MarkFooter() {
    // Pairs each footer popup type with its guide id. A footer button that should be pointed at
    // needs a row here.
    static constexpr std::pair<XPopupType, const char*> kFooter[] = {
        {XPopupType::Growth, "BTN_GROWTH"}, {XPopupType::Property, "BTN_PROPERTY"}, {XPopupType::Character, "BTN_CHARACTER"},
        {XPopupType::Mission, "BTN_MISSION"}, {XPopupType::Shop, "BTN_SHOP"}};
    for (const auto& [type, id] : kFooter) {
        // A type with no button is passed on as null and ends as Mark's warning.
        XPopupButton* button = XPopupButton::Find(type);
        Mark(button ? &button->gameObject() : nullptr, id, DirectionType::Down);
    }
}

// The buttons at the screen's left edge are pointed at from the side where the hand stays on the screen.
void MarkHud() {
    // The search starts at the UI manager's own object, so the widgets named below have to sit
    // somewhere under it.
    Engine::GameObject& hud = UIManager::Instance().gameObject();
    Mark(FindNamed(hud, "AutoMoveButton"), "BTN_AUTO_MOVE", DirectionType::Down);
    Mark(FindNamed(hud, "AutoSkillButton"), "BTN_AUTO_SKILL", DirectionType::Down);
    Mark(FindNamed(hud, "DungeonButton"), "BTN_DUNGEON", DirectionType::Left);
    Mark(FindNamed(hud, "PresetButton"), "BTN_PRESET", DirectionType::Right);
    Mark(FindNamed(hud, "CollectionButton"), "BTN_COLLECTION", DirectionType::Right);
    // Build assigns this banner, so Link has to come after it for the mark to land.
    Mark(GuideQuestManager::Instance().banner.bannerObj.Get(), "BTN_GUIDE_QUEST", DirectionType::Left);
    // The boss is pointed at through the battle's progress bar, where its gauge fills.
    if (BattleManager::HasInstance()) Mark(BattleManager::Instance().hud.battleProgressBarWrapperObj.Get(), "BTN_BOSS", DirectionType::Up);
}

// The growth entry's buy button answers presses and holds: a tap on it buys one level. The guide
// button put on it gets no pointer (the press-and-hold's trigger does), so the trigger tells it of
// each tap, which is what the tutorial waits on.
void MarkGrowthBuyButton(GrowthPopup& growth) {
    // Entry 1, the second in the list, is the one the tutorial knows as BTN_GROWTH_POWER, hence
    // the need for at least two entries. A missing entry or button ends the method without the
    // warning Mark would give.
    if (growth.growthEntries.size() < 2 || !growth.growthEntries[1]) return;
    CustomButton* buy = growth.growthEntries[1]->buyButton.Get();
    if (!buy) return;
    // The press-and-hold's own trigger (shared with it, and first, so that it takes the pointer).
    Engine::EventTrigger* trigger = buy->gameObject().GetComponent<Engine::EventTrigger>();
    // Reusing a trigger that is already there keeps a single one on the object; a new one is added
    // just when the button has none.
    if (!trigger) trigger = &buy->gameObject().AddComponent<Engine::EventTrigger>();
    GuideTutorialButton& mark = GuideTutorialButton::Mark(buy->gameObject(), "BTN_GROWTH_POWER", DirectionType::Left);
    // The listener keeps a handle rather than a pointer and resolves it at each click, so a click
    // after the guide button is gone does nothing.
    trigger->pointerClick.AddListener([button = mark.button] {
        if (Engine::Button* tapped = button.Get()) tapped->onTapped.Invoke();
    });
}

// Gives the button back only if it exists and is visible through its whole chain of parents. A
// button that is itself active under a hidden panel therefore counts as not shown.
Engine::Button* Shown(const Engine::Handle<Engine::Button>& handle) {
    Engine::Button* button = handle.Get();
    return button && button->gameObject().activeInHierarchy() ? button : nullptr;
}

// Passes null through, so a failed FindNamed or FindPath can be wrapped directly. It looks at the
// object itself, not at its children.
Engine::Button* ButtonOf(Engine::GameObject* object) { return object ? object->GetComponent<Engine::Button>() : nullptr; }

// In the dock's equip mode, the first slot a skill can go to: an open one, else one to change. Out
// of it, the first set of the dock of the skill tab shown, which a tap unfolds to show its slots.
Engine::Button* FirstDockSlot(const PropertyPopup* property) {
    // Chooses between the active and the basic dock first, then searches that dock's entries
    // alone.
    KelvaranSkillDockManager& dock = KelvaranSkillDockManager::Instance();
    const bool activeTab = property && property->currentFocusedTabType == PropertyType::ActiveSkill;
    const int32_t active = static_cast<int32_t>(SkillType::ActiveSkill);
    // A negative unfoldedState means no dock is unfolded, and the popup's focused tab decides.
    // With -1 and the ActiveSkill tab focused the active dock is searched; with -1 and no popup,
    // the basic one. From 0 up the state is compared with the ActiveSkill value and the tab is
    // ignored.
    const bool activeDock = dock.unfoldedState < 0 ? activeTab : dock.unfoldedState == active;
    const SkillType type = activeDock ? SkillType::ActiveSkill : SkillType::BasicSkill;
    // The kind of slot is the outer loop, so an equip button shown in the last set still comes
    // before a change button shown in the first. Swapping the loops would offer a replacement
    // while an open slot exists.
    for (auto slots : {&SkillDockEntry::equipButtons, &SkillDockEntry::changeButtons})
        for (const auto& handle : dock.Entries(type))
            if (const SkillDockEntry* entry = handle.Get())
                for (const auto& button : entry->*slots)
                    if (Engine::Button* shown = Shown(button)) return shown;
    // Reached when no slot button is visible. The first set's main button is the answer, provided
    // the set exists and the button is shown.
    const auto& sets = dock.Entries(type);
    const SkillDockEntry* first = sets.empty() ? nullptr : sets.front().Get();
    return first ? Shown(first->mainButton) : nullptr;
}

// The roster's cell of the first owned hero, a follower-to-be before the party's own.
Engine::Button* FirstHeroCell(const CharacterSelectPopup& roster) {
    // The index in the roster's list doubles as the hero's number, and the loop starts at 1,
    // leaving index 0 out. A level of 0 or less counts as not owned.
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    Engine::Button* partyCell = nullptr;
    for (size_t hero = 1; hero < roster.characterSelectIndices.size(); ++hero) {
        const CharacterSelectIndex* cell = roster.characterSelectIndices[hero].Get();
        if (!cell || holdings.GetPropertyLevel(PropertyType::Hero, static_cast<int32_t>(hero)) <= 0) continue;
        Engine::Button* button = cell->gameObject().GetComponent<Engine::Button>();
        // A negative position means the hero is not in the party, which ends the search at once.
        // If heroes 1 and 2 are in the party and 5 is owned but not, the result is 5's cell;
        // without 5 it is hero 1's, remembered in partyCell.
        if (KelvaranPlayerManager::Instance().GetJoinedPos(static_cast<int32_t>(hero)) < 0) return button;
        if (!partyCell) partyCell = button;
    }
    return partyCell;
}

// Guide buttons of widgets that exist, or show, only once their screen is open: list cells, the
// dock's slots in equip mode, the hero detail's buttons, the synergy strip's icons.
void AddLazyButtons(KelvaranPopupManager& registry) {
    // Each finder captures a copy of a handle, not the registry reference, and checks it on every
    // call. An empty list or a popup that is gone thus yields null instead of a stale button.
    GuideTutorialManager& tutorials = GuideTutorialManager::Instance();
    tutorials.AddButtonFinder("BTN_TRAIT_0", DirectionType::Left, [growth = registry.growthPopup]() -> Engine::Button* {
        const GrowthPopup* popup = growth.Get();
        return popup && !popup->traitNodeButtons.empty() ? popup->traitNodeButtons.front().Get() : nullptr;
    });
    // The property lists' cells: the tab's content, then the item's number.
    struct PropertyCell {
        const char* id;
        const char* content;
        const char* cell;
    };
    // The finders keep the content and cell names as plain pointers, which works because they are
    // string literals that live as long as the program. BTN_SKILL_SA_009, for example, resolves to
    // PropertyEntry9 somewhere below Content1.
    static constexpr PropertyCell kPropertyCells[] = {
        {"BTN_SKILL_SB_001", "Content0", "PropertyEntry1"}, {"BTN_SKILL_SA_009", "Content1", "PropertyEntry9"},
        {"BTN_WEAPON_EW_001", "Content2", "PropertyEntry1"}, {"BTN_ARMOR_EA_001", "Content3", "PropertyEntry1"}};
    for (const PropertyCell& entry : kPropertyCells)
        tutorials.AddButtonFinder(entry.id, DirectionType::Left,
                                  [property = registry.propertyPopup, content = entry.content, cell = entry.cell] {
                                      return property ? ButtonOf(FindPath(&property->gameObject(), {content, cell})) : nullptr;
                                  });
    // The popup may be null here: FirstDockSlot takes that as the active tab not being focused.
    tutorials.AddButtonFinder("BTN_SKILL_SLOT_1", DirectionType::Up,
                              [property = registry.propertyPopup] { return FirstDockSlot(property.Get()); });
    tutorials.AddButtonFinder("BTN_SYNERGY", DirectionType::Up, [] () -> Engine::Button* {
        const KelvaranSynergyManager& synergies = KelvaranSynergyManager::Instance();
        Engine::GameObject* strip = synergies.synergyIndicesWrapper.Get();
        if (!strip) return nullptr;
        // Takes the first row whose own active flag is set and which has an icon with a button.
        // Rows switched off are passed over, so the pointer does not land on an unused one.
        for (Engine::Transform* row : strip->transform().children())
            if (row->gameObject().activeSelf())
                if (Engine::Button* icon = ButtonOf(FindNamed(row->gameObject(), "SynergyIcon"))) return icon;
        return nullptr;
    });
    // The open check comes first because the popup object can exist while closed, and its
    // CloseButton would be found then too.
    tutorials.AddButtonFinder("BTN_SYNERGY_CLOSE", DirectionType::Up, [synergy = registry.synergyDetailPopup] {
        return synergy && synergy->isOpen() ? ButtonOf(FindNamed(synergy->gameObject(), "CloseButton")) : nullptr;
    });
    const Engine::Handle<CharacterSelectPopup> roster = registry.characterSelectPopup;
    tutorials.AddButtonFinder("BTN_HERO_CELL", DirectionType::Left, [roster] { return roster ? FirstHeroCell(*roster) : nullptr; });
    // Shared by the three hero detail finders below. It goes through the roster on every call, so
    // a roster or detail panel that is missing gives null.
    auto detail = [roster]() -> HeroDetailPanel* { return roster ? roster->heroDetail.Get() : nullptr; };
    tutorials.AddButtonFinder("BTN_HERO_DETAIL", DirectionType::Down, [detail] {
        HeroDetailPanel* panel = detail();
        return panel ? ButtonOf(FindNamed(panel->gameObject(), "PassiveArea")) : nullptr;
    });
    // Found only while visible, so a hidden level-up button is never pointed at.
    tutorials.AddButtonFinder("BTN_HERO_LEVEL_UP", DirectionType::Down, [detail] {
        HeroDetailPanel* panel = detail();
        return panel ? Shown(panel->levelUpButton) : nullptr;
    });
    // The leader joins nobody: its detail shows the leader mark where a follower's shows its join button.
    tutorials.AddButtonFinder("BTN_HERO_JOIN", DirectionType::Down, [detail]() -> Engine::Button* {
        HeroDetailPanel* panel = detail();
        if (!panel) return nullptr;
        if (Engine::Button* join = Shown(panel->joinHeroButton)) return join;
        Engine::GameObject* leader = panel->leaderButtonObj.Get();
        return leader && leader->activeInHierarchy() ? ButtonOf(leader) : nullptr;
    });
    // Stores which list to read rather than the list itself. The summon manager is asked for when
    // the finder runs, so buttons added after Link are seen.
    static constexpr std::pair<const char*, std::vector<Engine::Handle<Engine::Button>> SummonManager::*> kSummons[] = {
        {"BTN_SUMMON_SKILL", &SummonManager::skillSummonButtons},
        {"BTN_SUMMON_EQUIPMENT", &SummonManager::equipSummonButtons},
        {"BTN_SUMMON_HERO", &SummonManager::heroSummonButtons}};
    for (const auto& entry : kSummons)
        tutorials.AddButtonFinder(entry.first, DirectionType::Left, [buttons = entry.second]() -> Engine::Button* {
            const auto& list = SummonManager::Instance().*buttons;
            return list.empty() ? nullptr : list.front().Get();
        });
}

void MarkPopups(KelvaranPopupManager& registry) {
    // A popup missing from the registry skips its whole block without a word, whereas a widget
    // missing inside a popup that exists is logged by Mark.
    if (GrowthPopup* growth = registry.growthPopup.Get()) {
        Engine::GameObject& root = growth->gameObject();
        MarkGrowthBuyButton(*growth);
        Mark(FindNamed(root, "TraitTabButton"), "BTN_TRAIT_TAB", DirectionType::Up);
        Mark(FindNamed(root, "TraitUpgradeButton"), "BTN_TRAIT_UPGRADE", DirectionType::Down);
    }
    if (PropertyPopup* property = registry.propertyPopup.Get()) {
        Engine::GameObject* root = &property->gameObject();
        // Tab numbers run parallel to the Content numbers used by the cell finders: 0 basic
        // skills, 1 active skills, 2 weapons, 3 armours. Renumbering one side means changing the
        // other.
        Mark(FindPath(root, {"Tab0"}), "BTN_PROPERTY_TAB_BASIC", DirectionType::Up);
        Mark(FindPath(root, {"Tab1"}), "BTN_PROPERTY_TAB_ACTIVE", DirectionType::Up);
        Mark(FindPath(root, {"Tab2"}), "BTN_WEAPON_TAB", DirectionType::Up);
        Mark(FindPath(root, {"Tab3"}), "BTN_ARMOR_TAB", DirectionType::Up);
        Mark(property->upgradeButton ? &property->upgradeButton->gameObject() : nullptr, "BTN_SKILL_LEVEL_UP", DirectionType::Down);
        // Kept in a variable because it serves two ids: Mark copes with null by itself, while the
        // direct AddButton further down needs the check.
        Engine::GameObject* equip = property->equipButton ? &property->equipButton->gameObject() : nullptr;
        Mark(equip, "BTN_SKILL_EQUIP", DirectionType::Down);
        // Weapons and armours equip through the same button as skills.
        if (equip) GuideTutorialManager::Instance().AddButton("BTN_EQUIP", property->equipButton.Get(), DirectionType::Down);
    }
}

// The screens the guide quests jump to and the tutorial's steps open, close or read.
void LinkScreens(QuestLinks& links) {
    using R = KelvaranPopupManager;
    // Each link is a callable that yields the popup when asked, so quest code needs neither the
    // registry nor a popup pointer of its own.
    links.growthPopup = R::Lookup(&R::growthPopup);
    links.propertyPopup = R::Lookup(&R::propertyPopup);
    links.shopPopup = R::Lookup(&R::shopPopup);
    links.dungeonSelectPopup = R::Lookup(&R::dungeonSelectPopup);
    links.unlockPopup = R::Lookup(&R::unlockPopup);
    links.soulWeaponInventoryPopup = R::Lookup(&R::soulWeaponInventoryPopup);
    links.popupPackagePopup = R::Lookup(&R::popupPackagePopup);
    links.conditionalProductPopup = R::Lookup(&R::conditionalProductPopup);
    links.changeLanguagePopup = R::Lookup(&R::changeLanguagePopup);
    links.contactPopup = R::Lookup(&R::contactPopup);
    links.synergyDetailPopup = R::Lookup(&R::synergyDetailPopup);
    links.characterSelectPopup = R::Lookup(&R::characterSelectPopup);
    // The popup is displayed only if it exists and itself agrees that a reward can be taken at the
    // given server time.
    links.displayDailyReward = [daily = R::Lookup(&R::dailyRewardPopup)](const std::string& serverTime) {
        if (DailyRewardPopup* popup = daily(); popup && popup->CheckCanGetDailyReward(serverTime))
            popup->DisplayPopup(serverTime);
    };
    links.openRoutineEvent = [routine = R::Lookup(&R::routineEventPopup)](const std::string& serverTime) {
        // The event's time window is tested before the popup is fetched, so outside it nothing
        // opens.
        if (!RoutineEventManager::IsEventInTime(serverTime)) return;
        if (RoutineEventPopup* popup = routine()) popup->OnClickOpenPopup();
    };
    links.refreshSpireLifeGuide = [guide = R::Lookup(&R::spireLifeGuidePopup)] {
        if (SpireLifeGuidePopup* popup = guide()) popup->RefreshAndUpdateNoti();
    };
}

}  // namespace

void TutorialWiring::Build(Engine::Scene& scene, Engine::Transform& uiRoot) {
    GuideTutorialOverlay::Build(scene, uiRoot, GuideTutorialManager::Instance());
    // Without a guide-quest wrapper no banner is built and the manager's banner stays as it was.
    if (Engine::GameObject* wrapper = UIManager::Instance().interfaceWrapper(InterfaceWrapperType::GuideQuest))
        GuideQuestManager::Instance().banner = GuideQuestBanner::Build(wrapper->transform());
}

void TutorialWiring::Link(KelvaranPopupManager& registry) {
    // The UI manager reaches the quest manager through this callback, which looks the instance up
    // at each call.
    UIManager::Instance().services.displayGuideQuest = [] { GuideQuestManager::Instance().DisplayGuideQuest(); };
    LinkScreens(QuestLinks::Current());
    MarkFooter();
    MarkHud();
    MarkPopups(registry);
    AddLazyButtons(registry);
}

}  // namespace Kelvaran::Core
