#include "game/battle/player_ani_control.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "game/battle/player.hpp"
#include "game/battle/player_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/house/joystick.hpp"
#include "support/world_fixture.hpp"
#include "tests/engine/audio/baked_sounds.hpp"

namespace testbed {
namespace {

using engine::AudioClip;

// A battle in progress with Veyla on tests/data/rigs/heroine_puppet.json, which names its
// animations as her own rig does: idle, move, hit, die, slide and canon_idle ... s6_down.
// Loops last 1 s, one-shots 0.5 s; the pick-up and carrying poses show the "held" slot.
// Her footsteps last 0.5 s, the hurt cry 1 s.
class PlayerAniControlTest : public WorldTest {
protected:
    PlayerAniControlTest() {
        engine::ContentRoots::Set(VEYLA_TEST_DATA, VEYLA_BAKED_DATA);
        const engine::Asset<engine::RigData> rig = Rig();
        sounds.emplace();
        game = Object("GameManager")->AddComponent<GameManager>();
        stick = Object("Joystick")->AddComponent<Joystick>();
        engine::GameObject* veyla = Object("Veyla");
        veyla->setTag("Player");
        figure = veyla->AddComponent<engine::SkeletonAnimation>();
        figure->skeletonData = rig;
        figure->Initialize();
        heroine = veyla->AddComponent<Player>();
        heroine->Hp = 100;
        heroine->IdleAniTime = 0.8f;
        heroine->MoveAniTime = 1.5f;
        heroine->DieAniTime = 0.5f;
        hands = veyla->AddComponent<PlayerControl>();
        audio = veyla->AddComponent<engine::AudioSource>();
        audio->playOnAwake = false;
        control = veyla->AddComponent<PlayerAniControl>();
        heroine->anicontrol = control;
        control->MyRealCharacter = heroine;
        AuthorLikeHerTemplate(*control);
        Frames(1);
        game->setgame = true;  // the game manager's start takes control away
    }
    ~PlayerAniControlTest() override {
        sounds.reset();
        engine::ContentRoots::Set(oldData_, oldBaked_);
    }

    engine::Asset<engine::RigData> Rig() const {
        const auto* load = engine::AssetLoaders::Find(typeid(engine::RigData));
        return {"heroine_puppet",
                std::static_pointer_cast<const engine::RigData>((*load)("heroine_puppet"))};
    }

    engine::Asset<AudioClip> Clip(const std::string& name, int frames) {
        sounds->Add(name, {8000, 1, frames});
        auto data = (*engine::AssetLoaders::Find(typeid(AudioClip)))(name);
        return {name, std::static_pointer_cast<const AudioClip>(data)};
    }

    static HeldPoses Family(const std::string& thing) {
        return {thing + "_idle", thing + "_walk", thing + "_up", thing + "_down"};
    }

    void AuthorLikeHerTemplate(PlayerAniControl& c) {
        c.idleAnimation = "idle";
        c.moveAnimation = "move";
        c.hitAnimation = "hit";
        c.dieAnimation = "die";
        c.JumpAnimation = "slide";
        c.Canon = Family("canon");
        c.Mirror = Family("mirror");
        c.Bomb = Family("bomb");
        c.Dia = Family("dia");
        c.Emerald = Family("emerald");
        c.Luby = Family("luby");
        c.FireBall = Family("fireball");
        c.WaterBall = Family("waterball");
        c.Money = Family("money");
        c.S1 = Family("s1");
        c.S2 = Family("s2");
        c.S3 = Family("s3");
        c.S4 = Family("s4");
        c.S5 = Family("s5");
        c.S6 = Family("s6");
        c.WalkAudio = Clip("effects/footstep", 4000);
        c.DamageAudio = Clip("effects/player_hit", 8000);
        c.DeathAudio = Clip("effects/die", 8000);
        c.SlidingAudio = Clip("effects/slide", 4000);
    }

    // The finger on the stick, pushing her the way `x` says.
    void Drag(float x = 1.0f) {
        stick->moveflag = true;
        stick->JoyVec = {x, 0, 0};
        game->playerstate = PLAYER_MOVE;
    }

    // Runs frames until `done` holds, at most two seconds' worth; returns how many ran.
    template <class Done>
    int FramesUntil(Done done) {
        int n = 0;
        for (; !done() && n < 120; ++n) Frames(1);
        return n;
    }

    std::string Playing() const { return figure->CurrentAnimationName(); }
    bool Loops() const { return control->UseEntry && control->UseEntry->loop; }
    std::string Sounding() const { return audio->isPlaying ? audio->clip.name : ""; }
    std::string HeldSlot() {
        figure->Pose();
        return figure->skeleton()->FindSlot("held")->attachmentName;
    }

