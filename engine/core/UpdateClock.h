#pragma once

namespace Engine {

// Which clock drives a player: game time stops at time scale 0, real time goes on.
enum class UpdateClock { GameTime, RealTime };

}  // namespace Engine
