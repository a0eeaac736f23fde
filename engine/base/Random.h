#pragma once
// The game's one random source, seeded at start-up so that a seed, a clock and the input give the same game.
#include <cstdint>

class Random {
public:
    static void Seed(uint64_t seed);
    // [min, max); an empty range gives min.
    static int Range(int min, int max);
    // [min, max], both ends included.
    static float Range(float min, float max);
    // [0, 1].
    static float Value();
    static uint64_t Next();

private:
    static uint64_t s_state[4];
};
