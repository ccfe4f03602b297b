/*
 * Keeps the shared links in a function-local static, built on first use.
 */
#include "game/combat/PlayerSideLinks.h"

namespace Kelvaran::Core {

PlayerSideLinks& PlayerSideLinks::Current() {
    static PlayerSideLinks links;
    return links;
}

}  // namespace Kelvaran::Core
