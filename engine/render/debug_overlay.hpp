#pragma once

#include <string>

namespace engine {

class Renderer;

// Lines of text over everything, for one frame: whatever was printed during the latest
// frame shows, and the first Print of a new frame starts a fresh page. Handy for a
// frame-rate or state readout: DebugOverlay::Print("hp 42").
class DebugOverlay {
public:
    static void Print(const std::string& text);
    // The lines of the latest frame, one per Print, each ending in a newline.
    static std::string Text();
    static void Draw(Renderer& renderer);
};

}  // namespace engine
