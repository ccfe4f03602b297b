#pragma once

#include <cstdint>

namespace Engine {

// One seeded stream of random numbers (xoshiro256**, seeded through splitmix64), the same on every
// platform and standard library, so a seed replays a run exactly.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1);

    void Reseed(uint64_t seed);
    uint64_t Seed() const { return _seed; }

    uint64_t NextU64();
    // Uniform in [0, upperBound) without bias; 0 when upperBound is 0.
    uint64_t Below(uint64_t upperBound);

    // Uniform in [0, 1], both ends included (multiples of 2^-24).
    float Value();
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [min, max): max is never drawn unless it equals min, which is then returned.
    // With max < min the draw is from (max, min].
    int32_t Range(int32_t min, int32_t max);

private:
    uint64_t _seed = 0;
    uint64_t _state[4] = {};
};

// The game's two streams: gameplay draws (battles, summons, rewards) and presentation draws (what only
// changes the look), so a seed replays the same battle whatever is drawn for the look.
class Random {
public:
    static RandomStream& Gameplay();
    static RandomStream& Presentation();
    // Reseeds both streams from one seed (each gets its own sequence).
    static void Seed(uint64_t seed);

    // Shorthands for the gameplay stream.
    static float Value() { return Gameplay().Value(); }
    static float Range(float min, float max) { return Gameplay().Range(min, max); }
    static int32_t Range(int32_t min, int32_t max) { return Gameplay().Range(min, max); }
};

}  // namespace Engine
