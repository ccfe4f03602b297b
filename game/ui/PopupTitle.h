#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

// A popup's title whose frame re-fits the text at once.
class PopupTitle : public Engine::Component {
public:
    Engine::Handle<Engine::Text> titleText;
    std::vector<Engine::Handle<Engine::ContentSizeFitter>> layoutFitters;

    void SetTitle(const std::string& text);
};

}  // namespace Kelvaran::Core
