/*
 * Builds one tier badge, gives it its tier, then switches its check mark as the hero's tier
 * changes. Build creates the widgets with the mark hidden, InitIcon stores the tier and fills in
 * level and colors, and UpdateIcon compares against that stored tier, so InitIcon has to run
 * first.
 */
#include "game/heroes/HeroPassiveIcon.h"

#include <algorithm>

#include "engine/ui/UIFactory.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/common/COLOR_PRESET.h"

namespace Kelvaran::Core {

HeroPassiveIcon& HeroPassiveIcon::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, {90, 90});
    HeroPassiveIcon& icon = root.AddComponent<HeroPassiveIcon>();
    icon.tierBackgroundImage = &UIFactory::AddImage(root, "HeroPassiveIconBackground", Engine::Color{1, 1, 1, 1}, false);
    icon.levelText = &UIFactory::AddText(UIFactory::Box(root.transform(), "LevelText", {0.5f, 0.5f}, {90, 40}), "", 26);
    Engine::GameObject& activated = UIFactory::Box(root.transform(), "Activated", {0.8f, 0.8f}, {30, 30});
    UIFactory::AddImage(activated, "check", Engine::Color{1, 1, 1, 1}, false);
    icon.activatedObj = &activated;
    activated.SetActive(false);
    return icon;
}

void HeroPassiveIcon::InitIcon(int32_t tier) {
    iconTier = tier;
    // The color presets are indexed by tier, so a tier outside 0 to 7 takes the nearest end: 9
    // uses entry 7.
    const auto slot = static_cast<size_t>(std::clamp(tier, 0, 7));
    if (Engine::Text* text = levelText.Get()) {
        text->text = std::to_string(KelvaranPropertyManager::GetNeedLevelForHeroTier(tier));
        text->color = COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT[slot];
    }
    if (Engine::Image* background = tierBackgroundImage.Get()) background->color = COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[slot];
}

void HeroPassiveIcon::UpdateIcon(int32_t currentTier) {
    // The mark means reached, not current: at tier 4 the badges of tiers 0 to 4 show it.
    if (Engine::GameObject* mark = activatedObj.Get()) mark->SetActive(currentTier >= iconTier);
}

}  // namespace Kelvaran::Core
