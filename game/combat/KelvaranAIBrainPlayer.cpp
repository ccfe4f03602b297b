/*
 * Steers the leader by turning what four sensing circles touch into a direction for SetAxes.
 * AIBrainRoutine picks the wave or the orbit rules when it starts, then decides, waits and, for a
 * committed decision, holds the direction longer. A second routine flips directionFactor, which
 * both sets of rules read for their sideways part, so starting, stopping and pausing have to
 * handle the two routines together.
 */
#include "game/combat/KelvaranAIBrainPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/KelvaranPlayerSkillCaster.h"

namespace Kelvaran::Core {

namespace {

// A circle that is not set counts as one with nobody in it, so the decisions need no null checks.
std::vector<Engine::Collider2D*> Contacts(const Engine::CircleCollider2D* circle) {
    return circle ? circle->GetContacts() : std::vector<Engine::Collider2D*>{};
}

// Away from every contact of a set: the sum of (P - contact), as a direction.
Engine::Vector2 AwayFrom(const std::vector<Engine::Collider2D*>& contacts, Engine::Vector2 p) {
    // Offsets are summed before the direction is taken: contacts at (2, 0) and (0, 2) around a
    // leader at the origin give (-2, -2), a course between the two opposite sides.
    Engine::Vector2 sum;
    for (const Engine::Collider2D* contact : contacts) sum = sum + (p - contact->transform().position());
    return KelvaranSkill::Direction(sum);
}

// The contact nearest to p; none without contacts.
const Engine::Collider2D* Nearest(const std::vector<Engine::Collider2D*>& contacts, Engine::Vector2 p) {
    const Engine::Collider2D* nearest = nullptr;
    float best = 0.0f;
    for (const Engine::Collider2D* contact : contacts) {
        const float d = Engine::Vector2::Distance(p, contact->transform().position());
        // The strict comparison keeps the earlier contact when two are equally near.
        if (!nearest || d < best) {
            nearest = contact;
            best = d;
        }
    }
    return nearest;
}

}  // namespace

void KelvaranAIBrainPlayer::OnCreate() {
    KelvaranAIBrain::OnCreate();
    // Set after the base's OnCreate, so a value the base may put there does not win.
    thinkTerm = kPlayerThinkTerm;
    characterPlayer_ = gameObject().GetComponent<KelvaranCharacterPlayer>();
}

void KelvaranAIBrainPlayer::SetAIBrain(const CharacterBasicStat& basicStat) { UpdateEnemySensorRadius(basicStat.distanceRadius); }

void KelvaranAIBrainPlayer::UpdateEnemySensorRadius(float radius) {
    // A radius of 1.5 is raised to 2 and gives circles of 2, 4 and 2.5; a radius of 5 gives 5, 7
    // and 5.5. The outer circle is left as it is.
    const float r = radius > kMinSensorRadius ? radius : kMinSensorRadius;
    if (shortestRangeCollider) shortestRangeCollider->setRadius(r);
    if (shortestRangeWaitingCollider) shortestRangeWaitingCollider->setRadius(r + kWaitingMargin);
    if (shortBodyCollider) shortBodyCollider->setRadius(r + kBodyMargin);
}

void KelvaranAIBrainPlayer::StartBrain() {
    if (!CombatLinks::Current().AutoMoveOn()) return;
    KelvaranAIBrain::StartBrain();
    // Stopping first keeps a repeated start from leaving two flippers running, which would flip
    // the sense at mixed intervals.
    StopDirectionChangeRoutine();
    directionChangeRoutine_ = StartRoutine(DirectionChangeRoutine());
}

void KelvaranAIBrainPlayer::StopBrain() {
    KelvaranAIBrain::StopBrain();
    StopDirectionChangeRoutine();
}

void KelvaranAIBrainPlayer::PauseBrain() {
    KelvaranAIBrain::PauseBrain();
    StopDirectionChangeRoutine();
}

void KelvaranAIBrainPlayer::ResumeBrain() {
    if (CombatLinks::Current().AutoMoveOn()) KelvaranAIBrain::ResumeBrain();
}

void KelvaranAIBrainPlayer::StopDirectionChangeRoutine() {
    // An id of 0 means no flipper runs; resetting it makes a second call harmless.
    if (directionChangeRoutine_ != 0) StopRoutine(directionChangeRoutine_);
    directionChangeRoutine_ = 0;
}

Engine::Routine KelvaranAIBrainPlayer::DirectionChangeRoutine() {
    directionFactor = 1.0f;
    for (;;) {
        co_await Engine::WaitForSeconds(Engine::Random::Range(3.0f, 5.0f));
        directionFactor = -directionFactor;
    }
}

void KelvaranAIBrainPlayer::RefreshAim(const KelvaranSkill& skill) {
    const KelvaranPlayerSkillCaster* caster = gameObject().GetComponent<KelvaranPlayerSkillCaster>();
    // The shot is placed around the current leader, while the emitters and the aim come from the
    // caster on this object. The aim is the caster's last one; no new search is made here.
    const KelvaranCharacterPlayer* owner = KelvaranPlayerManager::CurrentLeader();
    if (!caster || !owner) return;
    KelvaranBulletEmitter* emitter = nullptr;
    if (skill.kelvaranIdleSkillType == KelvaranIdleSkillType::Special) {
        emitter = caster->specialSkillBulletEmitter.Get();
    } else {
        // List 0 holds the basic skills' emitters, and any other kind that is not special reads
        // list 1. An index outside the list leaves the emitter null and the aim unchanged.
        const auto& emitters = caster->bulletEmitters[skill.kelvaranIdleSkillType == KelvaranIdleSkillType::Basic ? 0 : 1];
        if (skill.referenceIdx >= 0 && static_cast<size_t>(skill.referenceIdx) < emitters.size())
            emitter = emitters[static_cast<size_t>(skill.referenceIdx)].Get();
    }
    if (emitter) KelvaranPlayerSkillCaster::RefreshAimPlayer(skill, *emitter, *owner, caster->nearestEnemyDir);
}

bool KelvaranAIBrainPlayer::IsWaveMode() const {
    const CombatLinks& links = CombatLinks::Current();
    const BattleType kind = links.BattleKind();
    // The mine always counts as waves; a stage does so until the boss UI shows.
    return kind == BattleType::Mine || (kind == BattleType::Stage && !links.BossUIShown());
}

Engine::Vector2 KelvaranAIBrainPlayer::Tangent(Engine::Vector2 v) const {
    // A quarter turn of v, counterclockwise for +1. Given the direction away from an enemy, it
    // yields the same sideways sense that Circle uses.
    return KelvaranSkill::Direction({-directionFactor * v.y, directionFactor * v.x});
}

KelvaranAIBrainPlayer::Decision KelvaranAIBrainPlayer::Circle(Engine::Vector2 p) const {
    const std::vector<Engine::Collider2D*> outer = Contacts(wholeRangeCollider);
    const Engine::Collider2D* nearest = Nearest(outer, p);
    // With nobody in the outer circle the leader orbits the field's centre at (0, 0), and the
    // decision is not committed.
    const Engine::Vector2 target = nearest ? nearest->transform().position() : Engine::Vector2::Zero();
    const Engine::Vector2 v = target - p;
    const float k = v.Magnitude();
    Engine::Vector2 d = KelvaranSkill::Direction({directionFactor * v.y, -directionFactor * v.x});
    if (k > 1e-5f) {
        // The radial part grows with the distance error: at 6 it adds 2 toward the target, at 4
        // nothing, and at 3 it is 3 - 4 - 1 = -2, a push outward. The root makes the push stronger
        // as soon as the leader is too close. The check on k above avoids a division by zero.
        const float s = k < kOrbitDistance ? std::sqrt(kOrbitDistance - k) : 0.0f;
        d = d + v * ((k - kOrbitDistance - s) / k);
    }
    return {KelvaranSkill::Direction(d), nearest != nullptr};
}

KelvaranAIBrainPlayer::Decision KelvaranAIBrainPlayer::DecideOrbit(Engine::Vector2 position) const { return Circle(position); }

KelvaranAIBrainPlayer::Decision KelvaranAIBrainPlayer::DecideWave(Engine::Vector2 p) const {
    const std::vector<Engine::Collider2D*> inner = Contacts(shortestRangeCollider);
    const std::vector<Engine::Collider2D*> waiting = Contacts(shortestRangeWaitingCollider);
    const size_t bodyCount = Contacts(shortBodyCollider).size();
    const float r = p.Magnitude();
    // The pull grows with the square of the distance from the centre: 2 * 169 / 676 = 0.5 at 13,
    // and about 1.7 at 24.
    const Engine::Vector2 centrePull = KelvaranSkill::Direction(p * -1.0f) * (2.0f * r * r / kFieldRadiusSquare);
    Decision decision;
    if (!inner.empty() && bodyCount > 0) {
        // Enemies in the inner circle count double against those in the waiting circle. The escape
        // is made a direction before the pull is added, so the number of enemies cannot drown the
        // pull.
        decision.direction =
            KelvaranSkill::Direction(centrePull + KelvaranSkill::Direction(AwayFrom(waiting, p) + AwayFrom(inner, p) * 2.0f));
    } else if (!inner.empty()) {
        decision = Circle(p);
    } else if (!waiting.empty()) {
        const Engine::Vector2 a = AwayFrom(waiting, p);
        // Half a sideways step is mixed into the retreat, so the leader drifts around the enemies
        // instead of backing off in a straight line.
        decision.direction = KelvaranSkill::Direction(centrePull + a + Tangent(a) * 0.5f);
    } else {
        const KelvaranPlayerSkillCaster* caster = gameObject().GetComponent<KelvaranPlayerSkillCaster>();
        const std::vector<Engine::Collider2D*> outer = Contacts(wholeRangeCollider);
        if (caster && caster->nearestEnemyFound) {
            decision.direction = caster->nearestEnemyDir;
        } else if (!outer.empty()) {
            const Engine::Collider2D* chosen = outer[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(outer.size())))];
            decision.direction = chosen->transform().position() - p;
            // The enemy is picked at random, so without a commitment the next pass could pick
            // another and the leader would waver between them.
            decision.committed = true;
        } else {
            decision.direction = p * -1.0f;
        }
    }
    // At the edge a step that leads farther out is not taken.
    if (r >= kEdgeRadius && (p + decision.direction * 0.1f).Magnitude() > r) decision.direction = Engine::Vector2::Zero();
    return decision;
}

Engine::Routine KelvaranAIBrainPlayer::AIBrainRoutine() {
    // The mode is chosen once per start: a routine started in the waves keeps them.
    const bool wave = IsWaveMode();
    for (;;) {
        const Decision decision = wave ? DecideWave(transform().position()) : DecideOrbit(transform().position());
        SetAxes(decision.direction);
        co_await Engine::WaitForSeconds(thinkTerm);
        if (!decision.committed) continue;
        // The first wait already counts as held. At 0.2 s a pass the direction lasts about 1 s, or
        // 0.6 s at the edge, the first pass to reach the 0.5 limit. An enemy entering the waiting
        // circle ends it at once.
        for (float held = thinkTerm;; held += thinkTerm) {
            const float r = transform().position().Magnitude();
            if (!Contacts(shortestRangeWaitingCollider).empty() || held >= kCommittedSeconds ||
                (r >= kEdgeRadius && held >= kCommittedSecondsAtEdge))
                break;
            co_await Engine::WaitForSeconds(thinkTerm);
        }
    }
}

}  // namespace Kelvaran::Core
