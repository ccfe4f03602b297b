/*
 * Fires a pattern by taking one bullet per angle from ShotAngles, filling it in and telling its
 * listeners. TakeBullet reuses an inactive pooled object or makes a new one, and Bullet::End puts
 * an object back simply by making it inactive. Play and Stop pass on to the sub-emitters.
 */
#include "engine/bullets/BulletEmitter.h"

#include "engine/bullets/Bullet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Engine {

std::vector<float> BulletEmitter::ShotAngles() const {
    // A count below 1 still fires one shot.
    const int count = pattern.count < 1 ? 1 : pattern.count;
    std::vector<float> angles;
    angles.reserve(static_cast<size_t>(count));
    switch (pattern.spread) {
        case BulletSpread::Single:
            // Several shots all leave along the heading, on top of each other.
            angles.assign(static_cast<size_t>(count), 0.0f);
            break;
        case BulletSpread::Angle:  // a fan centred on the heading
        case BulletSpread::Justify:
            // With 10 degrees between, 3 shots give -10, 0, 10 and 4 shots give -15, -5, 5, 15.
            for (int i = 0; i < count; ++i)
                angles.push_back((static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * pattern.angleBetween);
            break;
        case BulletSpread::FirstNth:  // the first on the heading, the rest stepping to one side
            // With 3 shots and 10 degrees this gives 0, 10, 20.
            for (int i = 0; i < count; ++i) angles.push_back(static_cast<float>(i) * pattern.angleBetween);
            break;
        case BulletSpread::RandomCircular:
            // Drawn anew on each call, so asking for the angles beforehand does not tell what Play
            // will fire.
            for (int i = 0; i < count; ++i) angles.push_back(Random::Presentation().Range(0.0f, 360.0f));
            break;
    }
    return angles;
}

Bullet& BulletEmitter::TakeBullet() {
    for (const auto& handle : pool_) {
        GameObject* o = handle.Get();
        // A handle whose object is gone gives null and is passed over.
        if (o && !o->activeSelf()) {
            o->SetActive(true);
            return *o->GetComponent<Bullet>();
        }
    }
    GameObject& o = gameObject().scene().Instantiate(bulletPrefab);
    if (!o.GetComponent<Bullet>()) o.AddComponent<Bullet>();
    if (!o.activeSelf()) o.SetActive(true);
    // Pooled at once, so EndAllBullets can reach it while it flies.
    pool_.emplace_back(&o);
    return *o.GetComponent<Bullet>();
}

void BulletEmitter::Play() {
    playing_ = true;
    if (isPoolReady()) {
        float heading = transform().localRotation;
        // Bullets do not sit under the emitter, so the rotations of its parents are added here to
        // get the world heading.
        for (const Transform* p = transform().parent(); p; p = p->parent()) heading += p->localRotation;
        const Vector2 origin = transform().position();
        for (float offset : ShotAngles()) {
            Bullet& bullet = TakeBullet();
            // A reused bullet still carries its last flight, so each flight field is set again,
            // age and travelled included. This comes before the listeners are told, so they see
            // the finished state and may change it.
            bullet.emitter_ = this;
            bullet.alive_ = true;
            bullet.speed = pattern.speed;
            bullet.acceleration = profile.acceleration;
            bullet.stopsAtZeroSpeed = profile.stopsAtZeroSpeed;
            bullet.lifetime = pattern.lifetime;
            bullet.range = pattern.range;
            bullet.age = 0.0f;
            bullet.travelled = 0.0f;
            bullet.transform().setPosition(origin);
            bullet.transform().localRotation = heading + offset;
            for (BulletListener* listener : bullet.gameObject().GetComponents<BulletListener>())
                listener->OnBulletSpawned(bullet, bullet);
        }
        // Once per pattern, however many bullets it fired.
        PlayShotSound();
    }
    // Sub-emitters play even when this emitter is not ready; each one checks its own pool.
    for (const auto& sub : subEmitters)
        if (BulletEmitter* e = sub.Get()) e->Play();
}

void BulletEmitter::Stop() {
    // Bullets already in flight go on; EndAllBullets ends those.
    playing_ = false;
    for (const auto& sub : subEmitters)
        if (BulletEmitter* e = sub.Get()) e->Stop();
}

void BulletEmitter::EndAllBullets() {
    for (const auto& handle : pool_) {
        GameObject* o = handle.Get();
        Bullet* b = o ? o->GetComponent<Bullet>() : nullptr;
        // End is called and not Retire, so listeners cannot keep a bullet going.
        if (b && b->isAlive()) b->End();
    }
}

}  // namespace Engine
