#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/ItemType.h"
#include "game/heroes/HeroPassiveIcon.h"
#include "game/heroes/HeroPassiveInfoIndex.h"
#include "game/holdings/SynergyIcon.h"
#include "game/holdings/RewardIcon.h"
#include "game/ui/CustomButton.h"
#include "game/ui/UICharacter.h"
#include "game/ui/UpgradeFrameEffect.h"

namespace Kelvaran::Core {

class CharacterSelectPopup;

// The widgets of the roster's hero detail and how one hero is drawn in them: level, tier and its
// progress, copies against the next cost, element and class with their attribute power, the leader
// effect, the special, the holding effect, the tier passives, how the hero is obtained, and the
// party and memory buttons. The roster owns the actions behind the buttons.
class HeroDetailPanel : public Engine::Component {
public:
    static constexpr int32_t kTiers = 7;

    Engine::Handle<Engine::GameObject> heroDetailPopupObj, heroDetailButtonsWrapper, heroDetailShadowHeroObj, notOwnedObj,
        leaderButtonObj, heroDetailPassiveInfoIndicesWrapper, heroDetailMemoryOfHeroWrapperObj, heroDetailLevelUpEffectObj;
    Engine::Handle<Engine::Image> heroDetailPopupBackgroundImage, heroDetailCurrentDotImage, heroDetailNextDotImage,
        heroDetailTierProgressBarFillImage, heroDetailAmountSliderImage, heroDetailBackgroundImage, heroDetailNameBackgroundImage,
        heroDetailLevelBackgroundImage;
    Engine::Handle<Engine::TweenAnimation> heroDetailOpenAnim;
    Engine::Handle<UICharacter> uiCharacter;
    Engine::Handle<Engine::Text> characterNameText, heroDetailLevelText, heroDetailTierText, heroDetailCurrentTierText,
        heroDetailNextTierText, heroDetailCurrentDotLevelText, heroDetailNextDotLevelText, heroDetailAmountText,
        heroDetailHowToObtainText, heroDetailSpecialInfo, heroDetailSpecialCooldownText, heroDetailElemSynergyText,
        heroDetailClassSynergyText, heroDetailPassivePowerText, heroDetailMemoryOfHeroCountText, heroDetailMemoryOfHeroExpText;
    Engine::Handle<Engine::Button> levelUpButton, joinHeroButton, removeHeroButton;
    std::array<Engine::Handle<SynergyIcon>, 2> heroDetailLeaderEffectSynergyIcons;
    Engine::Handle<SynergyIcon> heroDetailElemSynergyIcon, heroDetailClassSynergyIcon;
    std::array<Engine::Handle<HeroPassiveIcon>, kTiers> _heroPassiveIcons;
    std::array<Engine::Handle<HeroPassiveInfoIndex>, kTiers> _heroPassiveInfoIndices;
    Engine::Handle<CustomButton> heroDetailMemoryOfHeroCustomButton;
    std::array<Engine::Handle<RewardIcon>, 2> heroDetailMemoryOfHeroRewardIcons;  // MemoryOfHero, DarkMemory
    Engine::Handle<UpgradeFrameEffect> heroDetailMemoryOfHeroUseFrameEffect;

    // The panel under the roster's frame, its buttons calling the roster; hidden.
    static HeroDetailPanel& Build(Engine::Transform& parent, CharacterSelectPopup& roster);

    // Every badge and row takes its tier.
    void InitPassives();
    void Draw(int32_t heroIdx);
    void DrawExp(int32_t heroIdx);
    void DrawMemory(int32_t heroIdx);
    void PlayLevelUpAnim();
    void HideLevelUpEffect();
    bool isShown() const;
    // The memory item the hero is fed with.
    static ItemType MemoryItem(int32_t heroIdx);

private:
    void ShowLevelUpUsable(bool usable);
};

}  // namespace Kelvaran::Core
