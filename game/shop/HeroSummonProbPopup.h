#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shop/HeroOwnedStatusIcon.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The hero odds: per summon pool its share of the 2 % new-hero chance, and per hero not owned yet
// its own chance, at any hero summon level.
class HeroSummonProbPopup : public KelvaranPopup {
public:
    static constexpr int32_t kPoolCount = 6;
    static constexpr int ARROW_SOUND = 2;

    std::vector<Engine::Handle<Engine::Text>> summonGroupTitleTexts;
    std::vector<Engine::Handle<Engine::Text>> probTexts;
    Engine::Handle<Engine::Text> expProbText;
    Engine::Handle<Engine::Text> summonLevelText;
    Engine::Handle<Engine::Button> summonLevelLeftButton;
    Engine::Handle<Engine::Button> summonLevelRightButton;
    // The icons of each pool, in the pool's hero order.
    std::vector<std::vector<Engine::Handle<HeroOwnedStatusIcon>>> poolIcons;
    int32_t currentSummonLevel = 1;

    // One icon per hero of every pool of the hero table.
    static HeroSummonProbPopup& Build(Engine::Transform& parent);

    using KelvaranPopup::OpenPopup;
    void OpenPopup(int32_t summonLevel);
    void SetSummonLevel(int32_t level);
    void OnClickRightArrow();
    void OnClickLeftArrow();
    void UpdateTable();
    void UpdateGrid(int32_t level);
};

}  // namespace Kelvaran::Core
