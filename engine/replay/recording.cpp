/*
 * Turns recorded play into line-based text and back, and runs it again in a world. A recording
 * holds files, a scene name and frames, each frame with its delta and the input events queued for
 * it. Write and Read mirror each other, so a change to the format must be made in both. The order
 * is fixed: header, files, scene, then frames with each frame's events right after it.
 */
#include "engine/replay/recording.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::replay {
namespace {

namespace fs = std::filesystem;

// Read compares the whole first line with this, number included, and refuses anything else.
constexpr const char* kHeader = "veyla-recording 1";

// Hexadecimal keeps every bit of the float, so strtof in Reader::Float gets the same value back
// and a replay steps by exactly the recorded deltas; rounded decimals could drift.
std::string HexFloat(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

char PhaseLetter(PointerPhase phase) {
    switch (phase) {
        case PointerPhase::Down:
            return 'd';
        case PointerPhase::Move:
            return 'm';
        case PointerPhase::Up:
            return 'u';
    }
    return 'd';
}

// Reads the recording line by line, naming the line of any problem.
class Reader {
public:
    explicit Reader(const std::string& text) : in_(text) {}

    // Counts the line as it is handed out, so a Fail while parsing it names that line.
    bool Next(std::string& line) {
        if (!std::getline(in_, line)) return false;
        ++number_;
        return true;
    }
    // Takes contents by size instead of by line, so they may hold newlines or text that looks like
    // a verb. The newline Write adds after them must follow. Contents "a\nb" span two lines: one
    // counted for the inner newline, one for the closing one.
    std::string Bytes(size_t count) {
        std::string bytes(count, '\0');
        if (!in_.read(bytes.data(), static_cast<std::streamsize>(count)) || in_.get() != '\n')
            Fail("a file's contents end early");
        for (char c : bytes) number_ += c == '\n';
        ++number_;
        return bytes;
    }
    [[noreturn]] void Fail(const std::string& problem) const {
        throw RecordingError("recording line " + std::to_string(number_) + ": " + problem);
    }
    float Float(std::istringstream& words) const {
        std::string word;
        words >> word;
        char* end = nullptr;
        const float value = std::strtof(word.c_str(), &end);
        // A missing word needs its own test: strtof on empty text stops at the terminator and
        // would pass as 0. Trailing characters, as in "1.5x", fail too.
        if (word.empty() || *end != '\0') Fail("'" + word + "' is not a number");
        return value;
    }

private:
    std::istringstream in_;
    int number_ = 0;
};

// Parses the rest of a `p` or `k` line; `words` already stands past the verb. A pointer event has
// a phase letter and two coordinates, a key event has d or u and a key name.
InputEvent ReadEvent(const Reader& reader, char kind, std::istringstream& words) {
    std::string what;
    words >> what;
    InputEvent e;
    if (kind == 'p') {
        e.type = InputEvent::Type::Pointer;
        if (what == "d")
            e.phase = PointerPhase::Down;
        else if (what == "m")
            e.phase = PointerPhase::Move;
        else if (what == "u")
            e.phase = PointerPhase::Up;
        else
            reader.Fail("unknown pointer phase '" + what + "'");
        e.position.x = reader.Float(words);
        e.position.y = reader.Float(words);
        return e;
    }
    if (what != "d" && what != "u") reader.Fail("unknown key change '" + what + "'");
    e.type = what == "d" ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    std::string name;
    words >> name;
    if (!KeyFromName(name, e.key)) reader.Fail("unknown key '" + name + "'");
    return e;
}

}  // namespace

std::string Write(const Recording& recording) {
    std::ostringstream out;
    out << kHeader << '\n';
    for (const Recording::File& f : recording.files)
        out << "file " << f.name << ' ' << f.contents.size() << '\n' << f.contents << '\n';
    out << "scene " << recording.scene << '\n';
    for (size_t i = 0; i < recording.frames.size();) {
        // A run of quiet frames of one length is one line: an hour of play stays small.
        const Recording::Frame& frame = recording.frames[i];
        // Only frames without events join a run, because Read gives event lines to the last frame
        // added. Three quiet frames of equal delta give same = 3: one line ending in 3, and `i`
        // skips all three.
        size_t same = 1;
        while (frame.events.empty() && i + same < recording.frames.size() &&
               recording.frames[i + same].events.empty() &&
               recording.frames[i + same].delta == frame.delta)
            ++same;
        out << "f " << HexFloat(frame.delta);
        if (same > 1) out << ' ' << same;
        out << '\n';
        for (const InputEvent& e : frame.events) {
            switch (e.type) {
                case InputEvent::Type::Pointer:
                    out << "p " << PhaseLetter(e.phase) << ' ' << HexFloat(e.position.x) << ' '
                        << HexFloat(e.position.y) << '\n';
                    break;
                case InputEvent::Type::KeyDown:
                case InputEvent::Type::KeyUp:
                    out << "k " << (e.type == InputEvent::Type::KeyDown ? 'd' : 'u') << ' '
                        << KeyName(e.key) << '\n';
                    break;
            }
        }
        i += same;
    }
    return out.str();
}

Recording Read(const std::string& text) {
    Reader reader(text);
    std::string line;
    if (!reader.Next(line) || line != kHeader) reader.Fail("not a Veyla recording");
    Recording recording;
    bool sceneSeen = false;
    while (reader.Next(line)) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        // `sceneSeen` splits the text in two: files and the scene line are accepted only before it
        // is set, frames only after. A second scene line therefore ends in the "unexpected"
        // branch.
        if (verb == "file" && !sceneSeen) {
            Recording::File f;
            size_t size = 0;
            // WriteFolder joins this name to its folder, so it must name an entry directly inside
            // it.
            if (!(words >> f.name >> size) || f.name.find('/') != std::string::npos ||
                f.name == "." || f.name == "..")
                reader.Fail("a file line needs a plain name and a size");
            f.contents = reader.Bytes(size);
            recording.files.push_back(std::move(f));
        } else if (verb == "scene" && !sceneSeen) {
            words >> recording.scene;
            sceneSeen = !recording.scene.empty();
            if (!sceneSeen) reader.Fail("the scene has no name");
        } else if (verb == "f" && sceneSeen) {
            const float delta = reader.Float(words);
            long count = 1;
            // Write leaves the count out for a single frame, hence the default of 1.
            if (std::string more; words >> more) {
                char* end = nullptr;
                count = std::strtol(more.c_str(), &end, 10);
                if (*end != '\0' || count < 1) reader.Fail("'" + more + "' is not a frame count");
            }
            recording.frames.insert(recording.frames.end(), static_cast<size_t>(count),
                                    Recording::Frame{delta, {}});
        } else if ((verb == "p" || verb == "k") && !recording.frames.empty()) {
            recording.frames.back().events.push_back(ReadEvent(reader, verb[0], words));
        } else {
            reader.Fail("unexpected '" + line + "'");
        }
    }
    // Catches text that ends before its scene line, such as a header alone.
    if (!sceneSeen) reader.Fail("the recording names no scene");
    return recording;
}

