#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

// Developer overlay: the number of live bullets, every frame.
class BulletCounter : public Engine::Component {
public:
    Engine::Handle<Engine::Text> text;
    // The bullet-pattern package's count of live bullets; 0 while none is connected.
    std::function<int32_t()> liveBulletCount;

    template <class F>
    void VisitLinks(F&& f) const {
        f("liveBulletCount", liveBulletCount);
    }

    // "{0} bullets".
    static std::string FormatCount(int32_t count);
    void Update() override;
};

}  // namespace Kelvaran::Core
