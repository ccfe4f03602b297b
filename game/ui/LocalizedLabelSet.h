#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

// The fixed texts of a screen built in code that come from the string table by key; Refresh fills
// them again after the language changed.
class LocalizedLabelSet {
public:
    // Fills the text now and keeps it for Refresh.
    Engine::Text& Add(Engine::Text& text, std::string key);
    // The "Label" text of a button (made when the button has none).
    Engine::Button& AddButtonLabel(Engine::Button& button, std::string key);
    void Refresh() const;

private:
    std::vector<std::pair<Engine::Handle<Engine::Text>, std::string>> _labels;
};

}  // namespace Kelvaran::Core
