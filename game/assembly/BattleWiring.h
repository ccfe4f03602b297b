#pragma once

#include <cstdint>
#include <optional>

#include "game/common/SkillType.h"
#include "game/data/KelvaranSkill.h"

namespace Engine {
class Scene;
class SettingsStore;
class TouchJoystick;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

class BattleManager;
class CanvasManager;
class DealingStatusManager;
class KelvaranLevelManager;
class KelvaranPlayerManager;
class TouchRegionManager;
class UIManager;

// The battle in the main scene: the object pools, the four field layers, the two followers, the
// battle timer and the battle HUD, and every link of combat and the battle (the combat, player-side
// and skill links, the level manager's links and the battle manager's services), in one place.
struct BattleWiring {
    // managers: where the managers live (still switched off, so the pools fill when it is switched on).
    static void Build(Engine::Scene& scene, Engine::Transform& managers, CanvasManager& canvases, UIManager& ui,
                      Engine::SettingsStore* settingsStore);

    static void BuildPools(Engine::Scene& scene, Engine::Transform& managers);
    // The battle camera with its follow rig, and the UI camera.
    static void BuildCameras(Engine::Scene& scene, Engine::Transform& managers);
    // The common canvas's holders of the flying reward icons.
    static void BuildRewardIconHolders(CanvasManager& canvases);
    // The flying reward icons' arrivals at the farming-chest and soul-fire counters.
    static void LinkRewardIcons();
    static void BuildField(Engine::Scene& scene, Engine::Transform& battlePlane, BattleManager& battle,
                           KelvaranPlayerManager& player);
    static void LinkCombat();
    static void LinkPlayerSide();
    static void LinkSkills();
    // The skill dock's record of a skill index of that kind, none for an index it lacks (the skill
    // links' and the holdings links' dockSkill).
    static std::optional<KelvaranSkill> DockSkill(SkillType type, int32_t skillIdx);
    static void LinkLevel(KelvaranLevelManager& level);
    // The touch region shares the joystick's area, whose pointer events the joystick passes on.
    static void LinkTouchRegion(Engine::TouchJoystick& joystick, TouchRegionManager& region);
    // The damage meter's panel in the battle HUD, its rows opening their source's screen.
    static void LinkDamageMeter(Engine::Transform& hud, DealingStatusManager& meter);
    // The field pick-ups: created by the level manager, acting on the leader when collected.
    static void LinkPickUps();
    static void LinkBattle(BattleManager& battle, Engine::SettingsStore* settingsStore);
};

}  // namespace Kelvaran::Core
