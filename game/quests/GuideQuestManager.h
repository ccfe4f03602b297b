#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The guide-quest chain position (1-based) and the quest the banner shows.
class GuideQuestManager : public Wrenfold::Tools::WFSingleton<GuideQuestManager> {
public:
    static constexpr std::string_view kBeforeLoadQuestId = "BEFORE";

    int32_t guideQuestProgress = 1;
    // The identifier of the guide quest shown; "BEFORE" until the saved step is loaded (listeners
    // ignore events meanwhile).
    std::string currentGuideQuestId = std::string(kBeforeLoadQuestId);

    void OnCreate() override;

    // Stores 1 for values below 2, else the value; raises ModifyGuideQuestProgress.
    void SetGuideQuestProgress(int32_t value, bool isTrigger);
    // Back to the placeholder quest "BEFORE".
    void Init();
    bool IsQuestLoaded() const { return currentGuideQuestId != kBeforeLoadQuestId; }
    // The guide quest of the current step: "GQS_" and three digits.
    std::string GetCurrentGuideQuestId() const;
    // Quests are numbered 1 to GUIDE_QUEST_NUM - 1; at GUIDE_QUEST_NUM the chain is done and the
    // banner has no quest to show (callers skip the lookup).
    bool IsChainFinished() const;
    // The localised "NEED_STAGE" with {0} = stage, as an error toast.
    void ShowLockedStageToast(int32_t stage);
};

}  // namespace Kelvaran::Core
