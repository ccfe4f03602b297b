/*
 * Owns the shared hook table that callers fill and read.
 */
#include "game/holdings/HoldingsLinks.h"

namespace Kelvaran::Core {

HoldingsLinks& HoldingsLinks::Current() {
    // Built on first call, with every hook empty.
    static HoldingsLinks links;
    return links;
}

}  // namespace Kelvaran::Core
