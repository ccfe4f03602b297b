#pragma once

#include <vector>

#include "engine/bullets/BulletPattern.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace Engine {

class Bullet;
class GameObject;
class Transform;

// Fires patterns of pooled bullets from its own transform, which is also the pattern origin bullets
// may read (orbits, returns). Bullets live at the scene's root, not under the emitter, so they do
// not travel with the caster; the pool grows when every bullet is in flight.
class BulletEmitter : public Component {
public:
    EmitterProfile profile;
    BulletPattern pattern;
    Prefab bulletPrefab;  // must carry a Bullet; a Bullet is added when it does not
    std::vector<Handle<BulletEmitter>> subEmitters;

    // Fires one pattern now and plays the sub-emitters.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // The origin bullets steer by.
    Transform& patternOrigin() const { return transform(); }
    // Whether the pool exists and its bullets can be used (the emitter is active).
    bool isPoolReady() const { return isActiveAndEnabled(); }
    // Ends every bullet in flight the package's own way.
    void EndAllBullets();
    const std::vector<Handle<GameObject>>& pooledBullets() const { return pool_; }
    // The heading offsets, in degrees, of the shots of the current pattern.
    std::vector<float> ShotAngles() const;

protected:
    // The sound instruction of a shot; the game plays its flying sound.
    virtual void PlayShotSound() {}

private:
    Bullet& TakeBullet();
    std::vector<Handle<GameObject>> pool_;
    bool playing_ = false;
};

}  // namespace Engine
