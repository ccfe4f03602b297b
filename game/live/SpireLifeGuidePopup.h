#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/live/EventDetailPopup.h"
#include "game/live/SpireLifeGuideIndex.h"
#include "game/tools/ListScrollAnimation.h"

namespace Kelvaran::Core {

class SpireLifeGuidePurchasePopup;

// The stage guide: a ladder of 60 steps, one every 5 stages up to 300, each paying one reward and
// naming the contents that open at its stage; 28 steps are free, 32 belong to the guide pass,
// bought once. Keeps the last claimed step of each track (-1 none). Setters raise their data event
// when isTrigger is true.
class SpireLifeGuidePopup : public EventDetailPopup {
public:
    static constexpr int32_t kStepCount = 60;
    static constexpr const char* kGuidePassProductId = "PRD_002";

    // One step of the ladder: its reward and track. Step idx sits at stage 5 x idx + 5.
    struct GuideStep {
        RewardType type;
        int32_t count;
        const char* extra;
        bool isPremium;
    };
    static constexpr std::array<GuideStep, kStepCount> kSteps = {{
    {RewardType::Diamond, 500, "", false},  // 0: stage 5
    {RewardType::HeroCrystal, 5000, "", false},  // 1: stage 10
    {RewardType::Diamond, 5000, "", false},  // 2: stage 15
    {RewardType::HeroCrystal, 5000, "", false},  // 3: stage 20
    {RewardType::HeroCrystal, 10000, "", true},  // 4: stage 25
    {RewardType::Diamond, 5000, "", false},  // 5: stage 30
    {RewardType::HeroCrystal, 5000, "", false},  // 6: stage 35
    {RewardType::MemoryOfHero, 3, "", true},  // 7: stage 40
    {RewardType::HeroCrystal, 2000, "", true},  // 8: stage 45
    {RewardType::Diamond, 10000, "", true},  // 9: stage 50
    {RewardType::HeroCrystal, 1000, "", false},  // 10: stage 55
    {RewardType::MemoryOfHero, 1, "", false},  // 11: stage 60
    {RewardType::MemoryOfHero, 3, "", true},  // 12: stage 65
    {RewardType::HeroCrystal, 2000, "", true},  // 13: stage 70
    {RewardType::Diamond, 10000, "", true},  // 14: stage 75
    {RewardType::HeroCrystal, 1000, "", false},  // 15: stage 80
    {RewardType::MemoryOfHero, 1, "", false},  // 16: stage 85
    {RewardType::MemoryOfHero, 3, "", true},  // 17: stage 90
    {RewardType::HeroCrystal, 2000, "", true},  // 18: stage 95
    {RewardType::Hero, 1, "HR_062", true},  // 19: stage 100
    {RewardType::Diamond, 500, "", false},  // 20: stage 105
    {RewardType::Diamond, 500, "", false},  // 21: stage 110
    {RewardType::MemoryOfHero, 3, "", true},  // 22: stage 115
    {RewardType::HeroCrystal, 2000, "", true},  // 23: stage 120
    {RewardType::Diamond, 10000, "", true},  // 24: stage 125
    {RewardType::HeroCrystal, 1000, "", false},  // 25: stage 130
    {RewardType::HeroCrystal, 2000, "", true},  // 26: stage 135
    {RewardType::MemoryOfHero, 3, "", true},  // 27: stage 140
    {RewardType::Diamond, 500, "", false},  // 28: stage 145
    {RewardType::Diamond, 10000, "", true},  // 29: stage 150
    {RewardType::HeroCrystal, 1000, "", false},  // 30: stage 155
    {RewardType::MemoryOfHero, 1, "", false},  // 31: stage 160
    {RewardType::MemoryOfHero, 3, "", true},  // 32: stage 165
    {RewardType::HeroCrystal, 2000, "", true},  // 33: stage 170
    {RewardType::Diamond, 10000, "", true},  // 34: stage 175
    {RewardType::HeroCrystal, 1000, "", false},  // 35: stage 180
    {RewardType::MemoryOfHero, 1, "", false},  // 36: stage 185
    {RewardType::MemoryOfHero, 3, "", true},  // 37: stage 190
    {RewardType::HeroCrystal, 2000, "", true},  // 38: stage 195
    {RewardType::Hero, 1, "HR_064", true},  // 39: stage 200
    {RewardType::RelicFragment, 6000, "", false},  // 40: stage 205
    {RewardType::Diamond, 500, "", false},  // 41: stage 210
    {RewardType::RelicFragment, 10000, "", true},  // 42: stage 215
    {RewardType::HeroCrystal, 2000, "", true},  // 43: stage 220
    {RewardType::Diamond, 10000, "", true},  // 44: stage 225
    {RewardType::HeroCrystal, 1000, "", false},  // 45: stage 230
    {RewardType::MemoryOfHero, 1, "", false},  // 46: stage 235
    {RewardType::RelicFragment, 10000, "", true},  // 47: stage 240
    {RewardType::HeroCrystal, 2000, "", true},  // 48: stage 245
    {RewardType::Diamond, 10000, "", true},  // 49: stage 250
    {RewardType::Feather, 6000, "", false},  // 50: stage 255
    {RewardType::HeroCrystal, 1000, "", false},  // 51: stage 260
    {RewardType::Feather, 10000, "", true},  // 52: stage 265
    {RewardType::HeroCrystal, 2000, "", true},  // 53: stage 270
    {RewardType::Diamond, 10000, "", true},  // 54: stage 275
    {RewardType::HeroCrystal, 1000, "", false},  // 55: stage 280
    {RewardType::MemoryOfHero, 1, "", false},  // 56: stage 285
    {RewardType::Feather, 10000, "", true},  // 57: stage 290
    {RewardType::Diamond, 500, "", false},  // 58: stage 295
    {RewardType::Hero, 1, "HR_057", false},  // 59: stage 300
    }};

