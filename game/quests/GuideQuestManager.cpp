#include "game/quests/GuideQuestManager.h"

#include <fmt/format.h>

#include "game/frame/CORE_CONFIG.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

void GuideQuestManager::OnCreate() { WFSingleton<GuideQuestManager>::OnCreate(); }

void GuideQuestManager::SetGuideQuestProgress(int32_t value, bool isTrigger) {
    guideQuestProgress = value < 2 ? 1 : value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyGuideQuestProgress);
}

void GuideQuestManager::Init() { currentGuideQuestId = std::string(kBeforeLoadQuestId); }

std::string GuideQuestManager::GetCurrentGuideQuestId() const { return fmt::format("GQS_{:03d}", guideQuestProgress); }

bool GuideQuestManager::IsChainFinished() const { return guideQuestProgress >= CORE_CONFIG::GUIDE_QUEST_NUM; }

void GuideQuestManager::ShowLockedStageToast(int32_t stage) {
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "NEED_STAGE", stage), ToastType::ERROR);
}

}  // namespace Kelvaran::Core
