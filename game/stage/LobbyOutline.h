#pragma once

namespace Kelvaran::Core {

// The outline shader's properties on lobby sprites.
struct LobbyOutline {
    static constexpr const char* kColor = "_OutlineColor";
    static constexpr const char* kAlpha = "_OutlineAlpha";
    static constexpr const char* kGlow = "_OutlineGlow";
    static constexpr float kNearAlpha = 0.8f;
    static constexpr float kGlowStrength = 1.5f;
};

}  // namespace Kelvaran::Core
