#include "game/live/ProgressPassManager.h"

#include <utility>

#include <fmt/format.h>

#include "game/frame/CORE_CONFIG.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {
bool IsCategory(int32_t category) { return category >= 0 && category < ProgressPassManager::kCategoryCount; }
}  // namespace

void ProgressPassManager::OnCreate() { WFSingleton<ProgressPassManager>::OnCreate(); }

std::vector<std::vector<int32_t>> ProgressPassManager::GetNewRewardedLists() {
    std::vector<std::vector<int32_t>> lists;
    for (int32_t sections : CORE_CONFIG::PROGRESS_PASS_SECTIONS) lists.emplace_back(static_cast<size_t>(sections), -1);
    return lists;
}

DataEventType ProgressPassManager::GetFreeRewardedEventType(int32_t category) {
    switch (category) {
        case 1:
            return DataEventType::ModifyProgressFreeStageRewarded;
        case 2:
            return DataEventType::ModifyProgressFreeHeroesTotalLevelRewarded;
        default:
            return DataEventType::ModifyProgressFreeLoginRewarded;
    }
}

DataEventType ProgressPassManager::GetPassRewardedEventType(int32_t category) {
    switch (category) {
        case 1:
            return DataEventType::ModifyProgressPassStageRewarded;
        case 2:
            return DataEventType::ModifyProgressPassHeroesTotalLevelRewarded;
        default:
            return DataEventType::ModifyProgressPassLoginRewarded;
    }
}

bool ProgressPassManager::SetList(std::vector<std::vector<int32_t>>& lists, int32_t category,
                                  std::vector<int32_t> list) {
    if (!IsCategory(category)) {
        KelvaranTools::LogError(fmt::format("Progress pass: no category {}", category));
        return false;
    }
    lists[static_cast<size_t>(category)] = std::move(list);
    return true;
}

bool ProgressPassManager::SetEntry(std::vector<std::vector<int32_t>>& lists, int32_t category, int32_t section,
                                   int32_t value) {
    if (!IsCategory(category) || section < 0) {
        KelvaranTools::LogError(fmt::format("Progress pass: no category {} section {}", category, section));
        return false;
    }
    auto& list = lists[static_cast<size_t>(category)];
    if (section >= std::ssize(list)) list.resize(static_cast<size_t>(section) + 1, -1);
    list[static_cast<size_t>(section)] = value;
    return true;
}

int32_t ProgressPassManager::GetEntry(const std::vector<std::vector<int32_t>>& lists, int32_t category,
                                      int32_t section) {
    if (!IsCategory(category)) return -1;
    const auto& list = lists[static_cast<size_t>(category)];
    return section >= 0 && section < std::ssize(list) ? list[static_cast<size_t>(section)] : -1;
}

void ProgressPassManager::SetFreeRewarded(int32_t category, std::vector<int32_t> list, bool isTrigger) {
    if (SetList(progressFreeRewardedList, category, std::move(list)) && isTrigger) {
        DataEvent::Trigger(GetFreeRewardedEventType(category));
    }
}

void ProgressPassManager::SetFreeRewarded(int32_t category, int32_t sectionNumber, int32_t value, bool isTrigger) {
    if (SetEntry(progressFreeRewardedList, category, sectionNumber, value) && isTrigger) {
        DataEvent::Trigger(GetFreeRewardedEventType(category));
    }
}

void ProgressPassManager::SetPassRewarded(int32_t category, std::vector<int32_t> list, bool isTrigger) {
    if (SetList(progressPassRewardedList, category, std::move(list)) && isTrigger) {
        DataEvent::Trigger(GetPassRewardedEventType(category));
    }
}

void ProgressPassManager::SetPassRewarded(int32_t category, int32_t sectionNumber, int32_t value, bool isTrigger) {
    if (SetEntry(progressPassRewardedList, category, sectionNumber, value) && isTrigger) {
        DataEvent::Trigger(GetPassRewardedEventType(category));
    }
}

int32_t ProgressPassManager::GetFreeRewarded(int32_t category, int32_t sectionNumber) const {
    return GetEntry(progressFreeRewardedList, category, sectionNumber);
}

int32_t ProgressPassManager::GetPassRewarded(int32_t category, int32_t sectionNumber) const {
    return GetEntry(progressPassRewardedList, category, sectionNumber);
}

}  // namespace Kelvaran::Core
