/*
 * Holds the one UILinks object, created at the first Current() call.
 */
#include "game/ui/UILinks.h"

namespace Kelvaran::Core {

UILinks& UILinks::Current() {
    static UILinks links;
    return links;
}

}  // namespace Kelvaran::Core
