#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Kelvaran::Core {

class KelvaranCharacter;

// The character's rigid body as the abilities use it.
class KelvaranCharacterController : public Engine::Component {
public:
    KelvaranCharacter* character = nullptr;

    void OnCreate() override;
    virtual void SetVelocity(Engine::Vector2 speed);
    // Puts the object at dest with no rotation, in one call.
    virtual void InstantMove(Engine::Vector2 dest);
    Engine::Vector2 velocity() const;

protected:
    virtual void Initialization();
};

}  // namespace Kelvaran::Core
