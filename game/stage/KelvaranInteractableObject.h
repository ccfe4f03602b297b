#pragma once

#include "engine/core/Component.h"
#include "engine/core/ContactReceiver2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SpriteMaterial.h"

namespace Kelvaran::Core {

// A lobby object that outlines itself while the hero is near (its trigger is entered) and can
// then be interacted with.
class KelvaranInteractableObject : public Engine::Component, public Engine::ContactReceiver2D {
public:
    Engine::Handle<Engine::GameObject> model;  // carries the sprite and its material
    bool interactable = false;

    void OnCreate() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    virtual void OutlineShaderOn();
    virtual void OutlineShaderOff();
    // The outline white, invisible and glowing 1.5.
    virtual void Initialization();

protected:
    Engine::Handle<Engine::SpriteMaterial> _spriteRenderer;
};

}  // namespace Kelvaran::Core
