#pragma once

#include <string>

namespace engine {

class World;

// Where relative screenshot names land: docs/screens unless the command line says otherwise.
// The test suite points it into the build folder, so a test run never rewrites the pictures
// kept in docs/ (`make screens` renews those on purpose).
void SetScreenshotFolder(const std::string& folder);

// Draws the current frame of `world` with the software renderer into a PNG at design size,
// creating the file's folder; returns an empty string or the problem. Needs no display.
// A relative `file` is taken inside the screenshot folder.
// The scenario runner's `screenshot FILE` comes here: this module installs it into
// script::DefaultHostHooks() when it is linked, so headless runs have it too.
std::string SaveScreenshot(World& world, const std::string& file);

}  // namespace engine
