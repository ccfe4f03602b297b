/*
 * Builds and refreshes one row of the tier-passive list around a nested tier badge. The row keeps
 * no tier of its own: InitIndex hands it to the badge, and UpdateIndex reads it back from there
 * for the text, the colors and the arrow. InitIndex therefore comes before the first UpdateIndex.
 */
#include "game/heroes/HeroPassiveInfoIndex.h"

#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/COLOR_PRESET.h"

namespace Kelvaran::Core {

HeroPassiveInfoIndex& HeroPassiveInfoIndex::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, {700, 90});
    HeroPassiveInfoIndex& row = root.AddComponent<HeroPassiveInfoIndex>();
    row.backgroundImage = &UIFactory::AddImage(root, "HeroPassiveInfoBackground", Engine::Color{1, 1, 1, 1}, false);
    row.heroPassiveIcon = &HeroPassiveIcon::Build(root.transform(), "HeroPassiveIcon", {0.07f, 0.5f});
    row.commentText = &UIFactory::AddText(UIFactory::Box(root.transform(), "CommentText", {0.55f, 0.5f}, {560, 80}), "", 26,
                                          Engine::TextAlignment::Left);
    Engine::GameObject& applied = UIFactory::Box(root.transform(), "Applied", {0.97f, 0.5f}, {30, 30});
    UIFactory::AddImage(applied, "arrow", Engine::Color{1, 1, 1, 1}, false);
    row.appliedObj = &applied;
    applied.SetActive(false);
    return row;
}

void HeroPassiveInfoIndex::InitIndex(int32_t tier) {
    if (HeroPassiveIcon* icon = heroPassiveIcon.Get()) icon->InitIcon(tier);
}

// Without its badge the row cannot tell which tier it stands for, so nothing is refreshed. The
// passive's text is looked up again on each call.
void HeroPassiveInfoIndex::UpdateIndex(int32_t /*heroIdx*/, int32_t currentTier) {
    HeroPassiveIcon* icon = heroPassiveIcon.Get();
    if (!icon) return;
    icon->UpdateIcon(currentTier);
    // Reached covers lower tiers too, while the arrow needs an exact match: at tier 4, row 2 is
    // lit without an arrow, row 4 has both and row 5 neither.
    const bool reached = currentTier >= icon->iconTier;
    if (Engine::Text* comment = commentText.Get()) {
        comment->text = KelvaranSpecManager::GetSpecString(KelvaranAssetManager::GetHeroPassiveSpecBuff(icon->iconTier));
        comment->color = reached ? COLOR_PRESET::KELVARAN_COLOR_FIRE[4] : COLOR_PRESET::KELVARAN_WHITE;
    }
    if (Engine::Image* background = backgroundImage.Get())
        background->color = reached ? COLOR_PRESET::KELVARAN_DARK_GRAY : COLOR_PRESET::KELVARAN_DEEP_DARK_GRAY;
    if (Engine::GameObject* mark = appliedObj.Get()) mark->SetActive(currentTier == icon->iconTier);
}

}  // namespace Kelvaran::Core
