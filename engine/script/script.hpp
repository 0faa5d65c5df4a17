#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/vector.hpp"

namespace engine {
class World;
}

namespace engine::script {

// One line of a scenario script, parsed.
struct Command {
    enum class Kind {
        Frames,
        Wait,
        Until,
        Press,
        Drag,
        Release,
        Tap,
        TapName,
        Key,
        KeyDown,
        KeyUp,
        Set,
        Call,
        Expect,
        Print,
        Dump,
        Screenshot,
    };
    Kind kind;
    int line = 0;
    std::string text;               // the line as written, for messages
    std::string path;               // PATH, or NAME for tap, key name, file
    std::string op;                 // comparison operator of an expression
    std::string literal;            // right-hand literal, or the value of set
    std::vector<std::string> args;  // literals of call
    double number = 0.0;            // frames, seconds, epsilon
    double within = 120.0;          // seconds for until
    Vector2 point;                  // pixel of the pointer commands, and of until's taps
    bool tapping = false;           // until taps at `point` while it waits
};

// A malformed script: names the line, before anything runs.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole script; throws ScriptError "FILE:LINE: problem".
std::vector<Command> Parse(const std::string& text, const std::string& file);

// What the platform lends the runner: stepping one frame, and the presentation hooks that
// the headless core lacks until a renderer and an interface are linked in.
struct Host {
    std::function<void()> frame;
    // The centre of the shown interface element on an object of that name, in design pixels.
    std::function<std::optional<Vector2>(const std::string& name)> findElement;
    // Renders the current frame to a PNG; returns an empty string or the problem.
    std::function<std::string(const std::string& file)> screenshot;
};

// Runs the commands; returns the process exit status (0 pass, 1 a failed check). Output of
// print and dump goes to `out`, diagnostics to `err`.
int Run(World& world, const std::vector<Command>& commands, const std::string& file,
        const Host& host, std::ostream& out, std::ostream& err);

// Every live controller's reflected state as one line of JSON: the script's `dump`.
std::string DumpControllers();

// The hooks that engine modules fill in as they are linked (the interface toolkit and the
// renderer): the headless runner uses them when present.
Host& DefaultHostHooks();

}  // namespace engine::script
