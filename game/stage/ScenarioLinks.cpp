/*
 * Holds the one shared ScenarioLinks, created empty on first use.
 */
#include "game/stage/ScenarioLinks.h"

namespace Kelvaran::Core {

ScenarioLinks& ScenarioLinks::Current() {
    static ScenarioLinks links;
    return links;
}

}  // namespace Kelvaran::Core
