#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "game/common/SynergyAttribute.h"

namespace Kelvaran::Core {

// The animated aura of a class max synergy on the leader: its animator plays the class ("Attr") in
// a variant ("InnerIdx", the leader's element for a Sage, else 0).
class SynergyBuffAnim : public Engine::Component {
public:
    Engine::Handle<Engine::Animator> animator;
    static inline const int32_t Attr = Engine::Animator::StringToHash("Attr");
    static inline const int32_t InnerIdx = Engine::Animator::StringToHash("InnerIdx");

    void PlayAnim(SynergyAttribute attribute, int32_t innerIdx);
};

}  // namespace Kelvaran::Core
