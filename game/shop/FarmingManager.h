#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

// Opens the held farming chests, up to 500 a press; each chest is one reward from a fixed drop
// table (collectibles drawn two summon levels below the player's). Keeps the chest button's count
// and badge.
class FarmingManager : public Wrenfold::Tools::WFSingleton<FarmingManager> {
public:
    static constexpr int32_t kMaxChestsPerOpen = 500;

    Engine::Handle<Engine::Button> farmingChestButton;
    Engine::Handle<Engine::TweenAnimation> farmingChestButtonAnim;  // a chest landing on the button
    Engine::Handle<Engine::Text> farmingChestCountText;
    Engine::Handle<KelvaranNotification> notification;

    // The manager with its chest button under hudParent.
    static FarmingManager& Build(Engine::Transform& hudParent);

    void OnClickOpenFarmingChestButton();
    void OpenFarmingChest(int32_t count);
    // One reward per chest, in order.
    static std::vector<Reward> GetFarmingChestList(int32_t count);
    static Reward GetOneFarmingChestReward();
    void SetFarmingChestUI(int32_t count);
    void UpdateFarmingChestCountText();
    // "999+" from 1000 chests.
    static std::string CountText(int32_t count);
};

}  // namespace Kelvaran::Core
