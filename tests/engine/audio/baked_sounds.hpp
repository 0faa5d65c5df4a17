#pragma once

// Clips for the audio tests: silent 16-bit WAV files of known length in a temporary baked
// root, which the content roots point at while a test runs.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/asset.hpp"

namespace testbed {

struct WavLayout {
    int frequency = 8000;
    int channels = 1;
    int frames = 4000;            // 0.5 s at 8000 Hz
    uint32_t tagsChunkBytes = 0;  // a "LIST" chunk before the samples, as editors write
};

inline void WriteWav(const std::filesystem::path& file, const WavLayout& w) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v));
        out.put(static_cast<char>(v >> 8));
    };
    const uint32_t blockAlign = static_cast<uint32_t>(w.channels) * 2;
    const uint32_t dataBytes = static_cast<uint32_t>(w.frames) * blockAlign;
    const uint32_t tagsBytes = w.tagsChunkBytes ? 8 + w.tagsChunkBytes + w.tagsChunkBytes % 2 : 0;
    out << "RIFF";
    u32(36 + tagsBytes + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(w.channels));
    u32(static_cast<uint32_t>(w.frequency));
    u32(static_cast<uint32_t>(w.frequency) * blockAlign);
    u16(static_cast<uint16_t>(blockAlign));
    u16(16);
    if (w.tagsChunkBytes) {
        out << "LIST";
        u32(w.tagsChunkBytes);
        out << std::string(w.tagsChunkBytes + w.tagsChunkBytes % 2, 'x');
    }
    out << "data";
    u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

// A data root and a baked root under a fresh temporary folder, installed as the content
// roots for the lifetime of the object.
class BakedSounds {
public:
    BakedSounds()
        : root_(std::filesystem::temp_directory_path() /
                ("veyla-audio-" + std::to_string(::getpid()))),
          oldData_(engine::ContentRoots::data()),
          oldBaked_(engine::ContentRoots::baked()) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(data());
        engine::ContentRoots::Set(data().string(), baked().string());
    }
    ~BakedSounds() {
        engine::ContentRoots::Set(oldData_, oldBaked_);
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path data() const { return root_ / "data"; }
    std::filesystem::path baked() const { return root_ / "baked"; }
    // Bakes the clip `name` ("music/Theme") with the given layout.
    void Add(const std::string& name, const WavLayout& layout = {}) const {
        WriteWav(baked() / "sound" / (name + ".wav"), layout);
    }
    void AddScene(const std::string& name, const std::string& json) const {
        std::filesystem::create_directories(data() / "scenes");
        std::ofstream(data() / "scenes" / (name + ".json")) << json;
    }

private:
    std::filesystem::path root_;
    std::string oldData_, oldBaked_;
};

}  // namespace testbed
