/*
 * Holds the one shared SkillLinks, built on the first call.
 */
#include "game/combat/SkillLinks.h"

namespace Kelvaran::Core {

SkillLinks& SkillLinks::Current() {
    static SkillLinks links;
    return links;
}

}  // namespace Kelvaran::Core