    std::string oldData_ = engine::ContentRoots::data();
    std::string oldBaked_ = engine::ContentRoots::baked();
    // Made once the rig has loaded from the test data, since it moves the content roots.
    std::optional<BakedSounds> sounds;
    GameManager* game = nullptr;
    Joystick* stick = nullptr;
    engine::SkeletonAnimation* figure = nullptr;
    Player* heroine = nullptr;
    PlayerControl* hands = nullptr;
    engine::AudioSource* audio = nullptr;
    PlayerAniControl* control = nullptr;
};

// Each row holds one thing (or nothing) by the flag or the doll that says so.
struct HeldCase {
    const char* family;
    bool PlayerControl::*flag;
    GetDollSet doll;
};

TEST_F(PlayerAniControlTest, EachHeldThingHasItsOwnFourPoses) {
    const HeldCase cases[] = {
        {"canon", &PlayerControl::GetCanon, Doll_None},
        {"mirror", &PlayerControl::GetMirror, Doll_None},
        {"bomb", &PlayerControl::GetBomb, Doll_None},
        {"dia", &PlayerControl::GetDia, Doll_None},
        {"emerald", &PlayerControl::Getemerald, Doll_None},
        {"luby", &PlayerControl::GetLuby, Doll_None},
        {"fireball", &PlayerControl::GetFireBall, Doll_None},
        {"waterball", &PlayerControl::GetWaterBall, Doll_None},
        {"money", &PlayerControl::GetMoney, Doll_None},
        {"s1", nullptr, Doll_S1},
        {"s2", nullptr, Doll_S2},
        {"s3", nullptr, Doll_S3},
        {"s4", nullptr, Doll_S4},
        {"s5", nullptr, Doll_S5},
        {"s6", nullptr, Doll_S6},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.family);
        const std::string family = c.family;
        if (c.flag) hands->*c.flag = true;
        hands->getdollset = c.doll;
        ASSERT_TRUE(PlayerAniControl::Held());
        const Carried held = *PlayerAniControl::Held();

        control->AnimationStand(held);
        EXPECT_EQ(Playing(), family + "_idle");
        control->AnimationWalk(held);
        EXPECT_EQ(Playing(), family + "_walk");
        control->AnimationUp(held);
        EXPECT_EQ(Playing(), family + "_up");
        control->AnimationDown(held);
        EXPECT_EQ(Playing(), family + "_down");
        if (c.flag) hands->*c.flag = false;
        hands->getdollset = Doll_None;
    }
}

TEST_F(PlayerAniControlTest, TheFirstFlagInOrderWinsAndADollOnlyWithEmptyHands) {
    hands->getdollset = Doll_S3;
    hands->GetMoney = true;
    hands->GetMirror = true;
    EXPECT_EQ(PlayerAniControl::Held(), Carried::Mirror);
    hands->GetMirror = false;
    EXPECT_EQ(PlayerAniControl::Held(), Carried::Money);
    hands->GetMoney = false;
    EXPECT_EQ(PlayerAniControl::Held(), Carried::S3);
    hands->getdollset = Doll_None;
    EXPECT_EQ(PlayerAniControl::Held(), std::nullopt);
}

TEST_F(PlayerAniControlTest, TheFirstBattleFrameStandsWithWhatSheHolds) {
    ASSERT_FALSE(control->UseEntry) << "nothing runs before the battle";
    hands->getdollset = Doll_S3;
    Frames(1);
    EXPECT_EQ(Playing(), "s3_idle");
    EXPECT_TRUE(Loops());
    EXPECT_TRUE(control->Idle);
    EXPECT_FALSE(control->SetMove);
    EXPECT_FLOAT_EQ(figure->timeScale, 0.8f) << "her IdleAniTime";

    hands->getdollset = Doll_None;
    control->UseEntry = nullptr;
    Frames(1);
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(PlayerAniControlTest, TheStickStartsTheWalkAndItsFootstepsLoop) {
    hands->GetBomb = true;
    Frames(1);
    Drag();
    Frames(1);
    EXPECT_EQ(Playing(), "bomb_walk");
    EXPECT_TRUE(Loops());
    EXPECT_TRUE(control->SetMove);
    EXPECT_FALSE(control->Idle);
    EXPECT_FLOAT_EQ(figure->timeScale, 1.5f) << "her MoveAniTime";
    EXPECT_EQ(Sounding(), "effects/footstep");
    EXPECT_TRUE(audio->loop);

    // A drag alone does not walk her: only PLAYER_MOVE does (a put-down holds PLAYER_PUTDOWN).
    control->AnimationStand(Carried::Bomb);
    game->playerstate = PLAYER_PUTDOWN;
    Frames(5);
    EXPECT_EQ(Playing(), "bomb_idle");
    EXPECT_EQ(Sounding(), "") << "standing stops the footsteps";
}

TEST_F(PlayerAniControlTest, LettingGoOfTheKnobStandsHerAtOnceInThePoseOfWhatSheHolds) {
    heroine->MoveAniTime = 1.0f;
    Drag();
    Frames(2);  // she stands on the first frame and sets off on the next
    ASSERT_EQ(Playing(), "move");
    Frames(30);
    hands->GetCanon = true;
    stick->OnEndDragForStick({});  // half of a second's loop is left
    EXPECT_EQ(Playing(), "canon_idle");
    Frames(1);
    EXPECT_EQ(Sounding(), "");
}

TEST_F(PlayerAniControlTest, AOneShotGivesWayToTheStandingPoseOfWhatSheHolds) {
    hands->GetCanon = true;
    Frames(1);
    control->AnimationUp(Carried::Canon);
    EXPECT_FALSE(Loops());
    EXPECT_FALSE(control->Idle || control->SetMove || control->Attack);
    EXPECT_FLOAT_EQ(figure->timeScale, 1.0f) << "one-shots of her hands play as authored";
    Frames(28);
    EXPECT_EQ(Playing(), "canon_up");
    Frames(3);
    EXPECT_EQ(Playing(), "canon_idle");

    // While the finger still drives her, the walk follows instead.
    control->AnimationDown(Carried::Canon);
    Drag();
    Frames(31);
    EXPECT_EQ(Playing(), "canon_walk");
}

TEST_F(PlayerAniControlTest, AHitWhileWalkingKeepsItsCryWhenTheWalkResumes) {
    Drag();
    Frames(2);
    ASSERT_EQ(Sounding(), "effects/footstep");

    heroine->Damage(10);
    EXPECT_EQ(Playing(), "hit");
    EXPECT_FALSE(Loops());
    EXPECT_EQ(Sounding(), "effects/player_hit");
    EXPECT_FALSE(audio->loop);

    // The half-second hit ends inside her 0.7-s flash: walking again, the cry goes on.
    Frames(33);
    EXPECT_EQ(Playing(), "move");
    EXPECT_TRUE(heroine->Damaged);
    EXPECT_EQ(Sounding(), "effects/player_hit");

    // Once the flash is over a change of pose handles the sound again.
    Frames(10);
    ASSERT_FALSE(heroine->Damaged);
    stick->OnEndDragForStick({});
    control->AnimationStand(std::nullopt);
    EXPECT_EQ(Sounding(), "");
}

TEST_F(PlayerAniControlTest, ABreakingPoseStartsFromTheSetupAttachments) {
    hands->GetDia = true;
    Frames(1);
    ASSERT_EQ(HeldSlot(), "item");

    control->AnimationHit();
    EXPECT_EQ(HeldSlot(), "") << "the diamond does not linger in her hand";
    EXPECT_FLOAT_EQ(figure->timeScale, heroine->HitAniTime);

    control->AnimationDie();
    EXPECT_EQ(Playing(), "die");
    EXPECT_FALSE(Loops());
    EXPECT_FLOAT_EQ(figure->timeScale, 0.5f) << "her DieAniTime";
    EXPECT_EQ(Sounding(), "effects/die");
    EXPECT_FALSE(control->Idle || control->SetMove || control->Attack);
}

TEST_F(PlayerAniControlTest, TheSelectionRestsOutsideABattleAndAfterHerDeath) {
    game->setgame = false;
    Frames(3);
    EXPECT_FALSE(control->UseEntry);

    game->setgame = true;
    game->playerstate = PLAYER_DIE;
    Frames(3);
    EXPECT_FALSE(control->UseEntry);
}

TEST_F(PlayerAniControlTest, SheFacesTheSticksLastPushEveryFrame) {
    Frames(1);
    const struct {
        float x;
        float scaleX;
    } pushes[] = {{-0.2f, -1}, {0.0f, 1}, {0.7f, 1}, {-1.0f, -1}};
    for (const auto& push : pushes) {
        SCOPED_TRACE(push.x);
        stick->JoyVec = {push.x, 0.5f, 0};
        Frames(1);
        EXPECT_EQ(figure->skeleton()->scaleX, push.scaleX);
    }
}

TEST_F(PlayerAniControlTest, ASlideHoldsTheSelectionOffUntilTheStickLetsGo) {
    hands->GetLuby = true;
    Drag(-1.0f);
    Frames(1);
    stick->JoyVec = {1, 0, 0};  // the stick's push flips just before the slide
    control->AnimationJump();
    EXPECT_TRUE(hands->Jump);
    EXPECT_EQ(Playing(), "slide");
    EXPECT_FALSE(Loops());
    EXPECT_FLOAT_EQ(figure->timeScale, 1.2f);
    EXPECT_EQ(figure->skeleton()->scaleX, 1.0f);
    EXPECT_EQ(Sounding(), "effects/slide");

    // Half a second at 1.2 is 25 frames; the finger is still down and she is in
    // PLAYER_MOVE, yet the played-through slide stays.
    stick->JoyVec = {-1, 0, 0};
    Frames(40);
    EXPECT_EQ(Playing(), "slide");
    EXPECT_EQ(figure->skeleton()->scaleX, 1.0f) << "nor does she turn meanwhile";

    // The stick's release stands her with the ruby at once.
    control->AnimationStand(PlayerAniControl::Held());
    EXPECT_EQ(Playing(), "luby_idle");
}

}  // namespace
}  // namespace testbed
