#include "game/stage/BattleManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/SettingsStore.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/frame/GameConfiguration.h"
#include "game/frame/ItemType.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/stage/BattleWatch.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/EnumNames.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

constexpr std::string_view kClear = "CLEAR";
constexpr std::string_view kDefeat = "DEFEAT";
constexpr std::string_view kSignOut = "SIGN_OUT";
// A boss beaten within this many seconds of its timer makes the next stage a fever stage.
constexpr float kFeverClearSeconds = 3.0f;
constexpr float kBossTimerSeconds = 20.0f;

template <class F, class... Args>
void CallIfSet(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
}

bool IsDungeonBattle(BattleType type) {
    const int32_t value = Wrenfold::Tools::ToInt(type);
    return value >= Wrenfold::Tools::ToInt(BattleType::Mine) && value <= Wrenfold::Tools::ToInt(BattleType::Sanctuary);
}

}  // namespace

void BattleManager::OnCreate() { WFSingleton<BattleManager>::OnCreate(); }

void BattleManager::OnEnable() { Wrenfold::Tools::EventRegister::WFEventStartListening<BattleEvent>(this); }

void BattleManager::OnDisable() { Wrenfold::Tools::EventRegister::WFEventStopListening<BattleEvent>(this); }

int32_t BattleManager::GetClearTraitPoints(int32_t bestStage) { return std::max(1, bestStage / 10); }

void BattleManager::StartBattle(BattleType type, int32_t difficulty, float startPreDelay) {
    currentBattleType = type;
    currentBattleDifficulty = type == BattleType::Training ? 1 : difficulty;
    auto& player = KelvaranPlayerManager::Instance();
    if (type == BattleType::Stage && player.bestStage > 1) {
        isStageAdjustShown = true;
        isGoToBestStageShown = currentBattleDifficulty < player.bestStage;
        player.SetLatestStage(currentBattleDifficulty, true);
        CallIfSet(services_.syncData);
        isKelvaranWarningShown = currentBattleDifficulty == CORE_CONFIG::MAX_STAGE;
    } else {
        isStageAdjustShown = false;
        isGoToBestStageShown = false;
        isKelvaranWarningShown = false;
    }
    CallIfSet(services_.openNewConditionalOffer);
    isStageFailed = false;
    KelvaranLevelManager::Instance().SetEnemyLevelInfo(currentBattleType, currentBattleDifficulty);
    StartBattle(startPreDelay);
}

// The camera's zoom and the spawns wait out startPreDelay in the combat scene; the state of the
// battle is set here at once.
void BattleManager::StartBattle(float /*startPreDelay*/) {
    isStageFever = false;
    BattleEvent::Trigger(BattleEventType::InitBattle);
    KelvaranLevelManager::Instance().StopLevelRoutine();
    CallIfSet(services_.clearBattleObjs);
    switch (currentBattleType) {
        case BattleType::Training:
            KelvaranPlayerManager::Instance().SpawnPlayerCharacter();
            for (const Engine::Vector2 pos : {Engine::Vector2{0.0f, 5.0f}, Engine::Vector2{-1.0f, 6.0f}, Engine::Vector2{1.0f, 6.0f}}) {
                KelvaranLevelManager::Instance().SpawnScareCrow(pos);
            }
            UpdateScareCrowStatus();
            BattleEvent::Trigger(BattleEventType::StartBattle);
            BattleEvent::Trigger(BattleEventType::ResumeAllCharacters);
            isAutoMoveOn = false;  // training keeps the choice stored, only the battle runs without it
            isBattleProgressShown = false;
            break;
        case BattleType::Stage:
            KelvaranPlayerManager::Instance().SpawnPlayerCharacter();
            ChooseStageRepeatMode(currentBattleDifficulty);
            isBattleProgressMax = false;
            SetBattleProgress(0.0f);
            StartLevel();
            break;
        case BattleType::Empty:
            break;
        default:  // the dungeon kinds
            KelvaranPlayerManager::Instance().SpawnPlayerCharacter();
            StartLevel();
            break;
    }
}

void BattleManager::StartLevel() {
    if (services_.startLevel) {
        services_.startLevel(currentBattleType, currentBattleDifficulty);
    } else {
        KelvaranLevelManager::Instance().StartLevel(currentBattleType, currentBattleDifficulty);
    }
}

