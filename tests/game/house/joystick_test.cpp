/*
 * Checks how the stick turns pointer drags and keys into the heroine's walk, and how the direction
 * of her push decides which colliders around her become targets. The input tests queue pointer or
 * key events and let frames carry them through; the walk and search tests set moveflag and JoyVec
 * themselves, and the scan tests hand CheckCollider a list from OverlapBoxAll. Results are read
 * from shared state: the knob's position, playerstate, viewdirection, TarNpc and settingclick. The
 * fixture is built anew for each test and leaves setgame on, since the stick ignores a press while
 * it is off.
 */
#include "game/house/joystick.hpp"

#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_fixture.hpp"
#include "game/battle/character.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/house/loby_manager.hpp"

namespace testbed {
namespace {

// A stick in the bottom-left corner: a 500-pixel area around a knob resting at (300, 300),
// so the knob reaches 0.4 x 500 = 200 pixels. The heroine stands at the origin of the house.
class JoystickTest : public UiTest {
protected:
    // The area is centred at (300, 300) and 500 wide, so its lower-left corner is at (50, 50) and
    // it ends at 550. The knob's (250, 250) counts from that corner, which puts it at (300, 300)
    // on the screen. It is 160 wide and covers 220 to 380, so a press at 400 or 520 lands on the
    // area but misses the knob. The single frame comes after everything is linked.
    JoystickTest() {
        game = Object("GameManager")->AddComponent<GameManager>();
        game->map = MAP_LOBY;
        record = Object("PlayInformation")->AddComponent<PlayInformation>();
        house = Object("LobyManager")->AddComponent<LobyManager>();
        engine::ui::Canvas* canvas = MakeCanvas("Canvas");
        engine::ui::RectTransform* area = Box("Joystick", *canvas, {300, 300}, {500, 500});
        area->gameObject().AddComponent<engine::ui::Image>();
        knob = Box("Knob", *area, {250, 250}, {160, 160});
        knob->gameObject().AddComponent<engine::ui::Image>();
        stick = area->gameObject().AddComponent<Joystick>();
        stick->Stick = knob;
        stick->Targeting = Object("Targeting");
        stick->Dream = Object("Dream");
        engine::GameObject* veyla = Object("Veyla");
        veyla->setTag("Player");
        heroine = veyla->AddComponent<Character>();
        Frames(1);
        game->setgame = true;  // the game manager's start takes control away
    }

    // The new collider is solid until the caller says otherwise. It is returned so that a test can
    // set its size or make it a trigger before the next frame.
    engine::BoxCollider2D* Thing(const char* name, const char* tag, engine::Vector2 at) {
        engine::GameObject* o = Object(name);
        o->setTag(tag);
        o->transform().setPosition(at);
        return o->AddComponent<engine::BoxCollider2D>();
    }

    // How far she walks in x over `n` frames of one fixed step each.
    float FixedStepsWalked(int n) {
        // Each frame lasts exactly one fixed step, so n frames give n steps and the distance can
        // be worked out in advance. With ordinary frames of a 60th of a second the number of steps
        // would vary.
        const float from = heroine->transform().position().x;
        for (int i = 0; i < n; ++i) world.Frame(world.time().fixedDeltaTime);
        return heroine->transform().position().x - from;
    }

    // In the same pixels as the pointer events, so the two can be compared directly.
    engine::Vector2 KnobAt() const { return knob->position(); }

