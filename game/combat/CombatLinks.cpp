/*
 * Holds the one set of links shared by all callers, created on first use.
 */
#include "game/combat/CombatLinks.h"

namespace Kelvaran::Core {

CombatLinks& CombatLinks::Current() {
    static CombatLinks links;
    return links;
}

}  // namespace Kelvaran::Core
