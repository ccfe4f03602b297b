#include "game/data/KelvaranSkill.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Kelvaran::Core {

namespace {

Engine::Vector2 CenterOf(const Engine::Collider2D& collider) { return collider.transform().position(); }

}  // namespace

Engine::Vector2 KelvaranSkill::Direction(Engine::Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length <= 1e-5f ? Engine::Vector2{} : Engine::Vector2{v.x / length, v.y / length};
}

Engine::Vector2 KelvaranSkill::GetRandomDir() {
    const float x = Engine::Random::Range(-1.0f, 1.0f);
    const float y = Engine::Random::Range(-1.0f, 1.0f);
    return Direction({x, y});
}

Engine::Vector2 KelvaranSkill::FindNearestEnemyDir(const Engine::Collider2D& cognitiveAreaCollider) {
    const Engine::Vector2 center = CenterOf(cognitiveAreaCollider);
    bool found = false;
    float best = 0.0f;
    Engine::Vector2 bestPos;
    for (const Engine::Collider2D* contact : cognitiveAreaCollider.GetContacts()) {
        const Engine::Vector2 pos = contact->transform().position();
        const float distance = Engine::Vector2::Distance(center, pos);
        if (!found || distance < best) {
            found = true;
            best = distance;
            bestPos = pos;
        }
    }
    return found ? Direction(bestPos - center) : Engine::Vector2{};
}

std::optional<Engine::Vector2> KelvaranSkill::FindNearestEnemyPos(const Engine::Collider2D& cognitiveAreaCollider,
                                                                  float skillRange) {
    const Engine::Vector2 center = CenterOf(cognitiveAreaCollider);
    std::optional<Engine::Vector2> nearest;
    float best = 0.0f;
    for (const Engine::Collider2D* contact : cognitiveAreaCollider.GetContacts()) {
        const Engine::Vector2 pos = contact->transform().position();
        const float distance = Engine::Vector2::Distance(center, pos);
        if (distance > skillRange) continue;
        if (!nearest || distance < best) {
            nearest = pos;
            best = distance;
        }
    }
    return nearest;
}

Engine::Vector2 KelvaranSkill::FindRandomEnemyPosInRange(const Engine::Collider2D& cognitiveAreaCollider,
                                                         float skillRange) {
    const Engine::Vector2 center = CenterOf(cognitiveAreaCollider);
    std::vector<Engine::Vector2> inRange;
    for (const Engine::Collider2D* contact : cognitiveAreaCollider.GetContacts()) {
        const Engine::Vector2 pos = contact->transform().position();
        if (Engine::Vector2::Distance(center, pos) <= skillRange) inRange.push_back(pos);
    }
    if (!inRange.empty())
        return inRange[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(inRange.size())))];
    const float x = Engine::Random::Range(-skillRange, skillRange);
    const float y = Engine::Random::Range(-skillRange, skillRange);
    return {center.x + x, center.y + y};
}

Engine::Vector2 KelvaranSkill::FindRandomEnemyDirInRange(const Engine::Collider2D& cognitiveAreaCollider,
                                                         float skillRange) {
    return Direction(FindRandomEnemyPosInRange(cognitiveAreaCollider, skillRange) - CenterOf(cognitiveAreaCollider));
}

}  // namespace Kelvaran::Core
