/*
 * Drives a World without a window, in frames of fixed length, either for a count or under a
 * script. Both ways go through Frame, so time advances alike in each.
 */
#include "engine/platform/headless/headless_backend.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/world.hpp"
#include "engine/script/script.hpp"

namespace engine::headless {

void Frame(World& world) {
    world.Frame(kFrameSeconds);
}

int RunFrames(World& world, long frames) {
    // Quit is tested before each frame, so a world already asked to quit runs none and just
    // returns its exit code.
    for (long i = 0; (frames < 0 || i < frames) && !world.quitRequested(); ++i) Frame(world);
    return world.exitCode();
}

int RunScript(World& world, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << file << ": cannot read the script\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<script::Command> commands;
    try {
        commands = script::Parse(text.str(), file);
    } catch (const script::ScriptError& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    script::Host host = script::DefaultHostHooks();
    host.frame = [&world] { Frame(world); };
    return script::Run(world, commands, file, host, std::cout, std::cerr);
}

}  // namespace engine::headless