void BattleManager::ChooseStageRepeatMode(int32_t difficulty) {
    const auto& player = KelvaranPlayerManager::Instance();
    if (difficulty == CORE_CONFIG::MAX_STAGE) {
        isStageFever = false;
        battleRepeatMode = BattleRepeatMode::RepeatMonsterOnly;
        isBattleProgressShown = false;
    } else if (player.bestBossOpened < player.bestStage) {
        isStageFever = player.lastFeverStage > 9 && player.lastFeverStage + 1 == difficulty;
        battleRepeatMode = BattleRepeatMode::FirstTry;
        isBattleProgressShown = true;
    } else {
        isStageFever = false;
        battleRepeatMode = isRepeatRetryBoss ? BattleRepeatMode::RepeatRetryBoss : BattleRepeatMode::RepeatMonsterOnly;
        isBattleProgressShown = difficulty == player.bestStage;
    }
}

bool BattleManager::GoToNewStage(int32_t newStage) {
    auto& player = KelvaranPlayerManager::Instance();
    const bool fading = (services_.isFading && services_.isFading()) ||
                        (services_.isInGameFading && services_.isInGameFading());
    if (newStage > player.bestStage || newStage <= 0 || fading || currentBattleStatus == BattleStatus::BattleEnded) {
        return false;
    }
    player.SetLatestStage(newStage, true);
    CallIfSet(services_.syncData);
    CallIfSet(services_.uploadToServer);
    BattleEvent::Trigger(BattleEventType::EndBattle, std::string(kDefeat));
    return true;
}

void BattleManager::SetTargetBossRetryPercentage(int32_t value, bool isTrigger) {
    targetBossRetryPercentage = std::clamp(value, kMinBossRetryPercentage, kMaxBossRetryPercentage);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyTargetBossRetryPercentage, "");
}

void BattleManager::SetBattleProgress(float ratio) {
    const float r = std::clamp(isStageFever ? ratio * 4.0f : ratio, 0.0f, 1.0f);
    currentProgress = r;
    const auto p = static_cast<int32_t>(std::floor(r * 100.0f));
    if (p < 100) {
        battleProgressPercent = p;
        isBattleProgressMax = false;
        return;
    }
    if (isBattleProgressMax) return;
    battleProgressPercent = 100;
    isBattleProgressMax = true;
    auto& player = KelvaranPlayerManager::Instance();
    if (currentBattleType == BattleType::Stage && currentBattleDifficulty < CORE_CONFIG::MAX_STAGE &&
        player.bestBossOpened < player.bestStage && player.bestStage == currentBattleDifficulty) {
        player.SetBestBossOpened(player.bestStage, true);
        CallIfSet(services_.syncData);
        CallIfSet(services_.uploadToServer);
        CallIfSet(services_.tryStageBoss);
    }
}

void BattleManager::OnClickOnClickAddScareCrow() {
    auto& level = KelvaranLevelManager::Instance();
    if (level.currentEnemyCnt >= kMaxTrainingScareCrow) {
        CallIfSet(services_.showErrorToast, "PRODUCE_EXCEEDED");
        return;
    }
    level.SpawnScareCrow(services_.scareCrowSpawnPosition ? services_.scareCrowSpawnPosition() : Engine::Vector2{});
    UpdateScareCrowStatus();
}

void BattleManager::OnClickRemoveAllScareCrow() {
    CallIfSet(services_.returnAllScareCrows);
    KelvaranLevelManager::Instance().InitLevel();
    UpdateScareCrowStatus();
}

void BattleManager::UpdateScareCrowStatus() {
    scareCrowCount = KelvaranLevelManager::Instance().currentEnemyCnt;
    scareCrowCountText = fmt::format("{} / {}", scareCrowCount, kMaxTrainingScareCrow);
}

void BattleManager::OnClickRepeatButton() {
    isRepeatRetryBoss = !isRepeatRetryBoss;
    SetBattleRepeatMode(isRepeatRetryBoss ? BattleRepeatMode::RepeatRetryBoss : BattleRepeatMode::RepeatMonsterOnly);
    CallIfSet(services_.showInfoToast, isRepeatRetryBoss ? "BATTLE_REPEAT_MODE_INFO_2" : "BATTLE_REPEAT_MODE_INFO_1");
    if (isRepeatRetryBoss && KelvaranLevelManager::Instance().GetSlainPercentage() >= targetBossRetryPercentage) {
        CallIfSet(services_.tryStageBoss);
    }
}

