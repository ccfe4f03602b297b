#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"
#include "game/live/DayRewardBoard.h"
#include "game/holdings/SynergyIcon.h"
#include "game/shop/ShopListIndexByGem.h"
#include "game/shop/SummonProbIndex.h"
#include "game/tools/ListScrollAnimation.h"
#include "game/ui/KelvaranPopup.h"
#include "game/ui/UICharacter.h"

namespace Kelvaran::Core {

class ItemInfoPopup;

// The dark-cube event screen: the join cover, then the event hero and the player's bonuses, the
// dark cubes held and the three summons with the prize of every 200th pull, the seven-day daily
// dark-cube reward, the times left today and in the event, and the event's gem shop products. It
// opens only inside the event window.
class RoutineEventPopup : public KelvaranPopup {
public:
    static constexpr int32_t kDays = 7;
    static constexpr std::array<int32_t, kDays> dailyRewardCounts = {10000, 20000, 30000, 40000, 50000, 60000, 70000};
    // By skill tier (entry 0 unused): the dark-cube summon's odds (SummonDraws.SKILL_SUMMON_PROB_BY_TIER)
    // split evenly between basic and active skills.
    static constexpr std::array<float, 5> SKILL_SUMMON_PROB_BY_TIER_PER_SKILL_TYPE = {0.0f, 0.15f, 0.12f, 0.1f, 0.05f};
    static constexpr int32_t kSummonButtonCount = 3;  // count types 1 (35 pulls), 2 (105), 3 (1000)
    static constexpr double kUploadDelaySeconds = 10.0;

    Engine::Handle<Engine::Text> eventPeriodRemainingTimeText;
    Engine::Handle<Engine::Text> darkCubeStatusAmountText;
    std::array<Engine::Handle<Engine::Button>, kSummonButtonCount> summonButtons;
    std::array<Engine::Handle<Engine::Text>, kSummonButtonCount> summonButtonPriceTexts;
    Engine::Handle<Engine::GameObject> startDimmingObj;
    Engine::Handle<Engine::Text> honorLevelBonusText;
    std::array<Engine::Handle<Engine::Text>, 2> eventSynergyBonusTexts;  // element, class
    Engine::Handle<Engine::Image> summonCountFillImage;
    Engine::Handle<Engine::Text> summonCountText;
    Engine::Handle<UICharacter> uiCharacter;
    Engine::Handle<Engine::Text> characterNameText;
    Engine::Handle<RewardIcon> gaugeRewardIcon;
    Engine::Handle<Engine::Text> gemText;
    Engine::Handle<RewardIcon> currentGemRewardIcon;
    // The seven days in a list that scrolls, the get button and the time left until the next KST
    // midnight.
    DayRewardBoard board;
    bool isInitialized = false;
    // The event hero's element (0) and class (1).
    std::array<Engine::Handle<SynergyIcon>, 2> eventSynergyIcons;
    // The prizes of the dark-cube summon.
    Engine::Handle<Engine::GameObject> rewardableIconsWrapperObj;
    std::vector<Engine::Handle<RewardIcon>> rewardableIcons;
    // The probability panel: a row per prize and the skill tiers' lines.
    Engine::Handle<Engine::GameObject> summonProbPopupObj;
    std::vector<Engine::Handle<SummonProbIndex>> summonProbIndices;
    std::array<Engine::Handle<Engine::Text>, 8> skillSummonProbTitleTexts;
    std::array<Engine::Handle<Engine::Text>, 8> skillSummonProbProbTexts;
    // The event's gem shop.
    static constexpr std::array<std::string_view, 3> kGemShopProductIds = {"PKG_008", "PKG_009", "PKG_010"};
    std::vector<Engine::Handle<ShopListIndexByGem>> shopListIndexByGems;

    // The hub's badge of the event (EventPopup.SetEventNotification(RoutineEvent, on)).
    std::function<void(bool on)> onNotificationChanged;
    // SummonManager.PayForSummon(DarkCube, countType, 0): spends the price or refuses with its own
    // message; and SummonManager.GetOneRewardByDarkCubeSummon: one ordinary pull.
    std::function<bool(int32_t countType)> payForSummon;
    std::function<Reward()> drawDarkCubeReward;
    // The information popup, which shows the event hero; none while the scene has none.
    std::function<ItemInfoPopup*()> itemInfoPopup;  // KelvaranPopupManager.itemInfoPopup

    static RoutineEventPopup& Build(Engine::Transform& parent);

    // Fetches the server time (overlay meanwhile) and opens inside the event window; closes outside
    // it or without a server time.
    void OnClickOpenPopup();
    // A plain opening is the hub row's: inside the event window only.
    using KelvaranPopup::OpenPopup;
    void OpenPopup() override { OnClickOpenPopup(); }
    void DisplayPopup(const std::string& serverTimeStr, bool playSound, bool playAnim);
    void SetUI(const std::string& serverTimeStr);
    // The hub badge: in the event window and not joined, or the daily reward can be taken, or a
    // 35-pull summon is affordable.
    void RefreshAndUpdateNoti();
    void UpdateProductInfo();
    void UpdateAllShopListIndices();
    void UpdateDarkCubeStatusAmountText();
    void UpdateSummonCountGauge();
    void UpdateHonorLevelBonus();
    void UpdateSynergyBonus();
    void UpdateGemText();
    void UpdateRemainingTimeText();
    // The join button: joined, saved, uploaded, then opened.
    void OnClickJoinButton();
    bool CanGetDailyReward(const std::string& serverTimeStr) const;
    // Eases the board to the vertical position (1 the top); a scroll still running is stopped first.
    void StartScrollRoutine(float targetPos);
    void StopScrollRoutine();
    // The get button: re-tested on a fresh server time (and inside the event window), then paid.
    void GetDailyRewards();
    // countType 1, 2 or 3: 35, 105 or 1000 pulls; every 200th lifetime pull is the prize.
    void OnClickDarkCubeSummonButton(int32_t countType);

    // The prizes of RoutineEventManager.summonList in the prize icons, and the event hero's
    // attributes in the synergy icons.
    void InitRewardIcons();
    void OpenSummonProbPopup();
    void CloseSummonProbPopup();
    void UpdateSummonProbIndices();
    // The back key closes the probability panel first.
    void OnPopUIStack() override;
    void OnClickHero();
    void OnClickGaugeInfo();
    void OnClickInfo();

    static int32_t GetPullCount(int32_t countType);
    // The prize of a 200th pull: the event hero while it is not owned, else a dark memory.
    static Reward GetPrizeReward(bool heroOwned);
    // The pulls' rewards of a summon of `pulls` after `countBefore` lifetime pulls.
    std::vector<Reward> DrawSummonRewards(int32_t countBefore, int32_t pulls) const;

    template <class F>
    void VisitLinks(F&& f) const {
        f("onNotificationChanged", onNotificationChanged);
        f("payForSummon", payForSummon);
        f("drawDarkCubeReward", drawDarkCubeReward);
        f("itemInfoPopup", itemInfoPopup);
    }

private:
    void Initialization();
    mpz_class DarkCubesHeld() const;
    bool IsHeroOwned() const;

    KelvaranTools::ListScrollAnimation _scrollAnimation;
};

}  // namespace Kelvaran::Core
