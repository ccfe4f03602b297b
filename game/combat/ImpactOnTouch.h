#pragma once

#include <string>

namespace Kelvaran::Core {

// A touch impact's words over its target; set from "POPUP_TEXT_SUPER_ARMORED" and "POPUP_TEXT_DODGED"
// at every language change. The impact's hit rules come with the combat scene.
struct ImpactOnTouch {
    static inline std::string superArmorString;
    static inline std::string dodgeString;
};

}  // namespace Kelvaran::Core
