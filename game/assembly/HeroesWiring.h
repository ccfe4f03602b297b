#pragma once

namespace Engine {
class SettingsStore;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

class BattleManager;
class UIManager;

// The heroes, the party and the skills in the main scene: the skill docks, the synergy strip, the
// max-synergy badges and the max-element dimming on the battle HUD, and every link of the hero
// screens and managers (the save layer and the account, the skill links of the dock entries, the
// leader's class aura and the boss's element icons), in one place.
struct HeroesWiring {
    // managers: where the managers live (still switched off, so their start steps see the HUD); after
    // the battle's wiring, whose HUD holds the boss's element icons.
    static void Build(Engine::Transform& managers, UIManager& ui, Engine::SettingsStore* settingsStore);

    static void BuildHud(Engine::Transform& managers, UIManager& ui);
    static void LinkSaveAndAccount(Engine::SettingsStore* settingsStore);
    // The registry's screens, the shop's summon tab, the progress gates and the routine event.
    static void LinkScreens();
    static void LinkSkills();
    static void LinkPlayerSide();
    // The boss's element icons tell, when tapped, how that element's damage is resisted.
    static void LinkBossElementIcons(BattleManager& battle);
};

}  // namespace Kelvaran::Core
