#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/input.hpp"
#include "engine/core/world.hpp"

namespace engine::replay {

// Everything a run took from outside: the files of the persistent data folder as it found
// them, the first scene, and for every frame its length and the input it applied. Because
// the game's time and random numbers follow from these alone, playing them back reaches
// the same state to the bit, even for a windowed run whose frames were uneven.
struct Recording {
    struct File {
        std::string name;
        std::string contents;
    };
    struct Frame {
        float delta = 0.0f;
        std::vector<InputEvent> events;
    };
    std::vector<File> files;
    std::string scene;
    std::vector<Frame> frames;
};

// A file that is not a recording, or one cut short: names the line.
class RecordingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text form. Numbers are written as hexadecimal floats, so they read back exactly:
//   veyla-recording 1
//   file VeylaSaveData.json 92      (then exactly 92 bytes and a line break)
//   scene TitleScene
//   f 0x1.111112p-6 240             (240 frames of that length without input)
//   f 0x1.111112p-6                 (one frame, then its input, one event a line:)
//   p d 0x1.0ep+10 0x1.0ep+9        (pointer down, move (m) or up (u) at a design pixel)
//   k d space                       (key down (d) or up (u) by its script name)
std::string Write(const Recording& recording);
Recording Read(const std::string& text);

// The regular files directly inside `folder`, by name (sub-folders are not the game's).
std::vector<Recording::File> ReadFolder(const std::string& folder);
// Writes the files into `folder`, creating it; false if one could not be written.
bool WriteFolder(const std::vector<Recording::File>& files, const std::string& folder);

// Notes every frame of the world it is added to.
class Recorder : public System {
public:
    explicit Recorder(Recording& into) : recording_(into) {}
    void FrameStarts(float unscaledDelta, const InputState& input) override;

private:
    Recording& recording_;
};

// Plays the recorded frames on `world`, whose first scene is already loaded, until they
// end or the game quits. Returns the game's exit status.
int Play(World& world, const Recording& recording);

}  // namespace engine::replay
