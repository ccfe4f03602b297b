#pragma once

#include <memory>

#include "engine/animation/PlayableBehaviour.h"

namespace Kelvaran::Core {

// A scenario clip's asset: the template behaviour its fields are authored on. Building the
// timeline's graph makes each clip a fresh copy of its template, so played flags start cleared.
template <class Behaviour>
struct ScenarioClip {
    Behaviour behaviourTemplate;

    std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable() const {
        return std::make_unique<Behaviour>(behaviourTemplate);
    }
};

}  // namespace Kelvaran::Core
