// One busy battle frame through the GPU path (SDL's accelerated renderer in a window):
// 300 alpha-blended 128-pixel sprites, 10 skeleton meshes of 20 quads and 50 texts at the
// design size 2160 x 1080, presented. Target: under 8 ms. Needs a display: run it under
// `xvfb-run -a -s "-screen 0 2160x1080x24"`; with none it skips itself.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/sdl/sdl_renderer.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

// A screen-space label, as the interface draws its texts.
class Label final : public engine::Drawable {
public:
    std::string text;
    engine::Rect box;
    void Draw(engine::Renderer& renderer, const engine::CameraView&) override {
        engine::TextStyle style;
        style.size = 32;
        renderer.DrawText(text, box, style);
    }
    bool screenSpace() const override { return true; }
};

void BuildBattle(engine::World& world) {
    auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->cullingLayers = {"Default", "Level1"};
    // Sprites spread over the whole screen, overlapping, tinted half transparent.
    for (int i = 0; i < 300; ++i) {
        engine::GameObject* o = world.CreateObject("glow");
        o->transform().setPosition({-9.5f + (i % 20) * 1.0f, -4.5f + (i / 20) * 0.65f, 0});
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = engine::LoadSprite("test/soft_glow");
        sprite->color = {1, 1, 1, 0.7f};
        sprite->sortingOrder = i % 7;
    }
    // Skeleton-like figures: 20 limbs each, fanned out around the figure's centre.
    for (int f = 0; f < 10; ++f) {
        auto* mesh = world.CreateObject("figure")->AddComponent<engine::MeshRenderer>();
        mesh->sortingLayerName = "Level1";
        for (int q = 0; q < 20; ++q) {
            float x = -8.0f + f * 1.7f + (q % 5) * 0.2f, y = -2.0f + (q / 5) * 0.5f;
            mesh->quads.push_back({{engine::Vector2{x, y + 0.8f},
                                    {x + 0.4f, y + 0.9f},
                                    {x + 0.5f, y},
                                    {x + 0.1f, y - 0.1f}},
                                   q % 2 ? "test/figure_front" : "test/figure_back",
                                   engine::Color::white()});
        }
    }
    for (int t = 0; t < 50; ++t) {
        auto* label = world.CreateObject("label")->AddComponent<Label>();
        label->text = "HP " + std::to_string(t * 37) + " 체력 体力";
        label->box = {40.0f + (t % 5) * 420.0f, 40.0f + (t / 5) * 100.0f, 400, 90};
    }
}

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

void GpuBattleFrame(benchmark::State& state) {
    Window w;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError((std::string("no display: ") + SDL_GetError()).c_str());
        return;
    }
    w.window = SDL_CreateWindow("render bench", 0, 0, engine::kDesignWidth, engine::kDesignHeight,
                                SDL_WINDOW_SHOWN);
    if (w.window) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
    if (!w.renderer) {
        state.SkipWithError((std::string("no GPU renderer: ") + SDL_GetError()).c_str());
        return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(w.renderer, &info);
    state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + " " + info.name);

    engine::ContentRoots::Set("", VEYLA_BAKED_DATA);
    engine::World world;
    BuildBattle(world);
    world.Frame(1.0f / 60.0f);
    engine::SdlRenderer renderer(w.renderer);
    engine::RenderSystem::DrawFrame(world, renderer);  // loads textures and rasterises texts
    for (auto _ : state) {
        engine::RenderSystem::DrawFrame(world, renderer);
        SDL_RenderPresent(w.renderer);
    }
}
BENCHMARK(GpuBattleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
