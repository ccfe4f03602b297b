#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"
#include "game/live/LevelCircle.h"
#include "game/tools/EnumNames.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

// A step's claim state.
enum class RewardedStatus : int32_t {
    AlreadyRewarded = 0,
    CanGetReward = 1,
    NotYet = 2,
};

// The game contents a stage-guide step names as opening at its stage.
enum class ContentsUnlockType : int32_t {
    Relic = 0,
    Wing = 1,
    Dungeon = 2,
    BasicSkillSlot = 3,
    ActiveSkillSlot = 4,
    AutoGrowth = 5,
    Rune = 6,
};
inline constexpr std::array<std::string_view, 7> kContentsUnlockTypeNames = {
    "Relic", "Wing", "Dungeon", "BasicSkillSlot", "ActiveSkillSlot", "AutoGrowth", "Rune"};
constexpr std::span<const std::string_view> EnumNameTable(ContentsUnlockType) { return kContentsUnlockTypeNames; }

class SpireLifeGuidePopup;

// One step of the stage guide: its stage in a circle, its reward, the contents that open at its
// stage, and its claim.
class SpireLifeGuideIndex : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> unlockTextBackgroundObj;
    Engine::Handle<Engine::GameObject> rewardBackgroundObj;
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<LevelCircle> levelCircle;
    Engine::Handle<Engine::Image> rewardInfoIndexBackgroundImage;
    Engine::Handle<RewardIcon> rewardIcon;
    Engine::Handle<Engine::Text> unlockCommentText;
    Engine::Handle<Engine::GameObject> lockedObj;
    Engine::Handle<Engine::GameObject> receivedObj;
    Engine::Handle<Engine::GameObject> iconDimmingObj;
    Engine::Handle<Engine::Button> getRewardButton;
    Engine::Handle<KelvaranNotification> notification;
    // The ladder's bar from the step above down to this step's dot; it scrolls with the row.
    Engine::Handle<Engine::Image> ladderFillImage;

    int32_t needStage = 0;
    bool isPremium = false;
    RewardedStatus rewardedStatus = RewardedStatus::NotYet;
    std::vector<std::pair<ContentsUnlockType, std::string>> unlockInfos;
    Reward reward;
    SpireLifeGuidePopup* popup = nullptr;

    // The stage's dot in a row, by its left edge; the ladder's bar runs through the dots' middle.
    static constexpr float kDotDiameter = 110.0f;
    static constexpr float kDotLeft = 35.0f;
    static constexpr float kRowHeight = 150.0f;
    static constexpr float kRowSpacing = 8.0f;
    static constexpr float kBarWidth = 12.0f;
    // Stages between two neighbouring steps.
    static constexpr int32_t kStagesPerStep = 5;

    // `firstStep` has no step above it, so no bar.
    static SpireLifeGuideIndex& Build(Engine::Transform& parent, const std::string& name, bool firstStep);

    void InitIndex(int32_t stage, const Reward& stepReward, bool isPremiumIndex);
    // The unlock background when the step names contents, else the reward background.
    void InitBackgroundType();
    void SetIndex();
    void UpdateStatus(RewardedStatus status, bool isReached);
    // How much of the bar from the step above to this one the best stage has climbed (0 to 1).
    static float LadderFill(int32_t bestStage, int32_t needStage);
    void UpdateLadderFill(int32_t bestStage);
    // The claim of every claimable step, after a confirmation.
    void OnClickIndex();
    static std::string GetUnlockInfoStr(ContentsUnlockType unlockType, std::string_view extraInfo);
};

}  // namespace Kelvaran::Core
