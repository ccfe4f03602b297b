/*
 * Runs a battle as a chain of routines and works out the spawn plans, enemy strength and gold
 * behind it. StartLevel chooses plan and music and starts LevelRoutine, which plays the stage
 * waves or goes into DungeonIntroRoutine; a stage can pass on to StageBossRoutine. These routines
 * place enemies through SpawnTick, which adds currentEnemyLevel to the planned levels, so
 * SetEnemyLevelInfo has to come first. Placed enemies are counted in currentEnemyCnt, and the
 * battle is cleared when that count is back at zero with isSpawnComplete set. An InitBattle event
 * resets this shared state for the next fight.
 */
#include "game/stage/KelvaranLevelManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "game/combat/Explosion.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/combat/KelvaranCharacterMovement.h"
#include "game/combat/KelvaranCharacterMovementPlayer.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/frame/CanvasManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/BattleWatch.h"
#include "game/stage/CameraManager.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/EnumNames.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/MotionRoutines.h"
#include "game/combat/PoolingManager.h"
#include "game/tools/WFSimpleObjectPooler.h"
#include "game/ui/BackgroundMusic.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/stage/ClearGuidePopup.h"

namespace Kelvaran::Core {

namespace {

constexpr float kStackStep = 0.01f;  // each further spawn of a stacked order
constexpr int32_t kStageMusic = 2;
constexpr int32_t kBossMusic = 3;
constexpr int32_t kFirstDungeonMusic = 4;  // the mine; the other kinds follow in kind order
constexpr float kMusicPreDelay = 0.25f;
constexpr int32_t kBossAppearExplosion = 25;
constexpr float kBossAppearOffsetY = 4.7f;
constexpr float kBossAppearPopSeconds = 0.25f;
constexpr float kCloseZoom = 20.0f;
constexpr float kBattleZoom = 30.0f;
constexpr float kZoomSpeed = 3.5f;
constexpr int32_t kBossSpawnSound = 0;

// Whole part of a letter-unit entry of an enemy table, taking the last entry past the table's end.
std::optional<BigDecimal> WholeTableEntry(const std::vector<std::string>& table, int32_t level, std::string_view what) {
    // No result for an empty table or an entry that can't be read; the caller picks the
    // substitute. Otherwise the level is clamped: with 10 entries, level 12 reads entry 9 and
    // level -1 reads entry 0, each with a warning.
    if (table.empty()) {
        KelvaranTools::LogWarning(fmt::format("Enemy {} table is empty", what));
        return std::nullopt;
    }
    const int32_t last = static_cast<int32_t>(table.size()) - 1;
    const int32_t index = std::clamp(level, 0, last);
    if (index != level) {
        KelvaranTools::LogWarning(fmt::format("Enemy {} of level {} is not in the table; level {} is used", what, level, index));
    }
    const auto entry = KelvaranTools::ParseCompressedString(table[static_cast<size_t>(index)]);
    if (!entry) return std::nullopt;
    mpz_class whole = entry->integerValue();
    if (BigDecimal::Compare(*entry, BigDecimal::Zero()) < 0) whole = -whole;
    return BigDecimal(whole);
}

// Positive degrees turn counterclockwise: (0, 1) by 90 becomes (-1, 0), by -45 about (0.71, 0.71).
// The compass directions in GetSpawnPositions rely on this sign.
Engine::Vector2 Rotated(Engine::Vector2 v, float degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(r);
    const double sn = std::sin(r);
    return {static_cast<float>(v.x * c - v.y * sn), static_cast<float>(v.x * sn + v.y * c)};
}

// Rests on the dungeon kinds having consecutive values from Mine to Sanctuary. The music number,
// the DungeonType conversion and the enemy level count from Mine in the same way, so a new kind
// has to fit into that run.
bool IsDungeon(BattleType type) {
    const int32_t value = Wrenfold::Tools::ToInt(type);
    return value >= Wrenfold::Tools::ToInt(BattleType::Mine) && value <= Wrenfold::Tools::ToInt(BattleType::Sanctuary);
}

void PlayMusic(int32_t index) {
    if (BackgroundMusic::HasInstance()) BackgroundMusic::Instance().PlayBackgroundMusic(index, kMusicPreDelay, 0.0f);
}

void Zoom(float to) {
    if (CameraManager::HasInstance()) CameraManager::Instance().PlayZoom(-1.0f, to, kZoomSpeed, 0.0f);
}

// While a boss comes in the camera closes in on the battle plane; then it goes back to the leader.
void FocusOnBattlePlane() {
    if (!CameraManager::HasInstance()) return;
    CameraManager& camera = CameraManager::Instance();
    camera.RemoveAllCameraTargets();
    Zoom(kCloseZoom);
    if (Engine::GameObject* plane = CanvasManager::HasInstance() ? CanvasManager::Instance().battlePlane.Get() : nullptr)
        camera.AddCameraTarget(plane->transform(), 1.0f, 1.0f, 0.5f, Engine::Vector2{});
}

void FocusOnPlayer() {
    if (!CameraManager::HasInstance()) return;
    CameraManager& camera = CameraManager::Instance();
    camera.RemoveAllCameraTargets();
    if (KelvaranCharacter* leader = KelvaranPlayerManager::Instance().linkedCharacter.Get())
        camera.AddCameraTarget(leader->transform(), 1.0f, 1.0f, 1.0f, Engine::Vector2{});
    Zoom(kBattleZoom);
}

// Null without a leader; ForceMovePlayer then does nothing, which lets the intros run without one.
KelvaranCharacterMovement* PlayerMovement() {
    KelvaranCharacter* leader = KelvaranPlayerManager::Instance().linkedCharacter.Get();
    return leader ? leader->characterMovement() : nullptr;
}

// The leader's run: force-moved at that speed (a zero direction stops it).
void ForceMovePlayer(Engine::Vector2 dir, float speed) {
    if (KelvaranCharacterMovement* movement = PlayerMovement()) movement->ForceMoveCharacter(dir, speed);
}

void SetPlayerIgnoresDamage(bool value) {
    KelvaranCharacter* leader = KelvaranPlayerManager::Instance().linkedCharacter.Get();
    if (KelvaranCharacterHealth* health = leader ? leader->characterHealth() : nullptr) health->SetIgnoreDamage(value);
}

}  // namespace

// Pairs with OnDestroy, so that no battle event is sent to a destroyed manager.
void KelvaranLevelManager::OnCreate() {
    WFSingleton<KelvaranLevelManager>::OnCreate();
    Wrenfold::Tools::EventRegister::WFEventStartListening<BattleEvent>(this);
}

void KelvaranLevelManager::OnDestroy() { Wrenfold::Tools::EventRegister::WFEventStopListening<BattleEvent>(this); }

// An unconnected link counts as no tutorial done, which selects the tutorial form of the stage
// intro.
int32_t KelvaranLevelManager::BasicTutorialCount() const { return links_.basicTutorialCount ? links_.basicTutorialCount() : 0; }

void KelvaranLevelManager::OnWFEvent(const BattleEvent& battleEvent) {
    switch (battleEvent.battleEventType) {
        case BattleEventType::InitBattle: InitLevel(); break;
        // In a dungeon this event comes twice, before the intro and at its end; the second one
        // restarts the wait for the first item.
        case BattleEventType::StartBattle: {
            const BattleType type = BattleManager::Instance().currentBattleType;
            const bool beforeTutorial = BasicTutorialCount() < 1;
            // Before the first tutorial a stage holds its buff items back; LevelRoutine starts
            // them once the tutorial wait is over.
            if (type != BattleType::Training && !(type == BattleType::Stage && beforeTutorial)) StartBuffItemSpawnRoutine();
            break;
        }
        case BattleEventType::EndBattle: StopBuffItemSpawnRoutine(); break;
        default: break;
    }
}

// A battle kind that is neither stage nor dungeon leaves stageSpawnInfo alone; LevelRoutine
// returns for it before reading the plan.
void KelvaranLevelManager::StartLevel(BattleType type, int32_t difficulty) {
    isStageBossTried = false;
    KelvaranPlayerManager::Instance().HideAllHeroBars();
    if (type == BattleType::Stage) {
        if (BasicTutorialCount() < 1) KelvaranPlayerManager::Instance().ShowAllHeroBarsImmediately();
        PlayMusic(kStageMusic);
        stageSpawnInfo = GetStageSpawnInfo(difficulty);
    } else if (IsDungeon(type)) {
        PlayMusic(kFirstDungeonMusic + Wrenfold::Tools::ToInt(type) - Wrenfold::Tools::ToInt(BattleType::Mine));
        const std::string id = "DUNGEON_" + std::string(Wrenfold::Tools::EnumName(type));
        const auto& templates = KelvaranAssetManager::Instance().stageSpawnInfoDic();
        if (const auto found = templates.find(id); found != templates.end()) {
            stageSpawnInfo = found->second;
        } else {
            KelvaranTools::LogWarning(fmt::format("Dungeon template {} is missing; the dungeon has no waves", id));
            // An empty plan replaces the one from the battle before, so that battle's waves can't
            // appear here.
            stageSpawnInfo = StageSpawnInfo{id, {}, {}};
        }
    }
    StartLevelRoutine();
}

void KelvaranLevelManager::StartLevelRoutine() {
    // The old level's routines have to go first, or two sets of waves would fill the same field.
    StopLevelRoutine();
    StartRoutine(LevelRoutine());
}

void KelvaranLevelManager::StopLevelRoutine() {
    // This ends the item routine too, so its id is dropped with it and StopBuffItemSpawnRoutine
    // finds no stale id to stop.
    StopAllRoutines();
    buffItemRoutine_ = 0;
    // A run-out stopped halfway never clears its flag, and the next intro would wait on it for ever.
    isPlayerBossAwayDoing = false;
}

void KelvaranLevelManager::StartBuffItemSpawnRoutine() {
    // Stopped first, so that repeated starts leave one item routine and not several.
    StopBuffItemSpawnRoutine();
    buffItemRoutine_ = StartRoutine(BuffItemSpawnRoutine());
}

void KelvaranLevelManager::StopBuffItemSpawnRoutine() {
    if (buffItemRoutine_ != 0) StopRoutine(buffItemRoutine_);
    buffItemRoutine_ = 0;
}

// Waits before each item, so the first comes after kBuffItemSeconds. The loop has no end of its
// own: EndBattle or StopLevelRoutine stops it. Positions are measured from the origin and not from
// the leader.
Engine::Routine KelvaranLevelManager::BuffItemSpawnRoutine() {
    while (true) {
        co_await Engine::WaitForSeconds(kBuffItemSeconds);
        const BuffItemType kind = GetRandomBuffItemType();
        const Engine::Vector2 pos = GetRandomPositionFromCenter(Engine::Random::Range(2.0f, 20.0f));
        if (links_.createBuffItem) links_.createBuffItem(kind, pos);
    }
}

// FirstTry goes to the boss at the first check, RepeatRetryBoss once enough enemies have fallen:
// with a target of 50 and 120 planned enemies, 59 slain count as 49 percent and wait, 60 slain
// start the boss. Other repeat modes keep the waves going.
bool KelvaranLevelManager::ShouldTryStageBoss() const {
    if (!CanTryStageBoss()) return false;
    const auto& battle = BattleManager::Instance();
    if (battle.battleRepeatMode == BattleRepeatMode::FirstTry) return true;
    return battle.battleRepeatMode == BattleRepeatMode::RepeatRetryBoss &&
           GetSlainPercentage() >= battle.targetBossRetryPercentage;
}

// Holds just on the player's furthest stage: with bestStage 12 a fight on stage 11 does not move
// on to the boss by itself, nor does one at MAX_STAGE.
bool KelvaranLevelManager::CanTryStageBoss() const {
    const auto& player = KelvaranPlayerManager::Instance();
    const auto& battle = BattleManager::Instance();
    return player.bestBossOpened == player.bestStage && battle.currentBattleDifficulty < CORE_CONFIG::MAX_STAGE &&
           battle.currentBattleDifficulty == player.bestStage && battle.isBattleProgressShown;
}

// Without a leader the position counts as 0, so new enemies then turn to the middle of the field.
float KelvaranLevelManager::PlayerX() const {
    KelvaranCharacter* leader = KelvaranPlayerManager::Instance().linkedCharacter.Get();
    return leader ? leader->transform().position().x : 0.0f;
}

void KelvaranLevelManager::StopPlayer() { ForceMovePlayer({0.0f, 0.0f}, kStopSpeed); }

// Walks the leader right until it stands at x or further (no leader: it is there already).
Engine::Routine KelvaranLevelManager::WalkPlayerInUntil(float x) {
    ForceMovePlayer({1.0f, 0.0f}, kWalkInSpeed);
    // The leader is looked up again at each check, so if it goes away during the walk the wait
    // ends and doesn't hang the intro.
    co_await Engine::WaitUntil([this, x] { return !KelvaranPlayerManager::Instance().linkedCharacter.Get() || PlayerX() >= x; });
    StopPlayer();
}

// The closing step of the stage, boss and dungeon intros. It takes back what they switched off:
// paused characters, the leader's immunity, player input and the stopped special gauges. An intro
// that leaves it out keeps the fight frozen.
void KelvaranLevelManager::BattleStartCommonRoutines() {
    BattleEvent::Trigger(BattleEventType::ResumeAllCharacters);
    SetPlayerIgnoresDamage(false);
    BattleManager::SetPlayerInputEnabled(true);
    KelvaranPlayerManager::Instance().RestartAllCharacterSpecial();
    BattleManager::Instance().LoadEnableAutoMove();
    if (links_.checkAndStartMaxSynergyBuff) links_.checkAndStartMaxSynergyBuff();
}

// StartBattle goes out before any intro, so it does not mark the moment the fighting begins. After
// it dungeons go to their own intro, a stage plays its intro and waves, and other kinds end here.
Engine::Routine KelvaranLevelManager::LevelRoutine() {
    auto& player = KelvaranPlayerManager::Instance();
    if (BattleManager::IsBattleCanvasLoading()) {
        BattleEvent::Trigger(BattleEventType::PauseAllCharacters);
        ForceMovePlayer({1.0f, 0.0f}, kWalkInSpeed);
        player.StopAndResetAllCharacterSpecialGauge();
        while (BattleManager::IsBattleCanvasLoading()) co_await Engine::WaitForSeconds(kCanvasPollSeconds);
    }
    BattleEvent::Trigger(BattleEventType::StartBattle);
    const BattleType type = BattleManager::Instance().currentBattleType;
    if (IsDungeon(type)) {
        co_await DungeonIntroRoutine(type);
        co_return;
    }
    if (type != BattleType::Stage) co_return;

    // The stage intro: everyone waits while the leader walks in.
    if (Engine::Transform* enemies = BattleManager::Instance().FieldLayer(BattleManager::kEnemyFieldLayer))
        enemies->localScale = Engine::Vector2::One();
    BattleManager::SetPlayerInputEnabled(false);
    player.StopAndResetAllCharacterSpecialGauge();
    BattleEvent::Trigger(BattleEventType::PauseAllCharacters);
    // Taken before the wait, because the tutorial intro ends when the count rises above this
    // value. With 1 or more the short walk-in plays instead.
    const int32_t tutorials = BasicTutorialCount();
    if (tutorials >= 1) {
        co_await WalkPlayerInUntil(0.0f);
        co_await Engine::WaitForSeconds(kIntroSettleSeconds);
    } else {
        Zoom(kCloseZoom);
        BattleManager::Instance().LoadEnableAutoMove();
        // The first tutorial plays over the standing field; without one on screen the fight goes on.
        co_await Engine::WaitUntil([this, tutorials] {
            return BasicTutorialCount() > tutorials || !(links_.isTutorialShowing && links_.isTutorialShowing());
        });
        player.StopAndResetAllCharacterSpecialGauge();
        Zoom(kBattleZoom);
        // The StartBattle event passed while the count was still 0 and started no items, so they
        // start here.
        StartBuffItemSpawnRoutine();
    }

    // The fight.
    if (BasicTutorialCount() >= 1) player.ShowAllHeroBars();
    BattleManager::EnablePlayerSkillCaster(true);
    BattleStartCommonRoutines();
    // The size of one full round, the base for the progress bar and for GetSlainPercentage.
    targetTotalEnemyCnt = CountNormalEnemies(stageSpawnInfo);
    // A copy: a later StartLevel may replace the plan while this routine is being stopped.
    const std::vector<std::vector<TickSpawnInfo>> ticks = stageSpawnInfo.normalSpawnInfo;
    // With no ticks the endless loop below would have no timed wait left in it.
    if (ticks.empty()) co_return;
    while (true) {
        for (const auto& tick : ticks) {
            // The cap is looked at before a tick and not for each enemy: at one enemy below the
            // cap, a tick of 10 is still placed whole and ends 9 above it.
            co_await Engine::WaitUntil([this] { return currentEnemyCnt < CORE_CONFIG::MAX_ENEMY_ON_FIELD; });
            SpawnTick(tick, false);
            co_await Engine::WaitForSeconds(kTickSeconds);
            if (ShouldTryStageBoss()) {
                // This stops all routines, the calling one included, so nothing but the return may
                // follow. The rest of the round is dropped.
                StartStageBossRoutine(false);
                co_return;
            }
        }
        // The waves don't set isSpawnComplete, so an empty field starts the next round of the same
        // plan instead of clearing the stage.
        co_await Engine::WaitUntil([this] { return currentEnemyCnt <= 0; });
    }
}

// The waves end before the boss intro begins; otherwise LevelRoutine would go on spawning into the
// boss fight.
void KelvaranLevelManager::StartStageBossRoutine(bool exceptEnemyPool) {
    StopLevelRoutine();
    StartRoutine(StageBossRoutine(exceptEnemyPool));
    if (ClearGuidePopup* guide = links_.clearGuidePopup ? links_.clearGuidePopup() : nullptr) guide->ClosePopupWithNoSound();
}

void KelvaranLevelManager::StartBossSpawning() {
    StartRoutine(BossSpawnRoutine());
    // The enemies held here are released by the ResumeAllCharacters event in
    // BattleStartCommonRoutines.
    BattleEvent::Trigger(BattleEventType::PauseAllEnemyCharacters);
}

void KelvaranLevelManager::StartPlayerBossAway() {
    // Raised before the run starts, because the intros that call this wait for it to fall before
    // the fight begins.
    isPlayerBossAwayDoing = true;
    KelvaranCharacter* leader = KelvaranPlayerManager::Instance().linkedCharacter.Get();
    auto* movement = leader ? leader->gameObject().GetComponent<KelvaranCharacterMovementPlayer>() : nullptr;
    // Without a leader there is nobody to run: the fight need not wait.
    if (!movement) {
        isPlayerBossAwayDoing = false;
        return;
    }
    StartRoutine(movement->PlayerBossAwayRoutine());
}

// The failure is marked before EndBattle goes out, so listeners of the event find it set. A clear
// in time comes from ClearIfFieldEmpty, which wants time left on the same watch.
void KelvaranLevelManager::StartFightCountdown(float seconds) {
    BattleWatch::Instance().StartWatch(WatchType::Timer, seconds, [] {
        BattleManager::Instance().EnableStageFailed(true);
        BattleEvent::Trigger(BattleEventType::EndBattle, "DEFEAT");
    });
}

Engine::Routine KelvaranLevelManager::StageBossRoutine(bool exceptEnemyPool) {
    auto& battle = BattleManager::Instance();
    auto& player = KelvaranPlayerManager::Instance();
    isStageBossTried = true;
    battle.EnableStageAdjust(false);
    // Takes the counts of the waves back to zero through OnWFEvent, so that bosses are counted
    // from an empty field and an earlier isSpawnComplete can't clear the fight.
    BattleEvent::Trigger(BattleEventType::InitBattle);
    PlayMusic(kBossMusic);
    battle.ClearBattleObjs(exceptEnemyPool);
    if (links_.resetSkillCooldowns) links_.resetSkillCooldowns();
    battle.EnableBattleProgressUI(false);
    player.SpawnPlayerCharacter(player.playerLastRemovedPosition);
    // The leader takes no damage during the intro; BattleStartCommonRoutines makes it vulnerable
    // again.
    SetPlayerIgnoresDamage(true);
    BattleManager::SetPlayerInputEnabled(false);
    player.StopAndResetAllCharacterSpecialGauge();
    BattleEvent::Trigger(BattleEventType::PauseAllCharacters);
    // The watch gets the full time now, but the countdown starts with StartFightCountdown after
    // the intro.
    BattleWatch::Instance().ResetWatch(kBossTimerSeconds);
    StartPlayerBossAway();
    FocusOnBattlePlane();
    co_await Engine::WaitForSeconds(0.417);

    BattleEvent::Trigger(BattleEventType::DestroyAllBullets);
    StartBossSpawning();
    co_await Engine::WaitForSeconds(0.333);

    CameraManager::Instance().CameraShake(CameraShakeType::BossSpawn);
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayEtcSound(kBossSpawnSound);
    std::vector<SynergyAttribute> elements;
    // GetBossIndices also fills the boss plan, so icons and planned bosses agree. Just the first
    // attribute of each boss is taken, and a boss with none adds no icon.
    for (const int32_t boss : GetBossIndices(battle.currentBattleDifficulty)) {
        // Caught here because an exception leaving the routine would cut the intro off with input
        // still disabled.
        try {
            const CharacterBasicStat& record = KelvaranAssetManager::Instance().GetEnemyBossBasicStat(boss);
            if (!record.attributes.empty()) elements.push_back(record.attributes.front());
        } catch (const std::out_of_range& error) {
            KelvaranTools::LogWarning(fmt::format("No boss row {} for the element icons: {}", boss, error.what()));
        }
    }
    battle.ShowBossElemAttributes(elements);
    battle.EnableBossUI(true);
    for (const auto& anim : bossSpawnAnims)
        if (Engine::TweenAnimation* a = anim.Get()) a->Restart();
    co_await Engine::WaitForSeconds(0.75);

    FocusOnPlayer();
    co_await Engine::WaitForSeconds(1.0);
    // The second above is the least time; the fight still waits for the leader's run to end.
    co_await Engine::WaitUntil([this] { return !isPlayerBossAwayDoing; });

    StartFightCountdown(kBossTimerSeconds);
    BattleEvent::Trigger(BattleEventType::StartBattle);
    BattleStartCommonRoutines();
}

Engine::Routine KelvaranLevelManager::BossSpawnRoutine() {
    KelvaranTools::Log("BOSS SPAWNING START!");
    // Has to come before the first spawn, since SpawnEnemyCharacter adds each boss to this list
    // and total.
    ResetBossEnemyHealthInfo();
    const std::vector<std::vector<TickSpawnInfo>> ticks = stageSpawnInfo.bossSpawnInfo;
    // Finds the last tick with entries, so empty ticks at the end cost no waiting. With tick sizes
    // 1, 0, 2, 0, 0 last is 2: enemies come at ticks 0 and 2 with two waits between them, and the
    // routine then finishes at once.
    size_t last = 0;
    for (size_t t = 0; t < ticks.size(); ++t)
        if (!ticks[t].empty()) last = t;
    for (size_t t = 0; t < ticks.size() && t <= last; ++t) {
        SpawnTick(ticks[t], true);
        if (t < last) co_await Engine::WaitForSeconds(kTickSeconds);
    }
    // Set after the last spawn: any earlier, the fall of a first boss could clear the battle while
    // others were still to come.
    isSpawnComplete = true;
    KelvaranTools::Log("BOSS SPAWNING DONE!");
}

// The mine plays its normal waves with boss treatment, so each enemy placed joins the boss list
// and bar. It runs beside DungeonIntroRoutine, which starts the countdown meanwhile, and goes
// through the plan once, up to kTicksPerWave ticks.
Engine::Routine KelvaranLevelManager::MineSpawnRoutine() {
    ResetBossEnemyHealthInfo();
    const std::vector<std::vector<TickSpawnInfo>> ticks = stageSpawnInfo.normalSpawnInfo;
    targetTotalEnemyCnt = CountAllNormalSpawns(stageSpawnInfo);
    BattleManager::Instance().UpdateBossUI(true);
    co_await Engine::WaitForSeconds(0.3);
    for (size_t t = 0; t < ticks.size() && t < static_cast<size_t>(StageSpawnInfo::kTicksPerWave); ++t) {
        co_await Engine::WaitUntil([this] { return currentEnemyCnt < CORE_CONFIG::MAX_ENEMY_ON_FIELD; });
        SpawnTick(ticks[t], true);
        co_await Engine::WaitForSeconds(kTickSeconds);
    }
    isSpawnComplete = true;
    // The last of them may have fallen within the last tick's second, when no death could clear.
    ClearIfFieldEmpty();
}

Engine::Routine KelvaranLevelManager::DungeonIntroRoutine(BattleType type) {
    auto& battle = BattleManager::Instance();
    // Mine becomes 0 and the rest follow, so DungeonType has to list the dungeons in the order of
    // BattleType. The result also indexes DUNGEON_TIMER.
    const DungeonType dungeon = static_cast<DungeonType>(Wrenfold::Tools::ToInt(type) - Wrenfold::Tools::ToInt(BattleType::Mine));
    const float timer = CORE_CONFIG::DUNGEON_TIMER[static_cast<size_t>(Wrenfold::Tools::ToInt(dungeon))];
    battle.EnableBattleProgressUI(false);
    BattleManager::SetPlayerInputEnabled(false);
    KelvaranPlayerManager::Instance().StopAndResetAllCharacterSpecialGauge();
    BattleEvent::Trigger(BattleEventType::PauseAllCharacters);
    BattleWatch::Instance().ResetWatch(timer);
    Zoom(kCloseZoom);
    // The mine has no boss entrance: its spawn routine starts during the intro, with no camera
    // move to the battle plane and no run-out.
    if (type == BattleType::Mine) {
        co_await WalkPlayerInUntil(0.0f);
        StartRoutine(MineSpawnRoutine());
        battle.EnableBossUI(true);
        for (const auto& anim : bossSpawnAnims)
            if (Engine::TweenAnimation* a = anim.Get()) a->Restart();
        Zoom(kBattleZoom);
        co_await Engine::WaitForSeconds(0.3);
    } else {
        // In these two the leader keeps its place at 0 and no run-out is played. In the others it
        // stops at -1 and runs out from there.
        const bool staysInCentre = type == BattleType::Vault || type == BattleType::Sanctuary;
        co_await WalkPlayerInUntil(staysInCentre ? 0.0f : -1.0f);
        battle.ShowEmotionBubble(EmotionBubbleType::Exclamation);
        co_await Engine::WaitForSeconds(0.75);
        battle.DisableEmotionBubble();
        if (!staysInCentre) {
            StartPlayerBossAway();
            FocusOnBattlePlane();
            co_await Engine::WaitForSeconds(0.417);
        }
        StartBossSpawning();
        co_await Engine::WaitForSeconds(0.333);
        CameraManager::Instance().CameraShake(CameraShakeType::BossSpawn);
        if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayEtcSound(kBossSpawnSound);
        battle.EnableBossUI(true);
        for (const auto& anim : bossSpawnAnims)
            if (Engine::TweenAnimation* a = anim.Get()) a->Restart();
        co_await Engine::WaitForSeconds(0.75);
        FocusOnPlayer();
        // The flag is false when no run was started or no leader was there to run; the extra
        // second is then left out.
        if (isPlayerBossAwayDoing) {
            co_await Engine::WaitForSeconds(1.0);
            co_await Engine::WaitUntil([this] { return !isPlayerBossAwayDoing; });
        }
    }
    // Started after the intro, so the intro's length takes nothing from the time to fight.
    StartFightCountdown(timer);
    BattleManager::EnablePlayerSkillCaster(true);
    BattleEvent::Trigger(BattleEventType::StartBattle);
    KelvaranPlayerManager::Instance().ShowAllHeroBars();
    BattleStartCommonRoutines();
}

// Sums the health the bosses have left; a handle whose object is gone adds nothing. The running
// total kept at spawn is fed with their full health instead.
BigDecimal KelvaranLevelManager::GetCurrentTotalBossHealth() const {
    BigDecimal total = BigDecimal::Zero();
    for (const auto& handle : bossEnemyHealthList)
        if (const KelvaranCharacterHealth* health = handle.Get()) total = total + health->currentHP();
    return total;
}

void KelvaranLevelManager::ResetBossEnemyHealthInfo() {
    bossEnemyHealthList.clear();
    bossEnemyTotalHealth = BigDecimal::Zero();
}

void KelvaranLevelManager::GetAllBossesSuperArmored() {
    for (const auto& handle : bossEnemyHealthList) {
        KelvaranCharacterHealth* health = handle.Get();
        KelvaranCharacter* character = health ? health->character() : nullptr;
        if (KelvaranCharacterStatManager* stats = character ? character->characterStatManager() : nullptr)
            stats->ModifyStat(CharacterStatType::SuperArmor, 1.0);
    }
}

void KelvaranLevelManager::InitLevel() {
    currentEnemyCnt = 0;
    currentSlayedEnemyCnt = 0;
    // Has to fall together with the counts, or the next fight could be cleared as soon as its
    // first wave is gone.
    isSpawnComplete = false;
}

// Each placed enemy adds 1, and a negative amount takes enemies off again. An amount of 0 skips
// the check, so it can't end a battle on an empty field.
void KelvaranLevelManager::ModifyEnemyCnt(int32_t amount) {
    currentEnemyCnt += amount;
    if (amount != 0) ClearIfFieldEmpty();
}

// Needs an empty field, a finished plan and time left on the watch. The last condition keeps a
// kill after the countdown from turning a defeat into a clear.
void KelvaranLevelManager::ClearIfFieldEmpty() {
    if (currentEnemyCnt != 0 || !isSpawnComplete) return;
    if (BattleWatch::Instance().currentTimer > 0.0f) BattleEvent::Trigger(BattleEventType::EndBattle, "CLEAR");
}

void KelvaranLevelManager::ModifyCurrentSlayedEnemyCnt(int32_t amount) {
    currentSlayedEnemyCnt += amount;
    auto& battle = BattleManager::Instance();
    if (battle.currentBattleType != BattleType::Stage) return;
    // A plan without normal enemies has no share to show; no division by zero.
    const float ratio = targetTotalEnemyCnt > 0
                            ? static_cast<float>(currentSlayedEnemyCnt) / static_cast<float>(targetTotalEnemyCnt)
                            : 0.0f;
    battle.SetBattleProgress(ratio);
}

// Rounded down, 0 without a planned enemy, and not capped: 150 slain of 120 planned give 125.
// Repeated rounds can get there, because the wave loop does not reset the slain count.
int32_t KelvaranLevelManager::GetSlainPercentage() const {
    if (targetTotalEnemyCnt <= 0) return 0;
    return static_cast<int32_t>(std::floor(static_cast<double>(currentSlayedEnemyCnt) / targetTotalEnemyCnt * 100.0));
}

// Reckoned from the constant each time, so a new call replaces the last multiplier and the calls
// don't pile up.
void KelvaranLevelManager::SetFarmingChestLootChangeWithMultiplier(float multiplier) {
    FARMING_CHEST_LOOT_CHANCE = CORE_CONFIG::FARMING_CHEST_STAGE_NORMAL_DROP_CHANCE * multiplier;
}

// A dungeon goes to the overload that takes a DungeonType; for other kinds the level is the
// difficulty itself.
int32_t KelvaranLevelManager::GetEnemyLevelByDifficulty(BattleType battleType, int32_t difficulty) {
    const int32_t value = Wrenfold::Tools::ToInt(battleType);
    if (value >= Wrenfold::Tools::ToInt(BattleType::Mine) && value <= Wrenfold::Tools::ToInt(BattleType::Sanctuary)) {
        return GetEnemyLevelByDifficulty(static_cast<DungeonType>(value - Wrenfold::Tools::ToInt(BattleType::Mine)), difficulty);
    }
    return difficulty;
}

// Falls back to 1 when the table is empty or the entry can't be read.
BigDecimal KelvaranLevelManager::GetEnemyHealthBase(int32_t enemyLevel) {
    return WholeTableEntry(KelvaranAssetManager::Instance().enemyHealthList(), enemyLevel, "health").value_or(BigDecimal::One());
}

void KelvaranLevelManager::SetEnemyLevelInfo(BattleType type, int32_t difficulty) {
    currentEnemyLevel = GetEnemyLevelByDifficulty(type, difficulty);
    currentEnemyHealthBase = GetEnemyHealthBase(currentEnemyLevel);
    const auto& assets = KelvaranAssetManager::Instance();
    currentEnemyPowerBase = assets.GetEnemyPower(currentEnemyLevel, false);
    currentEnemyBossPowerBase = assets.GetEnemyPower(currentEnemyLevel, true);
    currentGoldBase = CalculateGoldByLevelInForce(currentEnemyLevel, false);
    // The same amount that CalculateGoldByLevelInForce gives for a boss, without a second table
    // look-up.
    currentBossGoldBase = currentGoldBase * kBossGoldMultiplier;
    KelvaranTools::Log(fmt::format("currentEnemyLevel : {}", currentEnemyLevel));
    KelvaranTools::Log(fmt::format("currentEnemyPowerBase : {}", currentEnemyPowerBase.ToString()));
    KelvaranTools::Log(fmt::format("currentEnemyBossPowerBase : {}", currentEnemyBossPowerBase.ToString()));
    KelvaranTools::Log(fmt::format("currentGoldBase : {}", currentGoldBase.get_str()));
    KelvaranTools::Log(fmt::format("currentBossGoldBase : {}", currentBossGoldBase.get_str()));
}

// Picks a random direction and stretches it to dist: a draw of (0.3, 0.4) has length 0.5, so with
// dist 10 the result is (6, 8). A draw too close to zero has no usable direction and gives the
// origin, which also avoids a division by zero.
Engine::Vector2 KelvaranLevelManager::GetRandomPositionFromCenter(float dist) {
    const float x = Engine::Random::Range(-1.0f, 1.0f);
    const float y = Engine::Random::Range(-1.0f, 1.0f);
    const float length = std::sqrt(x * x + y * y);
    if (length <= 0.00001f) return {0.0f, 0.0f};
    return {x / length * dist, y / length * dist};
}

// Gives count positions for the types it knows and none for other values, in which case SpawnEnemy
// places nothing.
std::vector<Engine::Vector2> KelvaranLevelManager::GetSpawnPositions(int32_t count, float dist, SpawnPositionType type) {
    std::vector<Engine::Vector2> positions;
    if (count <= 0) return positions;
    positions.reserve(static_cast<size_t>(count));
    // The small step keeps the enemies from standing exactly on one another: the third is 0.02 to
    // the right of the first and 0.02 above it.
    auto stacked = [&](Engine::Vector2 first) {
        for (int32_t i = 0; i < count; ++i) {
            const float step = kStackStep * static_cast<float>(i);
            positions.push_back({first.x + step, first.y + step});
        }
    };
    const int32_t value = Wrenfold::Tools::ToInt(type);
    switch (type) {
        case SpawnPositionType::Center: stacked({0.0f, 0.0f}); break;
        // One draw serves the whole group here, while Random draws anew for each enemy.
        case SpawnPositionType::RandomCluster: stacked(GetRandomPositionFromCenter(dist)); break;
        case SpawnPositionType::Random:
            for (int32_t i = 0; i < count; ++i) positions.push_back(GetRandomPositionFromCenter(dist));
            break;
        case SpawnPositionType::Justify:
            for (int32_t i = 0; i < count; ++i) {
                // An even ring, counterclockwise from the top: 4 enemies at dist 5 stand at about
                // (0, 5), (-5, 0), (0, -5) and (5, 0).
                const Engine::Vector2 v = Rotated({0.0f, 1.0f}, 360.0f * static_cast<float>(i) / static_cast<float>(count));
                positions.push_back({v.x * dist, v.y * dist});
            }
            break;
        default:
            if (value >= Wrenfold::Tools::ToInt(SpawnPositionType::Up) && value <= Wrenfold::Tools::ToInt(SpawnPositionType::UpLeft)) {
                // Clockwise from up in steps of 45 degrees.
                const Engine::Vector2 v = Rotated({0.0f, 1.0f}, -45.0f * static_cast<float>(value - 4));
                // A value of 6 turns by -90 degrees, so with dist 8 the first enemy stands at
                // about (8, 0).
                stacked({v.x * dist, v.y * dist});
            }
            break;
    }
    return positions;
}

void KelvaranLevelManager::SpawnEnemy(CharacterType characterType, int32_t count, int32_t enemyIndex, int32_t level,
                                      float dist, SpawnPositionType spawnPositionType, bool isBossUI) {
    for (const Engine::Vector2& pos : GetSpawnPositions(count, dist, spawnPositionType)) {
        SpawnEnemyCharacter(characterType, enemyIndex, pos, level, isBossUI);
    }
}

void KelvaranLevelManager::SpawnEnemyCharacter(CharacterType type, int32_t enemyIndex, Engine::Vector2 spawnPos,
                                               int32_t level, bool isBossUI) {
    // Turns the enemy towards the leader; one straight above or below it faces left.
    const FacingDirection facing = spawnPos.x >= PlayerX() ? FacingDirection::Left : FacingDirection::Right;
    KelvaranCharacter* character =
        links_.spawnEnemyCharacter ? links_.spawnEnemyCharacter(type, enemyIndex, spawnPos, level, isBossUI, facing) : nullptr;
    // Only a character that stands on the field counts, or the field could never empty.
    if (!character) {
        KelvaranTools::LogWarning(fmt::format("No {} of row {} could be placed; it is not counted on the field",
                                              Wrenfold::Tools::EnumName(type), enemyIndex));
        return;
    }
    ModifyEnemyCnt(1);
    if (isBossUI) {
        if (KelvaranCharacterHealth* health = character->characterHealth()) {
            // List and total are filled before UpdateBossUI, so that this boss is already included
            // when the bar is updated.
            bossEnemyHealthList.emplace_back(health);
            AddBossEnemyTotalHealth(health->maxHP());
        }
        BattleManager::Instance().UpdateBossUI(false);
    }
    if (type == CharacterType::EnemyBoss) {
        // The explosion sits 4.7 plus the row's shadowOffset above the spawn point: with an offset
        // of 0.5 and a spawn at y 2 that is y 7.2.
        const CharacterBasicStat& record = character->basicStat();
        ShowBossAppear({spawnPos.x, spawnPos.y + record.shadowOffset + kBossAppearOffsetY}, character->transform());
    }
}

// A dummy counts as an enemy on the field, provided the link reports that it was placed.
void KelvaranLevelManager::SpawnScareCrow(Engine::Vector2 pos) {
    if (!links_.spawnScareCrow || !links_.spawnScareCrow(pos)) {
        KelvaranTools::LogWarning("No training dummy could be placed; it is not counted on the field");
        return;
    }
    ModifyEnemyCnt(1);
}

void KelvaranLevelManager::SpawnTick(const std::vector<TickSpawnInfo>& tick, bool isBossUI) {
    for (const TickSpawnInfo& entry : tick) {
        // Planned levels are offsets: an entry of 2 at a current level of 40 spawns at 42.
        SpawnEnemy(entry.characterType, entry.spawnSize, entry.spawnIndex, entry.spawnLevel + currentEnemyLevel,
                   entry.spawnDist, entry.spawnPositionType, isBossUI);
    }
}

void KelvaranLevelManager::ShowBossAppear(Engine::Vector2 pos, Engine::Transform& characterTransform) {
    // The explosion is an extra: without a pooler or a pooled object the boss still gets its scale
    // animation below.
    if (Wrenfold::Tools::WFSimpleObjectPooler* pool = PoolingManager::Instance().explosionPooler.Get()) {
        if (Engine::GameObject* object = pool->GetPooledObjectInOrder()) {
            object->SetActive(true);
            object->transform().setPosition(pos);
            if (Explosion* explosion = object->GetComponent<Explosion>())
                explosion->Explode(kBossAppearExplosion, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), false);
        }
    }
    StartRoutine(KelvaranTools::OutBackScaleRoutine(&characterTransform, Engine::Vector2::One(), kBossAppearPopSeconds));
}

