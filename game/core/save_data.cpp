/*
 * Turns the nine progress values into one line of JSON and replaces a file on disk in a single
 * step. The new text is completed under a temporary name first, so the old file stays in place
 * until the rename.
 */
#include "game/core/save_data.hpp"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

std::string SaveData::ToJson() const {
    auto pair = [](const char* key, int value) {
        return std::string("\"") + key + "\":" + std::to_string(value);
    };
    return "{" + pair("savelevel", savelevel) + "," + pair("PlayerHeart", PlayerHeart) + "," +
           pair("SetBattle", SetBattle) + "," + pair("Language", Language) + "," +
           pair("PlayerHp", PlayerHp) + "," + pair("NpcHp", NpcHp) + "," +
           pair("PlayerAdsTime", PlayerAdsTime) + "," + pair("DollAdsTime", DollAdsTime) + "," +
           pair("PlayTime", PlayTime) + "}";
}

std::optional<std::string> WriteFileAtomically(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return "cannot write " + temporary + ": " + std::strerror(errno);
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = std::fflush(file) == 0 && written;
    // The contents must reach the disk before the rename makes them the save. Each call stands
    // left of && so that it still runs after an earlier failure.
    written = ::fsync(fileno(file)) == 0 && written;
    int error = errno;
    // Closing here on both paths releases the handle before the file is removed or renamed.
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::remove(temporary.c_str());
        return "cannot write " + temporary + ": " + std::strerror(error ? error : EIO);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        std::remove(temporary.c_str());
        return "cannot replace " + path + ": " + std::strerror(error);
    }
    return std::nullopt;
}
