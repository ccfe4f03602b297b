#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/holdings/RewardIcon.h"

namespace Kelvaran::Core {

// One hero of a summon pool in the hero odds: owned or not, and its chance while not owned.
class HeroOwnedStatusIcon : public Engine::Component {
public:
    Engine::Handle<RewardIcon> rewardIcon;
    Engine::Handle<Engine::GameObject> notOwnedObj;
    Engine::Handle<Engine::GameObject> ownedObj;
    Engine::Handle<Engine::Text> chanceText;
    int32_t heroIdx = 0;

    void SetHeroIdx(int32_t idx);
    void UpdateOwnedStatus();
    bool isOwned() const;
};

}  // namespace Kelvaran::Core
