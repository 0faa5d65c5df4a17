// Headless frames per second over a scene of 1,000 objects, each with one per-frame and one
// fixed-step component.
#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"
#include "support/testbed_components.hpp"

namespace {

void HeadlessFrames(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* o = world.CreateObject("ticker");
        o->AddComponent<testbed::Ticker>();
    }
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(HeadlessFrames);

}  // namespace
