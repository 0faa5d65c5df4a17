#include "engine/core/random.hpp"

namespace engine {
namespace {

struct State {
    uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
};
State state;

}  // namespace

void Random::InitState(int32_t seed) {
    // The same initialisation as the Mersenne twister's: it spreads a small seed over all
    // four words, so seeds 1 and 2 start far apart.
    state.x = static_cast<uint32_t>(seed);
    state.y = state.x * 1812433253u + 1u;
    state.z = state.y * 1812433253u + 1u;
    state.w = state.z * 1812433253u + 1u;
}

uint32_t Random::Next() {
    uint32_t t = state.x ^ (state.x << 11);
    state.x = state.y;
    state.y = state.z;
    state.z = state.w;
    state.w = state.w ^ (state.w >> 19) ^ t ^ (t >> 8);
    return state.w;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Next() % span);
}

float Random::value() {
    return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
