// veyla_synth [--solo TRACK] DEFINITION.txt OUT.wav
//
// Renders one sound definition to a WAV file. With --solo only the named track is written,
// at the level it has in the full mix, to check one part without the others masking it. A
// definition that cannot be read is reported as "path:line: error: message" (the form editors and
// the build log link to) and nothing is written, so a broken clip fails the build instead of
// leaving a stale or silent file behind.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "synth/render.hpp"
#include "synth/score.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string solo;
    if (args.size() == 4 && args[0] == "--solo") {
        solo = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2) {
        std::cerr << "usage: veyla_synth [--solo TRACK] DEFINITION.txt OUT.wav\n";
        return 2;
    }
    const std::filesystem::path input = args[0];
    const std::filesystem::path output = args[1];

    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::cerr << input.string() << ": error: cannot open the definition\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();

    synth::Clip clip;
    try {
        clip = synth::parse(text.str());
    } catch (const synth::ParseError& e) {
        std::cerr << input.string() << ":" << e.line() << ": error: " << e.message() << "\n";
        return 1;
    }

    synth::Audio audio;
    if (solo.empty()) {
        audio = synth::render(clip);
    } else {
        double gain = synth::peak_gain(synth::render_unscaled(clip), clip.peak_db);
        std::erase_if(clip.tracks, [&](const synth::Track& t) { return t.name != solo; });
        if (clip.tracks.empty()) {
            std::cerr << input.string() << ": error: no track named '" << solo << "'\n";
            return 1;
        }
        audio = synth::render_unscaled(clip);
        synth::scale(audio, gain);
    }
    const auto bytes = synth::encode_wav(audio);

    std::error_code ec;
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), ec);
    // Written beside the target and renamed, so an interrupted build never leaves half a file
    // that looks up to date.
    std::filesystem::path partial = output;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << output.string() << ": error: cannot write the sound\n";
            return 1;
        }
    }
    std::filesystem::rename(partial, output, ec);
    if (ec) {
        std::cerr << output.string() << ": error: " << ec.message() << "\n";
        return 1;
    }
    return 0;
}
