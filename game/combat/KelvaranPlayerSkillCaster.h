#pragma once

#include <optional>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/combat/KelvaranAimingSkillCaster.h"
#include "game/data/KelvaranSkill.h"
#include "game/common/SkillType.h"
#include "game/common/SynergyAttribute.h"
#include "game/tools/BattleEvent.h"

namespace Engine {
class GameObject;
}

namespace Kelvaran::Core {

class KelvaranBulletEmitter;
class KelvaranCharacterPlayer;

// The leader's caster: turns the skill dock into fire. Four basic sets fire on their own cooldowns;
// the active sets are cast every 0.1 s while auto skill is on (or on a tap); the max-element skill
// fires while an element's max synergy holds; the leader's special fires through its own emitter.
// Every frame it aims at the nearest enemy in its sensing circle and shows the aim arrow.
class KelvaranPlayerSkillCaster : public KelvaranAimingSkillCaster {
public:
    static constexpr int32_t kSetCount = 4;
    static constexpr double kPollSeconds = 0.1;
    static constexpr double kActiveSkillSpacingSeconds = 0.25;
    static constexpr float kMinSetCooldown = 0.1f;
    static constexpr float kMinCooldownFactor = 0.01f;

    // Set by the object's template. The emitters are children of the caster's object: handles,
    // since a scene that shuts down takes the children first.
    Engine::Handle<KelvaranBulletEmitter> specialSkillBulletEmitter;
    Engine::Handle<KelvaranBulletEmitter> maxElemSkillBulletEmitter;
    // Holders of the basic (0) and active (1) emitters; emitter i of a holder fires skill index i.
    std::array<Engine::GameObject*, 2> bulletEmittersWrapperObj{};
    Engine::Handle<Engine::GameObject> directionIndicator;  // the aim arrow, shown while an enemy is sensed

    std::array<std::vector<Engine::Handle<KelvaranBulletEmitter>>, 2> bulletEmitters;
    double maxElemCooldownStamp = 0.0;
    float maxElemTriggeredCooldownTotalDuration = 0.0f;
    SynergyAttribute currentMaxElemAttribute = SynergyAttribute::All;
    KelvaranSkill currentMaxElemKelvaranSkill;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

    KelvaranBulletEmitter* SpecialEmitter() const override { return specialSkillBulletEmitter.Get(); }

    // A basic set's content changed: its routine restarts; the emitters of the skills it held stop.
    void StartBasicSkillSet(int32_t skillSetNum, const std::vector<int32_t>& prevIdleSkillIndices,
                            const std::vector<int32_t>& idleSkillIndices);
    void StartAllBasicSkillSets();
    void StopAllBasicSkillSets();
    void StartActiveSkillRoutine();
    void StopActiveSkillRoutine();
    // One cast of an active set (a tap while auto skill is off, or the auto cast).
    void StartOneActiveSkillRoutine(int32_t skillSetNum);
    // Interrupted casts free their sets again.
    void StopAllActiveSkillInnerRoutines();
    void StartMaxElemSkillRoutine();
    void StopMaxElemSkillRoutine();
    void TriggerMaxElemSkillCooldown(float cooldown);
    void ResetMaxElemSkillCooldown();
    void InitMaxElemSkillAttribute() { currentMaxElemAttribute = SynergyAttribute::All; }
    void InitMaxElemSkillInfo();
    void SetMaxElemSkillInfo(SynergyAttribute maxElemSynergyAttribute);
    // One fire of any skill through an emitter (the skill pick-up), with the player's extra repeats.
    void FireOneCustomSkill(const KelvaranSkill& skill, KelvaranBulletEmitter& emitter, int32_t skillTypeInt);
    // One fire of an equipped active skill of that set, as the set's own cast stamps it; the
    // skill fired, or nothing when the dock or the emitter lacks it.
    std::optional<KelvaranSkill> FireOneActiveDockSkill(int32_t idleSkillIdx, int32_t skillSetNum);
    void StopAllEmitters();
    void StopSkillRoutines();
    void PauseSkillCaster();
    void ResumeSkillCaster();

    // The cooldown of a set of skills (the same rule for both kinds): the mean of each skill's
    // cooldown x its multiplier (0.01 when not above 0) x the player's cooldown stat of the skill
    // (at least 0.01), times the kind's cooldown multiplier, at least 0.1 s.
    static float SetCooldown(SkillType type, const std::vector<KelvaranSkill>& skills);
    // The player's extra repeats of a dock skill, truncated.
    static int32_t ExtraRepeats(int32_t skillTypeInt, const KelvaranSkill& skill);
    // Place, turn, push out an emitter of the leader's for one shot.
    static void RefreshAimPlayer(const KelvaranSkill& skill, KelvaranBulletEmitter& emitter,
                                 const KelvaranCharacterPlayer& owner, Engine::Vector2 dirVector);

protected:
    bool AimShot(const KelvaranSkill& skill, KelvaranBulletEmitter& emitter) override;

private:
    Engine::Routine BasicSkillRoutine(int32_t skillSetNum, std::vector<int32_t> idleSkillIndices);
    Engine::Routine ActiveSkillRoutine();
    Engine::Routine ActivateOneSkillSetRoutine(int32_t skillSetNum);
    Engine::Routine MaxElemSkillRoutine();
    void StopActiveSetCast(int32_t set);
    KelvaranBulletEmitter* EmitterFor(SkillType type, int32_t idleSkillIdx) const;
    // The dock record of one skill, stamped with its set and set up on its emitter.
    bool PrepareDockSkill(SkillType type, int32_t idleSkillIdx, int32_t skillSetNum, KelvaranSkill& skill,
                          KelvaranBulletEmitter*& emitter);
    bool IsLeaderDead() const;

    KelvaranCharacterPlayer* character_ = nullptr;
    std::array<Engine::RoutineId, kSetCount> basicSkillRoutines_{};
    Engine::RoutineId activeSkillRoutine_ = 0;
    std::array<Engine::RoutineId, kSetCount> activeSkillInnerRoutines_{};
    std::array<bool, kSetCount> activeSetCasting_{};  // banned by a cast that has not ended yet
    Engine::RoutineId maxElemSkillRoutine_ = 0;
};

}  // namespace Kelvaran::Core
