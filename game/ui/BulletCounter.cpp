/*
 * Puts the count of live bullets into the label at each update, reading 0 while no source is
 * connected.
 */
#include "game/ui/BulletCounter.h"

#include <fmt/format.h>

namespace Kelvaran::Core {

std::string BulletCounter::FormatCount(int32_t count) { return fmt::format("{} bullets", count); }

void BulletCounter::Update() {
    if (Engine::Text* label = text.Get()) label->text = FormatCount(liveBulletCount ? liveBulletCount() : 0);
}

}  // namespace Kelvaran::Core
