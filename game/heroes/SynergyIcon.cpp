/*
 * Keeps an icon's attribute and sprite name in step and opens the detail popup for that attribute.
 * SetSynergyIcon has to come first, as OpenDetailPopup passes on whatever attribute is stored.
 */
#include "game/heroes/SynergyIcon.h"

#include "game/heroes/SynergyDetailPopup.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

std::string SynergyIcon::GetSynergyIconName(SynergyAttribute attr) {
    return "SynergyIcons_" + std::to_string(Wrenfold::Tools::ToInt(attr));
}

void SynergyIcon::SetSynergyIcon(SynergyAttribute attr) {
    attribute = attr;
    iconName = GetSynergyIconName(attr);
}

void SynergyIcon::OpenDetailPopup(bool dimmingOn) {
    SynergyDetailPopup* popup = detailPopup.Get();
    if (!popup) {
        KelvaranTools::LogError("Synergy icon: no detail popup in the scene");
        return;
    }
    // Filled before it is opened, so it does not appear with the previous attribute's contents.
    popup->SetPopup(attribute, dimmingOn);
    popup->OpenPopup();
}

void SynergyIcon::CloseDetailPopup() {
    if (SynergyDetailPopup* popup = detailPopup.Get()) popup->ClosePopup();
}

}  // namespace Kelvaran::Core
