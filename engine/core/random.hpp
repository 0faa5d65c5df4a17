#pragma once

#include <cstdint>

namespace engine {

// The one generator every random draw of the game goes through. Xorshift128: small,
// fast and the same on every machine, so a seeded battle replays bit for bit.
class Random {
public:
    static void InitState(int32_t seed);
    // An integer in [min, max); max <= min gives min.
    static int Range(int min, int max);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float value();

private:
    static uint32_t Next();
};

}  // namespace engine