// The limits are running totals, so the chances are 20, 5, 10, 10 and 5 percent, and the remaining
// 50 go to CastSkill. A roll of 0.3 passes 0.25 and gives PowerUp. Changing one share means
// shifting the limits after it.
BuffItemType KelvaranLevelManager::GetBuffItemTypeForRoll(float r) {
    if (r <= 0.2f) return BuffItemType::MoveSpeedUp;
    if (r <= 0.25f) return BuffItemType::GetHealth;
    if (r <= 0.35f) return BuffItemType::PowerUp;
    if (r <= 0.45f) return BuffItemType::DefendUp;
    if (r <= 0.5f) return BuffItemType::SuperArmor;
    return BuffItemType::CastSkill;
}

BuffItemType KelvaranLevelManager::GetRandomBuffItemType() { return GetBuffItemTypeForRoll(Engine::Random::Value()); }

// Grade 0, which is stage 1, takes 3 kinds like grade 4 and up.
int32_t KelvaranLevelManager::GetEnemyKindCount(int32_t grade) {
    if (grade == 1) return 1;
    if (grade == 2 || grade == 3) return 2;
    return 3;
}

std::vector<int32_t> KelvaranLevelManager::GetBossIndices(int32_t stage) {
    const auto& bosses = CORE_CONFIG::STAGE_SPAWN_INFO_ENEMY_BOSS;
    const int32_t n = static_cast<int32_t>(bosses.size());
    // The double modulo keeps the entry in range for a negative i as well: with 10 bosses, -1
    // becomes 9 and 12 becomes 2.
    auto at = [&](int32_t i) { return bosses[static_cast<size_t>(((i % n) + n) % n)]; };
    if (stage < CORE_CONFIG::DOUBLE_BOSS_START_STAGE) return {at(stage - 1)};
    // The second boss is one place after the first, and the gap grows by 1 with each full pass
    // through the table. With 10 bosses, t = 0 gives entries 0 and 1, and t = 12 gives 2 and 4.
    const int32_t t = stage - CORE_CONFIG::DOUBLE_BOSS_START_STAGE;
    return {at(t % n), at(t / n + t % n + 1)};
}

