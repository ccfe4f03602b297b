#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "game/holdings/SynergyIcon.h"

namespace Kelvaran::Core {

class CharacterSelectPopup;

// An element or class filter of the roster: the All icon (position 0) or one attribute, selected or
// not. The roster keeps the filter and draws the selection back.
class SynergyFilterIcon : public Engine::Component {
public:
    static constexpr int32_t kTapSound = 2;

    Engine::Handle<SynergyIcon> synergyIcon;
    bool isSelected = false;
    bool isElem = true;
    int32_t synergyNormalizedIdx = 0;  // 0 the All icon; elements 1..10, classes 1..8
    CharacterSelectPopup* roster = nullptr;

    static SynergyFilterIcon& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                    CharacterSelectPopup& roster);

    void SetSynergyFilterIcon(int32_t synergyIdx, bool isElemIcon);
    void OnClickSynergyFilterIcon();
    void SetSelected(bool value);
};

}  // namespace Kelvaran::Core
