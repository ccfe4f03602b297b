#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace Kelvaran::Core {

// One blessing's icon.
class BlessingIcon : public Engine::Component {
public:
    Engine::Handle<Engine::Image> iconImage;

    // "blessing_" and the id in two digits.
    void SetBlessingIcon(int32_t blessingId);
};

}  // namespace Kelvaran::Core
