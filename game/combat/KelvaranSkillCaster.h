#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/data/KelvaranSkill.h"
#include "game/common/SkillStartingType.h"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

class KelvaranBulletEmitter;

// The base of the party's skill casters: hero specials fire in up to ten parallel routines, used in
// turn, the eleventh stopping the oldest. Also the aiming steps every caster and brain shares.
class KelvaranSkillCaster : public Engine::Component {
public:
    static constexpr int32_t kSpecialFireSlots = 10;
    static constexpr int32_t kLoweredEmitterSkillID = 15;  // fires from below its caster's feet
    static constexpr float kLoweredEmitterOffset = -0.5f;

    void OnCreate() override { Initialization(); }
    virtual void Initialization();
    // The next slot in turn (1, 2, ... 9, 0, ...); a fire still running there is stopped.
    virtual int32_t GetOneSpecialFireRoutineIdx();
    // The base fires nothing; casters start their fire through StartSpecialFire.
    virtual void ActivateSpecial(int32_t heroType, const KelvaranSkill& specialSkill);
    virtual void StopAllSpecialFireRoutines();
    // The emitter the hero special on the same object sets up and this caster fires.
    virtual KelvaranBulletEmitter* SpecialEmitter() const { return nullptr; }

    int32_t specialFireRoutineIdx() const { return specialFireRoutineIdx_; }
    // The routine held under a slot, if any.
    std::optional<Engine::RoutineId> SpecialFireRoutineAt(int32_t slot) const;

    // Aiming one shot. The emitter is a child of the caster; the aim positions are world positions.
    static void SetEmitterPosition(Engine::Transform& emitterTransform, Engine::Vector2 casterCenterPos,
                                   const Engine::Collider2D* cognitiveAreaCollider, Engine::Vector2 lastDir,
                                   SkillStartingType startingType, const KelvaranSkill& skill);
    // Facing skills turn the emitter toward dirVector (0 degrees = +y) and answer it; others are
    // reset and answer zero.
    static Engine::Vector2 SetEmitterRotation(const KelvaranSkill& skill, Engine::Transform& emitterTransform,
                                              Engine::Vector2 dirVector);
    static void SetEmitterStartingDist(Engine::Transform& emitterTransform, const KelvaranSkill& skill,
                                       Engine::Vector2 dirVec);
    // Place, turn, then push out: only facing skills move by their starting distance.
    static void RefreshAim(const KelvaranSkill& skill, Engine::Transform& emitterTransform,
                           Engine::Vector2 casterCenterPos, const Engine::Collider2D* cognitiveAreaCollider,
                           Engine::Vector2 lastDir, Engine::Vector2 dirVector);

protected:
    // Takes the next slot and runs the fire there.
    Engine::RoutineId StartSpecialFire(Engine::Routine routine);

private:
    std::array<std::optional<Engine::RoutineId>, kSpecialFireSlots> specialFireRoutines_{};
    int32_t specialFireRoutineIdx_ = 0;
};

}  // namespace Kelvaran::Core
