// Posing a battle's worth of figures: 60 skeletons of 30 bones, each bone turned by a
// looping animation, every slot's art placed in the world. Target: under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/core/world.hpp"

namespace {

constexpr int kBones = 30;
constexpr int kFigures = 60;

// A chain of bones, each with a slot of art and a rotation timeline of four linear keys.
std::shared_ptr<const engine::RigData> ChainRig() {
    auto rig = std::make_shared<engine::RigData>();
    rig->name = "chain";
    rig->skins.push_back({"default", {}});
    engine::AnimationData swing{"swing", 1.0f, {}, {}};
    for (int i = 0; i < kBones; ++i) {
        const std::string name = "bone" + std::to_string(i);
        rig->bones.push_back({name, i - 1, 0.5f, 0.0f, 3.0f, 1.0f, 1.0f});
        rig->slots.push_back({name, i, name, engine::Color::white()});
        rig->skins[0].slots.push_back({{name, {"figures/chain/link", 0.6f, 0.2f, 0.25f, 0, 0}}});
        swing.bones.push_back({i, {{0, 0}, {0.3f, 10}, {0.6f, -10}, {1, 0}}, {}, {}});
    }
    rig->animations.push_back(std::move(swing));
    return rig;
}

void PoseSixtyFigures(benchmark::State& state) {
    engine::World world;
    const engine::Asset<engine::RigData> rig{"chain", ChainRig()};
    std::vector<engine::SkeletonAnimation*> figures;
    for (int i = 0; i < kFigures; ++i) {
        auto* figure = world.CreateObject("figure")->AddComponent<engine::SkeletonAnimation>();
        figure->skeletonData = rig;
        figure->AnimationName = "swing";
        figure->loop = true;
        figure->Initialize();
        figure->state()->GetCurrent(0)->timeScale = 1.0f + 0.01f * static_cast<float>(i);
        figures.push_back(figure);
    }
    size_t quads = 0;
    for (auto _ : state) {
        world.Frame(1.0f / 60.0f);
        for (engine::SkeletonAnimation* figure : figures) quads += figure->Quads().size();
    }
    benchmark::DoNotOptimize(quads);
}
BENCHMARK(PoseSixtyFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
