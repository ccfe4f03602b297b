#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/ScrollRect.h"
#include "game/tools/KelvaranToolsMath.h"

// Eased scale animations and delayed actions that run as routines on a component.
namespace Kelvaran::Core::KelvaranTools {

// Pop-in: from zero up to the target scale, a short overshoot, then settles on it exactly.
Engine::Routine OutBackScaleRoutine(Engine::Handle<Engine::Transform> target, Engine::Vector2 targetScale, float duration);
// Pop-out: swells a little, then shrinks to zero.
Engine::Routine OutBackScaleBackwardRoutine(Engine::Handle<Engine::Transform> target, Engine::Vector2 startScale,
                                            float duration);

// Runs the action once after a delay in game time, as a routine owned by the component.
Engine::RoutineId InvokeWithParameters(Engine::Component& owner, std::function<void()> action, float delay);
Engine::Routine InvokeWithDelay(std::function<void()> action, float delay);

// Eases a vertical scroll view to a normalised position (0 bottom, 1 top), in real time so it
// also runs while the game is paused.
Engine::Routine ScrollRoutine(Engine::Handle<Engine::ScrollRect> scrollView, float targetPosition);

}  // namespace Kelvaran::Core::KelvaranTools
