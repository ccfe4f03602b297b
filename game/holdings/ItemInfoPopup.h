#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/RewardType.h"
#include "game/holdings/SynergyIcon.h"
#include "game/holdings/PropertyIcon.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

struct HoldingsLinks;

// Explains one kind of reward: name, tier line, icon, description and how it is obtained; for a
// collectible also its level, copies against the next level's cost, a skill's cooldown and power, and
// its equip and holding effects. It rebuilds its layout over a few frames while invisible, then shows.
class ItemInfoPopup : public KelvaranPopup {
public:
    static constexpr int32_t kLayoutPasses = 4;

    RewardType rewardType = RewardType::Gem;
    std::string extraInfo;
    std::vector<Engine::Handle<Engine::ContentSizeFitter>> fitters;

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Text> tierText, nameText, levelText, countText, cooldownText, descriptionTitleText,
        descriptionText, holdingEffectText, howToObtainText;
    Engine::Handle<Engine::Image> iconImage, countFill;
    Engine::Handle<Engine::GameObject> iconBackgroundObj, synergyIconsObj, levelObj, countBarObj, cooldownObj,
        descriptionTitleObj, holdingEffectObj, heroPassiveObj, howToObtainObj;
    Engine::Handle<SynergyIcon> attributeIcon, classIcon;
    Engine::Handle<PropertyIcon> propertyIcon;

    static ItemInfoPopup& Build(Engine::Transform& parent);
    // Reward icons and every other caller of HoldingsLinks::openItemInfo open this popup.
    void LinkTo(HoldingsLinks& links);

    void OnCreate() override;
    // The popup puts itself on the UI stack when it opens a reward kind.
    void PushToUIStack() override {}

    virtual void OpenPopup(RewardType type, const std::string& info);
    using KelvaranPopup::ClosePopup;
    void ClosePopup(bool playSound) override;
    virtual void RestartLayoutRoutine();
    bool isLayingOut() const { return _layoutRoutine != 0; }

private:
    // Fills a kind of the simple table; false for a kind the popup does not explain.
    bool FillSimple(RewardType type, const std::string& info);
    void FillCollectible(const std::string& info);
    Engine::Routine LayoutRoutine();
    Engine::RoutineId _layoutRoutine = 0;
};

}  // namespace Kelvaran::Core
