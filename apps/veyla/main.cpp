// veyla: the one executable. Plays the game in a window, or headless for scripts, checks
// the data, and (in later builds) plays itself.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/audio/audio_system.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/json_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/headless/headless_backend.hpp"
#include "engine/platform/sdl/text_renderer.hpp"
#include "engine/platform/sdl/window_loop.hpp"
#include "engine/reflect/data_loader.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/replay/recording.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/devtools/autoplay.hpp"
#include "game/devtools/rig_check.hpp"
#include "game/devtools/story_check.hpp"
#include "game/devtools/text_fit_check.hpp"

namespace {

namespace fs = std::filesystem;

// The platform's per-user data folder: $XDG_DATA_HOME/veyla, else ~/.local/share/veyla.
std::string DefaultSaveDir() {
    // Testing `*xdg` treats a variable that is set but empty like an unset one; otherwise
    // XDG_DATA_HOME="" would put the save folder at "/veyla", in the filesystem root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/veyla";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/veyla";
    // With neither variable usable the folder is relative, so it lands in whatever directory the
    // game was started from.
    return "veyla-data";
}

// Each initial value is what an option keeps when its flag is absent. DefaultSaveDir therefore
// reads the environment while `Options o` is built, before the command line is parsed. An empty
// string means "not asked for" in script, font, record, replay and dump.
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
    std::string record;
    std::string replay;
    std::string dump;
    bool autoplay = false;
    int autoplayUntilDay = 0;
    // -1 stands for no --frames given; Run hands it on unchanged to RunWindowed or RunFrames.
    long frames = -1;
};

// Reads in binary so that a recording's bytes arrive unchanged. False means the file could not be
// opened or read, and `text` is overwritten even then. An empty file still counts as read: the
// failed insertion marks `whole`, not `in`.
bool ReadWhole(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    text = whole.str();
    return static_cast<bool>(in);
}

// Replaces a file that already exists instead of appending to it.
bool WriteWhole(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The store package name from the content root's application.json, e.g.
// {"identifier": "com.moonthread.veyla"}; empty without one.
std::string ApplicationIdentifier(const std::string& root) {
    std::string text;
    engine::JsonObject application;
    // Parse returns something that tests true when it fails, hence no negation: an unreadable file
    // and bad JSON both end in an empty identifier.
    if (!ReadWhole(root + "/application.json", text) || application.Parse(text)) return "";
    return application.TextOf("identifier").value_or("");
}

// A replay plays in a folder of its own unless told otherwise, so that playing back a bug
// report never overwrites the player's own save.
std::string ScratchSaveDir() {
    std::string pattern = (fs::temp_directory_path() / "veyla-replay-XXXXXX").string();
    // mkdtemp creates the folder and writes its unique name over the six X's in place, which is
    // why `pattern` is a mutable string and is itself the result. If that fails, the fallback is a
    // fixed name in the working directory.
    return mkdtemp(pattern.data()) ? pattern : std::string("veyla-replay");
}

// Gathers the problems of all four checks before printing, so one run lists everything. Problems
// go to stderr, the all-clear to stdout, and the exit status is 0 or 1, which lets a build script
// use it.
int CheckData(engine::World& world, const std::string& root) {
    engine::reflect::DataLoader loader(world, root);
    auto problems = loader.CheckAll();
    for (std::string& p : CheckStoryData(world, loader)) problems.push_back(std::move(p));
    for (std::string& p : CheckTextFit(world, loader)) problems.push_back(std::move(p));
    for (std::string& p : CheckRigData(world, loader)) problems.push_back(std::move(p));
    for (const std::string& p : problems) std::cerr << p << '\n';
    if (problems.empty()) std::cout << "data check: no problems\n";
    return problems.empty() ? 0 : 1;
}

// Picks one way to run, in order of precedence: replay, window, script, plain frames. The replay
// test comes first because main also sets `headless` for a replay. A script is looked at only in a
// headless run.
int Run(engine::World& world, const Options& o, const engine::replay::Recording& recording) {
    if (!o.replay.empty()) return engine::replay::Play(world, recording);
    if (!o.headless) {
        // Sound only with a window: headless runs keep each source's state and play nothing.
        engine::AudioSystem::OpenDevice();
        // The first value asks for full screen, so it is the negation of --windowed.
        int status = engine::RunWindowed(world, {!o.windowed, o.frames});
        engine::AudioSystem::CloseDevice();
        return status;
    }
    if (!o.script.empty()) return engine::headless::RunScript(world, o.script);
    return engine::headless::RunFrames(world, o.frames);
}

}  // namespace

