#include "engine/audio/audio_clip.hpp"

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>

#include "engine/core/asset.hpp"

namespace engine {
namespace {

// WAV files are little-endian whatever the machine.
uint32_t Little32(const char* bytes) {
    auto b = [bytes](int i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

uint16_t Little16(const char* bytes) {
    auto b = [bytes](int i) { return static_cast<uint16_t>(static_cast<unsigned char>(bytes[i])); };
    return static_cast<uint16_t>(b(0) | b(1) << 8);
}

struct ChunkHeader {
    std::string id;
    uint32_t size = 0;
};

std::optional<ChunkHeader> ReadChunkHeader(std::istream& in) {
    std::array<char, 8> bytes{};
    if (!in.read(bytes.data(), bytes.size())) return std::nullopt;
    return ChunkHeader{std::string(bytes.data(), 4), Little32(bytes.data() + 4)};
}

}  // namespace

std::optional<AudioClip> ReadAudioClip(const std::string& name, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size())) return std::nullopt;
    if (std::string(riff.data(), 4) != "RIFF" || std::string(riff.data() + 8, 4) != "WAVE")
        return std::nullopt;

    // 1. Walk the chunks: "fmt " says how the samples are laid out, "data" how many bytes of
    //    them there are (whatever their encoding: the byte rate covers it). Anything else
    //    (a "LIST" of tags, say) is skipped.
    AudioClip clip{name, path};
    uint32_t bytesPerSecond = 0;
    while (auto chunk = ReadChunkHeader(in)) {
        if (chunk->id == "fmt ") {
            std::array<char, 16> fmt{};
            if (chunk->size < fmt.size() || !in.read(fmt.data(), fmt.size())) return std::nullopt;
            clip.channels = Little16(fmt.data() + 2);
            clip.frequency = static_cast<int>(Little32(fmt.data() + 4));
            bytesPerSecond = Little32(fmt.data() + 8);
            in.seekg(chunk->size - fmt.size(), std::ios::cur);
        } else if (chunk->id == "data") {
            // 2. The length follows from the byte count; the samples stay on disk.
            if (bytesPerSecond == 0) return std::nullopt;
            clip.length = static_cast<float>(static_cast<double>(chunk->size) / bytesPerSecond);
            return clip;
        } else {
            in.seekg(chunk->size, std::ios::cur);
        }
        // Chunks are padded to an even size.
        if (chunk->size % 2 == 1) in.seekg(1, std::ios::cur);
    }
    return std::nullopt;
}

std::string AudioClipPath(const std::string& name) {
    return ContentRoots::baked() + "/sound/" + name + ".wav";
}

namespace {

// Fields of type Asset<AudioClip> load through this: "music/Title" must be baked, or the
// data load fails naming the field.
[[maybe_unused]] const bool registered =
    (AssetLoaders::Register(typeid(AudioClip), "clip",
                            [](const std::string& name) -> std::shared_ptr<const void> {
                                auto clip = ReadAudioClip(name, AudioClipPath(name));
                                if (!clip) return nullptr;
                                return std::make_shared<const AudioClip>(std::move(*clip));
                            }),
     true);

}  // namespace

}  // namespace engine
