#pragma once

#include <cstdint>
#include <functional>
#include <gmpxx.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/BattleType.h"
#include "game/common/DungeonType.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"
#include "game/stage/DungeonClearLog.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

class ConfirmPopup;
class DungeonSelectPopup;
class NetworkCheckPopup;

// Shown on the clear of a dungeon run. Opening it settles the run (the entry is spent only now, the
// level's reward, a first clear, the Tomb's bonus, event dark cubes, an offer for high levels); then
// the player leaves, retries the level or goes on to the next one, with a key or, once the keys are
// used up, with an ad. With the auto dungeon on it goes on by itself after a 3-second bar.
class DungeonResultPopup : public KelvaranPopup {
public:
    using KelvaranPopup::ClosePopup;
    using KelvaranPopup::OpenPopup;

    static constexpr double kAutoProgressSeconds = 3.0;
    static constexpr double kAutoExitSeconds = 5.0;
    static constexpr int32_t kEventDarkCubeBase = 3500;
    static constexpr float kEnterPreDelay = 1.5f;
    static constexpr int kEnterSound = 11;
    static constexpr int kStopAutoSound = 20;

    // The neighbours the popup calls; DungeonWiring connects them. Without the ad no ad entry can be
    // used (the network notice shows, as for an ad not shown).
    struct Services {
        // Plays a rewarded ad; the answer tells whether it was watched.
        std::function<void(std::function<void(bool watched)> done)> playRewardedAd;
        std::function<bool()> isAdRemoved;
        // The event's dark cubes for that base amount, bonus factors applied, while the dark-cube event
        // runs at the last server time and the player has joined it; nothing otherwise.
        std::function<std::optional<mpz_class>(int32_t baseAmount)> getEventDarkCubes;
        std::function<void(const DungeonClearLog&)> sendDungeonClearLog;
        // "Dungeon", the kind's name, "Enter".
        std::function<void(std::string_view adType, std::string_view rewardText, std::string_view extra)> sendAdWatchedLog;
        std::function<void()> syncData;
        std::function<void()> uploadToServer;

        template <class F>
        void VisitLinks(F&& f) const {
            f("playRewardedAd", playRewardedAd);
            f("isAdRemoved", isAdRemoved);
            f("getEventDarkCubes", getEventDarkCubes);
            f("sendDungeonClearLog", sendDungeonClearLog);
            f("sendAdWatchedLog", sendAdWatchedLog);
            f("syncData", syncData);
            f("uploadToServer", uploadToServer);
        }
    };

    void SetServices(Services services) { services_ = std::move(services); }
    const Services& services() const { return services_; }

    // Screens the popup reaches; set by the scene's owner.
    DungeonSelectPopup* dungeonSelectPopup = nullptr;
    ConfirmPopup* confirmPopup = nullptr;
    NetworkCheckPopup* networkCheckPopup = nullptr;
    template <class F>
    void VisitLinks(F&& f) const {
        f("dungeonSelectPopup", dungeonSelectPopup);
        f("confirmPopup", confirmPopup);
        f("networkCheckPopup", networkCheckPopup);
    }

    // Widgets.
    std::vector<Engine::Handle<Engine::GameObject>> dungeonImages;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<RewardIcon> rewardIcon;
    Engine::Handle<RewardIcon> bonusRewardIcon;
    Engine::Handle<RewardIcon> eventRewardIcon;
    Engine::Handle<RewardIcon> feeIcon;
    Engine::Handle<Engine::GameObject> adIconObj;
    Engine::Handle<Engine::Text> feeText;
    Engine::Handle<Engine::GameObject> buttonsWrapperObj;
    Engine::Handle<Engine::Button> exitButton;
    Engine::Handle<Engine::Button> retryButton;
    Engine::Handle<Engine::Button> nextLevelButton;
    Engine::Handle<RewardIcon> retryButtonFeeIcon;
    Engine::Handle<RewardIcon> nextLevelButtonFeeIcon;
    Engine::Handle<Engine::GameObject> retryButtonAdObj;
    Engine::Handle<Engine::GameObject> nextLevelButtonAdObj;
    Engine::Handle<Engine::GameObject> retryButtonFeeWrapper;
    Engine::Handle<Engine::GameObject> nextLevelButtonFeeWrapper;
    Engine::Handle<Engine::GameObject> autoDungeonObj;
    Engine::Handle<Engine::Transform> autoDungeonFillTransform;

    static DungeonResultPopup& Build(Engine::Transform& parent);

    DungeonType dungeonType() const { return static_cast<DungeonType>(_dungeonTypeIdx); }
    int32_t difficulty() const { return _difficulty; }
    // What this clear granted (the level's reward, then the bonus and the event cubes when given).
    const std::vector<Reward>& grantedRewards() const { return _grantedRewards; }
    bool isAutoProgressRunning() const { return _autoDungeonProgressRoutine != 0; }

    // The back key leaves the result on screen.
    void OnPopUIStack() override {}
    void ClosePopup(bool playSound) override;

    virtual void OnClickStopAutoDungeonButton();
    // Settles the cleared run of that kind (0 to 6) and level and shows the result.
    virtual void OpenResultPopup(int32_t dungeonTypeIdx, int32_t difficulty);
    virtual void OnClickExitButton();
    virtual void OnClickRetryButton();
    virtual void EnterDungeon(int32_t difficulty);
    virtual void OnClickNextLevelButton();
    // Enters with a key, else after a watched ad with an ad entry; nothing is spent here.
    virtual void CheckAndEnterDungeon(int32_t difficulty);
    virtual void StartAutoDungeonProgressRoutine();
    virtual void StopAutoDungeonProgressRoutine();

private:
    Engine::Routine AutoDungeonProgressRoutine();
    void ShowButtons(int32_t keys, int32_t adEntries);
    void ConfirmNotRecommended(std::function<void()> onConfirm, std::function<void()> onClose);
    bool IsNextLevelAboveBestStage() const;
    void SetFill(float ratio);

    Services services_;
    int32_t _dungeonTypeIdx = 0;
    int32_t _difficulty = 0;
    std::vector<Reward> _grantedRewards;
    Engine::RoutineId _autoDungeonProgressRoutine = 0;
    // Ad answers that arrive after the popup is gone are dropped.
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace Kelvaran::Core
