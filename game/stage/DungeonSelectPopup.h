#pragma once

#include <cstdint>
#include <vector>

#include "game/frame/DungeonType.h"
#include "game/holdings/Reward.h"
#include "game/stage/DungeonSelectIndex.h"
#include "game/ui/KelvaranPopup.h"
#include "game/ui/UICharacter.h"

namespace Kelvaran::Core {

// The selection screen of the seven dungeon kinds: the list of rows, the detail of one kind at a
// chosen level, and the badge of the HUD dungeon button.
class DungeonSelectPopup : public KelvaranPopup {
public:
    void OnCreate() override;

    std::vector<DungeonSelectIndex> dungeonSelectIndices;
    DungeonType currentDungeonType = DungeonType::Mine;
    int32_t currentDifficulty = 0;
    bool isDungeonListShown = true;  // the list, as opposed to a kind's detail
    bool isDetailShown = false;
    bool areFooterButtonsInteractable = false;
    bool isLeftArrowInteractable = false;
    bool isRightArrowInteractable = false;
    int32_t recommendedStage = 0;  // 0 while the best stage reaches the enemy level
    float listScrollPosition = 1.0f;  // 1 is the first dungeon
    // The HUD dungeon button's badge: a key badge of any row, else an ad badge of any row.
    bool isMainNotificationShown = false;
    bool isMainNotificationAd = false;
    // The run being entered: started by an ad (a clear then spends an ad entry, not a key), and a
    // level above the recommended stage confirmed by the player.
    bool isAdStart = false;
    bool isUserHardStarted = false;

    void SetIsAdStart(bool value) { isAdStart = value; }
    void EnableIsUserHardStarted(bool value) { isUserHardStarted = value; }
    // The Tomb's first-clear bonus: max(1, ceil(difficulty x 0.5)) rune summon stones.
    static Reward GetRuneSummonStoneFirstClearBonusReward(int32_t difficulty);
    // The list at the row of that index (1 is the first row, 0 the last).
    void MoveScrollTo(int32_t index);

    // Sweep, enter and the arrows off, the list at its first dungeon.
    void Reset();
    void UpdateAllDungeonSelectIndices();
    void UpdateDungeonSelectIndex(DungeonType dungeonType);
    // While open: every row again.
    void UpdateDailyReset();
    void OpenDungeonDetail(DungeonType dungeonType);
    // Chooses a level from 0 to the highest open one.
    void SetDifficulty(DungeonType dungeonType, int32_t difficulty);
    void UpdateNotifications();
    DungeonSelectIndex* GetDungeonSelectIndex(DungeonType dungeonType);
    // The party figures of the overview, one per party slot: each hero with its slot's wing,
    // standing; an empty slot's figure hidden.
    std::vector<Engine::Handle<UICharacter>> uiCharacters;
    void RefreshCharacterAnim();
};

}  // namespace Kelvaran::Core
