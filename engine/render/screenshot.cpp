/*
 * Renders one frame off screen into a PNG on request, and during static initialisation installs
 * that as the script host's screenshot hook, which draws whatever World::current() returns when it
 * is called.
 */
#include "engine/render/screenshot.hpp"

#include <filesystem>
#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/platform/sdl/software_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/script/script.hpp"

namespace engine {

std::string SaveScreenshot(World& world, const std::string& file) {
    std::error_code ec;
    // A bare file name has an empty parent path and needs no folder.
    if (auto folder = std::filesystem::path(file).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, ec);
    try {
        SoftwareRenderer renderer;
        RenderSystem::DrawFrame(world, renderer);
        return renderer.SavePng(file);
    } catch (const std::runtime_error& e) {
        // Only runtime_error becomes the returned problem text; other exceptions reach the caller.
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