StageSpawnInfo KelvaranLevelManager::BuildStageSpawnInfo(const StageSpawnInfo& stageTemplate, int32_t stage) {
    const auto& enemies = CORE_CONFIG::STAGE_SPAWN_INFO_ENEMY;
    const int32_t n = static_cast<int32_t>(enemies.size());
    const int32_t kinds = GetEnemyKindCount(GetStageGrade(stage));
    // The gap between the kinds, growing by 1 after each pass through the enemy table. With 10
    // enemies, stage 23 has d = 3 and two kinds: entries 22 % 10 = 2 and 25 % 10 = 5.
    const int32_t d = (stage - 1) / n + 1;
    std::vector<int32_t> enemyIndices;
    for (int32_t b = 1; b <= kinds; ++b) {
        enemyIndices.push_back(enemies[static_cast<size_t>((((stage - 1 + (b - 1) * d) % n) + n) % n)]);
    }
    // Only the placeholders -1, -2, ... of the kinds taking part survive, kind by kind.
    auto substitute = [](const std::vector<std::vector<TickSpawnInfo>>& ticks, const std::vector<int32_t>& indices) {
        std::vector<std::vector<TickSpawnInfo>> result(ticks.size());
        for (size_t t = 0; t < ticks.size(); ++t) {
            // Going by kind first regroups the tick: with indices 7 and 9, the placeholders -2,
            // -1, -3 come out as 7, 9, and the -3 is dropped. Size, level and distance of an entry
            // stay as they are.
            for (size_t k = 0; k < indices.size(); ++k) {
                for (const TickSpawnInfo& entry : ticks[t]) {
                    if (entry.spawnIndex != -static_cast<int32_t>(k + 1)) continue;
                    TickSpawnInfo copy = entry;
                    copy.spawnIndex = indices[k];
                    result[t].push_back(copy);
                }
            }
        }
        return result;
    };
    StageSpawnInfo plan;
    plan.stageID = fmt::format("STAGE_REAL_{:03}", stage);
    plan.normalSpawnInfo = substitute(stageTemplate.normalSpawnInfo, enemyIndices);
    // On a single-boss stage just the -1 entries remain, so a -2 boss in a template first appears
    // on the double-boss stages.
    plan.bossSpawnInfo = substitute(stageTemplate.bossSpawnInfo, GetBossIndices(stage));
    return plan;
}

