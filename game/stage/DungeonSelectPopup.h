#pragma once

#include <array>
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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/BattleType.h"
#include "game/common/DungeonType.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"
#include "game/stage/DungeonClearLog.h"
#include "game/stage/DungeonSelectIndex.h"
#include "game/tools/DataEvent.h"
#include "game/tools/ListScrollAnimation.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/KelvaranPopup.h"
#include "game/ui/UICharacter.h"
#include "game/ui/UpgradeFrameEffect.h"

namespace Kelvaran::Core {

class ConfirmPopup;
class InfoPopup;
class NetworkCheckPopup;

// The selection screen of the seven dungeon kinds: the overview (the party in a room, the time to
// the daily reset, one row per kind) and the detail of one kind at a chosen level, whose footer
// enters, sweeps or skips it with a key or, once the keys are used up, with a watched ad; and the
// training start. It serves the HUD dungeon button and its badge.
class DungeonSelectPopup : public KelvaranPopup, public Wrenfold::Tools::WFEventListener<DataEvent> {
public:
    using KelvaranPopup::ClosePopup;
    using KelvaranPopup::OpenPopup;
    using KelvaranPopup::OnWFEvent;

    static constexpr int kRowSound = 16;
    static constexpr int kEnterSound = 11;
    static constexpr float kEnterPreDelay = 1.5f;
    static constexpr float kSkipRewardShare = 0.8f;
    static constexpr int32_t kSkipStageMargin = 10;
    static constexpr int32_t kEventDarkCubeBase = 3500;

    // The neighbours the screen calls; DungeonWiring connects each.
    struct Services {
        // Plays a rewarded ad; the answer tells whether it was watched.
        std::function<void(std::function<void(bool watched)> done)> playRewardedAd;
        std::function<bool()> isBoosterOn;
        // The event's dark cubes for that base amount while the event runs and the player joined it.
        std::function<std::optional<mpz_class>(int32_t baseAmount)> getEventDarkCubes;
        std::function<void(const DungeonClearLog&)> sendDungeonClearLog;
        // "Dungeon", the kind's name, "Enter" / "Sweep" / "Skip".
        std::function<void(std::string_view adType, std::string_view rewardText, std::string_view extra)> sendAdWatchedLog;
        std::function<void()> syncData;
        std::function<void()> uploadToServer;
        std::function<std::string()> myLastServerTime;
        // GuideTutorialManager.currentBasicTutorialIdx, the gate of the HUD button; 0 while empty.
        std::function<int32_t()> basicTutorialCount;
        ConfirmPopup* confirmPopup = nullptr;
        InfoPopup* infoPopup = nullptr;
        NetworkCheckPopup* networkCheckPopup = nullptr;

        template <class F>
        void VisitLinks(F&& f) const {
            f("playRewardedAd", playRewardedAd);
            f("isBoosterOn", isBoosterOn);
            f("getEventDarkCubes", getEventDarkCubes);
            f("sendDungeonClearLog", sendDungeonClearLog);
            f("sendAdWatchedLog", sendAdWatchedLog);
            f("syncData", syncData);
            f("uploadToServer", uploadToServer);
            f("myLastServerTime", myLastServerTime);
            f("basicTutorialCount", basicTutorialCount);
            f("confirmPopup", confirmPopup);
            f("infoPopup", infoPopup);
            f("networkCheckPopup", networkCheckPopup);
        }
    };
    void SetServices(Services services) { services_ = std::move(services); }
    const Services& services() const { return services_; }

    // Overview.
    Engine::Handle<Engine::GameObject> dungeonSelectIndicesWrapper;
    Engine::Handle<Engine::ScrollRect> dungeonSelectIndicesScrollRect;
    Engine::Handle<Engine::GameObject> basicRoomObj;
    std::vector<Engine::Handle<UICharacter>> uiCharacters;
    Engine::Handle<Engine::Text> remainingTimeText;
    Engine::Handle<Engine::Button> startTrainingButton;
    // Detail.
    Engine::Handle<Engine::GameObject> dungeonTypesWrapperObj;
    std::vector<Engine::Handle<Engine::GameObject>> dungeonTypeObjs;
    Engine::Handle<Engine::Text> dungeonTypeTitleText;
    Engine::Handle<Engine::GameObject> dungeonRecommendedStageObj;
    Engine::Handle<Engine::Text> dungeonRecommendedStageText;
    Engine::Handle<Engine::GameObject> firstClearBonusObj;
    Engine::Handle<RewardIcon> firstClearBonusRewardIcon;
    Engine::Handle<Engine::Button> difficultyLeftButton;
    Engine::Handle<Engine::Button> difficultyRightButton;
    Engine::Handle<Engine::Text> dungeonDifficultyText;
    Engine::Handle<RewardIcon> dungeonTitleRewardIcon;
    Engine::Handle<RewardIcon> dungeonRewardIcon;
    Engine::Handle<Engine::Text> dungeonRewardAmountText;
    Engine::Handle<UpgradeFrameEffect> dungeonSkipFrameEffect;
    // Footer.
    Engine::Handle<Engine::GameObject> footerObj;
    std::vector<Engine::Handle<RewardIcon>> dungeonFeeRewardIcons;
    Engine::Handle<Engine::Text> dungeonKeyText;
    Engine::Handle<Engine::Text> adRemainingCountText;
    Engine::Handle<Engine::Button> enterButton, sweepButton, skipButton;
    Engine::Handle<Engine::Button> adEnterButton, adSweepButton, adSkipButton;
    // The HUD dungeon button's badge.
    Engine::Handle<KelvaranNotification> mainNotification;

