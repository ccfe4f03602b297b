#pragma once

#include <cstdint>

namespace Kelvaran::Core {

// The offers the pop-up package window opens with.
enum class PopupPackageType : int32_t {
    SpecialAdPackage = 0,
    RemoveAdPackage = 1,
    GradePackage = 2,
    BoosterPackage = 3,
};

}  // namespace Kelvaran::Core
