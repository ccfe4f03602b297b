/*
 * Produces repeatable random numbers from a seed. Every kind of draw comes down to NextU64, mostly
 * through Below, so the order and number of draws determine all later results. Random holds two
 * such streams and seeds them from one value.
 */
#include "engine/core/Random.h"

namespace Engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Keeps the presentation stream apart from the gameplay stream of the same seed.
constexpr uint64_t kPresentationSalt = 0x5DEECE66D2545F49ull;

}  // namespace

RandomStream::RandomStream(uint64_t seed) { Reseed(seed); }

void RandomStream::Reseed(uint64_t seed) {
    _seed = seed;
    uint64_t x = seed;
    // Spreads one seed over four state words, so that even neighbouring seeds start from very
    // different states.
    for (uint64_t& word : _state) word = SplitMix64(x);
}

uint64_t RandomStream::NextU64() {
    const uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

// The high 64 bits of the 128-bit product are the result. Low halves under 2^64 mod upperBound are
// redrawn to keep the values equally likely: for 6 that threshold is 4. A call may thus use more
// than one draw, and a bound of 0 uses none.
uint64_t RandomStream::Below(uint64_t upperBound) {
    if (upperBound == 0) return 0;
    // Lemire's multiply-and-reject.
    unsigned __int128 m = static_cast<unsigned __int128>(NextU64()) * upperBound;
    uint64_t low = static_cast<uint64_t>(m);
    if (low < upperBound) {
        const uint64_t threshold = (0 - upperBound) % upperBound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(NextU64()) * upperBound;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<uint64_t>(m >> 64);
}

// Draws one of 2^24 + 1 steps, so both 0 and 1 can occur; a float holds each of these integers
// exactly.
float RandomStream::Value() {
    constexpr uint64_t kSteps = uint64_t{1} << 24;
    return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

int32_t RandomStream::Range(int32_t min, int32_t max) {
    // Computed in 64 bits because the distance between two int32 values can exceed int32.
    const int64_t span = static_cast<int64_t>(max) - static_cast<int64_t>(min);
    // Equal ends return without advancing the stream.
    if (span == 0) return min;
    if (span > 0) return static_cast<int32_t>(min + static_cast<int64_t>(Below(static_cast<uint64_t>(span))));
    // Counts down from min: Range(5, 2) has a span of -3, Below(3) gives 0 to 2, and the result is
    // 5, 4 or 3.
    return static_cast<int32_t>(min - static_cast<int64_t>(Below(static_cast<uint64_t>(-span))));
}

// Starts as if Seed(1) had been called, as does the presentation stream, so runs repeat even
// without seeding.
RandomStream& Random::Gameplay() {
    static RandomStream stream(1);
    return stream;
}

RandomStream& Random::Presentation() {
    static RandomStream stream(1 ^ kPresentationSalt);
    return stream;
}

void Random::Seed(uint64_t seed) {
    Gameplay().Reseed(seed);
    Presentation().Reseed(seed ^ kPresentationSalt);
}

}  // namespace Engine
