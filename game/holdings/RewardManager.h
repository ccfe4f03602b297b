#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/common/Result.h"
#include "game/common/ChangeSourceType.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"
#include "game/holdings/RewardInfoIndex.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/IStackableUI.h"

namespace Kelvaran::Core {

// The one door through which rewards enter the holdings, and the rewards popup that reveals what was
// granted row by row, presenting collectibles and heroes obtained for the first time.
class RewardManager : public Wrenfold::Tools::WFSingleton<RewardManager>, public IStackableUI {
public:
    // The popup's state: shown while rewardInfoPopup is true.
    bool rewardInfoPopup = false;
    bool skipObj = false;
    int32_t fadeAnimationPlays = 0;
    bool isOnUIStack = false;
    std::vector<RewardInfoIndex> rewardInfoIndices;

    // The popup's widgets: its root, the skip button and one reward icon per row.
    Engine::Handle<Engine::GameObject> rewardInfoPopupObject;
    Engine::Handle<Engine::GameObject> skipObject;
    Engine::Handle<Engine::GameObject> rewardIndicesWrapper;
    // The rows scroll in it, kept at the newest while they are revealed.
    Engine::Handle<Engine::ScrollRect> scrollRect;
    std::vector<Engine::Handle<RewardIcon>> rowIcons;

    // The manager with its popup under a parent of the canvas.
    static RewardManager& Build(Engine::Transform& parent);

    void OnCreate() override;

    void PushToUIStack() override;
    // The back key or a stack pop: hides the popup when it is shown.
    void OnPopUIStack() override;

    // Grants one reward; with isUploadToServer then writes the save file and uploads.
    virtual void GetReward(const Reward& reward, ChangeSourceType source, bool isUploadToServer);
    // Grants each in order, then writes the save file once and, with isUploadToServer, uploads.
    virtual void GetReward(const std::vector<Reward>& rewards, ChangeSourceType source, bool isUploadToServer);
    // Grants a reward list text ("Type/count[/extra]" joined by ","). A text that does not read grants
    // nothing, is logged and answers the reason, which the caller shows instead of marking a claim done.
    Result<std::vector<Reward>> GetRewardByStr(std::string_view rewardListText, ChangeSourceType source,
                                               bool isUploadToServer);

    // Shows granted rewards (merged and sorted) and starts their reveal; UI sound 26 when asked.
    virtual void ShowRewardsPopup(const std::vector<Reward>& rewards, bool playPopupSfx);
    virtual void OnClickSkipObj();
    virtual void HideRewardPopup();
    bool isRevealing() const { return _showRewardsRoutine != 0; }

    // The popup's list: question marks opened into their contents, equal kind and extra merged in the
    // order of first appearance, sorted by the reward order.
    static std::vector<Reward> SetRewardPopupUI(const std::vector<Reward>& rewards);
    // What the player now holds of the reward's kind, for telemetry; empty for kinds not followed.
    static std::string GetRewardCurrentValueForLog(const Reward& reward);

private:
    void GrantOne(const Reward& reward, ChangeSourceType source);
    void StopShowRewardsRoutine();
    // Writes the popup's state into its widgets, adding row widgets as the list needs them.
    void Present();
    // Scrolls the list to its end, where the row just revealed lies.
    void ShowNewestRow();
    Engine::Routine ShowRewardsRoutine(std::vector<Reward> rewards);

    bool _isSkip = false;
    bool _unlockDone = false;
    int32_t _unlockPresentation = 0;
    Engine::RoutineId _showRewardsRoutine = 0;
};

}  // namespace Kelvaran::Core
