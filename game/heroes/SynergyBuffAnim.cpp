/*
 * Restarts an aura animator and then hands it the two integers that choose the animation; without
 * an animator the call does nothing.
 */
#include "game/heroes/SynergyBuffAnim.h"

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

void SynergyBuffAnim::PlayAnim(SynergyAttribute attribute, int32_t innerIdx) {
    Engine::Animator* aura = animator.Get();
    if (!aura) return;
    aura->Rebind();
    aura->SetInteger(Attr, Wrenfold::Tools::ToInt(attribute));
    aura->SetInteger(InnerIdx, innerIdx);
}

}  // namespace Kelvaran::Core
