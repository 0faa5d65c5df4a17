/*
 * Drives ActionButton in the heroine's test world and checks what one press does to her hands, her
 * pose, the game state and the object in front of her. A test first chooses the map and puts
 * something in reach through the joystick's slots, then calls attack directly or sends a key
 * through the world's input. Many actions keep her busy for a while, so tests run frames between
 * one action and the next.
 */
#include "game/battle/action_button.hpp"

#include <gtest/gtest.h>

#include "game/battle/npc.hpp"
#include "heroine_fixture.hpp"

namespace testbed {
namespace {

class ActionButtonTest : public HeroineTest {
protected:
    ActionButtonTest() {
        engine::GameObject* buttons = Object("ActionButtons");
        button = buttons->AddComponent<ActionButton>();
        button->Action = ButtonOn(*buttons, "Action");
        button->Slide = ButtonOn(*buttons, "Slide");
        button->BearButton = ButtonOn(*buttons, "Bear");
        button->RabbitButton = ButtonOn(*buttons, "Rabbit");
        button->FoxButton = ButtonOn(*buttons, "Fox");
        // Runs after all five buttons are assigned, so that anything done on the first frame finds
        // them in place.
        Frames(1);
    }

    engine::ui::Button* ButtonOn(engine::GameObject& buttons, const char* name) {
        engine::GameObject* made = Object(name);
        made->transform().SetParent(&buttons.transform(), false);
        return made->AddComponent<engine::ui::Button>();
    }

    // A story object of the house in front of her, with its events by night.
    Npc* StoryObjectInReach(SettingClick kind, NpcType type, std::vector<int> events) {
        engine::GameObject* found = Object("StoryObject");
        auto* story = found->AddComponent<Npc>();
        story->npctype = type;
        // The position in the list is the night: with SaveLevel 2, {0, 0, 3} gives event 3, and
        // {0, 0, 0} gives nothing to tell.
        for (int n : events) story->InitSpecialEvent.push_back({n, false});
        stick->settingclick = kind;
        stick->TarNpc = found;
        return story;
    }

    // What the item turns out to be depends on the map as well as on the variant: with variant 0 a
    // press fills GetCanon on MAP_PIERROT but GetMirror on MAP_ICE. A second call replaces the
    // target of the first.
    TestItem* LyingInReach(int variant = 0) {
        engine::GameObject* item = Object("Item");
        stick->targetitem = item;
        auto* found = item->AddComponent<TestItem>();
        found->variant = variant;
        return found;
    }

    // The pointer to member lets one helper fill the joystick's slot for a cannon, a statue or a
    // circle. The value in accepts is the kind the place takes.
    TestPlace* PlaceInReach(engine::Ref<engine::GameObject> Joystick::*slot, int accepts = 0) {
        engine::GameObject* place = Object("Place");
        stick->*slot = place;
        auto* found = place->AddComponent<TestPlace>();
        found->accepts = accepts;
        return found;
    }

    // The release is only queued here and is handled with the next frame that runs, so checks made
    // straight after a press see the world before the key comes up.
    void Press(engine::Key key) {
        world.input().Queue({engine::InputEvent::Type::KeyDown, {}, {}, key});
        Frames(1);
        world.input().Queue({engine::InputEvent::Type::KeyUp, {}, {}, key});
    }

