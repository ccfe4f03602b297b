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

private:
    // The room the ad icon takes at the button's left edge (8 to 44, the label from 49).
    static constexpr float kAdIconRoom = 44.0f;
    float _labelWidth = 0.0f;
    float _labelX = 0.0f;
};

}  // namespace Kelvaran::Core
