/*
 * Fills a running battle scene up to fixed counts of enemies and bullets, so that a measured frame
 * has a heavy load. The constructor joins two characters, closes the daily reward and then tops
 * up. TopUp spawns the missing enemies in one call, but bullets come from firing the leader's
 * skills one by one, with a frame played after each.
 */
#include "support/FullField.h"

#include "game/combat/KelvaranBullet.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/KelvaranPlayerSkillCaster.h"
#include "game/combat/SkillLinks.h"
#include "game/common/CORE_CONFIG.h"
#include "game/stage/KelvaranLevelManager.h"
#include "support/BattleScene.h"

using namespace Kelvaran::Core;
using Kelvaran::CORE_CONFIG;

FullField::FullField(BattleScene& scene) : scene_(scene) {
    KelvaranPlayerManager& party = KelvaranPlayerManager::Instance();
    party.JoinCharacter(7, 1);
    party.JoinCharacter(12, 2);
    scene_.CloseDailyReward(3.0);
    TopUp();
}

void FullField::TopUp() {
    KelvaranLevelManager& level = KelvaranLevelManager::Instance();
    if (level.currentEnemyCnt < CORE_CONFIG::MAX_ENEMY_ON_FIELD)
        level.SpawnEnemy(CharacterType::Enemy, CORE_CONFIG::MAX_ENEMY_ON_FIELD - level.currentEnemyCnt,
                         CORE_CONFIG::STAGE_SPAWN_INFO_ENEMY[0], level.currentEnemyLevel, 10.0f, SpawnPositionType::Random,
                         false);
    KelvaranCharacterPlayer* leader = KelvaranPlayerManager::Instance().linkedPlayer();
    KelvaranPlayerSkillCaster* caster = leader ? leader->playerSkillCaster : nullptr;
    if (!caster) return;
    // One round through the 24 skills at most, so the loop ends even when the bullets stay below
    // the target.
    for (int tries = 0; tries < 24 && bullets() < kBullets; ++tries) {
        // Steps before firing and wraps: 1 becomes 2, 24 becomes 1. The member carries on where
        // the last top-up stopped.
        skill_ = skill_ % 24 + 1;
        KelvaranBulletEmitter* emitter = caster->bulletEmitters[0][static_cast<size_t>(skill_ - 1)].Get();
        if (auto record = SkillLinks::Current().DockSkill(SkillType::BasicSkill, skill_); record && emitter)
            caster->FireOneCustomSkill(*record, *emitter, 1);
        scene_.Frame();
    }
}

int FullField::enemies() const { return KelvaranLevelManager::Instance().currentEnemyCnt; }

// Counts flags, since a bullet object can be found while it is not alive.
int FullField::bullets() const {
    int alive = 0;
    for (KelvaranBullet* bullet : scene_.runtime().FindObjectsOfType<KelvaranBullet>()) alive += bullet->isBulletAlive ? 1 : 0;
    return alive;
}
