#pragma once

namespace Engine {
class GameObject;
class TweenAnimation;
}  // namespace Engine

namespace Kelvaran::Core {

// The bounce a HUD counter or button plays when a gain lands on it: it swells and settles back,
// on real time, waiting at its start until restarted.
Engine::TweenAnimation& AddArrivalBounce(Engine::GameObject& object);

}  // namespace Kelvaran::Core
