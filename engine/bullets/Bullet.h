#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Bullet;
class BulletEmitter;

// The game's side of a bullet: told when it is spawned, and asked first when the bullet retires by
// itself (lifetime or range). Answering true means the listener ends the bullet its own way.
class BulletListener {
public:
    virtual ~BulletListener() = default;
    virtual void OnBulletSpawned(Bullet& bullet, const Bullet& origin) = 0;
    virtual bool OnBulletRetiring(Bullet& bullet) = 0;
};

// One pooled bullet: flies along its heading (rotation 0 = +y) each fixed step, so a turn of its
// transform turns its flight; retires at the end of its lifetime or range.
class Bullet : public Component {
public:
    float speed = 0.0f;
    float acceleration = 0.0f;
    bool stopsAtZeroSpeed = true;
    float lifetime = 0.0f;  // seconds, 0: unlimited
    float range = 0.0f;     // distance, 0: unlimited
    float age = 0.0f;
    float travelled = 0.0f;

    void FixedUpdate() override;

    BulletEmitter* emitter() const { return emitter_.Get(); }
    void SetEmitter(BulletEmitter* emitter);
    // The world heading as a unit vector.
    Vector2 Heading() const;
    bool isAlive() const { return alive_; }
    // Ends the bullet: back to its emitter's pool.
    void End();
    // The bullet's own ending: the listener decides first.
    void Retire();

private:
    friend class BulletEmitter;
    Handle<BulletEmitter> emitter_;
    bool alive_ = false;
};

}  // namespace Engine