// Parses the options, restores a replay's save folder, sets up paths and content roots, adds the
// systems, loads the first scene, runs, then writes the recording and the dump. The order matters:
// the save folder and content roots must be settled before a scene loads. Main itself returns 2
// when an input or output file, the save folder or the scene fails; otherwise the status comes
// from CheckData or Run.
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
    app.add_option("--record", o.record, "write the run's save folder, frames and input to FILE");
    app.add_option("--dump", o.dump, "write every controller's state to FILE at the end");
    // Kept because --replay below excludes this option by pointer, while it names --script by its
    // text.
    CLI::Option* autoplayFlag =
        app.add_flag("--autoplay", o.autoplay, "play the story by itself through the interface");
    app.add_option("--autoplay-until-day", o.autoplayUntilDay,
                   "with --autoplay: stop with success in the house on day N");
    // A replay's input is all recorded: a script or the autoplay would add to it.
    app.add_option("--replay", o.replay, "play a recording back headless")
        ->excludes("--script")
        ->excludes(autoplayFlag);
    // On --help or a bad argument this macro returns from main with CLI11's exit code, so nothing
    // below runs.
    CLI11_PARSE(app, argc, argv);

    // 1. A replay brings its own first scene and save folder, and always runs headless.
    engine::replay::Recording recording;
    if (!o.replay.empty()) {
        std::string text;
        try {
            // Throwing here sends an unreadable file through the same handler as a malformed one,
            // so both are reported with the file's name.
            if (!ReadWhole(o.replay, text)) throw engine::replay::RecordingError("cannot read it");
            recording = engine::replay::Read(text);
        } catch (const engine::replay::RecordingError& e) {
            std::cerr << o.replay << ": " << e.what() << '\n';
            return 2;
        }
        // o.saveDir already holds a default, so its value can't show whether the user chose it;
        // the count of the flag on the command line can.
        if (!app.count("--save-dir")) o.saveDir = ScratchSaveDir();
        if (!engine::replay::WriteFolder(recording.files, o.saveDir)) {
            std::cerr << o.saveDir << ": cannot write the recorded save folder\n";
            return 2;
        }
        // Overrides --scene: the recorded input fits only the scene it was recorded from.
        o.scene = recording.scene;
        o.headless = true;
    }

    engine::World world;
    std::error_code ec;
    // Passing `ec` picks the overload that reports failure there instead of throwing. A folder
    // that already exists is no error, as after a replay has written its files.
    fs::create_directories(o.saveDir, ec);
    world.persistentDataPath = o.saveDir;
    world.applicationIdentifier = ApplicationIdentifier(o.data);
    engine::ContentRoots::Set(o.data, o.baked);
    engine::ContentRoots::SetBorrowed(o.borrowed);
    // Leaves before any system is added or scene loaded through LoadScene here, but after the
    // content roots are set.
    if (o.checkData) return CheckData(world, o.data);
    if (!o.font.empty()) engine::TextRenderer::SetFontPath(o.font);
    engine::SetScreenshotFolder(o.screens);

    engine::ui::UiSystem ui(world);
    world.AddSystem(&ui);
    engine::reflect::DataLoader loader(world, o.data);
    loader.Install();
    // 2. A recording starts from the save folder as it is now.
    Autoplay autoplay(world, {o.autoplayUntilDay});
    // The object is built in every run, but joins the world's systems only with --autoplay.
    if (o.autoplay) world.AddSystem(&autoplay);
    engine::replay::Recorder recorder(recording);
    if (!o.record.empty()) {
        // Taken before LoadScene, so the snapshot holds the folder as it was before the game could
        // write to it. The frames start empty, and this same object is what gets written out after
        // the run.
        recording = {engine::replay::ReadFolder(o.saveDir), o.scene, {}};
        world.AddSystem(&recorder);
    }
    try {
        world.LoadScene(o.scene);
    } catch (const engine::LoadError& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    // The status is held back rather than returned at once, so a run that ends in failure still
    // leaves its recording and dump.
    const int status = Run(world, o, recording);

    // 3. What the run leaves behind for a bug report or a test.
    if (!o.record.empty() && !WriteWhole(o.record, engine::replay::Write(recording))) {
        std::cerr << o.record << ": cannot write the recording\n";
        return 2;
    }
    if (!o.dump.empty() && !WriteWhole(o.dump, engine::script::DumpControllers() + "\n")) {
        std::cerr << o.dump << ": cannot write the dump\n";
        return 2;
    }
    return status;
}
