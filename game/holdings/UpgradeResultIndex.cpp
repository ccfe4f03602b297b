/*
 * Builds one row of the result list and fills it with an item's icon and its two level texts.
 * Build creates the children and a scale tween once and keeps handles to them; SetIndex can then
 * be called again and again to show another item in the same row. Each fill restarts the tween,
 * and SpeedUpAnimation jumps it to its end.
 */
#include "game/holdings/UpgradeResultIndex.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

UpgradeResultIndex& UpgradeResultIndex::Build(Engine::Transform& parent, const std::string& name) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, {0.5f, 0.5f}, kSize);
    UpgradeResultIndex& row = root.AddComponent<UpgradeResultIndex>();
    UIFactory::AddImage(root, "QuestRowBackground", Engine::Color{1, 1, 1, 1}, false);
    row.propertyIcon = &PropertyIcon::Build(root.transform(), "PropertyIcon", {0.0f, 0.5f}, {110, 110}, {20, 0});
    row.prevLevelText = &UIFactory::AddText(UIFactory::Box(root.transform(), "PrevLevelText", {0.4f, 0.5f}, {240, 60}), "", 36);
    UIFactory::AddText(UIFactory::Box(root.transform(), "Arrow", {0.58f, 0.5f}, {60, 60}), "\u25B6", 30);
    row.resultLevelText =
        &UIFactory::AddText(UIFactory::Box(root.transform(), "ResultLevelText", {0.76f, 0.5f}, {240, 60}), "", 36);
    row.resultLevelText.Get()->color = kRaisedColour;
    for (Engine::Text* level : {row.prevLevelText.Get(), row.resultLevelText.Get()}) level->autoSizing = true;
    // The row swells in, in real time like the reveal itself.
    auto pop = Engine::Tweens::Scale(root.transform(), 1.0f, 0.2f);
    // The tween starts at 0.6 of the size and reaches full size in 0.2 seconds.
    pop->From(Engine::Vector2{0.6f, 0.6f});
    pop->SetEase(Engine::Ease::OutBack);
    pop->SetUpdate(true);
    auto& anim = root.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(pop);
    row.anim = &anim;
    return row;
}

void UpgradeResultIndex::SetIndex(PropertyType type, int32_t propertyIdx, const std::string& prevLevelStr,
                                  const std::string& resultLevelStr) {
    // Each handle is checked before use, so a child that no longer exists is passed over and the
    // others are still filled.
    if (PropertyIcon* icon = propertyIcon.Get()) icon->SetIcon(type, propertyIdx, false, false);
    if (Engine::Text* text = prevLevelText.Get()) text->text = prevLevelStr;
    if (Engine::Text* text = resultLevelText.Get()) text->text = resultLevelStr;
    // Rows are reused, so without the restart a row filled a second time would stand still at its
    // final size.
    ResetAnimationSpeed();
}

void UpgradeResultIndex::SpeedUpAnimation() {
    if (Engine::TweenAnimation* a = anim.Get()) a->Complete();
}

void UpgradeResultIndex::ResetAnimationSpeed() {
    if (Engine::TweenAnimation* a = anim.Get()) a->Restart();
}

}  // namespace Kelvaran::Core
