#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/shop/ConditionalProductManager.h"

namespace Kelvaran::Core {

// Developer harness for offer scenarios: two immediate-mode buttons, "Start" (plays `scenario`
// through the offer manager) and "End" (quits the running scenario). The engine has no
// immediate-mode layer yet, so the two buttons are kept as labels and actions for it to draw.
class TestScenario : public Engine::Component {
public:
    static constexpr const char* START_LABEL = "Start";
    static constexpr const char* END_LABEL = "End";

    Engine::Handle<ConditionalProductManager> manager;
    int32_t scenario = 0;

    void OnClickStart();
    void OnClickEnd();
};

}  // namespace Kelvaran::Core
