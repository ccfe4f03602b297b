/*
 * Tracks play state and particle counts without simulating particles. Play, Stop and Clear go
 * through ForTree, which applies one change to this system alone or to each system found through
 * its object.
 */
#include "engine/core/ParticleSystem.h"

#include "engine/core/GameObject.h"

namespace Engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // Only a change from stopped to playing counts; playing again while already playing leaves
        // the count alone.
        if (!p.playing_) ++p.playCount_;
        p.playing_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& p) {
        p.playing_ = false;
        if (clear) p.particleCount_ = 0;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.particleCount_ = 0; });
}

// Works whether or not the system is playing.
void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    particleCount_ += count;
    emitted_ += count;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play(false);
}

// The emitted and play totals survive being disabled.
void ParticleSystem::OnDisable() {
    playing_ = false;
    particleCount_ = 0;
}

}  // namespace Engine
