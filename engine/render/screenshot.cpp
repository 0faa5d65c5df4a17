/*
 * Draws a world's current frame off screen and saves it as a PNG under a settable folder. While
 * statics are initialised, it also installs this path as the default screenshot hook, which looks
 * up the current world only when called.
 */
#include "engine/render/screenshot.hpp"

#include <filesystem>
#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/platform/sdl/software_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/script/script.hpp"

namespace engine {

namespace {

std::filesystem::path& ScreenshotFolder() {
    static std::filesystem::path folder = "docs/screens";
    return folder;
}

}  // namespace

void SetScreenshotFolder(const std::string& folder) {
    ScreenshotFolder() = folder;
}

std::string SaveScreenshot(World& world, const std::string& file) {
    // Joining with an absolute `file` drops the folder: "docs/screens" and "a.png" give
    // "docs/screens/a.png", while "/tmp/a.png" stays as it is.
    const std::filesystem::path target = ScreenshotFolder() / file;
    std::error_code ec;
    if (auto folder = target.parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, ec);
    try {
        SoftwareRenderer renderer;
        RenderSystem::DrawFrame(world, renderer);
        return renderer.SavePng(target.string());
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

namespace {

[[maybe_unused]] const bool installed = [] {
    script::DefaultHostHooks().screenshot = [](const std::string& file) {
        return SaveScreenshot(World::current(), file);
    };
    return true;
}();

}  // namespace

}  // namespace engine