StageSpawnInfo KelvaranLevelManager::GetStageSpawnInfo(int32_t stageDifficulty) {
    // The template goes by grade: stage 60 has grade 4 and takes STAGE_004.
    const std::string id = fmt::format("STAGE_{:03}", GetStageGrade(stageDifficulty));
    const auto& templates = KelvaranAssetManager::Instance().stageSpawnInfoDic();
    const auto found = templates.find(id);
    if (found == templates.end()) {
        KelvaranTools::LogWarning(fmt::format("Stage template {} is missing; stage {} has no waves", id, stageDifficulty));
        // This plan has an id but no ticks, so LevelRoutine ends after the intro.
        return BuildStageSpawnInfo(StageSpawnInfo{}, stageDifficulty);
    }
    return BuildStageSpawnInfo(found->second, stageDifficulty);
}

// Adds up spawn sizes, not entries: one entry of size 8 counts 8. Character types other than Enemy
// are left out, so bosses don't weigh on the stage progress.
int32_t KelvaranLevelManager::CountNormalEnemies(const StageSpawnInfo& plan) {
    int32_t total = 0;
    for (const auto& tick : plan.normalSpawnInfo) {
        for (const TickSpawnInfo& entry : tick) {
            if (entry.characterType == CharacterType::Enemy) total += entry.spawnSize;
        }
    }
    return total;
}

