#include "game/heroes/SynergyIcon.h"

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

std::string SynergyIcon::GetSynergyIconName(SynergyAttribute attr) {
    return "SynergyIcons_" + std::to_string(Wrenfold::Tools::ToInt(attr));
}

void SynergyIcon::SetSynergyIcon(SynergyAttribute attr) {
    attribute = attr;
    iconName = GetSynergyIconName(attr);
}

}  // namespace Kelvaran::Core
