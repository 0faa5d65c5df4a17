// Whole-game figures, with the game's own scenes played by the autoplay from a new game:
// - AutoplayToDay4: nights 1 to 3 headless, from the title to the house of day 4; game
//   seconds played per wall second (target at least 2,000) and the process's peak memory.
// - KrampusWindowFrames: the busiest battle of those nights, Krampus with the dolls and his
//   hand monsters, drawn in the 1280 x 640 window for 8 s; the mean and worst frame. Needs a
//   display: run it under `xvfb-run -a -s "-screen 0 2160x1080x24"`; with none it skips.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/sdl/window.hpp"
#include "engine/reflect/data_loader.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/core/game_manager.hpp"
#include "game/devtools/autoplay.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

// A new game on the game's own content, in a save folder of its own, played by the
// autoplay until it reaches day `untilDay` or `until` holds.
class AutoplayedGame {
public:
    explicit AutoplayedGame(int untilDay)
        : loader_(world_, VEYLA_GAME_DATA), ui_(world_), autoplay_(world_, {untilDay}) {
        save_ = std::filesystem::temp_directory_path() / "veyla-bench-save";
        std::filesystem::remove_all(save_);
        std::filesystem::create_directories(save_);
        world_.persistentDataPath = save_.string();
        engine::ContentRoots::Set(VEYLA_GAME_DATA, VEYLA_BAKED_DATA);
        loader_.Install();
        world_.AddSystem(&ui_);
        world_.AddSystem(&autoplay_);
        world_.LoadScene("TitleScene");
    }
    ~AutoplayedGame() { std::filesystem::remove_all(save_); }

    // Frames until the game quits (the autoplay's goal, or stuck) or `until` holds.
    template <class Until>
    long PlayUntil(Until until, long limit) {
        long frames = 0;
        while (!world_.quitRequested() && !until() && frames < limit) {
            world_.Frame(kFrame);
            ++frames;
        }
        return frames;
    }

    engine::World& world() { return world_; }

private:
    engine::World world_;
    engine::reflect::DataLoader loader_;
    engine::ui::UiSystem ui_;
    Autoplay autoplay_;
    std::filesystem::path save_;
};

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts kilobytes
}

void AutoplayToDay4(benchmark::State& state) {
    for (auto _ : state) {
        AutoplayedGame game(4);
        const auto start = Clock::now();
        const long frames = game.PlayUntil([] { return false; }, 60L * 60 * 60);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        if (game.world().exitCode() != 0) state.SkipWithError("the autoplay got stuck");
        state.counters["game_seconds"] = static_cast<double>(frames) * kFrame;
        state.counters["game_seconds_per_wall_second"] =
            static_cast<double>(frames) * kFrame / wall;
    }
    state.counters["peak_resident_mb"] = PeakResidentMegabytes();
}
BENCHMARK(AutoplayToDay4)->Iterations(1)->Unit(benchmark::kMillisecond);

void KrampusWindowFrames(benchmark::State& state) {
    std::unique_ptr<engine::Window> window;
    try {
        window = std::make_unique<engine::Window>(false);
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        // 1. Headless up to the third night's battle, and ten seconds into it.
        AutoplayedGame game(4);
        GameManager* manager = nullptr;
        game.PlayUntil(
            [&] {
                manager = GameManager::FindInstance();
                return manager && manager->map == MAP_VENGERS && manager->battlestart;
            },
            60L * 60 * 60);
        game.PlayUntil([] { return false; }, 600);
        if (!manager || manager->map != MAP_VENGERS) {
            state.SkipWithError("the autoplay never reached the Krampus battle");
            return;
        }
        // 2. Eight seconds of it in the window, each frame timed from input to present.
        engine::RenderSystem render(game.world());
        render.SetTarget(&window->renderer());
        game.world().AddSystem(&render);
        // The first frames drawn bake every picture of the map into the atlas, which the
        // headless frames before never did; a player sees those under the loading screen.
        for (int i = 0; i < 30; ++i) {
            game.world().Frame(kFrame);
            window->Present();
        }
        double total = 0, worst = 0;
        const int frames = 480;
        for (int i = 0; i < frames; ++i) {
            const auto start = Clock::now();
            game.world().Frame(kFrame);
            window->Present();
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            total += ms;
            worst = std::max(worst, ms);
        }
        game.world().RemoveSystem(&render);
        state.counters["mean_frame_ms"] = total / frames;
        state.counters["worst_frame_ms"] = worst;
        state.counters["vsync"] = window->vsync() ? 1 : 0;
    }
}
BENCHMARK(KrampusWindowFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
