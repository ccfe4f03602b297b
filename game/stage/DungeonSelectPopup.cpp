#include "game/stage/DungeonSelectPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

void DungeonSelectPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    Engine::Transform& panel = BuildFrame({270.0f, 460.0f});
    for (int32_t kind = 0; kind < DungeonManager::kDungeonCount; ++kind) {
        dungeonSelectIndices.emplace_back(static_cast<DungeonType>(kind));
    }
    for (int32_t slot = 0; slot < 3; ++slot) {
        Engine::GameObject& figure = Engine::UIFactory::Box(panel, "PartyFigure" + std::to_string(slot),
                                                            {0.3f + 0.2f * static_cast<float>(slot), 0.85f}, {60, 60});
        uiCharacters.emplace_back(&UICharacter::Build(figure.transform(), "UICharacter"));
    }
}

void DungeonSelectPopup::RefreshCharacterAnim() {
    const std::vector<int32_t> party = KelvaranPlayerManager::Instance().joinedCharacterNameTypes.value_or(std::vector<int32_t>{});
    const std::vector<int32_t>& wings = KelvaranPropertyManager::Instance().equippedWings;
    for (size_t slot = 0; slot < uiCharacters.size(); ++slot) {
        UICharacter* figure = uiCharacters[slot].Get();
        if (!figure) continue;
        const int32_t hero = slot < party.size() ? party[slot] : 0;
        figure->gameObject().SetActive(hero > 0);
        if (hero <= 0) continue;
        figure->SetCharacterGeneral(hero, slot < wings.size() ? wings[slot] : 0, false);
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
