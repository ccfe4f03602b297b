#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/common/SynergyAttribute.h"
#include "game/heroes/SynergyIndex.h"
#include "game/data/SynergyInfo.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// Synergy counts of the ten elements and eight classes (equipped dock skills plus what the stat hub
// adds, such as the leader's effect), the step each count reaches, the element and class whose max
// synergy the party holds with their effects, and the battle HUD's strip of synergies.
class KelvaranSynergyManager : public Wrenfold::Tools::WFSingleton<KelvaranSynergyManager> {
public:
    static constexpr int32_t kAttributeCount = 19;  // SynergyAttribute values, All included
    static constexpr int32_t kLastElement = 10;
    // The Knight's super armour on the leader at a battle start.
    static constexpr std::string_view kKnightBuffKey = "KNIGHT_MAX_SYNERGY";

    void OnCreate() override;
    void Start() override;

    SynergyAttribute maxSynergyElem = SynergyAttribute::All;
    SynergyAttribute maxSynergyClass = SynergyAttribute::All;
    // The strip: a horizontal scroll view whose wrapper holds the rows; the max-element skill's
    // cooldown dimming on the HUD.
    Engine::Handle<Engine::GameObject> synergyIndicesWrapper;
    Engine::Handle<Engine::ScrollRect> synergyIndicesScrollRect;
    Engine::Handle<Engine::Image> maxElemCooldownDimming;
    const std::vector<int32_t>& synergyCntList() const { return _synergyCntList; }

    // "SYN_" and the attribute in two digits.
    static std::string GetSynergyStepKey(SynergyAttribute attribute);
    // "MAX_SYNERGY_BUFF_ELEM" or "MAX_SYNERGY_BUFF_CLASS".
    static std::string GetMaxSynergyBuffKey(bool isElem);
    static bool IsElement(SynergyAttribute attribute);

    // The strip of synergies and the max-element skill with its dimming, on the battle HUD.
    void BuildHud(Engine::Transform& parent);
    void UpdateMaxElemCooldownDimming(float ratio);
    void AddSynergy(SynergyAttribute attribute, int32_t value);
    void RemoveSynergy(SynergyAttribute attribute);
    void ResetSynergyCnt();
    void ResetMaxSynergyAttributes();
    int32_t GetAttributeCount(SynergyAttribute attribute) const;
    // (count, -attribute) of every attribute with a count: those below their first step, ascending,
    // then the active ones, ascending. Read from the end: active first, higher counts first.
    std::vector<std::pair<int32_t, int32_t>> GetSortedSynergyList() const;

    // Registers the step of every attribute's count, then the strip, the leader's max synergies and
    // the routine event's bonus.
    void ReApplySynergy();
    // The max synergy of the leader's element or class is held when its count is exactly its last
    // threshold; a held one is restarted.
    void ReApplyMaxSynergyAttributes(SynergyAttribute elemAttr, SynergyAttribute classAttr);
    // Battle start: the held max synergies begin again, and a Knight's leader gets its super armour.
    void CheckAndStartMaxSynergyBuff();
    void RestartMaxSynergyBuff(bool isElem);
    void StopMaxSynergyRoutine(bool isElem);

    // The attribute's steps from the synergy table, ascending; empty when it has none.
    static std::vector<SynergyStep> GetSynergySteps(SynergyAttribute attribute);
    // Step index reached by the count; -1 when none.
    static int32_t GetReachedStep(const std::vector<SynergyStep>& steps, int32_t count);
    // The count of the step after the reached one, or of the last step once it is reached.
    static int32_t GetNextStepCount(const std::vector<SynergyStep>& steps, int32_t reachedStep);
    // The frame colour of a synergy row: one palette entry further for elements.
    static Engine::Color GetStepColor(SynergyAttribute attribute, int32_t reachedStep);
    // A row shows the attribute, its colour, count, next count and reached step.
    static void FillSynergyIndex(SynergyIndex& row, SynergyAttribute attribute, int32_t count);

    void RefreshSynergyIndices();
    void RefreshScrollRectPosition();
    void InvokeRefreshScrollRectPosition();

private:
    int32_t* Entry(SynergyAttribute attribute);
    static bool HoldsMax(SynergyAttribute attribute);
    void ShowBadge(bool isElem, SynergyAttribute attribute);
    Engine::Routine MaxSynergyRoutine(SynergyAttribute attribute);

    std::vector<Engine::Handle<SynergyIndex>> _synergyIndices;
    std::vector<int32_t> _synergyCntList = std::vector<int32_t>(kAttributeCount, 0);
    Engine::RoutineId _elemMaxSynergyRoutine = 0;
    Engine::RoutineId _classMaxSynergyRoutine = 0;
};

}  // namespace Kelvaran::Core