// Takes entries of every type, because MineSpawnRoutine counts its whole plan.
int32_t KelvaranLevelManager::CountAllNormalSpawns(const StageSpawnInfo& plan) {
    int32_t total = 0;
    for (const auto& tick : plan.normalSpawnInfo)
        for (const TickSpawnInfo& entry : tick) total += entry.spawnSize;
    return total;
}

void KelvaranLevelManager::SetStageEnemyCounts(std::vector<int32_t> counts) { stageEnemyCounts = std::move(counts); }

// The counts are listed by grade and not by stage: stages 5 to 9 all read entry 2. A grade past
// the end of the list gives 0.
int32_t KelvaranLevelManager::GetStageEnemyCount(int32_t stage) {
    const auto grade = static_cast<size_t>(GetStageGrade(stage));
    return grade < stageEnemyCounts.size() ? stageEnemyCounts[grade] : 0;
}

int32_t KelvaranLevelManager::GetStageGrade(int32_t stageDifficulty) {
    struct Step {
        int32_t fromStage;
        int32_t grade;
    };
    // Highest first, because the first step reached wins: 75 fails at 100 and gets grade 4 at 50.
    // In rising order every stage from 2 on would stop at grade 1.
    static constexpr std::array<Step, 10> kSteps = {{{1000, 10}, {800, 9}, {600, 8}, {400, 7}, {200, 6},
                                                     {100, 5}, {50, 4}, {10, 3}, {5, 2}, {2, 1}}};
    if (stageDifficulty == 1) return 0;
    for (const Step& step : kSteps) {
        if (stageDifficulty >= step.fromStage) return step.grade;
    }
    return 1;
}

