#pragma once

#include <string>

namespace engine {
class World;
}

namespace engine::headless {

// No window, no sound: every frame advances exactly 1/60 s of unscaled time, as fast as
// the machine allows.
constexpr float kFrameSeconds = 1.0f / 60.0f;

void Frame(World& world);

// Runs frames until the game quits or `frames` have run (a negative count: no limit).
// Returns the game's exit status.
int RunFrames(World& world, long frames);

// Runs a scenario script; returns its exit status (0 pass, 1 a failed check, 2 malformed).
int RunScript(World& world, const std::string& file);

}  // namespace engine::headless
