#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Text.h"

namespace Kelvaran::Core {

// A popup's title whose frame re-fits the text at once.
class PopupTitle : public Engine::Component {
public:
    Engine::Handle<Engine::Text> titleText;
    std::vector<Engine::Handle<Engine::ContentSizeFitter>> layoutFitters;

    void SetTitle(const std::string& text);
};

}  // namespace Kelvaran::Core
