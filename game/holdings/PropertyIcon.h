#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "game/common/PropertyType.h"

namespace Kelvaran::Core {

// Draws one collectible of any kind: its shape (circle for basic skills, hexagon for active skills,
// square otherwise), its icon and a frame in the colour of its tier.
class PropertyIcon : public Engine::Component {
public:
    PropertyType propertyType = PropertyType::BasicSkill;
    int32_t propertyIdx = 0;  // 0 draws the empty shape
    Engine::Handle<Engine::Image> background, innerBackground, iconImage, frame;

    // The icon with its four images in a box under `parent`.
    static PropertyIcon& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                               Engine::Vector2 size, Engine::Vector2 offset = {});

    virtual void SetIcon(std::string_view propertyId, bool isNoFrame, bool isNoImage);
    virtual void SetIcon(PropertyType type, int32_t idx, bool isNoFrame, bool isNoImage);

    // The icon's sprite: "skill_icons" and the mapped skill for skills, else the identifier.
    static std::string GetIconKey(PropertyType type, int32_t idx);
};

}  // namespace Kelvaran::Core
