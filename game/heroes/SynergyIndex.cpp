/*
 * Builds and fills a small synergy widget: a tappable icon above a count, faded as a whole through
 * one canvas group. Tapping the icon opens the detail of whatever attribute SetSynergyIndex stored
 * last, so one widget can be reused for different attributes.
 */
#include "game/heroes/SynergyIndex.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

SynergyIndex& SynergyIndex::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                  Engine::Vector2 size) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, size);
    SynergyIndex& index = root.AddComponent<SynergyIndex>();
    index.canvasGroup = &root.AddComponent<Engine::CanvasGroup>();
    // The icon is a square as wide as the widget: a size of 80 by 100 gives an 80 by 80 button.
    Engine::Button& icon = UIFactory::MakeButton(root.transform(), "SynergyIcon", {0.5f, 0.6f}, {size.x, size.x}, {}, "", {});
    SynergyIcon& synergyIcon = icon.gameObject().AddComponent<SynergyIcon>();
    icon.onClick.AddListener([&synergyIcon] { synergyIcon.OpenDetailPopup(true); });
    index.synergyIcon = &synergyIcon;
    Engine::GameObject& count = UIFactory::Box(root.transform(), "SynergyCountText", {0.8f, 0.15f}, {size.x * 0.5f, 30});
    index.synergyCountText = &UIFactory::AddText(count, "", 24);
    return index;
}

void SynergyIndex::SetSynergyIndex(SynergyAttribute attribute, Engine::Color frameColor, int32_t currentCount,
                                   int32_t /*nextCount*/, int32_t currentStep) {
    // A negative step means none is reached; step 0 is already the first one and is drawn at full
    // opacity.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = currentStep < 0 ? kInactiveAlpha : 1.0f;
    if (SynergyIcon* icon = synergyIcon.Get()) {
        icon->SetSynergyIcon(attribute);
        icon->SetSynergyFrameColor(frameColor);
    }
    if (Engine::Text* text = synergyCountText.Get()) text->text = std::to_string(currentCount);
}

}  // namespace Kelvaran::Core
