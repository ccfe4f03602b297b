#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/combat/KelvaranAIBrain.h"

namespace Engine {
class CircleCollider2D;
class Collider2D;
}  // namespace Engine

namespace Kelvaran::Core {

class KelvaranCharacterPlayer;

// The leader's automatic movement while auto move is on. Every 0.2 s it looks at the enemies in
// four sensing circles and writes a direction into the leader's input holder. In the waves of a
// stage and in the mine it keeps them at a distance, drifts sideways, is pulled back toward the
// field's centre and goes for enemies when none is near; in boss fights and the other battles it
// circles the nearest enemy at a distance of 4. The circling sense flips every 3 to 5 seconds.
class KelvaranAIBrainPlayer : public KelvaranAIBrain {
public:
    static constexpr float kPlayerThinkTerm = 0.2f;
    static constexpr float kMinSensorRadius = 2.0f;
    static constexpr float kWaitingMargin = 2.0f;
    static constexpr float kBodyMargin = 0.5f;
    static constexpr float kFieldRadiusSquare = 676.0f;  // 26 squared
    static constexpr float kEdgeRadius = 24.0f;
    static constexpr float kOrbitDistance = 4.0f;
    static constexpr float kCommittedSeconds = 1.0f;
    static constexpr float kCommittedSecondsAtEdge = 0.5f;

    // Set by the object's template.
    Engine::CircleCollider2D* shortestRangeCollider = nullptr;         // inner circle, radius R
    Engine::CircleCollider2D* shortestRangeWaitingCollider = nullptr;  // waiting circle, R + 2
    Engine::CircleCollider2D* wholeRangeCollider = nullptr;            // outer circle, its own radius
    Engine::CircleCollider2D* shortBodyCollider = nullptr;             // body circle, R + 0.5

    float directionFactor = 1.0f;  // the circling sense, +1 or -1

    void OnCreate() override;
    void SetAIBrain(const CharacterBasicStat& basicStat) override;
    // Only while auto move is on; the sense flipper starts again.
    void StartBrain() override;
    void StopBrain() override;
    void PauseBrain() override;
    // Only while auto move is on, so a resume never steers against the joystick.
    void ResumeBrain() override;
    // Aims the leader's emitter of the skill a bullet flies for.
    void RefreshAim(const KelvaranSkill& skill) override;
    // R = max(radius, 2): inner R, waiting R + 2, body R + 0.5.
    void UpdateEnemySensorRadius(float radius);
    void StopDirectionChangeRoutine();

    // One decision: the direction to steer and whether it commits the brain to it for a while.
    struct Decision {
        Engine::Vector2 direction;
        bool committed = false;
    };
    // The waves: flee, drift, pull back to the centre, or go for an enemy.
    Decision DecideWave(Engine::Vector2 position) const;
    // Boss fights and other battles: circle the nearest enemy at the orbit distance.
    Decision DecideOrbit(Engine::Vector2 position) const;
    bool IsWaveMode() const;

protected:
    Engine::Routine AIBrainRoutine() override;

private:
    Engine::Routine DirectionChangeRoutine();
    Engine::Vector2 Tangent(Engine::Vector2 v) const;
    Decision Circle(Engine::Vector2 position) const;

    KelvaranCharacterPlayer* characterPlayer_ = nullptr;
    Engine::RoutineId directionChangeRoutine_ = 0;
};

}  // namespace Kelvaran::Core
