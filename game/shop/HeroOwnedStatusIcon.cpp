/*
 * Shows one hero's icon and switches between its owned and not-owned markers, a hero counting as
 * owned from property level 1.
 */
#include "game/shop/HeroOwnedStatusIcon.h"

#include <fmt/format.h>

#include "game/holdings/KelvaranPropertyManager.h"

namespace Kelvaran::Core {

void HeroOwnedStatusIcon::SetHeroIdx(int32_t idx) {
    heroIdx = idx;
    // The index is padded to three digits, so 7 gives HR_007; rewardIcon must be set before this
    // call.
    if (RewardIcon* icon = rewardIcon.Get()) icon->SetRewardIcon(Reward(RewardType::Hero, 0, fmt::format("HR_{:03}", idx)));
}

bool HeroOwnedStatusIcon::isOwned() const {
    return KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, heroIdx) > 0;
}

void HeroOwnedStatusIcon::UpdateOwnedStatus() {
    const bool owned = isOwned();
    if (Engine::GameObject* obj = ownedObj.Get()) obj->SetActive(owned);
    if (Engine::GameObject* obj = notOwnedObj.Get()) obj->SetActive(!owned);
}

}  // namespace Kelvaran::Core
