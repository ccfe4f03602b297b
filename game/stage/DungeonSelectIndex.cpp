#include "game/stage/DungeonSelectIndex.h"

#include <fmt/format.h>

#include "game/combat/KelvaranPlayerManager.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/stage/DungeonManager.h"
#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

void DungeonSelectIndex::UpdateDungeonSelectIndex() {
    const auto kind = static_cast<size_t>(Wrenfold::Tools::ToInt(dungeonType));
    const auto& dungeons = DungeonManager::Instance();
    const int32_t keys = kind < dungeons.dungeonRemainingCounts.size() ? dungeons.dungeonRemainingCounts[kind] : 0;
    const int32_t ads = kind < dungeons.dungeonAdRemainingCounts.size() ? dungeons.dungeonAdRemainingCounts[kind] : 0;
    feeCountText = fmt::format("{} / {}", keys, dungeons.GetCurrentDungeonMaxCount(dungeonType));
    adCountText = fmt::format("{} / {}", ads, CORE_CONFIG::DUNGEON_AD_TRY_MAX_COUNT);
    isLocked = !Wrenfold::Tools::IsDefined(dungeonType) ||
               KelvaranPlayerManager::Instance().bestStage < CORE_CONFIG::DUNGEON_UNLOCK_STAGE[kind];
    isKeyBadgeShown = !isLocked && keys > 0;
    isAdBadgeShown = !isLocked && keys <= 0 && ads > 0;
}

}  // namespace Kelvaran::Core
