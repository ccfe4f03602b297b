#pragma once

#include "engine/core/Transform.h"

namespace Kelvaran::Core {

class ShopPopup;
class SummonManager;

// The widgets of the summons, built in code and handed to the summon manager: the summon tab of
// the shop (per kind its level gauge, summon buttons with prices, free ad summon and odds button,
// and the counters of the summon currencies) and the result screen (105 cells, skip, repeat,
// again buttons, the currency counter and the close button).
class SummonScreens {
public:
    // The shop's labels take the fixed texts, so they follow the language.
    static void BuildSummonTab(Engine::Transform& content, ShopPopup& shop, SummonManager& summons);
    static void BuildResultScreen(Engine::Transform& parent, SummonManager& summons);
};

}  // namespace Kelvaran::Core
