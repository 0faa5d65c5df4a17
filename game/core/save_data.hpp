#pragma once

#include <optional>
#include <string>

// The save file's form: nine integers, in this order, which is also the order of the keys
// in the file.
struct SaveData {
    int savelevel = 0;
    int PlayerHeart = 0;
    int SetBattle = 0;
    int Language = 0;
    int PlayerHp = 0;
    int NpcHp = 0;
    int PlayerAdsTime = 0;
    int DollAdsTime = 0;
    int PlayTime = 0;

    SaveData() = default;
    // The values in the order the save routine gathers them (note PlayTime before the
    // advertisement times, unlike the file).
    SaveData(int level, int heart, int target, int language, int playerHp, int npcHp, int playTime,
             int playerAdsTime, int dollAdsTime)
        : savelevel(level),
          PlayerHeart(heart),
          SetBattle(target),
          Language(language),
          PlayerHp(playerHp),
          NpcHp(npcHp),
          PlayerAdsTime(playerAdsTime),
          DollAdsTime(dollAdsTime),
          PlayTime(playTime) {}

    // One line, no spaces, the nine keys in declaration order.
    std::string ToJson() const;
};

// Writes `text` over `path` atomically: a temporary file in the same folder, flushed, then
// renamed over the old one, so a crash or a full disk mid-write keeps the previous save.
// Returns the problem, or nothing on success.
std::optional<std::string> WriteFileAtomically(const std::string& path, const std::string& text);
