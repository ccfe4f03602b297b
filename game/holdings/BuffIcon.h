#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/holdings/AdBuffType.h"
#include "game/holdings/RewardIcon.h"

namespace Kelvaran::Core {

struct HoldingsLinks;

// A rewarded-ad buff on the HUD: the buff's reward icon, a fill for the share of its time gone and the
// time left. The stat hub's ad-buff routine drives it.
class BuffIcon : public Engine::Component {
public:
    Engine::Handle<RewardIcon> rewardIcon;
    Engine::Handle<Engine::Image> fillImage;
    Engine::Handle<Engine::Text> remainedTimeText;

    // The three icons, by AdBuffType, in a hidden row under `parent`; the stat hub's hook is linked to them.
    static std::array<BuffIcon*, 3> BuildAdBuffIcons(Engine::Transform& parent, HoldingsLinks& links);

    void SetIcon(AdBuffType type);
    void UpdateBuffIcon(float ratio, const std::string& timeText);
};

}  // namespace Kelvaran::Core
