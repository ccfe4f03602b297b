#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

class PurchaseEventPopup;

// One day row of the purchased-days event.
class PurchaseEventIndex : public Engine::Component {
public:
    int32_t currentIndexNumber = 0;
    Engine::Handle<Engine::GameObject> getButtonObj;
    Engine::Handle<Engine::GameObject> alreadyReceivedObj;
    Engine::Handle<Engine::Text> dayText;
    Engine::Handle<RewardIcon> rewardIcon;
    Engine::Handle<PurchaseEventPopup> owner;

    virtual void SetIndex(int32_t idx);
    virtual void UpdateIndex();
    // Claims every due day.
    virtual void OnClickGetButton();
};

// Seven day rewards: one more becomes claimable for every KST day with an in-app purchase; one tap
// claims all due days. The entry button disappears once the seventh is claimed.
class PurchaseEventPopup : public KelvaranPopup {
public:
    static constexpr int32_t kDays = 7;

    Engine::Handle<KelvaranNotification> purchaseEventButtonNotification;
    Engine::Handle<Engine::GameObject> purchaseEventButtonObj;
    std::vector<Engine::Handle<PurchaseEventIndex>> purchaseEventIndices;

    // The window with its seven rows, and the entry button under hudParent.
    static PurchaseEventPopup& Build(Engine::Transform& parent, Engine::Transform& hudParent);

    static Reward GetRewardInfo(int32_t dayIdx);

    using KelvaranPopup::OpenPopup;
    void OpenPopup() override;
    void CheckAndSetEventButtonStatus();
    void UpdateAllIndices();
    // The claim: every due day's reward in one grant; gives what was granted.
    std::vector<Reward> GetAllPossibleRewards();
    bool isEventBadgeShown() const;
};

}  // namespace Kelvaran::Core
