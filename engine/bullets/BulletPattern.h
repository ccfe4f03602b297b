#pragma once

#include <string>

namespace Engine {

// How the shots of one pattern are spread around the emitter's heading.
enum class BulletSpread { Single, Angle, Justify, FirstNth, RandomCircular };

// An emitter profile as data: how its bullets move after they leave the emitter.
struct EmitterProfile {
    std::string name;
    float acceleration = 0.0f;      // speed change per second; a bullet slowed to 0 stays put
    bool stopsAtZeroSpeed = true;   // an accelerating-down bullet stops at 0 instead of reversing
};

// What one pattern fires: shot count, speed, lifetime and range (0: unlimited) and the spread.
struct BulletPattern {
    int count = 1;
    float speed = 0.0f;
    float lifetime = 0.0f;
    float range = 0.0f;
    BulletSpread spread = BulletSpread::Single;
    float angleBetween = 0.0f;  // degrees
};

}  // namespace Engine
