#pragma once

#include <string>

#include "engine/core/Vector2.h"

namespace Engine {
class InputField;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

class LocalizedLabelSet;

// A field the player types in: its frame, the typed text and, while nothing is typed, the hint
// of `hintKey` in a quieter colour (relabelled with the screen's labels).
class TextInputField {
public:
    static Engine::InputField& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                     Engine::Vector2 size, float fontSize, LocalizedLabelSet& labels, const std::string& hintKey);
};

}  // namespace Kelvaran::Core
