/*
 * Runs the leader's fire as coroutines: a loop for a basic set, a polling loop that casts active
 * sets, and a loop for the max-element skill. Basic and active skills come from the dock by index
 * and go to the emitter with the same index, while the max-element skill comes from the asset
 * manager. A loop starts its shots as separate fire routines, which aim along the direction kept
 * up to date by Update. OnEnable leaves the caster disabled; ResumeSkillCaster starts the loops,
 * and pausing, stopping or disabling ends them. Routine ids are kept in members, with 0 for
 * nothing to stop.
 */
#include "game/combat/KelvaranPlayerSkillCaster.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/combat/KelvaranCharacterMovement.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/SkillLinks.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/SkillStatType.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsMath.h"

namespace Kelvaran::Core {

namespace {

const Engine::Color kWhite{1, 1, 1, 1};

// Index into the two-element emitter arrays: 0 for basic, 1 for any other type.
size_t Kind(SkillType type) { return type == SkillType::BasicSkill ? 0 : 1; }

// Set numbers index fixed arrays after a cast to size_t, where a negative number would turn into a
// huge index, so public entry points check them here first.
bool ValidSet(int32_t set) { return set >= 0 && set < KelvaranPlayerSkillCaster::kSetCount; }

}  // namespace

// The order in which the search returns a holder's emitters becomes their skill index, so
// reordering them changes which emitter a skill uses. A kind without a holder keeps an empty list,
// and EmitterFor then finds nothing for it.
void KelvaranPlayerSkillCaster::OnCreate() {
    KelvaranSkillCaster::OnCreate();
    character_ = gameObject().GetComponent<KelvaranCharacterPlayer>();
    for (size_t kind = 0; kind < 2; ++kind) {
        bulletEmitters[kind].clear();
        if (Engine::GameObject* holder = bulletEmittersWrapperObj[kind])
            for (KelvaranBulletEmitter* emitter : holder->GetComponentsInChildren<KelvaranBulletEmitter>(true))
                bulletEmitters[kind].emplace_back(emitter);
    }
}

// The caster comes up disabled with its arrow hidden; firing waits for ResumeSkillCaster.
void KelvaranPlayerSkillCaster::OnEnable() {
    if (Engine::GameObject* arrow = directionIndicator.Get()) arrow->SetActive(false);
    SetEnabled(false);
    KelvaranAimingSkillCaster::OnEnable();
}

void KelvaranPlayerSkillCaster::OnDisable() {
    StopSkillRoutines();
    KelvaranAimingSkillCaster::OnDisable();
}

// The aim is refreshed even when there is no arrow to show, because AimShot reads nearestEnemyDir.
// Without a character or movement, the zero vector stands in for the last direction.
void KelvaranPlayerSkillCaster::Update() {
    const KelvaranCharacterMovement* movement = character_ ? character_->characterMovement() : nullptr;
    const bool found = AimAtNearestEnemy(character_ ? character_->enemyCognitiveAreaCollider : nullptr,
                                         movement ? movement->lastDir : Engine::Vector2::Zero());
    Engine::GameObject* arrow = directionIndicator.Get();
    if (!arrow) return;
    arrow->SetActive(found);
    if (found) arrow->transform().localRotation = KelvaranTools::GetDegreeVector(nearestEnemyDir);
}

// Death and both ends of a battle stop everything, emitters included, whereas a pause leaves the
// emitters alone. InitBattle only clears the state; the loops start with ResumeAllCharacters.
void KelvaranPlayerSkillCaster::OnWFEvent(const BattleEvent& battleEvent) {
    switch (battleEvent.battleEventType) {
        case BattleEventType::PlayerDeath:
        case BattleEventType::InitBattle:
        case BattleEventType::EndBattle:
            StopSkillRoutines();
            SetEnabled(false);
            break;
        case BattleEventType::PauseAllCharacters:
            PauseSkillCaster();
            break;
        case BattleEventType::ResumeAllCharacters:
            ResumeSkillCaster();
            break;
        default:
            break;
    }
}

// ---- basic sets ----

void KelvaranPlayerSkillCaster::StartBasicSkillSet(int32_t skillSetNum, const std::vector<int32_t>& prevIdleSkillIndices,
                                                   const std::vector<int32_t>& idleSkillIndices) {
    if (!ValidSet(skillSetNum)) return;
    // A reference to the member slot, so the assignments below update the stored id.
    Engine::RoutineId& running = basicSkillRoutines_[static_cast<size_t>(skillSetNum)];
    if (running != 0) StopRoutine(running);
    running = 0;
    // Emitters of the old content stop before the new routine sets up its own. With old skills {3,
    // 4} and new skills {4, 5}, emitters 3 and 4 stop, then 4 and 5 are prepared. An empty new
    // list leaves the set silent.
    for (int32_t idx : prevIdleSkillIndices) StopEmitter(EmitterFor(SkillType::BasicSkill, idx));
    if (!idleSkillIndices.empty()) running = StartRoutine(BasicSkillRoutine(skillSetNum, idleSkillIndices));
}

void KelvaranPlayerSkillCaster::StartAllBasicSkillSets() {
    const SkillLinks& links = SkillLinks::Current();
    for (int32_t set = 0; set < kSetCount; ++set)
        StartBasicSkillSet(set, {}, links.EquippedSkillIndices(SkillType::BasicSkill, set));
}

// Ends only the set loops. Shots they already started are routines of their own and end with
// StopAllRoutines.
void KelvaranPlayerSkillCaster::StopAllBasicSkillSets() {
    for (Engine::RoutineId& running : basicSkillRoutines_) {
        if (running != 0) StopRoutine(running);
        running = 0;
    }
}

// The index list is taken by value because a coroutine outlives the call that started it, and a
// reference to the caller's list could dangle. Dock records are read once, before the loop, so a
// changed set needs a new StartBasicSkillSet.
Engine::Routine KelvaranPlayerSkillCaster::BasicSkillRoutine(int32_t skillSetNum, std::vector<int32_t> idleSkillIndices) {
    const SkillLinks& links = SkillLinks::Current();
    while (!links.CanUseBasicSkill(skillSetNum)) co_await Engine::WaitForSeconds(kPollSeconds);
    std::vector<KelvaranSkill> skills;
    std::vector<KelvaranBulletEmitter*> emitters;
    for (int32_t idx : idleSkillIndices) {
        KelvaranSkill skill;
        KelvaranBulletEmitter* emitter = nullptr;
        // Basic sets 0..3 are stamped 1..4 and active sets 5..8, so the number alone tells the two
        // kinds apart. A skill that cannot be prepared is left out of both lists, which keeps
        // skills[i] and emitters[i] paired.
        if (!PrepareDockSkill(SkillType::BasicSkill, idx, skillSetNum + 1, skill, emitter)) continue;
        skills.push_back(std::move(skill));
        emitters.push_back(emitter);
    }
    if (skills.empty()) co_return;
    for (;;) {
        if (!isEnabled) {
            co_await Engine::WaitForSeconds(kPollSeconds);
            continue;
        }
        for (size_t i = 0; i < skills.size(); ++i)
            StartRoutine(SkillFireRoutine(skills[i], emitters[i], ExtraRepeats(0, skills[i])));
        // The whole set fires together and then shares one cooldown. It is computed anew each
        // round, so changed stats count from the next round on, and its 0.1 s minimum ensures a
        // real wait.
        const float cooldown = SetCooldown(SkillType::BasicSkill, skills);
        if (links.triggerCooldown) links.triggerCooldown(SkillType::BasicSkill, skillSetNum, cooldown);
        co_await Engine::WaitForSeconds(cooldown);
    }
}

// ---- active sets ----

void KelvaranPlayerSkillCaster::StartActiveSkillRoutine() {
    StopActiveSkillRoutine();
    activeSkillRoutine_ = StartRoutine(ActiveSkillRoutine());
}

void KelvaranPlayerSkillCaster::StopActiveSkillRoutine() {
    if (activeSkillRoutine_ != 0) StopRoutine(activeSkillRoutine_);
    activeSkillRoutine_ = 0;
}

Engine::Routine KelvaranPlayerSkillCaster::ActiveSkillRoutine() {
    const SkillLinks& links = SkillLinks::Current();
    for (;;) {
        if (CombatLinks::Current().AutoSkillOn()) {
            // A started set bans itself at once and drops out of the next query; a set offered
            // again in the same poll (the dock does not ban) is left for the next poll.
            std::array<bool, kSetCount> started{};
            for (std::vector<int32_t> sets = links.AvailableActiveSkillNums(); !sets.empty();
                 sets = links.AvailableActiveSkillNums()) {
                bool startedAny = false;
                for (int32_t set : sets) {
                    if (!ValidSet(set) || started[static_cast<size_t>(set)]) continue;
                    started[static_cast<size_t>(set)] = true;
                    startedAny = true;
                    StartOneActiveSkillRoutine(set);
                }
                // Nothing in this inner loop suspends, so without this exit a dock that keeps
                // offering the same sets would hold the frame forever.
                if (!startedAny) break;
            }
        }
        co_await Engine::WaitForSeconds(kPollSeconds);
    }
}

void KelvaranPlayerSkillCaster::StartOneActiveSkillRoutine(int32_t skillSetNum) {
    if (!ValidSet(skillSetNum)) return;
    // A new cast replaces one still under way, so the shots of two casts of the same set never
    // interleave; the set begins again at its first skill.
    StopActiveSetCast(skillSetNum);
    activeSkillInnerRoutines_[static_cast<size_t>(skillSetNum)] = StartRoutine(ActivateOneSkillSetRoutine(skillSetNum));
}

// The set must be valid, as it is not checked here. A cast that ends normally leaves its id
// behind, so activeSetCasting_, not the id, tells whether there is a ban and a focus mark to undo.
void KelvaranPlayerSkillCaster::StopActiveSetCast(int32_t set) {
    const size_t i = static_cast<size_t>(set);
    if (activeSkillInnerRoutines_[i] != 0) StopRoutine(activeSkillInnerRoutines_[i]);
    activeSkillInnerRoutines_[i] = 0;
    if (!activeSetCasting_[i]) return;
    // A cast cut short leaves its set free and unmarked, not banned until the next battle.
    activeSetCasting_[i] = false;
    const SkillLinks& links = SkillLinks::Current();
    if (links.showActiveSetFocus) links.showActiveSetFocus(set, false);
    if (links.unBanActiveSkillSlot) links.unBanActiveSkillSlot(set);
}

void KelvaranPlayerSkillCaster::StopAllActiveSkillInnerRoutines() {
    for (int32_t set = 0; set < kSetCount; ++set) StopActiveSetCast(set);
}

Engine::Routine KelvaranPlayerSkillCaster::ActivateOneSkillSetRoutine(int32_t skillSetNum) {
    const SkillLinks& links = SkillLinks::Current();
    if (links.banActiveSkillSlot) links.banActiveSkillSlot(skillSetNum);
    // Set right after the ban and before the first wait, so a cast stopped at any wait is known to
    // hold a ban.
    activeSetCasting_[static_cast<size_t>(skillSetNum)] = true;
    const std::vector<int32_t> indices = links.EquippedSkillIndices(SkillType::ActiveSkill, skillSetNum);
    if (links.showActiveSetFocus) links.showActiveSetFocus(skillSetNum, true);
    std::vector<KelvaranSkill> fired;
    for (size_t k = 0; k < indices.size(); ++k) {
        KelvaranSkill skill;
        KelvaranBulletEmitter* emitter = nullptr;
        if (PrepareDockSkill(SkillType::ActiveSkill, indices[k], skillSetNum + 5, skill, emitter)) {
            StartRoutine(SkillFireRoutine(skill, emitter, ExtraRepeats(1, skill)));
            fired.push_back(std::move(skill));
        }
        // Three skills start at 0, 0.25 and 0.5 s, with no wait after the last. A skill that could
        // not be prepared still takes up its gap.
        if (k + 1 < indices.size()) co_await Engine::WaitForSeconds(kActiveSkillSpacingSeconds);
    }
    // Only skills that really fired count towards the cooldown. If none did, no cooldown starts
    // and the set is simply freed.
    if (!fired.empty() && links.triggerCooldown)
        links.triggerCooldown(SkillType::ActiveSkill, skillSetNum, SetCooldown(SkillType::ActiveSkill, fired));
    if (links.showActiveSetFocus) links.showActiveSetFocus(skillSetNum, false);
    if (links.unBanActiveSkillSlot) links.unBanActiveSkillSlot(skillSetNum);
    // Cleared once the cast has lifted its own ban, so a later StopActiveSetCast does not lift it
    // a second time.
    activeSetCasting_[static_cast<size_t>(skillSetNum)] = false;
}

// ---- the max-element skill ----

void KelvaranPlayerSkillCaster::StartMaxElemSkillRoutine() {
    StopMaxElemSkillRoutine();
    maxElemSkillRoutine_ = StartRoutine(MaxElemSkillRoutine());
}

void KelvaranPlayerSkillCaster::StopMaxElemSkillRoutine() {
    if (maxElemSkillRoutine_ != 0) StopRoutine(maxElemSkillRoutine_);
    maxElemSkillRoutine_ = 0;
}

// The stamp is the engine time at which the skill is ready again; the total is kept only to work
// out the dimming share.
void KelvaranPlayerSkillCaster::TriggerMaxElemSkillCooldown(float cooldown) {
    maxElemCooldownStamp = Engine::Time::time() + cooldown;
    maxElemTriggeredCooldownTotalDuration = cooldown;
}

void KelvaranPlayerSkillCaster::ResetMaxElemSkillCooldown() {
    maxElemCooldownStamp = 0.0;
    if (const auto& dim = SkillLinks::Current().updateMaxElemCooldownDimming) dim(1.0f);
}

// Forgetting the element makes the next fire load its skill and set up the emitter again, even if
// the element is the same as before.
void KelvaranPlayerSkillCaster::InitMaxElemSkillInfo() {
    ResetMaxElemSkillCooldown();
    InitMaxElemSkillAttribute();
}

void KelvaranPlayerSkillCaster::SetMaxElemSkillInfo(SynergyAttribute element) {
    KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const int32_t skillID = KelvaranAssetManager::GetMaxElemSkillIdx(element);
    try {
        currentMaxElemKelvaranSkill = assets.GetSkill(skillID);
    } catch (const std::out_of_range& error) {
        KelvaranTools::LogError("No max-element skill " + std::to_string(skillID) + ": " + error.what());
        currentMaxElemKelvaranSkill = KelvaranSkill{};
    }
    KelvaranSkill& skill = currentMaxElemKelvaranSkill;
    skill.kelvaranIdleSkillType = KelvaranIdleSkillType::MaxElem;
    skill.dealingType = DealingType::MaxElemSkill;
    skill.referenceIdx = static_cast<int32_t>(element);
    skill.heroPos = 0;
    skill.attributes = {element};
    // Remembered even when the skill was missing, so the failed lookup and its error are not
    // repeated at every fire for the same element.
    currentMaxElemAttribute = element;
    if (KelvaranBulletEmitter* emitter = maxElemSkillBulletEmitter.Get())
        emitter->SetBulletEmitter(skill, assets.GetProjectileInfo(skill.projectileID), character_, kWhite, -1);
}

Engine::Routine KelvaranPlayerSkillCaster::MaxElemSkillRoutine() {
    // Each start of this routine clears the cooldown, so a restart does not wait out what was left
    // of the old one.
    InitMaxElemSkillInfo();
    const SkillLinks& links = SkillLinks::Current();
    for (;;) {
        if (links.MaxSynergyElem() == SynergyAttribute::All) {
            co_await Engine::WaitForSeconds(kPollSeconds);
            continue;
        }
        while (maxElemCooldownStamp > Engine::Time::time()) {
            // Passes on the share of the cooldown still left: 2 s of 8 s gives 0.25. The check on
            // the total avoids a division by zero.
            if (links.updateMaxElemCooldownDimming && maxElemTriggeredCooldownTotalDuration > 0.0f)
                links.updateMaxElemCooldownDimming(
                    static_cast<float>((maxElemCooldownStamp - Engine::Time::time()) / maxElemTriggeredCooldownTotalDuration));
            co_await Engine::NextFrame();
        }
        // The synergy may have ended during the wait: then nothing fires (element 0 has no skill).
        const SynergyAttribute element = links.MaxSynergyElem();
        if (element == SynergyAttribute::All) {
            InitMaxElemSkillAttribute();
            // The top of the loop sees the same missing element and waits there, so this does not
            // spin.
            continue;
        }
        if (element != currentMaxElemAttribute) SetMaxElemSkillInfo(element);
        // Uses the skill's plain cooldown, without the stats and multipliers of SetCooldown. It
        // starts even if the emitter is gone, which keeps the loop waiting instead of retrying at
        // once.
        TriggerMaxElemSkillCooldown(currentMaxElemKelvaranSkill.skillCooldown);
        if (KelvaranBulletEmitter* emitter = maxElemSkillBulletEmitter.Get())
            StartRoutine(SkillFireRoutine(currentMaxElemKelvaranSkill, emitter, 0));
        // A skill without a cooldown still waits a frame between fires.
        if (currentMaxElemKelvaranSkill.skillCooldown <= 0.0f) co_await Engine::NextFrame();
    }
}

// ---- firing ----

void KelvaranPlayerSkillCaster::FireOneCustomSkill(const KelvaranSkill& skill, KelvaranBulletEmitter& emitter,
                                                   int32_t skillTypeInt) {
    StartRoutine(SkillFireRoutine(skill, &emitter, ExtraRepeats(skillTypeInt, skill)));
}

// Shots aim along the stored direction of the nearest enemy, not along a fresh search. Without a
// character nothing is placed and the result is false.
bool KelvaranPlayerSkillCaster::AimShot(const KelvaranSkill& skill, KelvaranBulletEmitter& emitter) {
    if (!character_) return false;
    RefreshAimPlayer(skill, emitter, *character_, nearestEnemyDir);
    return true;
}

void KelvaranPlayerSkillCaster::RefreshAimPlayer(const KelvaranSkill& skill, KelvaranBulletEmitter& emitter,
                                                 const KelvaranCharacterPlayer& owner, Engine::Vector2 dirVector) {
    const KelvaranCharacterMovement* movement = owner.characterMovement();
    const Engine::Vector2 lastDir = movement ? movement->lastDir : Engine::Vector2::Zero();
    RefreshAim(skill, emitter.transform(), owner.centerPos(), owner.enemyCognitiveAreaCollider, lastDir, dirVector);
}

// Two skills of 4 s and 6 s with multipliers 1 and 0.5 and stats of 1 give 4 + 3 = 7, a mean of
// 3.5 s; a kind multiplier of 0.8 makes that 2.8 s. The early return for an empty list also avoids
// dividing by zero. Without the spec manager, the stats and the kind multiplier count as 1.
float KelvaranPlayerSkillCaster::SetCooldown(SkillType type, const std::vector<KelvaranSkill>& skills) {
    if (skills.empty()) return kMinSetCooldown;
    const bool hub = KelvaranSpecManager::HasInstance();
    float sum = 0.0f;
    for (const KelvaranSkill& skill : skills) {
        const float stat = hub ? static_cast<float>(KelvaranSpecManager::Instance().GetPlayerSkillStat(
                                     static_cast<int32_t>(type), skill.referenceIdx, SkillStatType::SkillCooldownMultiplier))
                               : 1.0f;
        const float multiplier = skill.skillCooldownMultiplier > 0.0f ? skill.skillCooldownMultiplier : kMinCooldownFactor;
        sum += skill.skillCooldown * multiplier * std::max(stat, kMinCooldownFactor);
    }
    const float mean = sum / static_cast<float>(skills.size());
    float kindMultiplier = 1.0f;
    if (hub) {
        const KelvaranSpecManager& spec = KelvaranSpecManager::Instance();
        kindMultiplier = static_cast<float>(type == SkillType::BasicSkill ? spec.basicSkillCooldownMultiplier()
                                                                          : spec.activeSkillCooldownMultiplier());
    }
    return std::max(kMinSetCooldown, mean * kindMultiplier);
}

// A stat of 2.9 gives 2 extra repeats; without the spec manager there are none.
int32_t KelvaranPlayerSkillCaster::ExtraRepeats(int32_t skillTypeInt, const KelvaranSkill& skill) {
    if (!KelvaranSpecManager::HasInstance()) return 0;
    return static_cast<int32_t>(
        KelvaranSpecManager::Instance().GetPlayerSkillStat(skillTypeInt, skill.referenceIdx, SkillStatType::SkillRepeatCnt));
}

// Null for an index outside the list as well as for a handle that no longer yields an emitter, so
// callers must test the result.
KelvaranBulletEmitter* KelvaranPlayerSkillCaster::EmitterFor(SkillType type, int32_t idleSkillIdx) const {
    const auto& emitters = bulletEmitters[Kind(type)];
    return idleSkillIdx >= 0 && static_cast<size_t>(idleSkillIdx) < emitters.size()
               ? emitters[static_cast<size_t>(idleSkillIdx)].Get()
               : nullptr;
}

// Needs both the dock record and the emitter. On failure the emitter may still be set while the
// skill is untouched, so callers must go by the return value.
bool KelvaranPlayerSkillCaster::PrepareDockSkill(SkillType type, int32_t idleSkillIdx, int32_t skillSetNum,
                                                 KelvaranSkill& skill, KelvaranBulletEmitter*& emitter) {
    std::optional<KelvaranSkill> record = SkillLinks::Current().DockSkill(type, idleSkillIdx);
    emitter = EmitterFor(type, idleSkillIdx);
    if (!record || !emitter) {
        KelvaranTools::LogWarning("The caster has no " + std::string(type == SkillType::BasicSkill ? "basic" : "active") +
                                  " skill " + std::to_string(idleSkillIdx) + (record ? " emitter" : " in the dock"));
        return false;
    }
    skill = std::move(*record);
    // Stamped before the emitter is set up, because the emitter is given this record.
    skill.kelvaranSkillSetNum = skillSetNum;
    emitter->SetBulletEmitter(skill, KelvaranAssetManager::Instance().GetProjectileInfo(skill.projectileID), character_,
                              kWhite, -1);
    return true;
}

// Fires without banning the set or triggering its cooldown; both are left to the caller.
std::optional<KelvaranSkill> KelvaranPlayerSkillCaster::FireOneActiveDockSkill(int32_t idleSkillIdx, int32_t skillSetNum) {
    KelvaranSkill skill;
    KelvaranBulletEmitter* emitter = nullptr;
    if (!PrepareDockSkill(SkillType::ActiveSkill, idleSkillIdx, skillSetNum + 5, skill, emitter)) return std::nullopt;
    FireOneCustomSkill(skill, *emitter, static_cast<int32_t>(SkillType::ActiveSkill));
    return skill;
}

// ---- pause and stop ----

void KelvaranPlayerSkillCaster::StopAllEmitters() {
    for (const auto& emitters : bulletEmitters)
        for (const auto& emitter : emitters) StopEmitter(emitter.Get());
}

// The named routines are stopped one by one first, which resets their ids and frees the sets of
// interrupted casts. StopAllRoutines alone would leave old ids behind and those sets banned.
// Emitters come last, when no fire routine is left to use them.
void KelvaranPlayerSkillCaster::StopSkillRoutines() {
    StopAllBasicSkillSets();
    StopActiveSkillRoutine();
    StopAllActiveSkillInnerRoutines();
    StopMaxElemSkillRoutine();
    KelvaranSkillCaster::StopAllSpecialFireRoutines();
    StopAllRoutines();  // the fires under way
    StopAllEmitters();
}

// Like StopSkillRoutines, but emitters are not stopped and the caster is disabled as well.
// Interrupted active casts are freed, not continued later.
void KelvaranPlayerSkillCaster::PauseSkillCaster() {
    SetEnabled(false);
    StopAllBasicSkillSets();
    StopActiveSkillRoutine();
    StopAllActiveSkillInnerRoutines();
    StopMaxElemSkillRoutine();
    StopAllSpecialFireRoutines();
    StopAllRoutines();
}

// A missing character or health component counts as not dead.
bool KelvaranPlayerSkillCaster::IsLeaderDead() const {
    const KelvaranCharacterHealth* health = character_ ? character_->characterHealth() : nullptr;
    return health && health->isDead;
}

void KelvaranPlayerSkillCaster::ResumeSkillCaster() {
    // A fallen leader waiting for its pool casts nothing more.
    if (IsLeaderDead() || !gameObject().activeInHierarchy()) return;
    // Enabled before the loops start, since a basic loop that finds the caster disabled waits a
    // poll before it looks again. Everything starts afresh: basic sets do not wait out an earlier
    // cooldown.
    SetEnabled(true);
    StartAllBasicSkillSets();
    StartActiveSkillRoutine();
    StartMaxElemSkillRoutine();
    StopAllSpecialFireRoutines();
}

}  // namespace Kelvaran::Core
