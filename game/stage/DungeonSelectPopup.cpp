#include "game/stage/DungeonSelectPopup.h"

#include <algorithm>
#include <cmath>

#include "game/combat/KelvaranPlayerManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

void DungeonSelectPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    BuildFrame({270.0f, 460.0f});
    for (int32_t kind = 0; kind < DungeonManager::kDungeonCount; ++kind) {
        dungeonSelectIndices.emplace_back(static_cast<DungeonType>(kind));
    }
}

void DungeonSelectPopup::Reset() {
    areFooterButtonsInteractable = false;
    isLeftArrowInteractable = false;
    isRightArrowInteractable = false;
    listScrollPosition = 1.0f;
}

void DungeonSelectPopup::UpdateAllDungeonSelectIndices() {
    for (DungeonSelectIndex& row : dungeonSelectIndices) row.UpdateDungeonSelectIndex();
    UpdateNotifications();
}

void DungeonSelectPopup::UpdateDungeonSelectIndex(DungeonType dungeonType) {
    if (DungeonSelectIndex* row = GetDungeonSelectIndex(dungeonType)) row->UpdateDungeonSelectIndex();
    UpdateNotifications();
}

void DungeonSelectPopup::UpdateDailyReset() {
    if (isOpen()) UpdateAllDungeonSelectIndices();
}

void DungeonSelectPopup::OpenDungeonDetail(DungeonType dungeonType) {
    if (!Wrenfold::Tools::IsDefined(dungeonType)) return;
    currentDungeonType = dungeonType;
    isDungeonListShown = false;
    isDetailShown = true;
    areFooterButtonsInteractable = true;
    SetDifficulty(dungeonType, DungeonManager::Instance().dungeonLevels[static_cast<size_t>(Wrenfold::Tools::ToInt(dungeonType))]);
}

void DungeonSelectPopup::SetDifficulty(DungeonType dungeonType, int32_t difficulty) {
    if (!Wrenfold::Tools::IsDefined(dungeonType)) return;
    const int32_t highest = DungeonManager::Instance().dungeonLevels[static_cast<size_t>(Wrenfold::Tools::ToInt(dungeonType))];
    currentDifficulty = std::clamp(difficulty, 0, std::max(0, highest));
    isLeftArrowInteractable = currentDifficulty > 0;
    isRightArrowInteractable = currentDifficulty < highest;
    const int32_t enemyLevel = KelvaranLevelManager::GetEnemyLevelByDifficulty(dungeonType, currentDifficulty);
    recommendedStage = KelvaranPlayerManager::Instance().bestStage >= enemyLevel ? 0 : enemyLevel;
}

Reward DungeonSelectPopup::GetRuneSummonStoneFirstClearBonusReward(int32_t difficulty) {
    const float half = static_cast<float>(difficulty) * 0.5f;
    const auto stones = std::max(1, static_cast<int32_t>(std::ceil(half)));
    return Reward(RewardType::RuneSummonStone, stones);
}

void DungeonSelectPopup::MoveScrollTo(int32_t index) {
    const auto last = static_cast<float>(std::max<size_t>(1, dungeonSelectIndices.size() - 1));
    listScrollPosition = std::clamp(1.0f - static_cast<float>(index) / last, 0.0f, 1.0f);
}

void DungeonSelectPopup::UpdateNotifications() {
    const bool anyKey = std::any_of(dungeonSelectIndices.begin(), dungeonSelectIndices.end(),
                                    [](const DungeonSelectIndex& row) { return row.isKeyBadgeShown; });
    const bool anyAd = std::any_of(dungeonSelectIndices.begin(), dungeonSelectIndices.end(),
                                   [](const DungeonSelectIndex& row) { return row.isAdBadgeShown; });
    isMainNotificationShown = anyKey || anyAd;
    isMainNotificationAd = !anyKey && anyAd;
}

DungeonSelectIndex* DungeonSelectPopup::GetDungeonSelectIndex(DungeonType dungeonType) {
    const auto kind = static_cast<size_t>(Wrenfold::Tools::ToInt(dungeonType));
    return Wrenfold::Tools::IsDefined(dungeonType) && kind < dungeonSelectIndices.size() ? &dungeonSelectIndices[kind]
                                                                                          : nullptr;
}

}  // namespace Kelvaran::Core
