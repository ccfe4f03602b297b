/*
 * Connects the tutorial to the widgets it points at. Build makes the overlay and the guide quest
 * banner; Link then looks up buttons in the footer, the HUD and two popups and registers them
 * under an id with a direction. Many lookups go by object name, so renaming such a widget loses
 * its mark and leaves only a warning in the log. Build has to run before Link, because the HUD
 * pass marks the banner object that Build stores.
 */
#include "game/quests/TutorialWiring.h"

#include <initializer_list>
#include <string>

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/UIFactory.h"
#include "game/holdings/GrowthEntry.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/PropertyPopup.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialButton.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/GuideTutorialOverlay.h"
#include "game/stage/BattleManager.h"
#include "game/ui/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

namespace {

// The first object of that name at or below the root, hidden ones included.
Engine::GameObject* FindNamed(Engine::GameObject& root, const std::string& name) {
    // The search is depth first and the root is tested before its children, so with duplicate
    // names the outermost object on the first matching branch wins.
    if (root.name() == name) return &root;
    for (Engine::Transform* child : root.transform().children())
        if (Engine::GameObject* found = FindNamed(child->gameObject(), name)) return found;
    return nullptr;
}

// Follows the names down from the root, each searched below the last one found.
Engine::GameObject* FindPath(Engine::GameObject* root, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // A name that was not found ends the walk here, before the null result of the previous
        // step is dereferenced. A null root ends it the same way.
        if (!root) return nullptr;
        root = FindNamed(*root, name);
    }
    return root;
}

// A missing widget is logged and skipped rather than treated as fatal, so the remaining buttons
// still get their marks. Callers can therefore pass a lookup result on without testing it.
void Mark(Engine::GameObject* object, const char* buttonId, DirectionType direction) {
    if (!object) {
        Engine::Log::Warning(std::string("TutorialWiring: no widget for the guide button ") + buttonId);
        return;
    }
    GuideTutorialButton::Mark(*object, buttonId, direction);
}

void MarkFooter() {
    static constexpr std::pair<XPopupType, const char*> kFooter[] = {
        {XPopupType::Growth, "BTN_GROWTH"}, {XPopupType::Property, "BTN_PROPERTY"}, {XPopupType::Character, "BTN_CHARACTER"},
        {XPopupType::Mission, "BTN_MISSION"}, {XPopupType::Shop, "BTN_SHOP"}};
    for (const auto& [type, id] : kFooter) {
        XPopupButton* button = XPopupButton::Find(type);
        // Find can come back empty, and the null is passed on so that Mark logs the id of the
        // missing footer button.
        Mark(button ? &button->gameObject() : nullptr, id, DirectionType::Down);
    }
}

void MarkHud() {
    Engine::GameObject& hud = UIManager::Instance().gameObject();
    Mark(FindNamed(hud, "AutoMoveButton"), "BTN_AUTO_MOVE", DirectionType::Right);
    Mark(FindNamed(hud, "AutoSkillButton"), "BTN_AUTO_SKILL", DirectionType::Right);
    Mark(FindNamed(hud, "DungeonButton"), "BTN_DUNGEON", DirectionType::Right);
    Mark(FindNamed(hud, "PresetButton"), "BTN_PRESET", DirectionType::Right);
    Mark(FindNamed(hud, "CollectionButton"), "BTN_COLLECTION", DirectionType::Right);
    Mark(GuideQuestManager::Instance().banner.bannerObj.Get(), "BTN_GUIDE_QUEST", DirectionType::Left);
    // The boss is pointed at through the battle's progress bar, where its gauge fills.
    if (BattleManager::HasInstance()) Mark(BattleManager::Instance().hud.battleProgressBarWrapperObj.Get(), "BTN_BOSS", DirectionType::Up);
}

