#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/quests/PeriodQuestListIndex.h"

namespace Kelvaran::Core {

// A daily quest's row ("QSD_"). An ad row (isBonus) pays only after a rewarded ad.
class DailyQuestListIndex final : public PeriodQuestListIndex {
public:
    bool isBonus = false;
    Engine::Handle<Engine::GameObject> adObj;
    Engine::Handle<Engine::GameObject> noAdObj;
    Engine::Handle<Engine::Image> adIconImage;

    void UpdateNumbersAndRewardingStatus() override;
    void SetSliderAndRewardButtonsStatus(RewardButtonStatus status, float xScale) override;
    void OnClickRewardButton() override;
    void GetRewardInnerProcess() override;

protected:
    void BuildWidgets() override;
};

}  // namespace Kelvaran::Core
