#pragma once

namespace engine {

class World;

struct WindowedRun {
    bool fullscreen = true;
    long frames = -1;  // stop after this many frames; negative: until the game quits
};

// Plays `world` in a window: each frame pumps the events into the world's input, runs the
// frame on the real time elapsed and draws it. Closing the window, SIGINT and SIGTERM all
// quit through Application::Quit, and the loop ends after that frame so the game can save
// in its own quit handling. Returns the game's exit status, or 2 if no window opens.
int RunWindowed(World& world, const WindowedRun& run);

}  // namespace engine