void BattleManager::SetIsRepeatRetryBoss(bool value, bool isTrigger) {
    isRepeatRetryBoss = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyIsRepeatRetryBoss, "");
}

void BattleManager::StoreAccountFlag(std::string_view suffix, bool value) {
    if (!services_.settingsStore) return;
    const std::string accountKey = services_.getAccountKey ? services_.getAccountKey() : std::string();
    services_.settingsStore->SetInt(GameConfiguration::AccountKey(accountKey, suffix), value ? 1 : 0);
}

void BattleManager::EnableAutoMove(bool value) {
    if (value && currentBattleType == BattleType::Training) {
        CallIfSet(services_.showErrorToast, "CANNOT_USE_WHILE_TRAINING");
        return;
    }
    isAutoMoveOn = value;
    GameConfiguration::account.autoMoveEnabled = value;
    StoreAccountFlag(GameConfiguration::SUFFIX_AUTO_MOVE_ENABLED, value);
}

void BattleManager::EnableAutoSkill(bool value) {
    isAutoSkillOn = value;
    GameConfiguration::account.autoSkillEnabled = value;
    StoreAccountFlag(GameConfiguration::SUFFIX_AUTO_SKILL_ENABLED, value);
}

void BattleManager::OnWFEvent(const BattleEvent& battleEvent) {
    switch (battleEvent.battleEventType) {
        case BattleEventType::PlayerDeath:
            isStageFailed = true;
            return;
        case BattleEventType::InitBattle:
            currentBattleStatus = BattleStatus::PrepareBattle;
            return;
        case BattleEventType::StartBattle:
            currentBattleStatus = BattleStatus::BattleIng;
            return;
        case BattleEventType::EndBattle:
            break;
        default:
            return;
    }
    if (services_.isInGameFading && services_.isInGameFading()) return;
    currentBattleStatus = BattleStatus::BattleEnded;
    const std::string_view text = battleEvent.extraInfo;
    if (text == kClear) {
        KelvaranTools::Log("CLEAR");
        if (currentBattleType == BattleType::Stage) {
            OnStageCleared();
        } else if (IsDungeonBattle(currentBattleType)) {
            CallIfSet(services_.onDungeonCleared, Wrenfold::Tools::ToInt(DungeonManager::GetDungeonType(currentBattleType)),
                      currentBattleDifficulty);
        }
    } else if (text == kDefeat) {
        KelvaranTools::Log("DEFEAT");
        ReturnToStage();
    } else if (text == kSignOut) {
        KelvaranTools::Log("SIGN_OUT");
        KelvaranLevelManager::Instance().StopLevelRoutine();
        CallIfSet(services_.clearBattleObjs);
    } else {
        KelvaranTools::Log("FORCE END BATTLE");
    }
}

void BattleManager::OnStageCleared() {
    auto& player = KelvaranPlayerManager::Instance();
    const float timeLeft =
        services_.getBattleTimerRemaining ? services_.getBattleTimerRemaining() : BattleWatch::Instance().currentTimer;
    if (kBossTimerSeconds - timeLeft <= kFeverClearSeconds) {
        player.SetLastFeverStage(player.bestStage, true);
    }
    KelvaranPropertyManager::Instance().EarnItem(ItemType::TraitPoint, GetClearTraitPoints(player.bestStage));
    if (player.bestStage < CORE_CONFIG::MAX_STAGE) {
        player.SetBestStage(player.bestStage + 1, true);
        CallIfSet(services_.onBestStageRaised, player.bestStage);
        player.UpdateRightRankingTable();
        if (player.bestStage == 2) {
            CallIfSet(services_.uploadToServerAllData);
        } else {
            CallIfSet(services_.syncData);
            CallIfSet(services_.uploadToServer);
        }
    }
    Invoke("GoToNextStageRoutine", kNextStageDelaySeconds, [this] {
        auto goToNext = [this] { StartBattle(BattleType::Stage, KelvaranPlayerManager::Instance().bestStage, kStageStartPreDelay); };
        if (services_.inGameFade) {
            services_.inGameFade(goToNext);
        } else {
            goToNext();
        }
    });
}

void BattleManager::ReturnToStage() {
    auto backToStage = [this] {
        StartBattle(BattleType::Stage, KelvaranPlayerManager::Instance().latestStage, kStageStartPreDelay);
    };
    if (services_.inGameFade) {
        services_.inGameFade(backToStage);
    } else {
        backToStage();
    }
}

}  // namespace Kelvaran::Core
