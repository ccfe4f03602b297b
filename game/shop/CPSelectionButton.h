#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

// One of the three choices of an offer's selection: a button with the choice's line.
class CPSelectionButton : public Engine::Component {
public:
    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::Text> buttonText;

    // Its text becomes the "CP" text of the key.
    void Initialize(const std::string& key);
};

}  // namespace Kelvaran::Core
