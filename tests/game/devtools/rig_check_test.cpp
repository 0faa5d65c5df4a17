#include "game/devtools/rig_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/rig_data.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "game/battle/little_ani_control.hpp"
#include "game/battle/player_ani_control.hpp"
#include "game/enemies/enermy_ani_control.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

namespace fs = std::filesystem;

// The test puppet: animations "wave", "blink" and "hit"; slots body, arm and eyes ("open",
// "shut"); skins "default" and "fire".
std::shared_ptr<const engine::RigData> Puppet() {
    return engine::ReadRig("puppet", std::string(VEYLA_TEST_DATA) + "/rigs/puppet.json");
}

class RigCheckTest : public WorldTest {
protected:
    engine::SkeletonAnimation* Figure(engine::GameObject* object) {
        auto* figure = object->AddComponent<engine::SkeletonAnimation>();
        figure->skeletonData = {"puppet", Puppet()};
        return figure;
    }
};

// A boss on the puppet with names right and wrong, a house figure below it that plays the
// same skeleton, and a heroine whose held-item pose names a missing animation: each wrong
// name is reported once, naming the object, the field and the rig; the right ones are not.
TEST_F(RigCheckTest, ReportsEveryNameTheRigLacks) {
    engine::GameObject* boss = Object("Boss");
    Figure(boss)->initialSkinName = "ice";
    auto* boss_names = boss->AddComponent<EnermyAniControl>();
    boss_names->idleAnimation = "wave";
    boss_names->hitAnimationThree = "hit";
    boss_names->attackAnimation = "attack";
    boss_names->SpecialAttack = "slam";
    boss_names->eyesSlot = "eyes";
    boss_names->eyesOpenAttachment = "open";
    boss_names->blinkAttachment = "closed";
    engine::GameObject* small = Object("Small");
    small->transform().SetParent(&boss->transform());
    auto* small_names = small->AddComponent<LittleAniControl>();
    small_names->idleAnimation = "blink";
    small_names->Broken = "crack";
    engine::GameObject* heroine = Object("Heroine");
    Figure(heroine);
    auto* heroine_names = heroine->AddComponent<PlayerAniControl>();
    heroine_names->idleAnimation = "wave";
    heroine_names->Canon.IdleAnimation = "canon_idle";

    std::vector<std::string> expected = {
        "f: Boss: SkeletonAnimation.initialSkinName 'ice' is no skin of rig 'puppet'",
        "f: Boss: EnermyAniControl.attackAnimation 'attack' is no animation of rig 'puppet'",
        "f: Boss: EnermyAniControl.SpecialAttack 'slam' is no animation of rig 'puppet'",
        "f: Boss: EnermyAniControl.blinkAttachment 'closed' is no attachment of slot 'eyes' in "
        "rig 'puppet'",
        "f: Boss/Small: LittleAniControl.Broken 'crack' is no animation of rig 'puppet'",
    };
    std::vector<std::string> found = CheckFigureNames("f", *boss);
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
    EXPECT_EQ(CheckFigureNames("f", *heroine),
              std::vector<std::string>{"f: Heroine: PlayerAniControl.Canon.IdleAnimation "
                                       "'canon_idle' is no animation of rig 'puppet'"});

    // An unknown eye slot is one report, not one more per attachment.
    boss_names->eyesSlot = "face";
    found = CheckFigureNames("f", *boss);
    EXPECT_EQ(found.size(), expected.size());
    EXPECT_NE(std::find(found.begin(), found.end(),
                        "f: Boss: EnermyAniControl.eyesSlot 'face' is no slot of rig 'puppet'"),
              found.end());
}

// A drawing missing from the art folder is reported per attachment that shows it.
TEST(RigCheck, ReportsPicturesWithoutDrawings) {
    const fs::path art = fs::temp_directory_path() / "veyla-rig-check-art";
    fs::remove_all(art);
    fs::create_directories(art / "figures/puppet");
    for (const char* drawn : {"body", "arm", "eyes_open"})
        std::ofstream(art / "figures/puppet" / (std::string(drawn) + ".svg")) << "<svg/>";
    std::vector<std::string> found = CheckRigPictures("r", *Puppet(), art.string());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0],
              "r: skin 'default', slot 'eyes', attachment 'shut' shows 'figures/puppet/eyes_shut', "
              "which has no drawing");
    EXPECT_EQ(found[1].rfind("r: skin 'fire', slot 'body', attachment 'body' shows ", 0), 0u);
    fs::remove_all(art);
}

TEST(RigCheck, ReportsWhatTheGamePlaysByItself) {
    const GameRig expected{"puppet", {"wave", "fly"}, {"fire", "ice"}, true};
    EXPECT_EQ(CheckGameRig("r", *Puppet(), expected),
              (std::vector<std::string>{
                  "r: no animation 'fly', which the game plays",
                  "r: no skin 'ice', which the game puts on",
                  "r: no slot 'eyes' with 'eyes_open' and 'eyes_closed' to blink with",
              }));
}

// An effect slot that one animation forgets to hide is named with that animation.
TEST(RigCheck, ReportsEffectsLeftShowing) {
    const fs::path file = fs::temp_directory_path() / "veyla-rig-check-fx.json";
    std::ofstream(file) << R"({"bones": [{"name": "root"}],
        "slots": [{"name": "fx_swing", "bone": "root"}, {"name": "fx", "bone": "root"}],
        "skins": {"default": {"fx_swing": {"swing": {"image": "a", "width": 1, "height": 1}}}},
        "animations": {
          "attack": {"slots": {"fx_swing": {"attachment": [{"time": 0, "name": null},
                                                          {"time": 0.3, "name": "swing"}]}}},
          "late": {"slots": {"fx_swing": {"attachment": [{"time": 0.1, "name": null}]}}},
          "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}]}}}}})";
    auto rig = engine::ReadRig("fx", file.string());
    EXPECT_EQ(CheckEffectSlots("r", *rig),
              (std::vector<std::string>{
                  "r: animation 'idle' does not hide the effect slot 'fx_swing' at its start",
                  "r: animation 'late' does not hide the effect slot 'fx_swing' at its start",
              }));
    fs::remove(file);
}

// The game's own figures: every name the game plays and every picture they show.
TEST(RigCheck, TheGamesFiguresAreComplete) {
    const std::string data = VEYLA_GAME_DATA;
    for (const GameRig& expected : GameRigs()) {
        const std::string file = data + "/rigs/" + expected.rig + ".json";
        ASSERT_TRUE(fs::exists(file)) << file;
        auto rig = engine::ReadRig(expected.rig, file);
        ASSERT_NE(rig, nullptr) << expected.rig;
        EXPECT_EQ(CheckGameRig(file, *rig, expected), std::vector<std::string>{});
        EXPECT_EQ(CheckRigPictures(file, *rig, data + "/art"), std::vector<std::string>{});
        EXPECT_EQ(CheckEffectSlots(file, *rig), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace testbed
