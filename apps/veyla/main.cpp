// veyla: the one executable. Plays the game in a window, or headless for scripts, checks
// the data, and (in later builds) plays itself.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/audio/audio_system.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/headless/headless_backend.hpp"
#include "engine/platform/sdl/text_renderer.hpp"
#include "engine/platform/sdl/window_loop.hpp"
#include "engine/reflect/data_loader.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/devtools/story_check.hpp"

namespace {

namespace fs = std::filesystem;

// The platform's per-user data folder: $XDG_DATA_HOME/veyla, else ~/.local/share/veyla.
std::string DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/veyla";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/veyla";
    return "veyla-data";
}

struct Options {
    bool headless = false;
    bool windowed = false;
    bool checkData = false;
    std::string data = VEYLA_DEFAULT_DATA;
    std::string baked = VEYLA_BAKED_DATA;
    std::string borrowed = VEYLA_BORROWED_DATA;
    std::string saveDir = DefaultSaveDir();
    std::string scene = "TitleScene";
    std::string script;
    std::string font;
    std::string screens = "docs/screens";
    long frames = -1;
};

int CheckData(engine::World& world, const std::string& root) {
    engine::reflect::DataLoader loader(world, root);
    auto problems = loader.CheckAll();
    for (std::string& p : CheckStoryData(world, loader)) problems.push_back(std::move(p));
    for (const std::string& p : problems) std::cerr << p << '\n';
    if (problems.empty()) std::cout << "data check: no problems\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app("Veyla");
    app.add_flag("--headless", o.headless, "run without window or sound, 1/60 s per frame");
    app.add_flag("--windowed", o.windowed, "play in a 1280 x 640 window instead of full screen");
    app.add_flag("--check-data", o.checkData,
                 "load every scene and template and list each problem");
    app.add_option("--data", o.data, "content root");
    app.add_option("--baked", o.baked, "baked content root (art and sound made by the build)");
    app.add_option("--borrow", o.borrowed,
                   "second content root for rigs and templates the first lacks (test data)");
    app.add_option("--save-dir", o.saveDir, "persistent data folder");
    app.add_option("--scene", o.scene, "first scene");
    app.add_option("--script", o.script, "scenario script to run (headless)");
    app.add_option("--frames", o.frames, "stop after N frames when no script is given");
    app.add_option("--font", o.font, "font file for every text (default: Noto Sans CJK)");
    app.add_option("--screens", o.screens, "folder for a script's screenshots (docs/screens)");
    CLI11_PARSE(app, argc, argv);

    engine::World world;
    std::error_code ec;
    fs::create_directories(o.saveDir, ec);
    world.persistentDataPath = o.saveDir;
    engine::ContentRoots::Set(o.data, o.baked);
    engine::ContentRoots::SetBorrowed(o.borrowed);
    if (o.checkData) return CheckData(world, o.data);
    if (!o.font.empty()) engine::TextRenderer::SetFontPath(o.font);
    engine::SetScreenshotFolder(o.screens);

    engine::ui::UiSystem ui(world);
    world.AddSystem(&ui);
    engine::reflect::DataLoader loader(world, o.data);
    loader.Install();
    try {
        world.LoadScene(o.scene);
    } catch (const engine::LoadError& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    if (!o.headless) {
        // Sound only with a window: headless runs keep each source's state and play nothing.
        engine::AudioSystem::OpenDevice();
        int status = engine::RunWindowed(world, {!o.windowed, o.frames});
        engine::AudioSystem::CloseDevice();
        return status;
    }
    if (!o.script.empty()) return engine::headless::RunScript(world, o.script);
    return engine::headless::RunFrames(world, o.frames);
}
