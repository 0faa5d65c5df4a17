#pragma once

#include <string>

namespace engine {

class World;

// Draws the current frame of `world` with the software renderer into a PNG at design size,
// creating the file's folder; returns an empty string or the problem. Needs no display.
// The scenario runner's `screenshot FILE` comes here: this module installs it into
// script::DefaultHostHooks() when it is linked, so headless runs have it too.
std::string SaveScreenshot(World& world, const std::string& file);

}  // namespace engine
