/*
 * Shows an attribute's icon inside a tinted frame and routes clicks to popups. The setters store
 * the icon name and colour as well as applying them, so they work before the images exist;
 * OnCreate then makes what is missing and applies the stored values. Opening and closing the
 * detail goes through links shared by all icons.
 */
#include "game/holdings/SynergyIcon.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"

#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/UIManager.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

std::string SynergyIcon::GetSynergyIconName(SynergyAttribute attr) {
    return "SynergyIcons_" + std::to_string(Wrenfold::Tools::ToInt(attr));
}

void SynergyIcon::SetSynergyIcon(SynergyAttribute attr) {
    attribute = attr;
    iconName = GetSynergyIconName(attr);
    if (Engine::Image* icon = iconImage.Get()) icon->spriteName = iconName;
}

void SynergyIcon::SetSynergyFrameColor(Engine::Color color) {
    frameColor = color;
    if (Engine::Image* frame = frameImage.Get()) frame->color = color;
}

void SynergyIcon::OnCreate() {
    // Set before the object first showed: the pictures take what was set.
    if (!iconImage) {
        // An image already on the object is reused; one is added only when there is none.
        Engine::Image* own = gameObject().GetComponent<Engine::Image>();
        iconImage = own ? own : &Engine::UIFactory::AddImage(gameObject(), iconName, Engine::Color{1, 1, 1, 1}, false);
    }
    if (!frameImage)
        frameImage = &Engine::UIFactory::AddImage(Engine::UIFactory::Stretched(transform(), "Frame"), "SynergyFrame", frameColor, false);
    // With no attribute set yet the name is empty, and the image keeps the sprite it has.
    if (!iconName.empty()) iconImage.Get()->spriteName = iconName;
    frameImage.Get()->color = frameColor;
}

void SynergyIcon::OpenDetailPopup(bool dimmingOn) {
    if (!links.openDetailPopup) {
        KelvaranTools::LogError("Synergy icon: no detail popup in the scene");
        return;
    }
    links.openDetailPopup(attribute, dimmingOn);
}

void SynergyIcon::OnClickResistElementalDamage() {
    InfoPopup* info = UIManager::SharedPopup(&UIManagerServices::infoPopup);
    if (!info) return;
    // The number is padded to three digits, so attribute 7 looks up SYNERGY_NAME_007; the
    // localized name then fills the comment text.
    const std::string name =
        KelvaranTools::GetLocalizedString("SynergyTitle", fmt::format("SYNERGY_NAME_{:03}", Wrenfold::Tools::ToInt(attribute)));
    info->ShowInfoPopup(KelvaranTools::GetLocalizedString("General", "BOSS_ELEM_INFO_TITLE"),
                        KelvaranTools::GetLocalizedString("General", "REDUCE_DAMAGE_ELEM_ATTR_COMMENT", name),
                        Engine::TextAlignment::Center);
}

void SynergyIcon::CloseDetailPopup() {
    // Without a link, closing does nothing, whereas opening logs an error.
    if (links.closeDetailPopup) links.closeDetailPopup();
}

}  // namespace Kelvaran::Core
