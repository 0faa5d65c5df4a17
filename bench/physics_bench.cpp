// The two physics costs a battle pays: hit-test queries among many colliders, and the fixed
// steps of a battle-sized world.
#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace {

using engine::Vector2;

engine::BoxCollider2D* Place(engine::World& world, Vector2 at, bool trigger) {
    engine::GameObject* o = world.CreateObject("collider");
    o->transform().setPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = trigger;
    return box;
}

// A 6 × 6 target search (turned 0.1°) among 500 colliders on a 50 × 50 map; target < 5 µs.
void OverlapBoxAmong500(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 500; ++i)
        Place(world, {static_cast<float>(i % 25) * 2.0f, static_cast<float>(i / 25) * 2.5f},
              i % 2 == 0);
    world.Frame(0.02f);
    size_t found = 0;
    for (auto _ : state) {
        auto hits = engine::Physics2D::OverlapBoxAll({25, 25}, {6, 6}, 0.1f);
        found = hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(found);
}
BENCHMARK(OverlapBoxAmong500)->Unit(benchmark::kMicrosecond);

// 1,000 fixed steps of 100 kinematic figures walking through 30 trigger zones; target < 50 ms.
void ThousandBattleSteps(benchmark::State& state) {
    for (auto _ : state) {
        engine::World world;
        std::vector<engine::GameObject*> figures;
        for (int i = 0; i < 100; ++i) {
            engine::BoxCollider2D* box =
                Place(world, {static_cast<float>(i % 10) * 4.0f, static_cast<float>(i / 10) * 3.0f},
                      i % 3 == 0);
            auto* rb = box->gameObject().AddComponent<engine::Rigidbody2D>();
            rb->bodyType = engine::RigidbodyType2D::Kinematic;
            figures.push_back(&box->gameObject());
        }
        for (int i = 0; i < 30; ++i)
            Place(world, {static_cast<float>(i % 6) * 7.0f, static_cast<float>(i / 6) * 6.0f}, true)
                ->size = {4, 4};
        for (int step = 0; step < 1000; ++step) {
            float dx = (step / 100) % 2 == 0 ? 0.05f : -0.05f;  // back and forth through zones
            for (engine::GameObject* f : figures) f->transform().Translate({dx, 0.0f});
            world.Frame(0.02f);
        }
    }
}
BENCHMARK(ThousandBattleSteps)->Unit(benchmark::kMillisecond);

}  // namespace
