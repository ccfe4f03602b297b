#pragma once

#include <cstdint>
#include <vector>

#include "game/tools/DataEventType.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The progress pass: per ProgressPassCategory (0 login days, 1 best stage, 2 heroes' total level)
// and section, the index of the last claimed free step and pass step; -1 when none. Steps are
// claimed in order, so step j is claimed exactly when the index is at least j.
class ProgressPassManager : public Wrenfold::Tools::WFSingleton<ProgressPassManager> {
public:
    static constexpr int32_t kCategoryCount = 3;

    std::vector<std::vector<int32_t>> progressFreeRewardedList = GetNewRewardedLists();
    std::vector<std::vector<int32_t>> progressPassRewardedList = GetNewRewardedLists();

    void OnCreate() override;

    // PROGRESS_PASS_SECTIONS[category] entries of -1 per category.
    static std::vector<std::vector<int32_t>> GetNewRewardedLists();
    static DataEventType GetFreeRewardedEventType(int32_t category);
    static DataEventType GetPassRewardedEventType(int32_t category);

    // Replace a category's list, or set one section's index (the list grows when needed); raise
    // the category's event. A category outside 0 to 2 or a negative section is logged and ignored.
    void SetFreeRewarded(int32_t category, std::vector<int32_t> list, bool isTrigger);
    void SetFreeRewarded(int32_t category, int32_t sectionNumber, int32_t value, bool isTrigger);
    void SetPassRewarded(int32_t category, std::vector<int32_t> list, bool isTrigger);
    void SetPassRewarded(int32_t category, int32_t sectionNumber, int32_t value, bool isTrigger);

    // -1 outside the lists.
    int32_t GetFreeRewarded(int32_t category, int32_t sectionNumber) const;
    int32_t GetPassRewarded(int32_t category, int32_t sectionNumber) const;

private:
    static bool SetList(std::vector<std::vector<int32_t>>& lists, int32_t category, std::vector<int32_t> list);
    static bool SetEntry(std::vector<std::vector<int32_t>>& lists, int32_t category, int32_t section, int32_t value);
    static int32_t GetEntry(const std::vector<std::vector<int32_t>>& lists, int32_t category, int32_t section);
};

}  // namespace Kelvaran::Core
