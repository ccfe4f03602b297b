#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/combat_player/MindsFixture.h"

namespace CombatPlayer {
namespace {

struct CollisionMatrixTest : MindsFixture {};

TEST_F(CollisionMatrixTest, SensingCirclesSeeEnemyBodiesOnlyAndEnemiesWalkThroughTheLeader) {
    KelvaranCharacterPlayer& leader = Spawn({7, 0, 0});
    leader.characterHealth()->InitHP(BigDecimal(1e12), BigDecimal::Zero(), BigDecimal(1e12));
    // A still enemy (row 5 never moves) standing on the leader, with its contact and strike capsules.
    KelvaranCharacter& enemy = SpawnRealEnemy(5, {0.2f, 0.0f});
    Seconds(0.2);
    const std::vector<Engine::Collider2D*> seen = leader.enemyCognitiveAreaCollider->GetContacts();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], enemy.hitCollider());
    EXPECT_NEAR(leader.transform().position().x, 0.0f, 1e-4f) << "the enemy's body does not push the leader";
    EXPECT_LT(HP(leader), 1e12) << "the enemy's contact capsule meets the leader's body";
}

}  // namespace
}  // namespace CombatPlayer
