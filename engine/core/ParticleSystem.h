#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Engine {

// Particles as counts and play state: what was played and how many were emitted, for a renderer
// and for tests. Play and Stop reach the particle systems of the children too, as effects nest.
class ParticleSystem : public Component {
public:
    bool playOnEnable = false;

    void Play(bool withChildren = true);
    // Stops emitting; with clear the particles still alive go as well.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    int particleCount() const { return particleCount_; }
    int64_t emittedCount() const { return emitted_; }
    int playCount() const { return playCount_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    void ForTree(bool withChildren, F f);
    bool playing_ = false;
    int particleCount_ = 0;
    int64_t emitted_ = 0;
    int playCount_ = 0;
};

}  // namespace Engine
