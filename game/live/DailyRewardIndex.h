#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"

namespace Kelvaran::Core {

// One day of a day-by-day reward board: the reward, the day's number, and the marks of the day to
// claim now and of a claimed day.
class DailyRewardIndex : public Engine::Component {
public:
    Engine::Handle<RewardIcon> rewardIcon;
    Engine::Handle<Engine::Text> dayText;
    Engine::Handle<Engine::GameObject> focusedObj;
    Engine::Handle<Engine::GameObject> receivedObj;
    Reward reward;

    static constexpr Engine::Vector2 kSize{130, 170};

    static DailyRewardIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor);

    void SetReward(const Reward& value);
    // The icon and the text "NTH_DAY" of the day number.
    void SetDynamicUI(int32_t day);
    void SetFocused(bool focused);
    void SetReceived(bool received);
};

}  // namespace Kelvaran::Core
