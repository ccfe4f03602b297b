#pragma once

namespace Engine {
class Transform;
}

namespace Kelvaran::Core {

class BattleManager;
class KelvaranLevelManager;

// Builds the battle's HUD and hands its widgets to the battle and level managers: the stage
// progress bar with its retry button, repeat toggle and fever marker, the boss bar with its timer
// and the bosses' element icons, the title with the quit and stage-change buttons, the warning
// banner, the training panel, the auto move and auto skill toggles and the emotion bubble. Layout
// and sprites are the game's own; what the rules read are the widgets' states.
struct BattleHud {
    static constexpr int kBossElementIconCount = 2;

    // progress: the HUD's progress wrapper; autoMove, autoSkill: the toggles' wrappers.
    static void Build(Engine::Transform& progress, Engine::Transform& autoMove, Engine::Transform& autoSkill,
                      BattleManager& battle, KelvaranLevelManager& level);
};

}  // namespace Kelvaran::Core
