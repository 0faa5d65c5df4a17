#include "game/core/save_load_control.hpp"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/json_object.hpp"
#include "engine/core/time.hpp"
#include "engine/reflect/registry.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_data.hpp"

namespace {

// A decimal 32-bit integer and nothing else: "7" and 7 read alike, "7x" or 7.5 do not.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end;
}

// A new game, or a saved one that ran out of lives, starts at night 1 with five lives; the
// market's health, the language, the advertisement times and the play-throughs stay.
void ApplyNewGameCheck(PlayInformation& record) {
    if (record.SaveLevel == 0 || record.Heart == 0) {
        record.SaveLevel = 1;
        record.Heart = 5;
        record.midnight = 0;
    }
}

// Keeps an unreadable save beside the new one instead of losing it:
// VeylaSaveData.json.corrupt-20261223-101500.
std::string MoveAside(const std::string& path) {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string aside = path + ".corrupt-" + stamp;
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    return ec ? std::string() : aside;
}

}  // namespace

std::string ReadSaveText(const std::string& text, PlayInformation& record) {
    engine::JsonObject json;
    if (auto problem = json.Parse(text)) return *problem;
    struct Key {
        const char* name;
        int PlayInformation::*field;
    };
    static constexpr Key kReadOrder[] = {
        {"PlayerHeart", &PlayInformation::Heart},
        {"savelevel", &PlayInformation::SaveLevel},
        {"SetBattle", &PlayInformation::midnight},
        {"Language", &PlayInformation::Language},
        {"PlayerHp", &PlayInformation::PlayerHpUp},
        {"NpcHp", &PlayInformation::NpcHpUp},
        {"PlayTime", &PlayInformation::PlayTime},
        {"PlayerAdsTime", &PlayInformation::PlayerAdsTime},
        {"DollAdsTime", &PlayInformation::DollAdsTime},
    };
    for (const Key& key : kReadOrder) {
        auto value = json.TextOf(key.name);
        if (!value) return std::string("no key \"") + key.name + "\"";
        int parsed = 0;
        if (!ParseInt(*value, parsed))
            return std::string("\"") + key.name + "\" is not an integer: " + *value;
        record.*key.field = parsed;
    }
    return {};
}

std::string SaveLoadControl::SavePath() {
    return std::string(engine::Application::persistentDataPath()) + "/" + kFileName;
}

void SaveLoadControl::Start() {
    Load();
}

void SaveLoadControl::Load() {
    PlayInformation& record = *PlayInformation::Instance();
    const std::string path = SavePath();
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        std::string problem = ReadSaveText(text.str(), record);
        if (!problem.empty()) {
            // The fields read before the problem keep the file's values; the file itself is
            // kept aside and the game starts playable rather than at story position 0.
            std::string aside = MoveAside(path);
            std::cerr << path << ": " << problem << "; "
                      << (aside.empty() ? "could not move it aside" : "moved to " + aside) << '\n';
        }
        // The display language follows the saved code once the game manager exists.
    } else {
        record.SaveLevel = 1;
        record.Heart = 5;
        record.midnight = 0;
    }
    ApplyNewGameCheck(record);
}

void SaveLoadControl::Save() {
    const PlayInformation& r = *PlayInformation::Instance();
    SaveData data(r.SaveLevel, r.Heart, r.midnight, r.Language, r.PlayerHpUp, r.NpcHpUp, r.PlayTime,
                  r.PlayerAdsTime, r.DollAdsTime);
    if (auto problem = WriteFileAtomically(SavePath(), data.ToJson()))
        std::cerr << *problem << '\n';  // the record in memory stays as it was
}

VEYLA_COMPONENT(SaveLoadControl) {
    r.op("Load", &SaveLoadControl::Load);
    r.op("Save", &SaveLoadControl::Save);
}
