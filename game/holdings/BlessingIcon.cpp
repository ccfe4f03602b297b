/*
 * Picks a blessing's sprite by id: 7 gives "blessing_07", 12 gives "blessing_12".
 */
#include "game/holdings/BlessingIcon.h"

#include <fmt/format.h>

namespace Kelvaran::Core {

void BlessingIcon::SetBlessingIcon(int32_t blessingId) {
    if (Engine::Image* image = iconImage.Get()) image->spriteName = fmt::format("blessing_{:02}", blessingId);
}

}  // namespace Kelvaran::Core
