/*
 * Builds one cell of the summon result list and fills it with a drawn item. Build creates the
 * button, both looks and the reveal tween once and leaves the cell hidden; each batch then reuses
 * it through one of the two SetSummonEntry overloads, which swap the looks and replay the tween.
 * The kind and index stored by the last call decide what a tap opens, so a cell has to be set
 * before it is shown.
 */
#include "game/shop/SummonEntry.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/holdings/ItemInfoPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/shop/PurchaseManager.h"

namespace Kelvaran::Core {

SummonEntry& SummonEntry::Build(Engine::Transform& parent, int32_t position) {
    using Engine::UIFactory;
    // The result list's layout puts the cell in its place.
    Engine::Button& button = UIFactory::MakeButton(parent, "SummonEntry" + std::to_string(position), {0.5f, 0.5f}, kCellSize, {}, "", {});
    SummonEntry& entry = button.gameObject().AddComponent<SummonEntry>();
    button.onClick.AddListener([&entry] { entry.OnClickSummonEntry(); });
    entry.propertyIcon = &PropertyIcon::Build(button.transform(), "PropertyIcon", {0.5f, 0.5f}, kCellSize);
    Engine::GameObject& rune = UIFactory::Stretched(button.transform(), "NonProperty");
    entry.nonPropertyFrameImage = &UIFactory::AddImage(rune, "RuneFrame", COLOR_PRESET::KELVARAN_WHITE, false);
    entry.nonPropertyIcon = &UIFactory::AddImage(UIFactory::Box(rune.transform(), "RuneIcon", {0.5f, 0.5f}, {100, 100}), "", {1, 1, 1, 1}, false);
    entry.nonPropertyObj = &rune;
    auto pop = Engine::Tweens::Scale(button.transform(), 1.0f, 0.15f);
    // The cell pops from a fifth of its size to full size in 0.15 seconds each time the tween
    // restarts.
    pop->From(Engine::Vector2{0.2f, 0.2f});
    pop->SetUpdate(true);
    Engine::TweenAnimation& anim = button.gameObject().AddComponent<Engine::TweenAnimation>();
    anim.SetTween(pop);
    entry.summonEffectAnimators.emplace_back(&anim);
    // SummonSequence turns the cell on once it holds a drawn item.
    button.gameObject().SetActive(false);
    return entry;
}

void SummonEntry::PlayReveal() {
    for (const auto& handle : summonEffectAnimators)
        if (Engine::TweenAnimation* anim = handle.Get()) anim->Restart();
}

void SummonEntry::SetSummonEntry(SummonType type, PropertyType property, int32_t idx) {
    summonType = type;
    propertyType = property;
    entryIdx = idx;
    if (Engine::GameObject* rune = nonPropertyObj.Get()) rune->SetActive(false);
    if (PropertyIcon* icon = propertyIcon.Get()) {
        icon->gameObject().SetActive(true);
        icon->SetIcon(property, idx, false, false);
    }
    PlayReveal();
}

// propertyType keeps its former value here; OnClickSummonEntry does not read it while summonType
// is Rune.
void SummonEntry::SetSummonEntry(SummonType type, int32_t idx) {
    summonType = type;
    entryIdx = idx;
    if (Engine::GameObject* rune = nonPropertyObj.Get()) rune->SetActive(true);
    if (PropertyIcon* icon = propertyIcon.Get()) icon->gameObject().SetActive(false);
    if (type == SummonType::Rune) {
        if (Engine::Image* icon = nonPropertyIcon.Get()) icon->spriteName = KelvaranAssetManager::GetRuneIconName(idx);
        // The clamp keeps the tier between 0 and 7 before it indexes the colour table.
        const auto tier = static_cast<size_t>(std::clamp(KelvaranRuneManager::GetRuneTier(idx), 0, 7));
        if (Engine::Image* frame = nonPropertyFrameImage.Get()) frame->color = COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[tier];
    }
    PlayReveal();
}

// Takes the reveal tweens straight to their end, so the cells of a skipped batch do not go on
// popping.
void SummonEntry::SpeedUpAnimation() {
    for (const auto& handle : summonEffectAnimators)
        if (Engine::TweenAnimation* anim = handle.Get()) anim->Complete();
}

void SummonEntry::OnClickSummonEntry() {
    ItemInfoPopup* info = PurchaseManager::LinkedPopup(&ShopLinks::itemInfoPopup);
    if (!info) return;
    if (summonType == SummonType::Rune)
        info->OpenPopup(RewardType::Rune, KelvaranRuneManager::GetRuneID(entryIdx));
    else
        info->OpenPopup(KelvaranPropertyManager::GetRewardType(propertyType), KelvaranPropertyManager::GetPropertyIdByIdx(propertyType, entryIdx));
}

}  // namespace Kelvaran::Core
