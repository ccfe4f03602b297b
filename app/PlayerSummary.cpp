/*
 * Logs how fast a player progresses, timed in simulated frames rather than real time. Observe runs
 * once per frame and starts the clock when the player first has a best stage; from then on it logs
 * finished tutorials and a periodic status line. Line gathers that status from the game's
 * managers, and Clock stamps both kinds of message.
 */
#include "app/PlayerSummary.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/MonetaryType.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/CompressedNumber.h"

using namespace Kelvaran::Core;

std::string PlayerSummary::Clock(const Engine::Runtime& runtime) const {
    // Sixty frames make a second: 219660 frames after the start is 3661 seconds, printed as
    // 1:01:01.
    const int64_t seconds = (runtime.time().frameCount - _firstFrame) / 60;
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void PlayerSummary::Observe(const Engine::Runtime& runtime) {
    KelvaranPlayerManager* player = _player.Get(runtime);
    GuideTutorialManager* tutorials = _tutorials.Get(runtime);
    if (!player || !tutorials || player->bestStage <= 0) return;
    // Tutorials already done when the clock starts become the baseline and are not announced.
    if (_firstFrame < 0) {
        _firstFrame = runtime.time().frameCount;
        _tutorialsDone = tutorials->currentBasicTutorialIdx;
        _nextLineFrame = _firstFrame + kEveryFrames;
    }
    // A jump of several tutorials between two calls, say from 2 to 4, gives one line with the
    // latest number.
    if (tutorials->currentBasicTutorialIdx > _tutorialsDone) {
        _tutorialsDone = tutorials->currentBasicTutorialIdx;
        Engine::Log::Info(fmt::format("[summary] {} tutorial {} of {} done", Clock(runtime), _tutorialsDone,
                                      Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM));
    }
    // A drag's frames pass unobserved, so the line is due once its moment has passed.
    if (runtime.time().frameCount >= _nextLineFrame) {
        // The next line is counted from the due frame, not the current one, so delays do not add
        // up: due at 36100 but seen at 36130, the next is still due at 72100.
        _nextLineFrame += kEveryFrames;
        Engine::Log::Info("[summary] " + Line(runtime));
    }
}

std::string PlayerSummary::Line(const Engine::Runtime& runtime) {
    KelvaranPlayerManager* player = _player.Get(runtime);
    if (!player) return {};
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    std::string party;
    // An unset party counts as empty and entries of 0 or less are skipped: 7, 0, 12 prints as
    // HR_007 HR_012.
    for (const int32_t hero : player->joinedCharacterNameTypes.value_or(std::vector<int32_t>{}))
        if (hero > 0) party += fmt::format("{}HR_{:03}", party.empty() ? "" : " ", hero);
    const GuideTutorialManager& tutorials = GuideTutorialManager::Instance();
    const GuideQuestManager& guide = GuideQuestManager::Instance();
    // The finished chain is tested first, so the current quest's id is used only while quests
    // remain.
    const std::string quest = guide.IsChainFinished() ? "all done"
                                                      : guide.currentGuideQuestId + (guide.isCleared ? " reached" : "");
    return fmt::format("{} stage {} (best {}), gold {}, gems {}, battle power {}, party [{}], tutorials {}/{}, guide quest {}",
                       Clock(runtime), player->latestStage, player->bestStage,
                       KelvaranTools::GetCompressedStr(holdings.GetMonetary(MonetaryType::Gold)),
                       KelvaranTools::GetCompressedStr(holdings.GetMonetary(MonetaryType::Diamond)),
                       KelvaranSpecManager::Instance().battlePower.ToStringCompressed(), party,
                       tutorials.currentBasicTutorialIdx, Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM, quest);
}
