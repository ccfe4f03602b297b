/*
 * Builds one step row and later fills it in. Build creates the icon, the two texts and the two
 * overlays under a row object and stores handles to them, and SetSynergyInfoIndex writes through
 * those handles. Build does not set the overlays' visibility, so SetSynergyInfoIndex has to run
 * before the row shows a step's state.
 */
#include "game/heroes/SynergyStepIndex.h"

#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

SynergyStepIndex& SynergyStepIndex::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                          Engine::Vector2 size) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, anchor, size);
    SynergyStepIndex& index = row.AddComponent<SynergyStepIndex>();
    // Sizes follow the row: at 800 x 100 the icon is 100 x 100 and the info text box 520 x 100,
    // while the count box stays 120 wide.
    Engine::GameObject& icon = UIFactory::Box(row.transform(), "SynergyIcon", {0.08f, 0.5f}, {size.y, size.y});
    UIFactory::AddImage(icon, "", Engine::Color{1, 1, 1, 1}, false);
    index.synergyIcon = &icon.AddComponent<SynergyIcon>();
    Engine::GameObject& count = UIFactory::Box(row.transform(), "CountText", {0.24f, 0.5f}, {120, size.y});
    index.countText = &UIFactory::AddText(count, "", 32);
    Engine::GameObject& info = UIFactory::Box(row.transform(), "SynergyInfoText", {0.65f, 0.5f}, {size.x * 0.65f, size.y});
    index.synergyInfoText = &UIFactory::AddText(info, "", 28, Engine::TextAlignment::Left);
    Engine::GameObject& activated = UIFactory::Stretched(row.transform(), "Activated");
    UIFactory::AddImage(activated, "synergy_step_activated", Engine::Color{1, 1, 1, 1}, false);
    index.activatedObj = &activated;
    Engine::GameObject& dimming = UIFactory::Stretched(row.transform(), "Dimming");
    UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0.5f}, false);
    index.dimmingObj = &dimming;
    return index;
}

void SynergyStepIndex::SetSynergyInfoIndex(SynergyAttribute synergyAttribute, Engine::Color frameColor,
                                           const std::string& countStr, const std::string& synergyInfoStr,
                                           SynergyStepStatus status) {
    // A widget whose handle no longer resolves is skipped, and the others are still updated.
    if (SynergyIcon* icon = synergyIcon.Get()) {
        icon->SetSynergyIcon(synergyAttribute);
        icon->SetSynergyFrameColor(frameColor);
    }
    if (Engine::Text* text = countText.Get()) text->text = countStr;
    if (Engine::Text* text = synergyInfoText.Get()) text->text = synergyInfoStr;
    stepStatus = status;
    // The overlays are opposites: a step already passed (Activated) is dimmed just like NotYet,
    // and CurrentActivated alone is highlighted.
    const bool current = status == SynergyStepStatus::CurrentActivated;
    if (Engine::GameObject* dim = dimmingObj.Get()) dim->SetActive(!current);
    if (Engine::GameObject* mark = activatedObj.Get()) mark->SetActive(current);
}

}  // namespace Kelvaran::Core
