#include "game/enemies/enermy_ani_control.hpp"

#include <gtest/gtest.h>

#include "engine/anim/rig_data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset.hpp"
#include "game/core/game_manager.hpp"
#include "game/enemies/enermy.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

// The Pierrot's own figure with its controller's names as its template gives them, and a
// target standing to its right.
class EnermyAniControlTest : public WorldTest {
protected:
    EnermyAniControlTest() {
        game = Object("GameManager")->AddComponent<GameManager>();
        target = Object("Veyla");
        target->transform().setPosition({10, 0, 0});
        engine::GameObject* body = Object("Pierrot");
        figure = body->AddComponent<engine::SkeletonAnimation>();
        const auto* load = engine::AssetLoaders::Find(typeid(engine::RigData));
        figure->skeletonData = {
            "pierrot", std::static_pointer_cast<const engine::RigData>((*load)("pierrot"))};
        figure->Initialize();
        source = body->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        boss = body->AddComponent<Enermy>();
        animations = body->AddComponent<EnermyAniControl>();
        animations->MyRealCharacter = boss;
        boss->anicontrol = animations;
        animations->idleAnimation = "idle";
        animations->moveAnimation = "move";
        animations->attackAnimation = "attack1";
        animations->attackAnimationTwo = "attack2";
        animations->attackAnimationThree = "attack3";
        animations->hitAnimationThree = "hit";
        animations->eyesSlot = "eyes";
        animations->eyesOpenAttachment = "eyes_open";
        animations->blinkAttachment = "eyes_closed";
        animations->AttackAudio = {Clip("effects/throw"), Clip("effects/hit")};
        animations->MoveAudio = Clip("effects/footstep");
        Frames(1);
        game->Enermy = boss;
        game->map = MAP_PIERROT;
    }

    static engine::Asset<engine::AudioClip> Clip(const std::string& name) {
        const auto* load = engine::AssetLoaders::Find(typeid(engine::AudioClip));
        return {name, std::static_pointer_cast<const engine::AudioClip>((*load)(name))};
    }
    std::string Playing() const { return figure->CurrentAnimationName(); }
    float Facing() const { return figure->skeleton()->scaleX; }

    GameManager* game = nullptr;
    engine::GameObject* target = nullptr;
    engine::SkeletonAnimation* figure = nullptr;
    engine::AudioSource* source = nullptr;
    Enermy* boss = nullptr;
    EnermyAniControl* animations = nullptr;
};

// Each fixed step: idle once nothing plays, the walk while the boss moves; a special move
// freezes the selection except on Idelsutein's map.
TEST_F(EnermyAniControlTest, SelectsIdleOrWalkAndFreezesInSpecialMoves) {
    Frames(2);
    EXPECT_EQ(Playing(), "idle");
    boss->CharacterState = STATE_MOVE;
    Frames(2);
    EXPECT_EQ(Playing(), "move");
    EXPECT_TRUE(animations->SetMove);
    EXPECT_EQ(source->clip.name, "effects/footstep");
    EXPECT_TRUE(source->loop);

    boss->SpecialStop = true;
    animations->AnimationHit();
    Frames(60);  // the hit has long played through: the figure holds it
    EXPECT_EQ(Playing(), "hit");
    game->map = MAP_IDELSUTEIN;
    Frames(4);  // idle for one step, as a finished one-shot gives way, then the walk
    EXPECT_EQ(Playing(), "move");
}

// Attacks turn the figure toward the target (right: scale -1). Only the first two attacks
// set their clip; the third replays whatever the source holds, the walking sound included;
// a number beyond the specials starts no animation at all.
TEST_F(EnermyAniControlTest, AttacksByPatternCountFacingTheTarget) {
    boss->TarTr = &target->transform();
    animations->PatternCount = 0;
    animations->AnimationAttack();
    EXPECT_EQ(Playing(), "attack1");
    EXPECT_EQ(Facing(), -1.0f);
    EXPECT_EQ(source->clip.name, "effects/throw");
    EXPECT_TRUE(animations->Attack);
    Frames(120);
    EXPECT_EQ(Playing(), "attack1") << "an attack holds until its routine lowers the flag";

    animations->Attack = false;
    boss->CharacterState = STATE_MOVE;
    Frames(2);
    animations->PatternCount = 2;
    animations->AnimationAttack();
    EXPECT_EQ(Playing(), "attack3");
    EXPECT_EQ(source->clip.name, "effects/footstep");
    EXPECT_FALSE(source->loop);

    target->transform().setPosition({-10, 0, 0});
    animations->PatternCount = 9;
    animations->AnimationAttack();
    EXPECT_EQ(Playing(), "attack3");
    EXPECT_EQ(Facing(), 1.0f);
}

// The eyes close now and then, for blinkDuration, and open again.
TEST_F(EnermyAniControlTest, EyesBlink) {
    const auto eyes = [&] { return figure->skeleton()->FindSlot("eyes")->attachmentName; };
    EXPECT_LT(FramesUntil([&] { return eyes() == "eyes_closed"; }, 200), 200);
    EXPECT_LE(FramesUntil([&] { return eyes() == "eyes_open"; }, 30), 8);
}

}  // namespace
}  // namespace testbed
