#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"

namespace Kelvaran::Core {

// One level's reward of a monthly-pass track, free or premium: claimable once the pass level
// reaches it (a premium one only with the premium pass); a tap claims every entry reached so far.
class MonthlyPassEntry : public Engine::Component {
public:
    bool isPremium = false;
    int32_t entryNum = 0;
    int32_t needLevel = 1;
    Engine::Handle<Engine::Button> rewardButton;
    Engine::Handle<Engine::GameObject> checkedObj;
    // Premium entries only: shown while the premium pass is not bought.
    Engine::Handle<Engine::GameObject> lockedObj;
    Engine::Handle<Engine::GameObject> iconDimmingObj;
    Engine::Handle<RewardIcon> rewardIcon;
    Engine::Handle<Engine::TweenAnimation> appearAnimation;

    static MonthlyPassEntry& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                   bool isPremium);

    void SetEntry(int32_t num, int32_t level, const Reward& reward);
    // By the pass level and the track's claimed entry: locked below the level, claimable, or claimed.
    void SetRewardedState();
    void OnClickEntry();
    void PauseAppearAnim();
    void PlayAppearAnim();
    // The track's last claimed entry (-1 none).
    int32_t ClaimedIndex() const;
};

}  // namespace Kelvaran::Core