// With a term of 10, the mine at difficulty 3 has level 40. Another dungeon unlocked at stage 25
// has (3 + 2) * 10 = 50, as the integer division drops the 5. An undefined type gives 0.
int32_t KelvaranLevelManager::GetEnemyLevelByDifficulty(DungeonType dungeonType, int32_t difficulty) {
    constexpr int32_t term = CORE_CONFIG::DUNGEON_DIFFICULTY_STAGE_TERM;
    if (!Wrenfold::Tools::IsDefined(dungeonType)) return 0;
    if (dungeonType == DungeonType::Mine) return term * difficulty + term;
    const int32_t unlock = CORE_CONFIG::DUNGEON_UNLOCK_STAGE[static_cast<size_t>(Wrenfold::Tools::ToInt(dungeonType))];
    return (difficulty + unlock / term) * term;
}

// Gold grows by 3 percent for every two levels, and an odd level lies halfway between its
// neighbours: level 0 gives 100, and level 1 comes to about 101.5, cut to 101.
mpz_class KelvaranLevelManager::CalculateGoldByLevelForCsv(int32_t level) {
    const int32_t h = level / 2;
    const int32_t odd = level - 2 * h;
    const double low = std::pow(1.03, h);
    const double high = std::pow(1.03, h + 1);
    const double value = (low + (high - low) * 0.5 * odd) * 100.0;
    // Near the limit an even level can yield infinity times 0, which is NaN; isfinite turns that
    // away as well as infinity.
    if (std::isfinite(value)) return mpz_class(std::trunc(value));
    // Far dungeon levels pass the double range; the same formula in big floats.
    mpf_class lowBig(0, 256);
    mpf_pow_ui(lowBig.get_mpf_t(), mpf_class(1.03, 256).get_mpf_t(), static_cast<unsigned long>(h));
    // The step to the next power is 3 percent of this one, so the higher power need not be
    // computed.
    const mpf_class big = (lowBig + lowBig * mpf_class(0.03, 256) * mpf_class(0.5 * odd, 256)) * 100;
    return mpz_class(big);
}