    int32_t guidePassPurchased = 0;
    int32_t guidePassNormalRewarded = -1;
    int32_t guidePassPremiumRewarded = -1;

    Engine::Handle<Engine::GameObject> purchaseGuidePassButtonObj;
    Engine::Handle<Engine::GameObject> guidePassPurchasedObj;
    Engine::Handle<Engine::Text> passPriceText;
    // The price's currency, left of it.
    Engine::Handle<Engine::Image> passPriceIcon;
    Engine::Handle<Engine::Text> passValueText;
    Engine::Handle<Engine::Button> rewardAllButton;
    std::vector<Engine::Handle<SpireLifeGuideIndex>> spireLifeGuideIndices;
    // The ladder scrolls in it, its steps one below another (1 the first step, 0 the last).
    Engine::Handle<Engine::ScrollRect> scrollRect;
    // The guide pass's offer.
    Engine::Handle<SpireLifeGuidePurchasePopup> purchasePopup;

    static SpireLifeGuidePopup& Build(Engine::Transform& parent);

    using KelvaranPopup::OpenPopup;
    // Opens with the guide pass's price and value, and the ladder refreshed.
    void OpenPopup(bool playSound, bool playAnim) override;
    void OnClickRewardAllButton();
    void OnClickPurchaseGuidePassButton();

    void SetGuidePassPurchased(int32_t value, bool isTrigger);
    void SetGuidePassNormalRewarded(int32_t value, bool isTrigger);
    void SetGuidePassPremiumRewarded(int32_t value, bool isTrigger);
    // Toast "GUIDE_PASS_ACTIVATED", the pass marked bought, the popup opened without sound.
    void ActivateGuidePass();

    // The hub's badge of this event (EventPopup.SetEventNotification(SpireLifeGuide, on)).
    std::function<void(bool on)> onNotificationChanged;
    // The hub badge as last computed: some step can be claimed.
    bool isNotificationOn = false;

    static std::pair<Reward, bool> GetSpireLifeGuideReward(int32_t idx);
    static int32_t GetNeedStage(int32_t idx) { return 5 * idx + 5; }
    // The premium steps' rewards for the offer: heroes one by one in step order, then the others
    // summed per kind in the order of each kind's first step.
    static std::vector<Reward> GetAllGuidePassPremiumRewardsList();
    // Reached steps are those below min(best stage, 300) / 5; a premium step stays NotYet without
    // the pass.
    RewardedStatus GetStepStatus(int32_t idx) const;
    // Every step's state, colours and badge, the scroll to the step to claim, the claim-all button
    // and the hub badge.
    void RefreshAndUpdateNoti();
    void UpdateFillImage();
    // Eases the ladder to step `currentEntryIdx`: position 1 - idx / (steps - 1).
    void MoveScrollTo(int32_t currentEntryIdx);
    void StopScrollRoutine();
    void StartScrollRoutine(float targetPos);
    // Pays every claimable step of both tracks at once and moves the claimed marks; answers what
    // was paid (nothing when nothing is claimable, so a second claim pays nothing).
    std::vector<Reward> GetAllRewards();
    // The contents that open at each stage of the ladder, from the unlock tables.
    static std::vector<std::vector<std::pair<ContentsUnlockType, std::string>>> GetAllUnlockInfos();

    template <class F>
    void VisitLinks(F&& f) const {
        f("onNotificationChanged", onNotificationChanged);
        f("purchasePopup", purchasePopup);
    }

private:
    KelvaranTools::ListScrollAnimation scrollRoutine;
};

}  // namespace Kelvaran::Core
