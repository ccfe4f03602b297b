#pragma once

#include <cstdint>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/frame/PropertyType.h"
#include "game/frame/SummonType.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// Lifetime summon counts (they give the summon levels) and the free ad summons left today, one
// entry per summoned kind (SummonType Skill to DarkCube).
class SummonManager : public Wrenfold::Tools::WFSingleton<SummonManager> {
public:
    std::vector<int32_t> summonCountList = GetNewSummonCountList();
    std::vector<int32_t> freeSummonRemainedList = GetNewFreeSummonRemainedList();
    // The summon popup's object; power save does not start while it is active.
    Engine::Handle<Engine::GameObject> popup;

    void OnCreate() override;

    // Seven zeros; seven entries of FREE_SUMMON_CNT (3).
    static std::vector<int32_t> GetNewSummonCountList();
    static std::vector<int32_t> GetNewFreeSummonRemainedList();

    // Stores the list padded with 0 to seven entries; raises ModifySummonCount.
    void SetSummonCountList(std::vector<int32_t> list, bool isTrigger);
    // Starts from a fresh list and sets each given entry by index (entries beyond seven are
    // ignored); raises ModifyFreeSummonRemainedList.
    void SetFreeSummonRemainedList(const std::vector<int32_t>& list, bool isTrigger);
    // Adds to one kind's lifetime count (with its event).
    void IncreaseSummonCount(SummonType summonType, int32_t amount);
    // Spends one free summon of that kind (with its event); false when none is left.
    bool UseFreeSummon(SummonType summonType);
    // Every kind back to FREE_SUMMON_CNT (the daily routine), with its event.
    void ResetFreeSummonRemainedList();

    int32_t GetSummonCount(SummonType summonType) const;
    // Any kind with a free summon left today.
    bool IsFreeSummonAvailable() const;
    // The summon level of the kind's count plus countTempAdd: the smallest i in 1 to M - 1 whose
    // threshold CNT_FOR_NEXT_SUMMON_LEVEL[kind][i] is above it, else M (MAX_SUMMON_LEVEL); 0 for a
    // kind without levels (M = 0).
    int32_t GetSummonLevel(SummonType summonType, int32_t countTempAdd = 0) const;

    static SummonType GetSummonType(PropertyType type);
    // The first entry 1..n of the kind that is not full; 0 when every entry is.
    static int32_t FindVeryFirstEarnablePropertyIndexBySummon(PropertyType type);
    // One draw of one collectible kind from the odds table at that level: an entry index, a full
    // entry replaced by the kind's first earnable one; 0 when the draw passes the last entry or
    // every entry is full.
    static int32_t GetOnePropertyByTable(PropertyType type, int32_t summonLevel);
    bool IsPopupOpen() const;

    // The summon tab's level gauge of a kind: its level text, count text and fill.
    struct SummonGauge {
        std::string levelText;
        std::string countText;
        float fill = 0.0f;
    };
    std::array<SummonGauge, 7> summonGauges;
    // The dark-cube gauge belongs to the routine event's screen; set by the scene's owner.
    std::function<void()> updateDarkCubeGauge;
    void UpdateSummonCountGauge(SummonType summonType);

    // A free summon button: usable while free summons are left, its "(left/3)" text red at 0.
    struct FreeSummonButton {
        bool usable = false;
        std::string text;
        Engine::Color textColor;
    };
    std::array<FreeSummonButton, 7> freeSummonButtons;
    void UpdateFreeSummonButtonStatus(SummonType summonType);
    void UpdateAllFreeSummonButtonsStatus();

private:
    static bool IsCountedKind(SummonType summonType);
};

}  // namespace Kelvaran::Core