// Starts at 4, multiplies by each threshold reached and adds 2 percent compounded per k. For k = 5
// that is 4 * 5 * 2 * 2 = 80, times 1.02^5, about 88.3.
BigDecimal KelvaranLevelManager::GetBaseStepFactorByLevel(int32_t k) {
    if (k == 1) return BigDecimal(4);
    struct Threshold {
        int32_t level;
        double factor;
    };
    static constexpr std::array<Threshold, 10> kThresholds = {{{3, 5.0},
                                                               {4, 2.0},
                                                               {5, 2.0},
                                                               {6, 1.5 * 1.5},
                                                               {7, 1.5 * 1.5},
                                                               {8, 1.5},
                                                               {10, 1.5},
                                                               {13, 1.5},
                                                               {18, 1.5},
                                                               {23, 1.5}}};
    BigDecimal value(4);
    for (const Threshold& threshold : kThresholds) {
        // The levels rise, so the first one not reached ends the search; a new entry has to keep
        // that order.
        if (k < threshold.level) break;
        value *= BigDecimal(threshold.factor);
    }
    return value * BigDecimal(std::pow(1.02, k));
}

// Health for step k, where a step spans two levels. For k = 4 the square root part is 2 * 500 =
// 1000, the step factor about 43.3 and the last factor 1.05^3, which makes roughly 50,100.
BigDecimal KelvaranLevelManager::GetEnemyHealthBaseForCsvInner(int32_t k) {
    if (k <= 1) return BigDecimal(300);
    const int32_t a = 2 * k;
    // Each power is made in double but multiplied as BigDecimal, so the product can grow past the
    // double range.
    auto factor = [](double base, int32_t exponent) { return BigDecimal(std::pow(base, exponent)); };
    BigDecimal x = BigDecimal(std::sqrt(static_cast<double>(k)) * 500.0) * GetBaseStepFactorByLevel(k);
    if (k <= 4) return x * factor(1.05, k - 1);
    // The exponents are capped at 20, so the 1.3 part stops growing at k = 13 and the 1.1 part at
    // k = 15. At k = 5 they are 5 and 0; the early return above keeps them from going negative.
    x *= factor(1.3, std::min(20, a - 5)) * factor(1.1, std::min(20, a - 10));
    // At k = 7 the exponent would be -1 and lower the health; from 8 on it is at least 1.
    if (k >= 8) x *= factor(1.05, std::min(20, a - 15));
    if (k >= 15) {
        // Starts from 0 at k = 15. At k = 20 b is 10, and the integer divisions give 3 + 2 + 1, so
        // 1.01^6 in all.
        const int32_t b = a - 30;
        x *= factor(1.01, b / 3) * factor(1.01, b / 5) * factor(1.01, b / 7);
    }
    struct Threshold {
        int32_t level;
        double factor;
    };
    static constexpr std::array<Threshold, 15> kThresholds = {{{25, 2.0}, {28, 1.5}, {30, 2.0}, {33, 1.5}, {35, 2.0},
                                                               {38, 1.5}, {40, 2.0}, {43, 2.0}, {45, 2.0}, {48, 2.0},
                                                               {50, 2.0}, {75, 2.0}, {100, 2.0}, {125, 2.0}, {150, 2.0}}};
    for (const Threshold& threshold : kThresholds) {
        if (k < threshold.level) break;
        x *= BigDecimal(threshold.factor);
    }
    // Integer division turns these into jumps at certain steps. At k = 50 they give 1.05^6 and
    // 1.1^(10 + 2 + 1).
    x *= factor(1.05, (a - 1) / 16) * factor(1.1, k / 5) * factor(1.1, k / 25) * factor(1.1, k / 50);
    // Begins at exactly 1 for k = 50, so the curve has no extra jump there; at k = 200 it is the
    // root of 4, which doubles the health.
    if (k >= 50) x *= BigDecimal(std::sqrt((a - 100) * 0.01 + 1.0));
    return x;
}

