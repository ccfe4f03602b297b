#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/data/BuffSpec.h"

namespace Kelvaran::Core {

class PropertyPopup;

// The icon of a modifier a skill puts on its targets; holding a finger on it explains the modifier on
// the property screen.
class DebuffIcon : public Engine::Component {
public:
    static constexpr int32_t kEnterSound = 2;

    Engine::Handle<Engine::Image> iconImage;
    BuffSpec currentBuffSpec;
    PropertyPopup* popup = nullptr;

    static DebuffIcon& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor);

    // A slowing modifier (character stat MoveSpeed) takes the "Debuff_Slow" icon; any other keeps the icon.
    void SetIcon(const BuffSpec& buffSpec);
    void OnPointerEnterIcon();
    void OnPointerExitIcon();
    // "DEBUFF_INFO_SLOW" with the duration and the value as a percentage.
    std::string GetDebuffInfoText() const;
};

}  // namespace Kelvaran::Core