    DungeonType currentDungeonType = DungeonType::Mine;
    BattleType currentBattleType = BattleType::Mine;
    int32_t currentDifficulty = 0;
    // The run being entered: started by an ad (a clear then spends an ad entry, not a key), and a
    // level above the recommended stage confirmed by the player.
    bool isUserHardStarted = false;
    bool isAdStart = false;

    // The popup with its rows under `parent`.
    static DungeonSelectPopup& Build(Engine::Transform& parent);
    // The HUD dungeon button's badge, under the HUD's dungeon group.
    void BuildMainNotification(Engine::Transform& hud);

    void OnCreate() override;
    void OnDestroy() override;
    // The back key closes the detail first, then the popup.
    void OnPopUIStack() override;
    void OpenPopupWithNoSound() override;
    void OpenPopup() override;
    void OnWFEvent(const DataEvent& dataEvent) override;

    bool IsDetailShown() const;
    DungeonSelectIndex* GetDungeonSelectIndex(DungeonType dungeonType);
    const std::vector<Engine::Handle<DungeonSelectIndex>>& dungeonSelectIndices() const { return _dungeonSelectIndices; }

    void SetIsAdStart(bool value) { isAdStart = value; }
    void EnableIsUserHardStarted(bool value) { isUserHardStarted = value; }
    // The first row with a key badge, else the first with an ad badge, else 0.
    int32_t FindFirstNotiIndex() const;
    void OnClickAdRemainingCount();
    void UpdateNotifications();
    // Asks, then ends the running battle and starts the training battle.
    void OnClickStartTrainingMode();
    void SetStartTrainingButtonInteractable(bool value);
    void SetScrollVerticalNormalizedPosition(DungeonType dungeonType);
    // The HUD dungeon button: this popup in a stage battle, the quit question in any other.
    void OnClickDungeonSelectButton();
    // Sweep, enter and the arrows off, the list at the top.
    void Reset();
    void OnClickRightArrow();
    void OnClickLeftArrow();
    // Chooses a level from 0 to the highest open one and shows its facts.
    void SetDifficulty(DungeonType dungeonType, int32_t difficulty);
    // The party figures of the overview, one per party slot.
    void RefreshCharacterAnim();
    void OpenPopupInnerProcess();
    void UpdateRemainingTime();
    void UpdateAllDungeonSelectIndices();
    void UpdateDungeonSelectIndex(DungeonType dungeonType);
    void UpdateLockedDungeonSelectIndices();
    void OnClickStartButton();
    void OnClickSkipButton();
    void OnClickSweepButton();
    void OnClickAdStartButton();
    void OnClickAdSweepButton();
    void OnClickAdSkipButton();
    // The reward of the highest cleared level at once, full amount.
    void SweepDungeon();
    // The next uncleared level cleared at once for 80 per cent of its reward (all of it with the booster).
    void SkipDungeon();
    // Ends the running battle and starts the dungeon run of the selected kind and level.
    void EnterDungeon(bool isHardStart);
    void OpenDungeonDetail(DungeonType dungeonType);
    void CloseDungeonDetail(bool playSound);
    bool CanDungeonSweep() const;
    // The level is the next uncleared one and the best stage is 10 above its enemy level.
    static bool CanDungeonSkip(DungeonType dungeonType, int32_t difficulty);
    void UpdateFooter();
    // From the daily routine: the footer, the reset time and the rows, while shown.
    void UpdateDailyReset();
    void SetMainNotificationAlpha(float alpha);
    // Scrolls the list to the row of that index.
    void MoveScrollTo(int32_t index);
    void StopScrollRoutine();
    void StartScrollRoutine(float target);

    // The Tomb's first-clear bonus: max(1, ceil(difficulty x 0.5)) rune summon stones.
    static Reward GetRuneSummonStoneFirstClearBonusReward(int32_t difficulty);
    // The row list's position of a row: 1 the first, 0 the last.
    static float RowScrollPosition(int32_t index);

private:
    // The row list's height: above the footer with the detail, down to the panel's foot without.
    void SetListHeight(float height);
    // Scrolls the row list just enough to show the kind's row whole.
    void KeepRowInView(DungeonType dungeonType);
    int32_t Keys(DungeonType dungeonType) const;
    int32_t AdEntries(DungeonType dungeonType) const;
    Reward CurrentReward(int32_t difficulty) const;
    bool IsEntryBlocked(bool checkBattleStatus) const;
    void AskConfirm(std::string_view key, std::function<void()> onConfirm);
    // Plays the ad; a watched ad runs the step, an ad not shown shows the network notice.
    void PlayAdThen(std::function<void()> onWatched);
    void ShowNetworkFailure();
    void AddEventDarkCubes(std::vector<Reward>& rewards) const;
    void SendClearLog(KelvaranLogger::DungeonClearType clearType, int32_t difficulty, bool isAd, const Reward& reward,
                      const std::string& heldBefore, int32_t entryBefore);
    void EnterWithKey(bool isHardStart);
    void EnterWithAd();
    std::string SkipConfirmKey() const;

    Services services_;
    std::vector<Engine::Handle<DungeonSelectIndex>> _dungeonSelectIndices;
    KelvaranTools::ListScrollAnimation _scrollAnimation;
    // Ad answers that arrive after the popup is gone are dropped.
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace Kelvaran::Core
