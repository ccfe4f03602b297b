#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The splash: starts the backend client, reads the language and the sign-in kind, waits for the
// backend client, then hides the splash canvas and hands over.
class SplashManager : public Wrenfold::Tools::WFSingleton<SplashManager> {
public:
    virtual void StartSplash(std::function<void()> continuation);
    bool isSplashRunning() const { return _splashRoutine != 0; }

private:
    Engine::Routine SplashRoutine(std::function<void()> continuation);
    Engine::RoutineId _splashRoutine = 0;
};

}  // namespace Kelvaran::Core
