/*
 * Compares the game's state with what earlier frames left behind and writes a line when something
 * has changed. Observe follows a small cycle of waves, perhaps a boss, and an end, after which the
 * next battle starts it again. The phase keeps one change from being told twice, and the
 * remembered type, stage and frames give SayEnd its name and its elapsed times.
 */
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

// A stage's number is shown as it stands, other difficulties one higher, so a dungeon of
// difficulty 0 reads as 1. Training shows no number.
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
    // Counts 60 frames to a second: 7500 frames are 125 seconds, shown as 2:05.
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
    // After 7, a count of 9 adds 2; a count of 2 means a new fight has begun, so the whole 2 is
    // added.
    _kills += slain >= _lastSlain ? slain - _lastSlain : slain;
    _lastSlain = slain;

    // The boss comes with the fight's intro, before its countdown starts.
    if (level->isStageBossTried && _bossFrame < 0 && _phase == Phase::Waves) _bossFrame = runtime.time().frameCount;
    const bool fighting = battle->currentBattleStatus == BattleStatus::BattleIng;
    const bool bossFight = level->isStageBossTried && watch->IsRunning();
    // Only a battle seen running can end, so a status that stays at BattleEnded is told once.
    // SayEnd has to run before the phase changes, because it reads whether the boss was up.
    if (battle->currentBattleStatus == BattleStatus::BattleEnded && (_phase == Phase::Waves || _phase == Phase::Boss)) {
        SayEnd(runtime, *player);
        _phase = Phase::Ended;
    } else if (fighting && bossFight && _phase != Phase::Boss) {
        _phase = Phase::Boss;
        Say(fmt::format("{} {}: boss fight, {:.0f} seconds on the clock", Clock(runtime), BattleName(_type, _stage),
                        watch->currentTimer));
    } else if (fighting && !level->isStageBossTried &&
               (_phase != Phase::Waves || battle->currentBattleType != _type || battle->currentBattleDifficulty != _stage)) {
        // Also reached when the type or stage changes without an end having been seen. The values
        // taken here are what SayEnd compares with later, and clearing the boss frame lets the
        // next boss be timed afresh.
        _phase = Phase::Waves;
        _type = battle->currentBattleType;
        _stage = battle->currentBattleDifficulty;
        _bestStageAtStart = player->bestStage;
        _battleFrame = runtime.time().frameCount;
        _bossFrame = -1;
        Say(fmt::format("{} {} begins (best stage {})", Clock(runtime), BattleName(_type, _stage), player->bestStage));
    }

    const int64_t played = runtime.time().frameCount - _firstFrame;
    // The first frame is left out because 0 divides evenly too; reports then fall on frames 600,
    // 1200 and so on.
    if (played > 0 && played % kStatusEveryFrames == 0) {
        const mpz_class gold = KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Gold);
        Say(fmt::format("{} {}: {} kills, {} gold, battle power {}", Clock(runtime), BattleName(_type, _stage), _kills,
                        KelvaranTools::GetCompressedStr(gold), KelvaranSpecManager::Instance().battlePower.ToStringCompressed()));
    }
}

double BattleNarrator::SecondsSince(const Engine::Runtime& runtime, int64_t frame) {
    return static_cast<double>(runtime.time().frameCount - frame) / 60.0;
}

void BattleNarrator::SayEnd(const Engine::Runtime& runtime, const KelvaranPlayerManager& player) {
    const BattleWatch& watch = BattleWatch::Instance();
    const std::string name = BattleName(_type, _stage);
    // A best stage above the one held at the start tells the win: begun with 12 and now at 13, for
    // example.
    if (_type == BattleType::Stage && player.bestStage > _bestStageAtStart) {
        // The watch counts down, so the full time less what is left is the time used. Without a
        // noted boss frame, the first figure counts from the battle's start.
        Say(fmt::format("{}: boss beaten in {:.1f} s from its coming, {:.2f} s into its countdown; on to stage {}", name,
                        SecondsSince(runtime, _bossFrame < 0 ? _battleFrame : _bossFrame),
                        KelvaranLevelManager::kBossTimerSeconds - watch.currentTimer, player.bestStage));
        return;
    }
    // A dungeon run won shows its results at once.
    const bool dungeon = _type != BattleType::Stage && _type != BattleType::Training;
    if (DungeonResultPopup* result = _dungeonResult.Get(runtime); dungeon && result && result->isOpen()) {
        Say(fmt::format("{}: cleared in {:.1f} s", name, SecondsSince(runtime, _battleFrame)));
        return;
    }
    KelvaranCharacter* leader = player.linkedCharacter.Get();
    const bool died = leader && leader->characterHealth() && leader->characterHealth()->isDead;
    // Outside boss fights and dungeons the timer is not consulted, so a zero there still reads as
    // "left". A dead leader comes before both other causes.
    const bool countedDown = _phase == Phase::Boss || dungeon;
    const std::string cause = died ? "the party fell" : (countedDown && watch.currentTimer <= 0.0f ? "time ran out" : "left");
    if (_phase == Phase::Boss) {
        Say(fmt::format("{}: boss fight lost ({}); back to the waves of stage {}", name, cause, player.latestStage));
    } else {
        Say(fmt::format("{}: defeated ({}); back to stage {}", name, cause, player.latestStage));
    }
}
