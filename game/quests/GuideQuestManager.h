#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Quest.h"
#include "game/holdings/RewardIcon.h"
#include "game/tools/DataEvent.h"
#include "game/tools/GeneralEvent.h"
#include "game/common/PropertyDataEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The guide-quest banner on the HUD: the goal, the reward, the mark of a reached goal; a tap claims
// a reached goal, else jumps to where the goal is worked on.
struct GuideQuestBanner {
    Engine::Handle<Engine::GameObject> bannerObj;
    Engine::Handle<Engine::TweenAnimation> displayAnim;
    Engine::Handle<Engine::Text> commentText;
    Engine::Handle<Engine::Text> titleText;
    // Shows the reward of any kind, a collectible by its property icon; the banner takes its taps.
    Engine::Handle<RewardIcon> rewardIcon;
    Engine::Handle<Engine::GameObject> focusObj;
    Engine::Handle<Engine::Button> button;

    // The banner inside the HUD's guide-quest wrapper.
    static GuideQuestBanner Build(Engine::Transform& wrapper);

    template <class F>
    void VisitLinks(F&& f) const {
        f("bannerObj", bannerObj);
        f("displayAnim", displayAnim);
        f("commentText", commentText);
        f("titleText", titleText);
        f("rewardIcon", rewardIcon);
        f("focusObj", focusObj);
        f("button", button);
    }
};

// The guide-quest chain: its position (1-based), the quest the banner shows, whether its goal is
// reached, the claim that pays it and moves on, and the jump to the screen of the goal.
class GuideQuestManager : public Wrenfold::Tools::WFSingleton<GuideQuestManager>,
                          public Wrenfold::Tools::WFEventListener<DataEvent>,
                          public Wrenfold::Tools::WFEventListener<PropertyDataEvent>,
                          public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    static constexpr std::string_view kBeforeLoadQuestId = "BEFORE";
    // The claim is uploaded this long after the last one.
    static constexpr double kServerSyncDelay = 10.0;
    // A diamond claim flies one icon per this many diamonds, this many seconds apart.
    static constexpr int32_t kDiamondsPerFlight = 100;
    static constexpr float kDiamondFlightGap = 0.1f;

    int32_t guideQuestProgress = 1;
    // The identifier of the guide quest shown; "BEFORE" until the saved step is loaded (listeners
    // ignore events meanwhile).
    std::string currentGuideQuestId = std::string(kBeforeLoadQuestId);
    Quest currentGuideQuest;
    bool isCleared = false;
    GuideQuestBanner banner;

    void OnCreate() override;
    void OnWFEvent(const DataEvent& dataEvent) override;
    void OnWFEvent(const PropertyDataEvent& propertyDataEvent) override;
    // A change of language redraws the banner's words at once.
    void OnWFEvent(const GeneralEvent& generalEvent) override;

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
    // Shows the current guide quest on the banner; starts the next due tutorial when none runs.
    void DisplayGuideQuest();
    void UpdateOnLanguageChanged();
    void SetCleared(bool value);
    // Measures the goal unless it is reached already.
    void UpdateClearState();
    // The goal's measure now; nothing for a quest the chain does not measure.
    std::optional<mpz_class> MeasureGoal() const;
    // Pays the current quest and moves to the next.
    void ClearGuideQuest();
    // The banner's tap: claims a reached goal, else jumps.
    void OnClickBanner();
    void OnClickGuideButton();
    void ServerSync();
    // The localised "NEED_STAGE" with {0} = stage, as an error toast.
    static void ShowLockedStageToast(int32_t stage);

private:
    void FlyDiamonds(const mpz_class& count) const;
    void RemeasureOnEvent();
    std::string GoalText() const;
};

}  // namespace Kelvaran::Core
