/*
 * Hashes the flag's name once, in a function-local static, and reuses that number at each exit
 * from the state.
 */
#include "game/combat/PlayerSpecialBehaviour.h"

#include "engine/animation/Animator.h"

namespace Kelvaran::Core {

int32_t PlayerSpecialBehaviour::SpecialHash() {
    static const int32_t hash = Engine::Animator::StringToHash("Special");
    return hash;
}

void PlayerSpecialBehaviour::OnStateExit(Engine::Animator& animator) { animator.SetBool(SpecialHash(), false); }

}  // namespace Kelvaran::Core
