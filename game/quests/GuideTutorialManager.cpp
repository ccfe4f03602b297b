#include "game/quests/GuideTutorialManager.h"

#include <fmt/format.h>

#include "game/frame/CORE_CONFIG.h"
#include "game/tools/DataEvent.h"

namespace Kelvaran::Core {

void GuideTutorialManager::OnCreate() { WFSingleton<GuideTutorialManager>::OnCreate(); }

void GuideTutorialManager::SetBasicTutorialIdx(int32_t idx, bool isTrigger) {
    currentBasicTutorialIdx = idx < 0 ? 0 : idx;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyBasicTutorialIndex);
}

bool GuideTutorialManager::isTutorialIng() const {
    const Engine::GameObject* wrapper = tutorialWrapperObj.Get();
    return wrapper != nullptr && wrapper->activeSelf();
}

std::string GuideTutorialManager::GetTutorialId(int32_t idx) { return fmt::format("TUT_{:03d}", idx); }

bool GuideTutorialManager::IsBasicTutorialDue(int32_t guideQuestProgress, int32_t progressCondition) const {
    return currentBasicTutorialIdx < CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM && guideQuestProgress >= progressCondition;
}

bool GuideTutorialManager::ShouldStartTrainingBattle() const {
    return currentBasicTutorialIdx >= kFirstTrainingTutorialIdx && currentBasicTutorialIdx <= kLastTrainingTutorialIdx;
}

}  // namespace Kelvaran::Core
