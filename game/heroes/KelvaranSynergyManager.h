#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/frame/SynergyAttribute.h"
#include "game/heroes/SynergyInfo.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// Synergy counts of the ten elements and eight classes (equipped dock skills plus what the stat hub
// adds, such as the leader's effect), the step each count reaches and the element and class whose
// max synergy the party holds.
class KelvaranSynergyManager : public Wrenfold::Tools::WFSingleton<KelvaranSynergyManager> {
public:
    static constexpr int32_t kAttributeCount = 19;  // SynergyAttribute values, All included

    // The synergy table and the presentation around the counts; the stat hub is used directly.
    struct Services {
        // An attribute's synergy, steps in ascending order of their counts.
        std::function<std::optional<SynergyInfo>(SynergyAttribute attribute)> getSynergyInfo;
        // Run at the end of every re-application: the strip, the routine-event bonus.
        std::function<void()> onSynergyReApplied;
        // Run when a max synergy is taken or given up: the effect routines, badges and auras.
        std::function<void(bool isElem, SynergyAttribute attribute)> onMaxSynergyChanged;
    };

    void OnCreate() override;
    void SetServices(Services services) { services_ = std::move(services); }

    SynergyAttribute maxSynergyElem = SynergyAttribute::All;
    SynergyAttribute maxSynergyClass = SynergyAttribute::All;
    // The strip's horizontal position, 0 at its left end.
    float synergyScrollPosition = 0.0f;
    const std::vector<int32_t>& synergyCntList() const { return _synergyCntList; }

    // "SYN_" and the attribute in two digits.
    static std::string GetSynergyStepKey(SynergyAttribute attribute);
    // "MAX_SYNERGY_BUFF_ELEM" or "MAX_SYNERGY_BUFF_CLASS".
    static std::string GetMaxSynergyBuffKey(bool isElem);

    void AddSynergy(SynergyAttribute attribute, int32_t value);
    void RemoveSynergy(SynergyAttribute attribute);
    void ResetSynergyCnt();
    void ResetMaxSynergyAttributes();
    int32_t GetAttributeCount(SynergyAttribute attribute) const;
    // (count, -attribute) of every attribute with a count, ascending.
    std::vector<std::pair<int32_t, int32_t>> GetSortedSynergyList() const;

    // Registers the step of every attribute's count, then the leader's max synergies again.
    void ReApplySynergy();
    // The max synergy of an element or class is held when its count is exactly its last threshold.
    void ReApplyMaxSynergyAttributes(SynergyAttribute elemAttr, SynergyAttribute classAttr);
    // The attribute's steps from the synergy table, ascending; empty when it has none.
    std::vector<SynergyStep> GetSynergySteps(SynergyAttribute attribute) const { return Steps(attribute); }
    // Step index reached by the count; -1 when none.
    static int32_t GetReachedStep(const std::vector<SynergyStep>& steps, int32_t count);

    void RefreshScrollRectPosition() { synergyScrollPosition = 0.0f; }
    void InvokeRefreshScrollRectPosition();

private:
    int32_t* Entry(SynergyAttribute attribute);
    bool HoldsMax(SynergyAttribute attribute) const;
    std::vector<SynergyStep> Steps(SynergyAttribute attribute) const;

    Services services_;
    std::vector<int32_t> _synergyCntList = std::vector<int32_t>(kAttributeCount, 0);
};

}  // namespace Kelvaran::Core
