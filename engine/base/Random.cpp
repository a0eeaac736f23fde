/*
 * Draws all come from one shared state that Next advances, so results depend on the seed and the
 * order of calls.
 */
#include "engine/base/Random.h"

uint64_t Random::s_state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed through its reference, so each word comes from a different step.
    for (auto& word : s_state)
        word = SplitMix(seed);
}

uint64_t Random::Next() {
    // xoshiro256**: the same sequence on every platform.
    const uint64_t result = Rotl(s_state[1] * 5, 7) * 9;
    const uint64_t t = s_state[1] << 17;
    s_state[2] ^= s_state[0];
    s_state[3] ^= s_state[1];
    s_state[1] ^= s_state[2];
    s_state[0] ^= s_state[3];
    s_state[2] ^= t;
    s_state[3] = Rotl(s_state[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    // Returns without drawing, so the sequence does not move.
    if (max <= min) return min;
    // Widened first because max - min can overflow int. For 5 and 8 the span is 3, giving 5 to 7.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

// The top 24 bits fit a float exactly; the largest, 16777215, divides to exactly 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1ull << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }
