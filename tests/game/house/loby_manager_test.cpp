/*
 * Puts the house at a story level, by day or at midnight, and checks which figures, letters,
 * rooms, dolls and buttons it shows. Room changes go through SetVeylaRoom, SetMomRoom and
 * SetHallwayRoom: with a null door the change is immediate, and with a door a walk also runs over
 * many frames, holding PauseClose on and setgame off until it ends. Tests that need the end of a
 * walk run WalkFrames before they look or start another. Doors and figures come in through
 * ActiveNpc, and SaveLevel serves both as the story level and as the index into an
 * InitSpecialEvent list.
 */
#include "game/house/loby_manager.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/physics/box_collider_2d.hpp"
#include "game/battle/character.hpp"
#include "game/battle/npc.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/services/games_service.hpp"
#include "game/services/google_play_support.hpp"
#include "game/story/event_control.hpp"
#include "support/fake_games_service.hpp"
#include "support/world_fixture.hpp"

namespace {

// A bare house: the three rooms at the origin, each with its furniture, Veyla's room in front;
// seven figures with colliders switched off and six letters put away, so "unchanged" shows as off;
// the heroine with a solid box in Veyla's room; a story list of 100 silent picture steps.
class LobyManagerTest : public testbed::WorldTest {
protected:
    // The links are made before the single frame, and setgame is switched on after it so that a
    // test starts with the controls in hand. Level 1 is the start because it leaves the shelf
    // untouched. The 100 story steps leave room for the highest event number used here, 88.
    LobyManagerTest() {
        game = Object("GameManager")->AddComponent<GameManager>();
        game->map = MAP_LOBY;
        record = Object("PlayInformation")->AddComponent<PlayInformation>();
        record->SaveLevel = 1;
        UiControl::Instance();
        events = Object("EventControl")->AddComponent<EventControl>();
        events->eventstep.resize(100);
        for (EventStep& step : events->eventstep) step.eventcontroltype = EVENT_START_VIEW;
        house = Object("LobyManager")->AddComponent<LobyManager>();
        house->VeylaRoom = Room("VeylaRoom");
        house->MomRoom = Room("MomRoom");
        house->HallWay = Room("HallWay");
        // The index is the order in which the story puts the figures away, so the tests can say
        // "the first n". The assignments below must keep it: 3, 4 and 5 are the sneak, the twin
        // and the mister, whose colliders are checked by number.
        for (size_t k = 0; k < figures.size(); ++k) {
            figures[k] = Object(("Figure" + std::to_string(k)).c_str());
            figures[k]->AddComponent<engine::BoxCollider2D>()->setEnabled(false);
        }
        house->LittlePierrot = figures[0];
        house->LittleQueen = figures[1];
        house->LittleKrampus = figures[2];
        house->LittleSneak = figures[3];
        house->LittleTwin = figures[4];
        house->LittleMister = figures[5];
        house->LittleId = figures[6];
        // Pointers to the house's own fields, so that the loop can fill the six separately named
        // letters by number.
        std::array<engine::Ref<Npc>*, 6> slots = {&house->Firstletter, &house->Secondletter,
                                                  &house->Thirdletter, &house->Fourthletter,
                                                  &house->Fifthletter, &house->Sixthletter};
        for (size_t k = 0; k < letters.size(); ++k) {
            letters[k] = Object(("Letter" + std::to_string(k)).c_str())->AddComponent<Npc>();
            letters[k]->npctype = NPC_LETTER;
            letters[k]->gameObject().SetActive(false);
            *slots[k] = letters[k];
        }
        house->LittleBear = Doll("Bear");
        house->LittleRabbit = Doll("Rabbit");
        house->LittleFox = Doll("Fox");
        house->Flowerpot = Object("Flowerpot");
        house->FlowerpotMom = Object("FlowerpotMom");
        engine::GameObject* veyla = Object("Veyla");
        veyla->setTag("Player");
        heroine = veyla->AddComponent<Character>();
        body = veyla->AddComponent<engine::BoxCollider2D>();
        Frames(1);
        game->setgame = true;
    }

    // The furniture must be the room's first child, since InFront looks at child 0.
    engine::SpriteRenderer* Room(const char* name) {
        engine::GameObject* room = Object(name);
        Object("Furniture")->transform().SetParent(&room->transform(), false);
        return room->AddComponent<engine::SpriteRenderer>();
    }
    // Both signs are needed: the furniture shown and the sorting order at 1. A room that has just
    // one of them counts as not in front.
    static bool InFront(const engine::SpriteRenderer* room) {
        return room->transform().GetChild(0)->gameObject().activeSelf() && room->sortingOrder == 1;
    }
    // Unlike the figures, a doll starts with its collider on, so a test can see it being switched
    // off.
    engine::GameObject* Doll(const char* name) {
        engine::GameObject* doll = Object(name);
        doll->AddComponent<engine::BoxCollider2D>();
        return doll;
    }
    // A door at `x` with its two marks 10 units to either side in y.
    Npc* Door(const char* name, float x) {
        // The inside mark is at y 10 and the outside mark at y -10, so the sign of her y after a
        // walk tells which one she was sent to. The npctype is left as a new Npc has it, and the
        // tests that call ActiveNpc on a door rely on that.
        Npc* door = Object(name)->AddComponent<Npc>();
        door->transform().setPosition({x, 0, 0});
        engine::GameObject* in = Object("In");
        in->transform().setPosition({x, 10, -3});
        engine::GameObject* out = Object("Out");
        out->transform().setPosition({x, -10, -3});
        door->InSidePos = &in->transform();
        door->OutSidePos = &out->transform();
        return door;
    }
    // The object must have a collider, as the result is used without a check. Asking for the base
    // type finds the box.
    bool ColliderOn(engine::GameObject* o) {
        return o->GetComponent<engine::Collider>()->enabled();
    }
    // Frames until the walk has handed the controls back, at most five seconds.
    int WalkFrames() {
        return FramesUntil([&] { return !house->PauseClose; }, 300);
    }

    GameManager* game = nullptr;
    PlayInformation* record = nullptr;
    EventControl* events = nullptr;
    LobyManager* house = nullptr;
    std::array<engine::GameObject*, 7> figures{};
    std::array<Npc*, 6> letters{};
    Character* heroine = nullptr;
    engine::BoxCollider2D* body = nullptr;
};

// Level n puts away the first n - 1 figures, at most six, so the seventh stays throughout.
// Midnight of levels 2 to 7 shows letter n - 2, counted from 0. The colliders open one figure
// later at midnight than by day: level 3 by day has the sneak and the twin, and midnight of level
// 4 has the same two. For example, level 4 at midnight gives three figures gone, letter 2, and the
// mister still off.
TEST_F(LobyManagerTest, TheShelfFollowsTheStoryPosition) {
    struct Case {
        int level;
        bool midnight;
        int figuresGone;  // the first n figures are put away
        int letter;       // the one letter shown, -1 none
        bool sneak, twin, mister;
    };
    const Case cases[] = {
        {1, false, 0, -1, false, false, false},  // changes nothing
        {2, false, 1, -1, true, false, false},  {2, true, 1, 0, false, false, false},
        {3, false, 2, -1, true, true, false},   {3, true, 2, 1, true, false, false},
        {4, false, 3, -1, true, true, true},    {4, true, 3, 2, true, true, false},
        {5, true, 4, 3, true, true, true},      {6, true, 5, 4, true, true, true},
        {7, true, 6, 5, false, false, false},  // the colliders stay as they were
        {8, false, 6, -1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " midnight " << c.midnight);
        // Each row starts from the same shelf, with colliders off, so a row that leaves them alone
        // reads as false. The bear is not put back, which is why the level 8 row, where it goes
        // away, comes last.
        for (engine::GameObject* figure : figures) {
            figure->SetActive(true);
            figure->GetComponent<engine::Collider>()->setEnabled(false);
        }
        for (Npc* letter : letters) letter->gameObject().SetActive(false);
        record->SaveLevel = c.level;
        house->MidNight = c.midnight;
        house->SettingShelf();
        for (int k = 0; k < 7; ++k) EXPECT_EQ(figures[k]->activeSelf(), k >= c.figuresGone) << k;
        for (int k = 0; k < 6; ++k) EXPECT_EQ(letters[k]->gameObject().activeSelf(), k == c.letter);
        EXPECT_EQ(ColliderOn(figures[3]), c.sneak);
        EXPECT_EQ(ColliderOn(figures[4]), c.twin);
        EXPECT_EQ(ColliderOn(figures[5]), c.mister);
        EXPECT_EQ(house->LittleBear->activeSelf(), c.level != 8);
    }
}

// The letter is switched on by hand first, since in the fixture it is already off and the check
// would prove nothing. The window is hidden for the same reason. The bed's picture must come from
// SpriteOne of its own Npc, as its renderer is given none here.
TEST_F(LobyManagerTest, TheSixthLetterGoesByDayAndTheLastDayShowsTheWindowAndTheMothersBed) {
    record->SaveLevel = 7;
    letters[5]->gameObject().SetActive(true);
    house->SettingShelf();
    EXPECT_FALSE(letters[5]->gameObject().activeSelf());

    house->Window = Room("Window");
    house->Window->gameObject().SetActive(false);
    house->MomBed = Object("MomBed");
    house->MomBed->AddComponent<engine::SpriteRenderer>();
    Npc* bed = house->MomBed->AddComponent<Npc>();
    bed->SpriteOne.name = "house/mom_bed_awake";
    record->SaveLevel = 8;
    house->SettingShelf();
    EXPECT_TRUE(house->Window->gameObject().activeSelf());
    EXPECT_EQ(house->MomBed->GetComponent<engine::SpriteRenderer>()->sprite.name,
              "house/mom_bed_awake");
}

// The null door leaves out the walk, so the result can be read without running a frame. The three
// operations run one after another on the same house, which also shows that each one sends back
// the room the one before brought forward.
TEST_F(LobyManagerTest, EachRoomSwitchSetsTheDepthsAndBringsOnlyItsRoomForward) {
    struct Case {
        void (LobyManager::*op)(Npc*, bool);
        LobyState state;
        float veyla, mom, hallway;
        int hallwayLayer;
    };
    const Case cases[] = {
        {&LobyManager::SetVeylaRoom, LOBY_VEYLA, -3, 0, 1, 0},
        {&LobyManager::SetMomRoom, LOBY_MOM, 0, -3, 1, 0},
        {&LobyManager::SetHallwayRoom, LOBY_HALLWAY, 0, 0, -5, 9},
    };
    // Odd values for x, y and z: the first two must survive each switch while the depth 7 is
    // replaced, so a switch that writes the whole position would be noticed.
    house->VeylaRoom->transform().setPosition({2, -6.5f, 7});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        (house->*c.op)(nullptr, true);
        EXPECT_EQ(house->lobystate, c.state);
        EXPECT_EQ(house->VeylaRoom->transform().position(), engine::Vector3(2, -6.5f, c.veyla));
        EXPECT_FLOAT_EQ(house->MomRoom->transform().position().z, c.mom);
        EXPECT_FLOAT_EQ(house->HallWay->transform().position().z, c.hallway);
        EXPECT_EQ(house->HallWay->gameObject().layer(), c.hallwayLayer);
        EXPECT_EQ(InFront(house->VeylaRoom.get()), c.state == LOBY_VEYLA);
        EXPECT_EQ(InFront(house->MomRoom.get()), c.state == LOBY_MOM);
        EXPECT_EQ(InFront(house->HallWay.get()), c.state == LOBY_HALLWAY);
    }
}

// She starts level with the door at y 0 and heads for the outside mark at y -10. Each frame closes
// a 60th of what is left, so she never quite arrives and ends near y -8.14. Her body is a trigger
// on the way, so solid colliders do not hold her, and must be solid again afterwards or walls
// would no longer count for it.
TEST_F(LobyManagerTest, ADoorWalkTakesTheControlsForAHundredFramesAndStopsShortOfItsMark) {
    Npc* door = Door("VeylaDoor", -30);
    heroine->transform().setPosition({-30, 0, -3});
    house->SetHallwayRoom(door, false);
    Frames(1);
    EXPECT_TRUE(house->PauseClose);
    EXPECT_FALSE(game->setgame);
    EXPECT_TRUE(body->isTrigger);
    EXPECT_EQ(house->lobystate, LOBY_HALLWAY);
    // 100 interpolation frames, then 0.3 s (18 frames) behind the closing door.
    EXPECT_EQ(WalkFrames() + 1, 100 + 18);
    EXPECT_TRUE(game->setgame);
    EXPECT_FALSE(body->isTrigger);
    EXPECT_TRUE(UiControl::Instance()->CanActiveAttack);
    // (59/60)^100 of the way is left: about 1.86 of the 10 units.
    EXPECT_NEAR(heroine->transform().position().y, -10 + 10 * std::pow(59.0f / 60.0f, 100), 0.01f);
}

// The event starts when the entry's flag equals the direction of the walk, so two of the four
// pairs start it. The entry sits at index 1 because the fixture's level is 1; at another level the
// list would be read elsewhere.
TEST_F(LobyManagerTest, ADoorStartsItsEventOnlyWhenPassedTheWayItsEntrySays) {
    struct Case {
        bool entryInside, walkingIn, starts;
    };
    const Case cases[] = {
        {true, true, true}, {true, false, false}, {false, false, true}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entryInside << " in " << c.walkingIn);
        Npc* door = Door("Door", 0);
        door->InitSpecialEvent.resize(2);
        door->InitSpecialEvent[1] = {42, c.entryInside};
        // Cleared so that 0 afterwards means that no event started, not that the last case left
        // its number.
        events->eventNum = 0;
        if (c.walkingIn)
            house->SetVeylaRoom(door, true);
        else
            house->SetHallwayRoom(door, false);
        WalkFrames();
        EXPECT_EQ(events->eventNum, c.starts ? 42 : 0);
    }
}

// The limit itself is outside: 39.9 leaves the dolls' colliders on and 40 switches them off. The
// colliders are on at the start, so the second door is the one that shows a change.
TEST_F(LobyManagerTest, TheDollsAnswerOnlyAfterADoorLeftOfForty) {
    for (float x : {39.9f, 40.0f}) {
        SCOPED_TRACE(x);
        house->SetMomRoom(Door("Door", x), true);
        WalkFrames();
        const bool dollSide = x < 40;
        EXPECT_EQ(ColliderOn(house->LittleBear.get()), dollSide);
        EXPECT_EQ(ColliderOn(house->LittleRabbit.get()), dollSide);
        EXPECT_EQ(ColliderOn(house->LittleFox.get()), dollSide);
    }
}

// The rows build on each other. Going out at level 3 hides the fox and both pots, so the next row
// shows that going in brings them back. At level 8 the pots stay while the fox is put away,
// although she is inside.
TEST_F(LobyManagerTest, TheFoxAndTheFlowerpotsStayInTheBedroomsAndTheFoxLeavesOnTheLastDay) {
    struct Case {
        int level;
        bool inside, fox, pots;
    };
    const Case cases[] = {{3, false, false, false}, {3, true, true, true}, {8, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " inside " << c.inside);
        record->SaveLevel = c.level;
        house->SetVeylaRoom(Door("Door", 0), c.inside);
        WalkFrames();
        EXPECT_EQ(house->LittleFox->activeSelf(), c.fox);
        EXPECT_EQ(house->Flowerpot->activeSelf(), c.pots);
        EXPECT_EQ(house->FlowerpotMom->activeSelf(), c.pots);
    }
}

// No stick is built here. The test checks the flags one frame into the walk, and the stick's own
// tests show that it ignores a press while setgame is off.
TEST_F(LobyManagerTest, WhileADoorWalkRunsTheStickDoesNotMoveHer) {
    house->SetHallwayRoom(Door("Door", 0), false);
    Frames(1);
    EXPECT_FALSE(game->setgame);  // what the stick and the pause menu ask before they act
    EXPECT_TRUE(house->PauseClose);
}

// From a bedroom a door leads to the hallway; from the hallway its name picks the bedroom, so the
// names must match the ones the code compares with. Two rows are refused: the room stays as it was
// and an event starts instead, 88 at midnight and 8 on the seventh day. In the other rows the
// level is past the end of the door's empty event list, and no event may start.
TEST_F(LobyManagerTest, ADoorChoosesItsRoomByWhereSheIsAndByItsName) {
    struct Case {
        const char* name;
        LobyState from;
        bool midnight;
        int level;
        LobyState to;
        int event;
    };
    const Case cases[] = {
        {"딸방문", LOBY_VEYLA, false, 3, LOBY_HALLWAY, 0},
        {"엄마방문", LOBY_MOM, false, 3, LOBY_HALLWAY, 0},
        {"딸방문", LOBY_HALLWAY, false, 3, LOBY_VEYLA, 0},
        {"엄마방문", LOBY_HALLWAY, false, 3, LOBY_MOM, 0},
        {"딸방문", LOBY_HALLWAY, true, 3, LOBY_HALLWAY, 88},  // midnight: back to bed
        {"딸방문", LOBY_VEYLA, false, 7, LOBY_VEYLA, 8},      // the seventh day: shut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " from " << c.from);
        house->lobystate = c.from;
        house->MidNight = c.midnight;
        record->SaveLevel = c.level;
        events->eventNum = 0;
        Door(c.name, 0)->ActiveNpc();
        EXPECT_EQ(house->lobystate, c.to);
        EXPECT_EQ(events->eventNum, c.event);
        // Lets a walk that was started finish, so that it cannot change the controls or the room's
        // contents during the next row.
        WalkFrames();
    }
}

// The list has four entries, indexed by level. Level 2 finds an entry whose number was never set
// and level 5 lies past the end; both count as no event.
TEST_F(LobyManagerTest, AFigureStartsItsNightsEventOrGivesTheActionButtonBack) {
    Npc* figure = Object("Figure")->AddComponent<Npc>();
    figure->npctype = NPC_LITTLE_ENERMY;
    figure->InitSpecialEvent.resize(4);
    figure->InitSpecialEvent[3].eventnum = 31;
    UiControl& ui = *UiControl::Instance();
    for (int level : {2, 3, 5}) {
        SCOPED_TRACE(level);
        record->SaveLevel = level;
        events->eventNum = 0;
        // Stands for a button already pressed. With no event to wait for, the figure must set it
        // to true itself, or the button would stay dead; when event 31 starts it stays false.
        ui.CanActiveAttack = false;
        figure->ActiveNpc();
        EXPECT_EQ(events->eventNum, level == 3 ? 31 : 0);
        EXPECT_EQ(ui.CanActiveAttack, level != 3);  // 5 is past the end of its list
    }
}

// The house's bag, market and ranking buttons come and go with the interface in the house;
// the summon and slide buttons show only while a battle runs.
TEST_F(LobyManagerTest, TheInterfaceShowsTheHousesButtonsAndNoSummonsInTheHouse) {
    // The fixture's map is the house, so the first half runs under its rules. The summon and slide
    // buttons begin active like any new object, so finding them off shows that they were switched
    // off.
    UiControl& ui = *UiControl::Instance();
    house->Bag = Object("BagButton");
    house->market = Object("MarketButton");
    house->ranking = Object("RankingButton");
    ui.Attack = Object("Action");
    ui.Bear = Object("Bear");
    ui.SlidingButton = Object("Slide");
    ui.DisableUi();
    EXPECT_FALSE(house->market->activeSelf());
    EXPECT_FALSE(house->Bag->activeSelf());
    EXPECT_FALSE(ui.Attack->activeSelf());
    ui.EnableUi();
    EXPECT_TRUE(house->market->activeSelf());
    EXPECT_TRUE(house->ranking->activeSelf());
    EXPECT_TRUE(ui.Attack->activeSelf());
    EXPECT_FALSE(ui.Bear->activeSelf()) << "no summons in the house";
    EXPECT_FALSE(ui.SlidingButton->activeSelf());

    // The map and battlestart are both changed before the interface is switched on again. The
    // market button is still on from the house, so DisableUi leaving it on shows that it keeps to
    // the battle's buttons.
    game->map = MAP_PIERROT;
    game->battlestart = true;
    ui.EnableUi();
    EXPECT_TRUE(ui.Bear->activeSelf());
    EXPECT_TRUE(ui.SlidingButton->activeSelf());
    ui.DisableUi();
    EXPECT_FALSE(ui.Bear->activeSelf());
    EXPECT_TRUE(house->market->activeSelf()) << "a battle map's interface leaves the house alone";
}

// The service is a local variable but UseService keeps its pointer beyond the call, so it is set
// back to null before the test ends. Otherwise a later test could reach an object that no longer
// exists.
TEST_F(LobyManagerTest, TheRankingButtonOpensTheGamesServicesList) {
    testbed::FakeGamesService service;
    GooglePlaySupport::UseService(&service);
    house->ViewRanking();
    GooglePlaySupport::UseService(nullptr);
    EXPECT_EQ(service.shown, 1);
}

}  // namespace
