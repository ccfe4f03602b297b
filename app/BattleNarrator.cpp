#include "app/BattleNarrator.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/common/MonetaryType.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/EnumNames.h"
#include "game/tools/CompressedNumber.h"

using namespace Kelvaran::Core;

namespace {

std::string BattleName(BattleType type, int32_t difficulty) {
    if (type == BattleType::Stage) return fmt::format("stage {}", difficulty);
    if (type == BattleType::Training) return "training";
    return fmt::format("{} {}", Wrenfold::Tools::EnumName(type), difficulty + 1);
}

}  // namespace

void BattleNarrator::Say(const std::string& line) {
    _lines.push_back(line);
    Engine::Log::Info("[battle] " + line);
}

std::string BattleNarrator::Clock(const Engine::Runtime& runtime) const {
    const int64_t seconds = (runtime.time().frameCount - _firstFrame) / 60;
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void BattleNarrator::Observe(const Engine::Runtime& runtime) {
    BattleManager* battle = _battle.Get(runtime);
    KelvaranLevelManager* level = _level.Get(runtime);
    KelvaranPlayerManager* player = _player.Get(runtime);
    BattleWatch* watch = _watch.Get(runtime);
    if (!battle || !level || !player || !watch) return;
    if (battle->currentBattleType == BattleType::Empty) return;
    if (_firstFrame < 0) _firstFrame = runtime.time().frameCount;

    // Kills: the slain count grows within a fight and starts again at every fight.
    const int32_t slain = level->currentSlayedEnemyCnt;
    _kills += slain >= _lastSlain ? slain - _lastSlain : slain;
    _lastSlain = slain;

    const bool fighting = battle->currentBattleStatus == BattleStatus::BattleIng;
    const bool bossFight = level->isStageBossTried && watch->IsRunning();
    if (battle->currentBattleStatus == BattleStatus::BattleEnded && (_phase == Phase::Waves || _phase == Phase::Boss)) {
        SayEnd(*player);
        _phase = Phase::Ended;
    } else if (fighting && bossFight && _phase != Phase::Boss) {
        _phase = Phase::Boss;
        Say(fmt::format("{} {}: boss fight, {:.0f} seconds on the clock", Clock(runtime), BattleName(_type, _stage),
                        watch->currentTimer));
    } else if (fighting && !level->isStageBossTried &&
               (_phase != Phase::Waves || battle->currentBattleType != _type || battle->currentBattleDifficulty != _stage)) {
        _phase = Phase::Waves;
        _type = battle->currentBattleType;
        _stage = battle->currentBattleDifficulty;
        _bestStageAtStart = player->bestStage;
        Say(fmt::format("{} {} begins (best stage {})", Clock(runtime), BattleName(_type, _stage), player->bestStage));
    }

    const int64_t played = runtime.time().frameCount - _firstFrame;
    if (played > 0 && played % kStatusEveryFrames == 0) {
        const mpz_class gold = KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Gold);
        Say(fmt::format("{} {}: {} kills, {} gold, battle power {}", Clock(runtime), BattleName(_type, _stage), _kills,
                        KelvaranTools::GetCompressedStr(gold), KelvaranSpecManager::Instance().battlePower.ToStringCompressed()));
    }
}

void BattleNarrator::SayEnd(const KelvaranPlayerManager& player) {
    const BattleWatch& watch = BattleWatch::Instance();
    const std::string name = BattleName(_type, _stage);
    if (player.bestStage > _bestStageAtStart) {
        Say(fmt::format("{}: boss beaten in {:.1f} s; on to stage {}", name, KelvaranLevelManager::kBossTimerSeconds - watch.currentTimer,
                        player.bestStage));
        return;
    }
    KelvaranCharacter* leader = player.linkedCharacter.Get();
    const bool died = leader && leader->characterHealth() && leader->characterHealth()->isDead;
    const std::string cause = died ? "the party fell" : (_phase == Phase::Boss && watch.currentTimer <= 0.0f ? "time ran out" : "left");
    if (_phase == Phase::Boss) {
        Say(fmt::format("{}: boss fight lost ({}); back to the waves of stage {}", name, cause, player.latestStage));
    } else {
        Say(fmt::format("{}: defeated ({}); back to stage {}", name, cause, player.latestStage));
    }
}
