/*
 * Turns the text of a scenario script into a list of commands without touching the world. Each
 * line is split into words, the first word picks the kind of command, and the rest are checked
 * against the shape that verb allows. A problem throws ScriptError with the file and line, so a
 * script with a bad line yields no commands at all. Literals stay as written, quotes included,
 * because the type they must fit is known only when the line runs.
 */
#include <cmath>
#include <sstream>

#include "engine/core/input.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/script/script.hpp"

namespace engine::script {
namespace {

// Splits a line into words; a double-quoted string (with \" escapes) is one word.
std::vector<std::string> Words(const std::string& line, int number, const std::string& file) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // A # starts a comment only where a word would begin; inside a word, as in a#b, or inside
        // a quoted string it is ordinary text.
        if (line[i] == '#') break;
        size_t start = i;
        if (line[i] == '"') {
            // The loop steps over a backslash together with the character after it, so an escaped
            // quote does not end the string. A trailing backslash moves i past the end, which the
            // >= test reports as unterminated.
            ++i;
            while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
            if (i >= line.size())
                throw ScriptError(file + ":" + std::to_string(number) + ": unterminated string");
            ++i;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        }
        // The slice keeps the surrounding quotes and the escapes, so "5" can still be told from 5
        // when the literal is read.
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Accepts a word only if the whole of it is one finite number: 2.5 passes, 2.5s leaves the s
// unread and fails, and so does an empty word.
bool Number(const std::string& word, double& value) {
    std::istringstream in(word);
    in >> value;
    return !in.fail() && in.eof() && std::isfinite(value);
}

const char* const kOperators[] = {"==", "!=", "<=", ">=", "<", ">", "~="};

}  // namespace

std::vector<Command> Parse(const std::string& text, const std::string& file) {
    std::vector<Command> commands;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so messages match the numbering of
        // the file.
        ++number;
        auto words = Words(line, number, file);
        if (words.empty()) continue;
        // Throws, so the code after a call to it runs only when the check passed; the helpers and
        // branches below rely on that.
        auto fail = [&](const std::string& problem) -> void {
            throw ScriptError(file + ":" + std::to_string(number) + ": " + problem);
        };
        // Both limits include the verb itself: count(3, 3) means two operands.
        auto count = [&](size_t min, size_t max) {
            if (words.size() < min || words.size() > max)
                fail("wrong number of words for '" + words[0] + "'");
        };
        // Indexes words without a bounds check, so the caller must first have made sure that the
        // word exists.
        auto num = [&](size_t index, const char* what) {
            double v = 0;
            if (!Number(words[index], v))
                fail(std::string("expected ") + what + ", found '" + words[index] + "'");
            return v;
        };
        auto path = [&](const std::string& p) {
            // The class must exist; members are checked when the line runs.
            std::string cls = p.substr(0, p.find_first_of(".["));
            if (cls.empty() || p.find('.') == std::string::npos)
                fail("expected Class.member, found '" + p + "'");
            if (!reflect::Registry::FindComponent(cls)) fail("unknown class '" + cls + "'");
        };
        // Fills path, operator and literal from the three words starting at `at`, and returns the
        // index of the first word it did not use. In `until A.b ~= 1 0.01 within 5`, at is 1, the
        // epsilon is word 4 and the result is 5.
        auto expression = [&](Command& c, size_t at) {
            if (words.size() < at + 3) fail("expected PATH OP LITERAL");
            path(words[at]);
            c.path = words[at];
            c.op = words[at + 1];
            bool known = false;
            for (const char* op : kOperators) known = known || c.op == op;
            if (!known) fail("unknown operator '" + c.op + "'");
            c.literal = words[at + 2];
            size_t next = at + 3;
            if (c.op == "~=") {
                if (!Number(c.literal, c.number)) fail("~= compares with a number");
                // Until here c.number held the literal, just for the check above; now it becomes
                // the epsilon, 1e-4 unless the script gives one.
                c.number = 1e-4;
                if (words.size() > next && words[next] != "within")
                    c.number = num(next++, "an epsilon");
            }
            return next;
        };

        // A new command for each line keeps one line's settings out of the next. The braces also
        // give kind a defined value, as it has no default of its own.
        Command c{};
        c.line = number;
        c.text = line;
        const std::string& verb = words[0];
        if (verb == "frames") {
            count(2, 2);
            c.kind = Command::Kind::Frames;
            c.number = num(1, "a frame count");
            if (c.number < 0 || c.number != std::floor(c.number))
                fail("frames takes a whole number");
        } else if (verb == "wait") {
            count(2, 2);
            c.kind = Command::Kind::Wait;
            c.number = num(1, "seconds");
        } else if (verb == "until" || verb == "expect") {
            c.kind = verb == "until" ? Command::Kind::Until : Command::Kind::Expect;
            size_t next = expression(c, 1);
            // until EXPR [within SECONDS] [tapping X Y]
            if (c.kind == Command::Kind::Until && next < words.size() && words[next] == "within") {
                if (next + 1 >= words.size()) fail("expected 'within SECONDS'");
                c.within = num(next + 1, "seconds");
                next += 2;
            }
            if (c.kind == Command::Kind::Until && next < words.size() && words[next] == "tapping") {
                // Exactly two words must follow, so tapping comes last. In `until A.b == 1 within
                // 5 tapping 100 200`, next is 6 here, and 6 + 3 equals the 9 words.
                if (next + 3 != words.size()) fail("expected 'tapping X Y'");
                c.tapping = true;
                c.point = {static_cast<float>(num(next + 1, "a pixel x")),
                           static_cast<float>(num(next + 2, "a pixel y"))};
                next += 3;
            }
            if (c.kind == Command::Kind::Until && next < words.size()) {
                fail("expected 'within SECONDS' or 'tapping X Y'");
            } else if (next != words.size()) {
                fail("unexpected '" + words[next] + "'");
            }
        } else if (verb == "press" || verb == "drag" || verb == "release" ||
                   (verb == "tap" && words.size() == 3)) {
            // A tap with two operands is a position and is handled here; with another number of
            // words it falls to the next branch, which takes a name.
            count(3, 3);
            c.kind = verb == "press"  ? Command::Kind::Press
                     : verb == "drag" ? Command::Kind::Drag
                     : verb == "tap"  ? Command::Kind::Tap
                                      : Command::Kind::Release;
            c.point = {static_cast<float>(num(1, "a pixel x")),
                       static_cast<float>(num(2, "a pixel y"))};
        } else if (verb == "tap") {
            count(2, 2);
            c.kind = Command::Kind::TapName;
            c.path = words[1];
        } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
            count(2, 2);
            c.kind = verb == "key"       ? Command::Kind::Key
                     : verb == "keydown" ? Command::Kind::KeyDown
                                         : Command::Kind::KeyUp;
            Key key;
            // The key is looked up just to reject a bad name before the script starts; the command
            // keeps the name, and Run looks it up again.
            if (!KeyFromName(words[1], key)) fail("unknown key '" + words[1] + "'");
            c.path = words[1];
        } else if (verb == "set") {
            count(3, 3);
            c.kind = Command::Kind::Set;
            path(words[1]);
            c.path = words[1];
            c.literal = words[2];
        } else if (verb == "call") {
            if (words.size() < 2) fail("expected call PATH [ARG ...]");
            c.kind = Command::Kind::Call;
            path(words[1]);
            c.path = words[1];
            // The list may be empty; the check for two words above keeps begin() + 2 within range.
            c.args.assign(words.begin() + 2, words.end());
        } else if (verb == "print") {
            count(2, 2);
            c.kind = Command::Kind::Print;
            path(words[1]);
            c.path = words[1];
        } else if (verb == "dump") {
            count(1, 1);
            c.kind = Command::Kind::Dump;
        } else if (verb == "screenshot") {
            count(2, 2);
            c.kind = Command::Kind::Screenshot;
            c.path = words[1];
        } else {
            fail("unknown command '" + verb + "'");
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace engine::script