// The growth entry's buy button answers presses and holds, not taps: the guide button is a tap
// target over it that buys one level, so pressing the tutorial's circle buys as a tap would.
void MarkGrowthBuyButton(GrowthPopup& growth) {
    // The power entry is the second one, index 1, so the list needs at least two entries and that
    // one must be set. These early exits are silent, unlike those in Mark.
    if (growth.growthEntries.size() < 2 || !growth.growthEntries[1]) return;
    GrowthEntry& power = *growth.growthEntries[1];
    CustomButton* buy = power.buyButton.Get();
    if (!buy) return;
    Engine::GameObject& tap = Engine::UIFactory::Stretched(buy->transform(), "GuideTap");
    GuideTutorialButton& mark = GuideTutorialButton::Mark(tap, "BTN_GROWTH_POWER", DirectionType::Left);
    // The listener holds the entry by reference, so the entry must live as long as the tap object
    // placed under its button. Press and release are sent as a pair, so the entry is not left in a
    // held state after a tap.
    mark.button->onClick.AddListener([&power] {
        power.OnClickGrowthButton();
        power.OnPointerUpGrowthButton();
    });
}

// A popup absent from the registry is passed over without a warning; its ids then stay unmarked.
void MarkPopups(KelvaranPopupManager& registry) {
    if (GrowthPopup* growth = registry.growthPopup.Get()) {
        Engine::GameObject& root = growth->gameObject();
        MarkGrowthBuyButton(*growth);
        Mark(FindNamed(root, "TraitTabButton"), "BTN_TRAIT_TAB", DirectionType::Up);
        Mark(FindNamed(root, "TraitEntry0"), "BTN_TRAIT_0", DirectionType::Left);
        Mark(FindNamed(root, "TraitUpgradeButton"), "BTN_TRAIT_UPGRADE", DirectionType::Down);
    }
    if (PropertyPopup* property = registry.propertyPopup.Get()) {
        Engine::GameObject* root = &property->gameObject();
        Mark(FindPath(root, {"Tab0"}), "BTN_PROPERTY_TAB_BASIC", DirectionType::Up);
        Mark(FindPath(root, {"Tab1"}), "BTN_PROPERTY_TAB_ACTIVE", DirectionType::Up);
        Mark(FindPath(root, {"Tab2"}), "BTN_WEAPON_TAB", DirectionType::Up);
        Mark(FindPath(root, {"Tab3"}), "BTN_ARMOR_TAB", DirectionType::Up);
        Mark(property->upgradeButton ? &property->upgradeButton->gameObject() : nullptr, "BTN_SKILL_LEVEL_UP", DirectionType::Down);
        // Kept in a variable because the same object decides below whether the second id, for
        // weapons and armours, is registered too.
        Engine::GameObject* equip = property->equipButton ? &property->equipButton->gameObject() : nullptr;
        Mark(equip, "BTN_SKILL_EQUIP", DirectionType::Down);
        // Weapons and armours equip through the same button as skills.
        if (equip) GuideTutorialManager::Instance().AddButton("BTN_EQUIP", property->equipButton.Get(), DirectionType::Down);
    }
}

}  // namespace

void TutorialWiring::Build(Engine::Scene& scene, Engine::Transform& uiRoot) {
    GuideTutorialOverlay::Build(scene, uiRoot, GuideTutorialManager::Instance());
    if (Engine::GameObject* wrapper = UIManager::Instance().interfaceWrapper(InterfaceWrapperType::GuideQuest))
        GuideQuestManager::Instance().banner = GuideQuestBanner::Build(wrapper->transform());
}

void TutorialWiring::Link(KelvaranPopupManager& registry) {
    // The lambda captures nothing and looks the manager up when it is called, so it holds no
    // pointer that could go stale.
    UIManager::Instance().services.displayGuideQuest = [] { GuideQuestManager::Instance().DisplayGuideQuest(); };
    MarkFooter();
    MarkHud();
    MarkPopups(registry);
}

}  // namespace Kelvaran::Core
