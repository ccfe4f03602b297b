#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

class DungeonSelectPopup;
class GrowthPopup;

// Shown after a lost fight: up to six ways to get stronger, gated by the finished basic tutorials,
// each entering after the one before, and each (but the red-dot hint) with a button to its screen.
class ClearGuidePopup : public KelvaranPopup {
public:
    using KelvaranPopup::OpenPopup;

    // The guides in list order; the first five are also the destinations of OnClickGoButton.
    enum class Guide : int32_t { Gold = 0, Dungeon = 1, Mission = 2, Diamond = 3, Hero = 4, RedDot = 5 };
    static constexpr int32_t kGuideCount = 6;
    static constexpr float kDelayStep = 0.1f;
    static constexpr float kCloseButtonExtraDelay = 0.5f;
    static constexpr float kEntranceSeconds = 0.25f;

    // The finished basic tutorials a guide needs.
    static int32_t GetGuideTutorialGate(Guide guide);

    // Neighbours the popup calls; DungeonWiring connects them.
    struct Services {
        // An offer scenario is playing: the popup stays closed.
        std::function<bool()> isScenarioPlaying;
        // After the shop opened through its footer button: its summon tab at the skill summon.
        std::function<void()> showShopSkillSummonTab;
        // GuideTutorialManager.currentBasicTutorialIdx, the guides' gate; 0 while empty.
        std::function<int32_t()> basicTutorialCount;

        template <class F>
        void VisitLinks(F&& f) const {
            f("isScenarioPlaying", isScenarioPlaying);
            f("showShopSkillSummonTab", showShopSkillSummonTab);
            f("basicTutorialCount", basicTutorialCount);
        }
    };
    void SetServices(Services services) { services_ = std::move(services); }
    const Services& services() const { return services_; }

    DungeonSelectPopup* dungeonSelectPopup = nullptr;
    GrowthPopup* growthPopup = nullptr;
    template <class F>
    void VisitLinks(F&& f) const {
        f("dungeonSelectPopup", dungeonSelectPopup);
        f("growthPopup", growthPopup);
    }

    std::array<Engine::Handle<Engine::GameObject>, kGuideCount> guideObjs;
    std::array<Engine::Handle<Engine::TweenAnimation>, kGuideCount> guideAnims;
    Engine::Handle<Engine::TweenAnimation> closeButtonAnim;
    Engine::Handle<Engine::GameObject> skipObj;
    // The guides shown lie one below another in it.
    Engine::Handle<Engine::ScrollRect> scrollRect;

    static ClearGuidePopup& Build(Engine::Transform& parent);

    // Opens (also when already open) and sets up the guides, unless an offer scenario plays.
    void OpenPopup(bool playSound, bool playAnim) override;

    virtual void OnClickSkipObj();
    virtual void DisableSkipObj();
    // Closes every popup, then opens the guide's screen (0 gold growth, 1 dungeons, 2 missions,
    // 3 skill summon, 4 heroes; any other number nothing).
    virtual void OnClickGoButton(int32_t type);
    virtual void SetGuides();

private:
    void PlayEntrance(Guide guide, float delay);
    Services services_;
};

}  // namespace Kelvaran::Core