    GameManager* game = nullptr;
    PlayInformation* record = nullptr;
    LobyManager* house = nullptr;
    engine::ui::RectTransform* knob = nullptr;
    Joystick* stick = nullptr;
    Character* heroine = nullptr;
};

// The pointer goes 1000 pixels to the right but the knob stops at 300 + 200 = 500. The second drag
// is a mere 10 pixels, yet five steps at speed 1 still cover 5 x 0.02 = 0.1 units: the direction
// of the push counts, its length does not.
TEST_F(JoystickTest, AFarDragHoldsTheKnobAtItsReachAndWalksAtHerOwnSpeed) {
    EXPECT_FLOAT_EQ(stick->Radius, 200);
    Pointer(engine::PointerPhase::Down, {300, 300});
    Pointer(engine::PointerPhase::Move, {1300, 300});
    EXPECT_EQ(KnobAt(), engine::Vector2(500, 300));
    EXPECT_TRUE(stick->moveflag);
    EXPECT_EQ(game->playerstate, PLAYER_MOVE);
    const float farStep = FixedStepsWalked(5);
    Pointer(engine::PointerPhase::Move, {310, 300});
    const float shortStep = FixedStepsWalked(5);
    EXPECT_NEAR(farStep, 5 * 0.02f, 1e-5f) << "movespeed 1 in the house";
    EXPECT_NEAR(shortStep, farStep, 1e-5f) << "the push does not change her speed";
    EXPECT_EQ(heroine->viewdirection, VIEW_RIGHT);
}

// The drag to x 100 is a full 200 pixels to the left, so the direction kept in MoveArea after the
// release is exactly (-1, 0). Both releases clear moveflag; they differ in playerstate, which
// returns to PLAYER_IDLE from the knob but stays PLAYER_MOVE from the area.
TEST_F(JoystickTest, LettingGoOfTheKnobStandsHerButLettingGoOfTheAreaOnlyStops) {
    Pointer(engine::PointerPhase::Down, {300, 300});  // on the knob
    Pointer(engine::PointerPhase::Move, {100, 300});
    Pointer(engine::PointerPhase::Up, {100, 300});
    EXPECT_EQ(KnobAt(), engine::Vector2(300, 300));
    EXPECT_FALSE(stick->moveflag);
    EXPECT_EQ(game->playerstate, PLAYER_IDLE);
    EXPECT_EQ(stick->MoveArea, engine::Vector2(-1, 0)) << "kept for the slide";

    Pointer(engine::PointerPhase::Down, {520, 520});  // on the area, off the knob
    EXPECT_TRUE(stick->moveflag);
    Pointer(engine::PointerPhase::Up, {520, 520});
    EXPECT_FALSE(stick->moveflag);
    EXPECT_EQ(game->playerstate, PLAYER_MOVE);
}

// Two separate locks are tried. With setgame off the press is not taken up at all. With PLAYER_DIE
// set in the middle of a drag, the release is ignored too: moveflag stays true, so it is the
// player state that must keep her from walking.
TEST_F(JoystickTest, NothingMovesWhileThePlayerHasNoControlOrSheIsDying) {
    game->setgame = false;
    Pointer(engine::PointerPhase::Down, {400, 300});
    EXPECT_EQ(KnobAt(), engine::Vector2(300, 300));
    EXPECT_FALSE(stick->moveflag);
    Pointer(engine::PointerPhase::Up, {400, 300});

    game->setgame = true;
    Pointer(engine::PointerPhase::Down, {300, 300});
    Pointer(engine::PointerPhase::Move, {400, 300});
    game->playerstate = PLAYER_DIE;
    // Read after the state is set, so the steps she took during the drag do not count.
    const engine::Vector3 at = heroine->transform().position();
    Pointer(engine::PointerPhase::Up, {400, 300});
    EXPECT_TRUE(stick->moveflag);
    EXPECT_EQ(game->playerstate, PLAYER_DIE);
    EXPECT_EQ(heroine->transform().position(), at) << "the dying do not walk";
}

// A letter key and an arrow key are mixed on purpose, as both sets must add up to one push. Up and
// left together give (-1, 1), normalized to (-0.7071, 0.7071), and the knob sits 200 pixels away
// along that line, near (158.6, 441.4). Without the normalizing a diagonal would go past the
// reach.
TEST_F(JoystickTest, TheKeysPushTheKnobToItsEdgeAndLettingGoStandsHer) {
    world.input().Queue({engine::InputEvent::Type::KeyDown, {}, {}, engine::Key::W});
    world.input().Queue({engine::InputEvent::Type::KeyDown, {}, {}, engine::Key::Left});
    Frames(2);
    EXPECT_TRUE(stick->moveflag);
    EXPECT_NEAR(stick->JoyVec.x, -0.7071f, 1e-4f);
    EXPECT_NEAR(stick->JoyVec.y, 0.7071f, 1e-4f);
    EXPECT_NEAR((KnobAt() - engine::Vector2(300, 300)).magnitude(), 200, 1e-3f);
    EXPECT_EQ(heroine->viewdirection, VIEW_LEFT);
    world.input().Queue({engine::InputEvent::Type::KeyUp, {}, {}, engine::Key::W});
    world.input().Queue({engine::InputEvent::Type::KeyUp, {}, {}, engine::Key::Left});
    Frames(1);
    EXPECT_FALSE(stick->moveflag);
    EXPECT_EQ(game->playerstate, PLAYER_IDLE);
}

// The side searched for each push: its box is 6 x 6, centred up (0, 5), down (0, -1),
// right (3, 2) or left (-3, 2) from her. A letter put where only one box reaches tells
// which side was searched.
struct SearchCase {
    // The boxes overlap near her, so the letters stand at the far ends. The right box covers x 0
    // to 6 and the up box x -3 to 3, so x 5.5 is inside the right one alone. The up box covers y 2
    // to 8 while the side boxes end at y 5, so y 7.5 is reached from above alone.
    const char* name;
    engine::Vector2 push;
    engine::Vector2 letterAt;  // inside only the box of the side that must be searched
    bool found;
};

// A tie between x and y goes to the side: (1, 1) searches right, and up wins only when y is the
// larger, as in (1, 2). A push with no x at all searches nothing, even with a letter waiting in
// the up box.
TEST_F(JoystickTest, ThePushDecidesWhichSideIsSearched) {
    const SearchCase cases[] = {
        {"45 degrees up-right searches right", {1, 1}, {5.5f, 2}, true},
        {"45 degrees down-right searches right", {1, -1}, {5.5f, 2}, true},
        {"steeper up searches up", {1, 2}, {0, 7.5f}, true},
        {"steeper down searches down", {1, -2}, {0, -3.5f}, true},
        {"45 degrees up-left searches left", {-1, 1}, {-5.5f, 2}, true},
        {"straight up searches nothing", {0, 1}, {0, 7.5f}, false},
    };
    for (const SearchCase& c : cases) {
        engine::BoxCollider2D* letter = Thing("Letter", "Letter", c.letterAt);
        // Forgets the last case's letter and, below, puts her back at the origin. The push stays
        // on through the frames, so she has walked a little and the boxes have moved with her.
        stick->TarNpc = nullptr;
        stick->moveflag = true;
        stick->JoyVec = engine::Vector3(c.push).normalized();
        heroine->transform().setPosition({});
        Frames(2);  // a 60th of a second does not always hold a fixed step
        EXPECT_EQ(stick->TarNpc.get() == &letter->gameObject(), c.found) << c.name;
        world.Destroy(&letter->gameObject());
        Frames(1);
    }
}

// A wall is any solid collider; the dolls, doors and beds are triggers she walks in front of.
TEST_F(JoystickTest, AWallStopsHerFeetAndAPushIntoItSlidesAlongIt) {
    Thing("Wall", "Untagged", {0, 1})->size = {20, 1};  // its edge at y 0.5
    Thing("Doll", "NPC", {1, 0})->isTrigger = true;
    stick->moveflag = true;
    stick->JoyVec = engine::Vector3(1, 1, 0).normalized();
    Frames(120);
    const engine::Vector3 at = heroine->transform().position();
    EXPECT_LE(at.y, 0.25f) << "her feet stop at the wall";
    EXPECT_GT(at.y, 0.2f);
    EXPECT_GT(at.x, 1.2f) << "she slides along it, past the doll";
}

// She starts in the middle of a wall that reaches 2 units to each side. One second at speed 1
// takes her about 1 unit, so she is still inside it when checked: a wall that already holds her
// must not block the step.
TEST_F(JoystickTest, PutInsideAWallByTheStorySheMayWalkOutOfIt) {
    Thing("Wall", "Untagged", {0, 0})->size = {4, 4};
    stick->moveflag = true;
    stick->JoyVec = {1, 0};
    Frames(60);
    EXPECT_GT(heroine->transform().position().x, 0.9f);
}

// A push with no x gives no side to face, so the old viewdirection stays while she still moves up.
TEST_F(JoystickTest, StraightUpNeitherTurnsHerNorSearches) {
    heroine->viewdirection = VIEW_LEFT;
    stick->moveflag = true;
    stick->JoyVec = {0, 1};
    Frames(2);
    EXPECT_EQ(heroine->viewdirection, VIEW_LEFT);
    EXPECT_GT(heroine->transform().position().y, 0);
}

// The door must come before the canon in the list, or SetCanon would be filled before the scan
// ends. Both lie in the box, which covers x -1 to 7, so the canon is left out because the scan
// stopped and not because it was out of reach.
TEST_F(JoystickTest, AFarDoorEndsTheScanBeforeWhatFollowsIt) {
    Thing("Door", "Door", {6, 0});
    Thing("Canon", "Canon", {1, 0});
    stick->CheckCollider(engine::Physics2D::OverlapBoxAll({3, 0}, {8, 8}, 0.1f));
    EXPECT_FALSE(stick->TarNpc);
    EXPECT_FALSE(stick->SetCanon);
    EXPECT_EQ(stick->settingclick, Setting_None);
}

// At 5.9 from her the door counts, while at 6 it is too far. The marker becomes a child of the
// door and stands 5 above its middle at z -3.
TEST_F(JoystickTest, ANearDoorIsTargetedAndMarkedOverItsMiddle) {
    engine::GameObject& door = Thing("Door", "Door", {5.9f, 0})->gameObject();
    stick->CheckCollider(engine::Physics2D::OverlapBoxAll({3, 0}, {8, 8}, 0.1f));
    EXPECT_EQ(stick->TarNpc.get(), &door);
    EXPECT_EQ(stick->settingclick, Setting_Npc);
    EXPECT_TRUE(stick->Targeting->activeSelf());
    EXPECT_EQ(stick->Targeting->transform().parent(), &door.transform());
    EXPECT_EQ(stick->Targeting->transform().position(), engine::Vector3(5.9f, 5, -3));
}

struct LastNightCase {
    const char* name;
    const char* tag;
    int night;
    bool canSleep, midnight;
    bool targeted;
};

// Night 7 rules out ghosts altogether. It rules out a door only while CanSleep is on and MidNight
// is off; either midnight or not yet being allowed to sleep opens it again.
TEST_F(JoystickTest, OnTheLastNightGhostsAndEarlyDoorsCannotBeTargeted) {
    const LastNightCase cases[] = {
        {"a ghost before the last night", "NPC", 6, false, false, true},
        {"a ghost on the last night", "NPC", 7, false, false, false},
        {"a door while she may sleep", "Door", 7, true, false, false},
        {"a door at midnight", "Door", 7, true, true, true},
        {"a door before she may sleep", "Door", 7, false, false, true},
    };
    for (const LastNightCase& c : cases) {
        record->SaveLevel = c.night;
        house->CanSleep = c.canSleep;
        house->MidNight = c.midnight;
        engine::GameObject& found = Thing("Found", c.tag, {1, 0})->gameObject();
        stick->CheckCollider(engine::Physics2D::OverlapBoxAll({1, 0}, {2, 2}, 0.1f));
        EXPECT_EQ(stick->TarNpc.get() == &found, c.targeted) << c.name;
        world.Destroy(&found);
        Frames(1);
    }
}

// The wall has to be scanned first: it wipes the old statue, and the present found after it is
// kept. The later search upward covers y 2 to 8, and both things lie at y 0, so it comes back
// empty.
TEST_F(JoystickTest, AnUnusableColliderClearsEarlierFindsButTheScanGoesOn) {
    stick->SetStatue = Object("OldStatue");
    Thing("Wall", "Untagged", {1, 0});
    engine::GameObject& present = Thing("Present", "Present", {2, 0})->gameObject();
    stick->CheckCollider(engine::Physics2D::OverlapBoxAll({1.5f, 0}, {4, 4}, 0.1f));
    EXPECT_FALSE(stick->SetStatue);
    EXPECT_EQ(stick->SetPresent.get(), &present);
    // A search that finds nothing leaves the battle finds alone and forgets only the person.
    stick->TarNpc = &present;
    stick->settingclick = Setting_Npc;
    stick->CanTarobjCheckUp();
    EXPECT_EQ(stick->SetPresent.get(), &present);
    EXPECT_FALSE(stick->TarNpc);
    EXPECT_EQ(stick->settingclick, Setting_None);
}

// The target marker is switched on first so that the scan can be seen to hide it. The dream marker
// takes its place as a child of the bed, which is why its place is checked in local coordinates.
TEST_F(JoystickTest, VeylasBedShowsTheDreamMarkerOnThePillow) {
    engine::GameObject& bed = Thing("Bed", "VeylaBed", {1, 0})->gameObject();
    stick->Targeting->SetActive(true);
    stick->CheckCollider(engine::Physics2D::OverlapBoxAll({1, 0}, {2, 2}, 0.1f));
    EXPECT_EQ(stick->settingclick, Setting_Bed);
    EXPECT_FALSE(stick->Targeting->activeSelf());
    EXPECT_TRUE(stick->Dream->activeSelf());
    EXPECT_EQ(stick->Dream->transform().parent(), &bed.transform());
    EXPECT_EQ(stick->Dream->transform().localPosition(), engine::Vector3(1.5f, 2, -1));
}

}  // namespace
}  // namespace testbed
