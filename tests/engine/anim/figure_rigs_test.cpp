/*
 * Reads the rigs of four figures from the game data and looks up, by name, the animations listed
 * for them. A rig that loads as null ends the test, while a missing animation is only reported, so
 * one run can show several gaps at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/rig_data.hpp"

namespace {

// Every animation the heroine's and the dolls' code plays exists in their rigs, with its
// art: a missing name would leave a figure frozen without a word.
std::string GameRig(const std::string& name) {
    return std::string(VEYLA_GAME_DATA) + "/rigs/" + name + ".json";
}

std::vector<std::string> HeroineAnimations() {
    std::vector<std::string> names = {"idle",  "move",  "hit",   "die",
                                      "slide", "idle2", "move2", "turn"};
    // Names are joined as item plus action, such as "bomb_walk": 15 items by 4 actions give 60,
    // and with the 8 plain names the list holds 68.
    for (const char* item : {"canon", "mirror", "bomb", "dia", "emerald", "luby", "fireball",
                             "waterball", "money", "s1", "s2", "s3", "s4", "s5", "s6"})
        for (const char* action : {"_idle", "_walk", "_up", "_down"})
            names.push_back(std::string(item) + action);
    return names;
}

TEST(FigureRigs, EveryAnimationTheGamePlaysExists) {
    const std::vector<std::string> doll = {"idle",       "move",  "attack",  "hit",
                                           "die",        "dash",  "putdown", "hold",
                                           "walk_stump", "idle2", "move2",   "turn"};
    const struct {
        const char* rig;
        std::vector<std::string> animations;
    } figures[] = {{"veyla", HeroineAnimations()}, {"bear", doll}, {"rabbit", doll}, {"fox", doll}};
    for (const auto& figure : figures) {
        auto rig = engine::ReadRig(figure.rig, GameRig(figure.rig));
        // The lines below go through the pointer, so a null rig has to stop the test here.
        ASSERT_NE(rig, nullptr) << figure.rig;
        for (const std::string& animation : figure.animations)
            EXPECT_NE(rig->FindAnimation(animation), nullptr) << figure.rig << ": " << animation;
        if (std::string(figure.rig) == "veyla") {
            // FindSlot answers with an index, so 0 counts as found.
            EXPECT_GE(rig->FindSlot("held"), 0) << "the heroine's hand slot";
        }
    }
}

}  // namespace