// Odd levels fall on a step, even ones halfway between two: level 7 is step 4, and level 8 is the
// mean of steps 4 and 5. Level 0 gives 300, since steps 0 and 1 are equal.
BigDecimal KelvaranLevelManager::GetEnemyHealthBaseForCsv(int32_t level) {
    const int32_t k = (level + 1) / 2;
    const BigDecimal low = GetEnemyHealthBaseForCsvInner(k);
    if ((level + 1) % 2 == 0) return low;
    return low + (GetEnemyHealthBaseForCsvInner(k + 1) - low) / BigDecimal(2);
}

// The table has the first say; a level outside it or an entry that can't be read takes the curve
// instead of the nearest entry, unlike enemy health. The boss multiplier applies to either source.
mpz_class KelvaranLevelManager::CalculateGoldByLevelInForce(int32_t level, bool isBoss) const {
    const auto& table = KelvaranAssetManager::Instance().enemyGoldList();
    mpz_class gold;
    std::optional<BigDecimal> entry;
    if (level >= 0 && static_cast<size_t>(level) < table.size()) {
        entry = KelvaranTools::ParseCompressedString(table[static_cast<size_t>(level)]);
    }
    if (entry) {
        gold = entry->integerValue();
        if (BigDecimal::Compare(*entry, BigDecimal::Zero()) < 0) gold = -gold;
    } else {
        KelvaranTools::LogWarning(fmt::format("Enemy gold of level {} is not in the table ({} levels); the gold curve is used",
                                              level, table.size()));
        // The curve is not made for negative levels, so they count as level 0 and give 100.
        gold = CalculateGoldByLevelForCsv(std::max(0, level));
    }
    return isBoss ? mpz_class(gold * kBossGoldMultiplier) : gold;
}

}  // namespace Kelvaran::Core
