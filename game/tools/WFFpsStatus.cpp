#include "game/tools/WFFpsStatus.h"

#include "engine/core/Time.h"
#include "game/tools/NumberFormat.h"

namespace Wrenfold::Tools {

std::string WFFpsStatus::FormatLabel(float frameSeconds) {
    double fps = frameSeconds > 0 ? 1.0 / frameSeconds : 0.0;
    auto number = [](double v) { return Kelvaran::Core::NumberFormat::Format(v, "N1").value_or("0.0"); };
    return number(fps) + " FPS (" + number(frameSeconds * 1000.0) + "ms)";
}

void WFFpsStatus::LateUpdate() { label_ = FormatLabel(Engine::Time::unscaledDeltaTime()); }

}  // namespace Wrenfold::Tools
