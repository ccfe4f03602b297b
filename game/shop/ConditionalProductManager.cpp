#include "game/shop/ConditionalProductManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/frame/CORE_CONFIG.h"
#include "game/data/TextSplit.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

void ConditionalProductManager::OnCreate() { WFSingleton<ConditionalProductManager>::OnCreate(); }

void ConditionalProductManager::SetConditionalProductParameter(int32_t value, bool isTrigger) {
    KelvaranTools::Log(fmt::format("ConditionalProductParameter : {} -> {}", conditionalProductParameter, value));
    conditionalProductParameter = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyConditionalProductParameter);
}

void ConditionalProductManager::IncreaseConditionalProductParameter(int32_t n) {
    SetConditionalProductParameter(std::clamp(conditionalProductParameter + n, 0, CORE_CONFIG::MAX_PURCHASE_PARAMETER),
                                   true);
}

void ConditionalProductManager::DecreaseConditionalProductParameter(int32_t n) {
    IncreaseConditionalProductParameter(-n);
}

void ConditionalProductManager::SetRotationalScenarioIndex(int32_t idx, bool isTrigger) {
    rotationalScenarioIndex = idx;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyRotationalScenarioIndex);
}

void ConditionalProductManager::SetConditionalProductInfoList(std::vector<ConditionalProductInfo> list,
                                                              bool isTrigger) {
    conditionalProductInfoList = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyConditionalProductInfoList);
}

std::string ConditionalProductManager::GetAllConditionalProductStatusFlattenedString() const {
    std::vector<std::string> parts;
    for (const auto& info : conditionalProductInfoList) parts.push_back(info.GetFlattenedString());
    return fmt::format("{}", fmt::join(parts, "|"));
}

bool ConditionalProductManager::SetConditionalProductInfoListByFlattenedString(std::string_view text) {
    std::vector<ConditionalProductInfo> list;
    bool allRead = true;
    if (!text.empty()) {
        for (std::string_view part : SplitText(text, '|')) {
            auto info = ConditionalProductInfo::ParseFlattenedString(part);
            if (!info) {
                KelvaranTools::LogError(fmt::format("Conditional offer \"{}\" does not read; dropped", part));
                allRead = false;
                continue;
            }
            list.push_back(std::move(*info));
        }
    }
    SetConditionalProductInfoList(std::move(list), true);
    return allRead;
}

int32_t ConditionalProductManager::GetConditionalProductStatus(int32_t position) const {
    if (position < 0 || position >= std::ssize(conditionalProductInfoList)) return -1;
    return conditionalProductInfoList[static_cast<size_t>(position)].status;
}

void ConditionalProductManager::SetConditionalProductStatus(int32_t position, int32_t status, bool isTrigger) {
    if (position < 0 || position >= std::ssize(conditionalProductInfoList)) {
        KelvaranTools::LogError(fmt::format("SetConditionalProductStatus: no offer at {}", position));
        return;
    }
    conditionalProductInfoList[static_cast<size_t>(position)].status = status;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyConditionalProductInfoList);
}

void ConditionalProductManager::EnrollOneConditionalProduct(int32_t sourceType, int32_t sourceStep,
                                                            const std::string& startTime) {
    const int32_t scenarios = std::max(1, scenarioCount);
    // The rotation index may be 0 or negative in damaged data; the modulo keeps the scene in 1..N.
    const int32_t sceneNumber = ((rotationalScenarioIndex - 1) % scenarios + scenarios) % scenarios + 1;
    conditionalProductInfoList.push_back(
        {startTime, -1, sourceType, sourceStep, sceneNumber, conditionalProductParameter});
    SetRotationalScenarioIndex(sceneNumber + 1, true);
    DataEvent::Trigger(DataEventType::ModifyConditionalProductInfoList);
    if (afterEnrolment) afterEnrolment(startTime);
}

bool ConditionalProductManager::StartConditionProductScenario(int32_t scenarioNumber) {
    if (GetConditionalProductStatus(currentIndexPosition) > 0) {
        KelvaranTools::LogError("This scenario has already been dealt with!");
        return false;
    }
    if (scenarioNumber < 1 || scenarioNumber > std::max(1, scenarioCount)) {
        KelvaranTools::LogError(fmt::format("StartConditionProductScenario: no scenario {}", scenarioNumber));
        return false;
    }
    isScenarioPlaying = true;
    if (onScenarioStarted) onScenarioStarted(scenarioNumber);
    return true;
}

void ConditionalProductManager::QuitConditionProductScenario() {
    if (!isScenarioPlaying) return;
    isScenarioPlaying = false;
    if (onScenarioQuit) onScenarioQuit();
}

}  // namespace Kelvaran::Core
