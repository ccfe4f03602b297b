#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

class MailListIndex;
class MailPopupManager;

// A mail's message with its reward and claim button, or for a history record the already-received
// mark.
class MailDetailPopup : public KelvaranPopup {
public:
    // The view's own row: icon, title, time and ad styling only.
    Engine::Handle<MailListIndex> mailListIndex;
    Engine::Handle<Engine::Text> messageText;
    Engine::Handle<Engine::GameObject> rewardButtonObj;
    Engine::Handle<Engine::GameObject> alreadyRewardedObj;
    bool isAdIndex = false;
    bool isDailyRewardAdIndex = false;
    // The list row the view was opened from; none for the daily ad mail and history records.
    Engine::Handle<MailListIndex> targetMailListIndex;

    // The post box, whose OnClickAdRewardButton claims the daily ad mail.
    Engine::Handle<MailPopupManager> mailPopupManager;

    static MailDetailPopup& Build(Engine::Transform& parent);

    void SetIndex(const std::string& currentInDate, const Reward& reward, const std::string& titleCode,
                  const std::string& messageCode, bool isAd, int32_t mailPostType, const std::string& timeStr,
                  bool isAdDailyReward, MailListIndex* linkedMailListIndex, bool isHistoryIndex);
    void OnClickGetRewardButton();

    template <class F>
    void VisitLinks(F&& f) const {
        f("mailPopupManager", mailPopupManager);
    }
};

}  // namespace Kelvaran::Core