std::vector<Recording::File> ReadFolder(const std::string& folder) {
    std::vector<Recording::File> files;
    std::error_code ec;
    // With the error code given, a folder that can't be opened yields no entries, and the result
    // is empty. Subfolders are skipped, in line with the plain names Read accepts.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream contents;
        contents << in.rdbuf();
        files.push_back({entry.path().filename().string(), contents.str()});
    }
    // Directory order is the file system's whim; a recording should not be.
    std::sort(files.begin(), files.end(),
              [](const Recording::File& a, const Recording::File& b) { return a.name < b.name; });
    return files;
}

// Existing files of the same name are overwritten. The result of creating the folder isn't checked
// here; a folder that can't be used shows when a file in it fails to open. The first failure stops
// the loop and leaves earlier files in place.
bool WriteFolder(const std::vector<Recording::File>& files, const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const Recording::File& f : files) {
        std::ofstream out(fs::path(folder) / f.name, std::ios::binary | std::ios::trunc);
        out << f.contents;
        if (!out) return false;
    }
    return true;
}

void Recorder::FrameStarts(float unscaledDelta, const InputState& input) {
    // Copies the events queued at the time of the call, so they must still be in `input` then.
    recording_.frames.push_back({unscaledDelta, input.queued});
}

// Uses only the frames; the recording's files and scene are for the caller to put in place. Events
// are queued before the frame they belong to runs, and a requested quit leaves the remaining
// frames unplayed.
int Play(World& world, const Recording& recording) {
    for (const Recording::Frame& frame : recording.frames) {
        if (world.quitRequested()) break;
        for (const InputEvent& e : frame.events) world.input().Queue(e);
        world.Frame(frame.delta);
    }
    return world.exitCode();
}

}  // namespace engine::replay
