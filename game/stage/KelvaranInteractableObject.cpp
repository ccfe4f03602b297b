/*
 * Drives an outline through the sprite's material: entering the trigger raises the outline's alpha
 * and sets interactable, leaving it takes both back. Initialization finds the material that the
 * two outline switches use later.
 */
#include "game/stage/KelvaranInteractableObject.h"

#include "game/stage/LobbyOutline.h"

namespace Kelvaran::Core {

void KelvaranInteractableObject::OnCreate() {
    Initialization();
    interactable = false;
}

void KelvaranInteractableObject::Initialization() {
    if (Engine::GameObject* body = model.Get()) _spriteRenderer = body->GetComponent<Engine::SpriteMaterial>();
    Engine::SpriteMaterial* material = _spriteRenderer.Get();
    // Without a model or a material the outline switches do nothing, but interactable still
    // follows the trigger.
    if (!material) return;
    material->SetColor(LobbyOutline::kColor, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    material->SetFloat(LobbyOutline::kAlpha, 0.0f);
    material->SetFloat(LobbyOutline::kGlow, LobbyOutline::kGlowStrength);
}

void KelvaranInteractableObject::OnTriggerEnter2D(Engine::Collider2D&) {
    OutlineShaderOn();
    interactable = true;
}

void KelvaranInteractableObject::OnTriggerExit2D(Engine::Collider2D&) {
    OutlineShaderOff();
    interactable = false;
}

void KelvaranInteractableObject::OutlineShaderOn() {
    if (Engine::SpriteMaterial* material = _spriteRenderer.Get()) material->SetFloat(LobbyOutline::kAlpha, LobbyOutline::kNearAlpha);
}

void KelvaranInteractableObject::OutlineShaderOff() {
    if (Engine::SpriteMaterial* material = _spriteRenderer.Get()) material->SetFloat(LobbyOutline::kAlpha, 0.0f);
}

}  // namespace Kelvaran::Core