    ActionButton* button = nullptr;
};

TEST_F(ActionButtonTest, PickingUpHoldsPutUpForHalfASecondAndTakesTheItemOffTheMap) {
    game->map = MAP_PIERROT;
    TestItem* ball = LyingInReach();
    button->attack();
    EXPECT_TRUE(hands->GetCanon);
    EXPECT_EQ(game->playerstate, PLAYER_PUTUP);
    EXPECT_TRUE(ball->stopped);
    EXPECT_EQ(ball->remainTime, 0);
    EXPECT_FALSE(stick->targetitem);
    EXPECT_EQ(poses->poses.back(), "Up" + std::to_string(int(Carried::Canon)));
    // Half a second is 30 frames at 60 a second; one more lets the wait run out.
    Frames(31);
    EXPECT_EQ(game->playerstate, PLAYER_IDLE);

    TestPlace* cannon = PlaceInReach(&Joystick::SetCanon);
    button->attack();
    EXPECT_EQ(game->playerstate, PLAYER_PUTDOWN);
    EXPECT_EQ(cannon->received.size(), 1u);
    EXPECT_FALSE(hands->GetCanon);
    EXPECT_FALSE(stick->SetCanon);
    Frames(31);
    EXPECT_EQ(game->playerstate, PLAYER_IDLE);
}

TEST_F(ActionButtonTest, AJewelGoesOnlyIntoAStatueOfItsKind) {
    game->map = MAP_IDELSUTEIN;
    LyingInReach(EMERALD);
    button->attack();
    EXPECT_TRUE(hands->Getemerald);
    Frames(31);
    TestPlace* statue = PlaceInReach(&Joystick::SetStatue, SetDia);
    button->attack();
    EXPECT_TRUE(hands->Getemerald) << "refused silently";
    EXPECT_TRUE(statue->received.empty());
    // The refusal used up neither the jewel nor the statue in reach, so the same statue takes the
    // emerald on the very next press, with no frames in between.
    statue->accepts = SetEmerald;
    button->attack();
    EXPECT_FALSE(hands->Getemerald);
    EXPECT_EQ(statue->received.size(), 1u);
}

TEST_F(ActionButtonTest, AHeldBallIsThrownBeforeTheOneInReachIsPickedUp) {
    game->map = MAP_GRED;
    hands->GetFireBall = true;
    TestItem* other = LyingInReach(BALL_WATER);
    button->attack();
    EXPECT_FALSE(hands->GetFireBall);
    EXPECT_FALSE(stick->targetitem) << "a second press is needed after the throw";
    EXPECT_FALSE(hands->GetWaterBall);
    Frames(31);
    // The throw emptied the target slot, so the ball has to be put in reach again. It is set once
    // more before the last press, which leaves the flying flag as the only difference between the
    // two.
    stick->targetitem = &other->gameObject();
    other->flying = true;
    button->attack();
    EXPECT_FALSE(hands->GetWaterBall) << "a ball in flight is not caught";
    stick->targetitem = &other->gameObject();
    other->flying = false;
    button->attack();
    EXPECT_TRUE(hands->GetWaterBall);
}

TEST_F(ActionButtonTest, ADollInItsOwnCircleIsCorrect) {
    game->map = MAP_ID;
    // Unlike a statue, a circle takes a doll of the wrong kind too. The doll leaves her hands in
    // both rounds, and only the verdict the circle receives differs: true for Comp_S3, false for
    // Comp_S1.
    for (const int circleTakes : {Comp_S3, Comp_S1}) {
        LyingInReach(Doll_S3);
        button->attack();
        EXPECT_EQ(hands->getdollset, Doll_S3);
        Frames(31);
        TestPlace* circle = PlaceInReach(&Joystick::SetSircle, circleTakes);
        button->attack();
        EXPECT_EQ(hands->getdollset, Doll_None);
        ASSERT_EQ(circle->received.size(), 1u);
        EXPECT_EQ(circle->received[0], circleTakes == Comp_S3);
        Frames(31);
    }
}

TEST_F(ActionButtonTest, SpaceActsShiftSlidesAndOneSummonsTheBear) {
    game->map = MAP_ICE;
    LyingInReach();
    Press(engine::Key::Space);
    EXPECT_TRUE(hands->GetMirror);

    // Even a remainder shorter than one frame (about 0.017 s) refuses the slide.
    game->SliddingRemainTime = 0.01f;
    Press(engine::Key::Shift);
    EXPECT_FALSE(hands->Jump) << "the cool-down must be back at exactly 0";
    game->SliddingRemainTime = 0.0f;
    Press(engine::Key::Shift);
    EXPECT_TRUE(hands->Jump);
    EXPECT_EQ(poses->poses.back(), "Jump");
    EXPECT_GT(game->SliddingRemainTime, 4.9f);
    // The first slide has to end before the next press; otherwise Jump would still be true from it
    // and the refusal could not be seen.
    FramesUntil([&] { return !hands->Jump; });
    Press(engine::Key::Shift);
    EXPECT_FALSE(hands->Jump) << "refused until the cool-down has run out";

    // A detached prototype does not count as a made figure, so Made finds a bear only once the key
    // has summoned one.
    engine::GameObject* bear = world.CreateDetached("Bear");
    bear->AddComponent<Character>();
    world.MakePrototype(*bear);
    factory->bearObj = {bear, "Bear"};
    game->NpcSummonCount = 0.0f;
    Press(engine::Key::Num1);
    EXPECT_NE(Made("Bear"), nullptr);
    EXPECT_GT(game->BearSummonRemainTime, 19.9f) << "its cool-down has begun";
}

TEST_F(ActionButtonTest, AKeyPressesOnlyAButtonOnScreen) {
    game->map = MAP_ICE;
    LyingInReach();
    // The item stays in reach while the button is hidden, so the second press shows that the
    // hidden button alone stopped the first.
    button->Action->gameObject().SetActive(false);
    Press(engine::Key::Space);
    EXPECT_FALSE(hands->GetMirror) << "no action under a dialogue";
    button->Action->gameObject().SetActive(true);
    Press(engine::Key::Space);
    EXPECT_TRUE(hands->GetMirror);

    engine::GameObject* bear = world.CreateDetached("Bear");
    bear->AddComponent<Character>();
    world.MakePrototype(*bear);
    factory->bearObj = {bear, "Bear"};
    game->NpcSummonCount = 0.0f;
    button->BearButton->gameObject().SetActive(false);
    Press(engine::Key::Num1);
    EXPECT_EQ(Made("Bear"), nullptr) << "no summons while the buttons are hidden";
}

// In the house: the mother's bed starts tonight's event; a figure is opened, and the button
// stays locked while its story runs but comes back when it has nothing to say.
TEST_F(ActionButtonTest, InTheHouseTheButtonOpensWhatStandsInFront) {
    game->map = MAP_LOBY;
    record->SaveLevel = 2;
    // Event 3 is used as an index into the steps, so there must be at least four of them.
    EventControl::Instance()->eventstep.resize(4);
    EventControl::Instance()->eventstep[3].eventcontroltype = EVENT_START_VIEW;
    StoryObjectInReach(Setting_MomBed, NPC_DOOR, {0, 0, 3});
    button->attack();
    EXPECT_EQ(EventControl::Instance()->eventNum, 3);
    EXPECT_TRUE(ui->CanActiveAttack);
    EXPECT_EQ(poses->poses.back(), "Idle");

    StoryObjectInReach(Setting_Npc, NPC_LITTLE_ENERMY, {0, 0, 0});
    button->attack();
    EXPECT_TRUE(ui->CanActiveAttack) << "a figure with nothing tonight gives the button back";

    // This object carries no Npc component, unlike the figure before it, and must still not leave
    // the button locked.
    engine::GameObject* doll = Object("LittleBear");
    stick->settingclick = Setting_Npc;
    stick->TarNpc = doll;
    button->attack();
    EXPECT_TRUE(ui->CanActiveAttack) << "a toy doll has no story: the button comes back";

    // The bed already set the event number to 3. Without this reset the check below would pass
    // even if the figure started nothing.
    EventControl::Instance()->eventNum = 0;
    StoryObjectInReach(Setting_Npc, NPC_LITTLE_ENERMY, {0, 0, 3});
    button->attack();
    EXPECT_EQ(EventControl::Instance()->eventNum, 3);
    EXPECT_FALSE(ui->CanActiveAttack) << "locked while the figure's story runs";
}

TEST_F(ActionButtonTest, PressingWhileLockedOrDeadOnlySounds) {
    game->map = MAP_ICE;
    LyingInReach();
    ui->CanActiveAttack = false;
    button->attack();
    EXPECT_FALSE(hands->GetMirror);
    // Unlocked again, so that her death is the only reason left for the second refusal.
    ui->CanActiveAttack = true;
    heroine->CharacterState = STATE_DIE;
    button->attack();
    EXPECT_FALSE(hands->GetMirror);
}

}  // namespace
}  // namespace testbed
