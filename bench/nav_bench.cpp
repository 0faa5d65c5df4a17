// Path-finding on a battle-sized map: a 60 × 30 arena at cell size 0.25 (28,800 cells) with
// ten obstacles, walls and pillars, laid so that a walk from corner to corner weaves.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_grid.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/nav/path_finder.hpp"

namespace {

using engine::NavShape;
using engine::NavShapeKind;
using engine::Vector2;

constexpr Vector2 kMin{-30.0f, -15.0f};
constexpr Vector2 kMax{30.0f, 15.0f};
constexpr float kCellSize = 0.25f;

std::vector<NavShape> TenObstacles() {
    auto box = [](Vector2 c, Vector2 s) { return NavShape{NavShapeKind::Box, c, s, 0.0f}; };
    auto pillar = [](Vector2 c, float r) { return NavShape{NavShapeKind::Circle, c, {}, r}; };
    return {box({-22.0f, -3.0f}, {1.5f, 24.0f}), box({-12.0f, 3.0f}, {1.5f, 24.0f}),
            box({-2.0f, -3.0f}, {1.5f, 24.0f}),  box({8.0f, 3.0f}, {1.5f, 24.0f}),
            box({18.0f, 0.0f}, {8.0f, 2.0f}),    pillar({-17.0f, 6.0f}, 2.0f),
            pillar({-7.0f, -6.0f}, 2.5f),        pillar({3.0f, 8.0f}, 1.5f),
            pillar({13.0f, -8.0f}, 3.0f),        pillar({24.0f, 9.0f}, 2.0f)};
}

void NavBuildGrid(benchmark::State& state) {
    const std::vector<NavShape> obstacles = TenObstacles();
    for (auto _ : state) {
        engine::NavGrid grid(kMin, kMax, kCellSize, obstacles);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(NavBuildGrid)->Unit(benchmark::kMicrosecond);

// Corner to corner: the walk must go round all four long walls.
void NavPlanAcrossArena(benchmark::State& state) {
    const engine::NavGrid grid(kMin, kMax, kCellSize, TenObstacles());
    engine::PathFinder finder;
    std::vector<Vector2> path;
    for (auto _ : state) {
        path = finder.FindPath(grid, {-29.0f, -14.0f}, {29.0f, 14.0f});
        benchmark::DoNotOptimize(path);
    }
    float length = 0.0f;
    Vector2 from{-29.0f, -14.0f};
    for (Vector2 corner : path) length += Vector2::Distance(from, std::exchange(from, corner));
    state.counters["corners"] = static_cast<double>(path.size());
    state.counters["length"] = length;
}
BENCHMARK(NavPlanAcrossArena)->Unit(benchmark::kMicrosecond);

// Eight figures on the map, as in a battle with the boss, three dolls and four minions.
// With `chase` every agent is given a new destination every frame, as the figures re-target a
// moving heroine; without, each plans once and walks.
void NavEightAgentsOneSecond(benchmark::State& state) {
    const bool chase = state.range(0) != 0;
    engine::World world;
    auto* surface = world.CreateObject("Arena")->AddComponent<engine::NavSurface>();
    surface->boundsMin = kMin;
    surface->boundsMax = kMax;
    surface->cellSize = kCellSize;
    surface->obstacles = TenObstacles();
    surface->Rebuild();
    std::vector<engine::NavAgent*> agents;
    for (int i = 0; i < 8; ++i) {
        auto* agent = world.CreateObject("Walker")->AddComponent<engine::NavAgent>();
        agent->speed = 11.0f;
        agents.push_back(agent);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < agents.size(); ++i) {
            const float row = -12.0f + 3.0f * static_cast<float>(i);
            agents[i]->transform().setPosition(Vector2{-28.0f, row});
            agents[i]->SetDestination(28.0f, -row);
        }
        for (int frame = 0; frame < 60; ++frame) {
            if (chase) {
                const float sway = 0.05f * static_cast<float>(frame);
                for (engine::NavAgent* agent : agents)
                    agent->SetDestination(28.0f - sway, agent->destination.y + 0.01f);
            }
            world.Frame(1.0f / 60.0f);
        }
    }
    state.counters["simulated_seconds_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(NavEightAgentsOneSecond)->Arg(0)->Arg(1)->ArgName("chase")->Unit(benchmark::kMillisecond);

}  // namespace
