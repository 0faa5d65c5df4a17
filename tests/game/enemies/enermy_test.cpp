#include "game/enemies/enermy.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/map_item.hpp"
#include "game/battle/npc_character.hpp"
#include "game/battle/player.hpp"
#include "game/battle/player_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/enemies/enermy_ani_control.hpp"
#include "game/enemies/enermy_army.hpp"
#include "game/enemies/ice_missile.hpp"
#include "game/story/event_control.hpp"
#include "support/world_fixture.hpp"

namespace testbed {

// An item of the map as the boss's throw sees it.
class ThrownItem : public engine::Component, public MapItem {
public:
    int remainTime = 99;
    bool Rotate = false;
    void SetRemainTime(int beats) override { remainTime = beats; }
    void SetRotate(bool spinning) override { Rotate = spinning; }
    void StopAllCorutine() override {}
};

VEYLA_COMPONENT(ThrownItem) {
    r.field("remainTime", &ThrownItem::remainTime);
    r.field("Rotate", &ThrownItem::Rotate);
}

namespace {

// A seed whose first draw from [0, n) is `value`: the boss reseeds every step, so a test
// picks the draw it wants by the seed it sets just before the choice.
int SeedDrawing(int n, int value) {
    for (int seed = 0;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, n) == value) return seed;
    }
}

// A running battle: Veyla at the origin (depth -5, as the factory places her) with her
// hands and a trigger body, and a boss with an agent 20 units to her right.
class EnermyTest : public WorldTest {
protected:
    EnermyTest() {
        game = Object("GameManager")->AddComponent<GameManager>();
        Object("PlayInformation")->AddComponent<PlayInformation>();
        story = Object("EventControl")->AddComponent<EventControl>();
        Object("UiControl")->AddComponent<UiControl>();
        factory = Object("CharacterManager")->AddComponent<CharacterManager>();
        engine::GameObject* veyla = Object("Veyla");
        veyla->setTag("Player");
        veyla->transform().setPosition({0, 0, -5});
        heroine = veyla->AddComponent<Player>();
        hands = veyla->AddComponent<PlayerControl>();
        veyla->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
        heroine->Hp = 100;
        engine::GameObject* body = Object("Boss");
        body->setTag("Enemy");
        body->transform().setPosition({20, 0, 0});
        body->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
        body->AddComponent<engine::NavAgent>()->speed = 5.0f;
        boss = body->AddComponent<Enermy>();
        boss->CharacterName = ENERMY_PIERROT;
        boss->Hp = 2000;
        Frames(1);
        game->Enermy = boss;
        game->map = MAP_PIERROT;
        game->setgame = true;
        game->battlestart = true;
    }

    NpcCharacter* Doll(const char* name, engine::Vector3 at) {
        engine::GameObject* doll = Object(name);
        doll->setTag("NPC");
        doll->transform().setPosition(at);
        doll->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
        auto* ally = doll->AddComponent<NpcCharacter>();
        ally->Hp = 50;
        return ally;
    }

    void Minions(int n) {
        game->Armies.clear();
        for (int i = 0; i < n; ++i)
            game->Armies.push_back(Object("Minion")->AddComponent<EnermyArmy>());
    }

    int AttackFor(int n, int draw) {
        engine::Random::InitState(SeedDrawing(n, draw));
        boss->attackPatternSelect();
        return boss->AttackNumber;
    }

    GameManager* game = nullptr;
    EventControl* story = nullptr;
    CharacterManager* factory = nullptr;
    Player* heroine = nullptr;
    PlayerControl* hands = nullptr;
    Enermy* boss = nullptr;
};

// The Pierrot's slap hardens at 800: at 801 a draw of 0-7 is the first attack, at 800 the
// second; 8 and 9 are always the balloon dog, whatever the number of minions.
TEST_F(EnermyTest, PierrotChoosesByHealthAroundEightHundred) {
    struct Case {
        int hp, draw, attack;
    };
    Minions(6);
    for (const Case& c : {Case{801, 0, 0}, Case{801, 7, 0}, Case{801, 8, 2}, Case{801, 9, 2},
                          Case{800, 0, 1}, Case{800, 7, 1}, Case{800, 8, 2}, Case{800, 9, 2}}) {
        boss->Hp = c.hp;
        EXPECT_EQ(AttackFor(10, c.draw), c.attack) << "Hp " << c.hp << ", draw " << c.draw;
    }
}

// The weighted tables at each boundary; "A" is the summon below five minions, else attack 0.
TEST_F(EnermyTest, WeightedTablesSplitAtTheirBoundaries) {
    struct Case {
        CharacterName boss;
        bool phaseTwo;
        int minions, draw, attack;
    };
    const Case cases[] = {
        {ENERMY_ICEQUEEN, false, 4, 44, 0},   {ENERMY_ICEQUEEN, false, 4, 45, 1},
        {ENERMY_ICEQUEEN, false, 4, 82, 1},   {ENERMY_ICEQUEEN, false, 4, 83, 2},
        {ENERMY_ICEQUEEN, false, 4, 99, 2},   {ENERMY_ICEQUEEN, false, 5, 83, 0},
        {ENERMY_ICEQUEEN, false, 5, 99, 0},   {ENERMY_KRAMPUS, false, 0, 69, 0},
        {ENERMY_KRAMPUS, false, 0, 70, 1},    {ENERMY_KRAMPUS, false, 0, 84, 1},
        {ENERMY_KRAMPUS, false, 0, 85, 2},    {ENERMY_KRAMPUS, false, 5, 85, 0},
        {ENERMY_IDELSUTEIN, false, 0, 49, 0}, {ENERMY_IDELSUTEIN, false, 0, 50, 2},
        {ENERMY_IDELSUTEIN, false, 5, 69, 0}, {ENERMY_IDELSUTEIN, false, 0, 70, 1},
        {ENERMY_GRID, false, 4, 64, 2},       {ENERMY_GRID, false, 4, 65, 1},
        {ENERMY_ENVY, false, 9, 39, 0},       {ENERMY_ENVY, false, 9, 40, 1},
        {ENERMY_ENVY, false, 9, 60, 3},       {ENERMY_ENVY, false, 9, 80, 2},
        {ENERMY_ID, false, 0, 79, 1},         {ENERMY_ID, false, 0, 80, 2},
        {ENERMY_ID, true, 0, 34, 0},          {ENERMY_ID, true, 0, 35, 1},
        {ENERMY_ID, true, 0, 60, 2},          {ENERMY_ID, true, 0, 80, 3},
        {ENERMY_ID, true, 0, 95, 4},
    };
    for (const Case& c : cases) {
        boss->CharacterName = c.boss;
        boss->PhaseTwo = c.phaseTwo;
        Minions(c.minions);
        EXPECT_EQ(AttackFor(100, c.draw), c.attack)
            << "boss " << c.boss << ", draw " << c.draw << ", minions " << c.minions;
    }
}

TEST_F(EnermyTest, AHitToExactlyZeroKillsAndOneLeftDoesNot) {
    boss->IamDamage(1999, true);
    Frames(20);
    EXPECT_EQ(boss->Hp, 1);
    EXPECT_NE(boss->CharacterState, STATE_DIE);
    EXPECT_TRUE(game->setgame);
    EXPECT_FALSE(game->GameEnd);

    boss->IamDamage(1, true);
    EXPECT_EQ(boss->Hp, 0);
    EXPECT_EQ(boss->CharacterState, STATE_DIE);
    EXPECT_FALSE(game->setgame);
    EXPECT_TRUE(game->GameEnd);  // the story's victory has begun
    // Nothing hurts it any more.
    boss->IamDamage(500, true);
    Frames(20);
    EXPECT_EQ(boss->Hp, 0);
    EXPECT_EQ(boss->CharacterState, STATE_DIE);
}

TEST_F(EnermyTest, FirstHitSetsTheAgentSpeedByHealth) {
    boss->IamDamage(1000, false);
    EXPECT_EQ(boss->agent->speed, 11.0f);
    boss->IamDamage(200, false);
    EXPECT_EQ(boss->agent->speed, 14.0f);
}

// Id changes phase on a hit that leaves it below 2500, not at 2500, and is immune for the
// 3 s of the change; then it hits harder.
TEST_F(EnermyTest, IdChangesPhaseBelowTwentyFiveHundredAndIsImmuneMeanwhile) {
    boss->CharacterName = ENERMY_ID;
    game->map = MAP_ID;
    boss->Hp = 2600;
    boss->IamDamage(100, false);
    Frames(20);
    EXPECT_FALSE(boss->SpecialStop);
    boss->IamDamage(1, false);
    Frames(20);
    EXPECT_TRUE(boss->SpecialStop);
    boss->IamDamage(500, true);
    EXPECT_EQ(boss->Hp, 2499);
    FramesUntil([&] { return boss->PhaseTwo; }, 240);
    EXPECT_TRUE(boss->PhaseTwo);
    EXPECT_FALSE(boss->SpecialStop);
    EXPECT_EQ(boss->atk, 28);
}

// Greed's twins swap form every 15 s for as long as the boss lives.
TEST_F(EnermyTest, GreedSwapsFormEveryFifteenSeconds) {
    boss->CharacterName = ENERMY_GRID;
    boss->StartRoutine(boss->GridChange());
    Frames(15 * 60 - 2);
    EXPECT_FALSE(boss->Fire);
    Frames(4);
    EXPECT_TRUE(boss->Fire);
    Frames(15 * 60);
    EXPECT_FALSE(boss->Fire);
}

// A special move shields the boss everywhere but on Idelsutein's map, where the charge is
// the moment to strike.
TEST_F(EnermyTest, SpecialMovesIgnoreHitsExceptOnIdelsuteinsMap) {
    boss->SpecialStop = true;
    boss->IamDamage(300, true);
    EXPECT_EQ(boss->Hp, 2000);
    game->map = MAP_IDELSUTEIN;
    boss->IamDamage(300, true);
    EXPECT_EQ(boss->Hp, 1700);
}

// Krampus's flight, driven by the boss core: immune from the wind-up to the landing blow,
// which knocks back the heroine and hits every doll in its box, not only his target.
TEST_F(EnermyTest, KrampusFlightIsImmuneAndItsLandingHitsEveryone) {
    boss->CharacterName = ENERMY_KRAMPUS;
    boss->Secondatk = 20;
    boss->ThirdRealAttackWaitTime = 0.5f;
    boss->transform().setPosition({8, 0, 0});
    NpcCharacter* bear = Doll("Bear", {3, 0, 0});
    NpcCharacter* fox = Doll("Fox", {-3, 0, 0});
    boss->TarTr = &bear->transform();
    boss->isactive = true;
    boss->CanAttack = false;
    boss->StartRoutine(boss->KrampusAttack(1));
    EXPECT_TRUE(boss->SpecialStop);
    Frames(40);  // wound up, flying at her
    EXPECT_TRUE(boss->SpeicalFollow);
    EXPECT_FALSE(boss->agent->enabled());
    boss->IamDamage(500, true);
    EXPECT_EQ(boss->Hp, 2000);
    FramesUntil([&] { return !boss->SpecialStop; });
    EXPECT_LT(boss->transform().position().x, 4.0f);  // he came down on her
    EXPECT_EQ(heroine->Hp, 80);
    Frames(15);
    EXPECT_EQ(bear->Hp, 30);
    EXPECT_EQ(fox->Hp, 30);
    EXPECT_TRUE(boss->agent->enabled());
    boss->IamDamage(500, true);
    EXPECT_EQ(boss->Hp, 1500);
}

// With all three dolls out the boss goes for the bear; as each dies it moves on to the
// rabbit, the fox and at last the heroine.
TEST_F(EnermyTest, RetargetsBearRabbitFoxThenHeroine) {
    NpcCharacter* bear = Doll("Bear", {3, 0, 0});
    NpcCharacter* rabbit = Doll("Rabbit", {4, 0, 0});
    NpcCharacter* fox = Doll("Fox", {5, 0, 0});
    hands->Bear = bear;
    hands->rabbit = rabbit;
    hands->fox = fox;
    Frames(1);  // their start-up clears Die
    boss->ReTargetting();
    EXPECT_EQ(boss->TarTr.get(), &bear->transform());
    bear->Die = true;
    boss->ReTargetting();
    EXPECT_EQ(boss->TarTr.get(), &rabbit->transform());
    world.Destroy(&rabbit->gameObject());
    Frames(1);
    boss->ReTargetting();
    EXPECT_EQ(boss->TarTr.get(), &fox->transform());
    fox->Die = true;
    boss->ReTargetting();
    EXPECT_EQ(boss->TarTr.get(), &heroine->transform());
    // A beaten heroine is no target either: the last one stays.
    hands->Die = true;
    boss->TarTr = nullptr;
    boss->ReTargetting();
    EXPECT_EQ(boss->TarTr.get(), nullptr);
}

// The melee strike hurts only the target, even with the heroine inside its box.
TEST_F(EnermyTest, MeleeStrikeHitsOnlyTheTarget) {
    NpcCharacter* bear = Doll("Bear", {17, 0, 0});
    heroine->transform().setPosition({16, 0, -5});
    boss->TarTr = &bear->transform();
    boss->AttackPosx = 3;
    boss->AttackPosy = 0;
    boss->AttackWidth = 8;
    boss->AttackLength = 8;
    Frames(1);
    Enermy::MeleeStrike(*boss, 12);
    Frames(15);
    EXPECT_EQ(bear->Hp, 38);
    EXPECT_EQ(heroine->Hp, 100);
    boss->TarTr = &heroine->transform();
    Enermy::MeleeStrike(*boss, 12);
    EXPECT_EQ(heroine->Hp, 88);
    EXPECT_EQ(bear->Hp, 38);
}

// The fixed step: inside attackDist it starts an attack and the cool-down, outside it walks;
// while she reels from a hit it decides nothing.
TEST_F(EnermyTest, DecidesToAttackWithinReachAndWaitsWhileSheIsHit) {
    boss->attackDist = 21.0f;  // she is 20.6 away, depth included
    boss->AttackDelay = 3.0f;
    boss->FirstRealAttackWaitTime = 5.0f;
    boss->isactive = true;
    heroine->Damaged = true;
    boss->CanAttack = true;
    Frames(3);
    EXPECT_TRUE(boss->CanAttack);
    EXPECT_EQ(boss->TarTr.get(), nullptr);
    heroine->Damaged = false;
    Frames(2);
    EXPECT_EQ(boss->TarTr.get(), &heroine->transform());
    EXPECT_EQ(boss->CharacterState, STATE_ATTACK);
    EXPECT_FALSE(boss->CanAttack);
    EXPECT_EQ(boss->RemainAttackDelay, 3.0f);
    boss->attackDist = 10.0f;
    boss->CanAttack = true;
    Frames(2);
    EXPECT_EQ(boss->CharacterState, STATE_MOVE);
    EXPECT_EQ(boss->agent->destination, heroine->transform().position());
}

// Cool-down beats: a remainder below 0 carries into the next cool-down, and the taunt comes
// only on a step where the count is exactly 10.
TEST_F(EnermyTest, BeatsCoolDownAndCountTowardTheTaunt) {
    boss->CanAttack = false;
    boss->RemainAttackDelay = 0.5f;
    boss->TimePass();
    EXPECT_TRUE(boss->CanAttack);
    EXPECT_EQ(boss->RemainAttackDelay, -0.5f);
    boss->CanAttack = false;
    boss->RemainAttackDelay += 3.0f;  // the next attack's 3 beats: 2.5 left
    for (int beat = 0; beat < 2; ++beat) boss->TimePass();
    EXPECT_FALSE(boss->CanAttack);
    boss->TimePass();
    EXPECT_TRUE(boss->CanAttack);
    // Beats during a special move neither cool down nor count.
    boss->CanAttack = false;
    boss->RemainAttackDelay = 2.0f;
    boss->SpecialStop = true;
    const int counted = boss->SpeakRootTime;
    boss->TimePass();
    EXPECT_EQ(boss->SpeakRootTime, counted);
    EXPECT_EQ(boss->RemainAttackDelay, 2.0f);
    // Past 10 without a step seeing it: no taunt resets the count.
    boss->SpecialStop = false;
    boss->SpeakRootTime = 11;
    boss->isactive = true;
    Frames(2);
    EXPECT_EQ(boss->SpeakRootTime, 11);
    boss->SpeakRootTime = 10;
    Frames(1);
    EXPECT_EQ(boss->SpeakRootTime, 0);
}

// An item knocked loose lands 10 units to one side at a height between -1 and +3 of the
// boss, toward the middle near an edge, and is solid and still once down.
TEST_F(EnermyTest, ThrownItemFliesTowardTheMiddleAndLandsSolid) {
    engine::GameObject* prototype = world.CreateDetached("Mirror");
    prototype->AddComponent<ThrownItem>();
    prototype->AddComponent<engine::BoxCollider2D>();
    world.MakePrototype(*prototype);
    boss->InitObj = {prototype, "Mirror"};
    boss->CharacterName = ENERMY_ICEQUEEN;
    game->map = MAP_ICE;
    for (float bossX : {45.0f, -45.0f}) {
        boss->transform().setPosition({bossX, 2, 0});
        boss->makeThing();
        engine::GameObject* mirror = world.Find("Mirror(Clone)");
        ASSERT_NE(mirror, nullptr);
        auto* item = mirror->GetComponent<ThrownItem>();
        auto* box = mirror->GetComponent<engine::BoxCollider2D>();
        EXPECT_TRUE(box->isTrigger);
        EXPECT_TRUE(item->Rotate);
        EXPECT_EQ(item->remainTime, 13);
        EXPECT_EQ(boss->end_pos.x, bossX > 0 ? 35.0f : -35.0f);
        EXPECT_GE(boss->end_pos.y, 1.0f);
        EXPECT_LE(boss->end_pos.y, 5.0f);
        FramesUntil([&] { return !box->isTrigger; });
        EXPECT_FALSE(item->Rotate);
        // It comes down where its last frame put it, within one frame's flight of the mark.
        const engine::Vector3 landed = mirror->transform().position();
        EXPECT_NEAR(landed.x, boss->end_pos.x, std::abs(boss->tx) * 2.0f / 60.0f + 1e-3f);
        EXPECT_NEAR(landed.y, boss->end_pos.y, 2.0f);
        world.Destroy(mirror);
        Frames(1);
    }
}

// The Pierrot's cannonball is round: its circle collider turns solid on landing.
TEST_F(EnermyTest, PierrotsCannonballLandsSolid) {
    engine::GameObject* prototype = world.CreateDetached("Canonball");
    prototype->AddComponent<ThrownItem>();
    prototype->AddComponent<engine::CircleCollider2D>();
    world.MakePrototype(*prototype);
    boss->InitObj = {prototype, "Canonball"};
    boss->makeThing();
    engine::GameObject* ball = world.Find("Canonball(Clone)");
    ASSERT_NE(ball, nullptr);
    auto* round = ball->GetComponent<engine::CircleCollider2D>();
    EXPECT_TRUE(round->isTrigger);
    EXPECT_FALSE(ball->GetComponent<ThrownItem>()->Rotate);
    FramesUntil([&] { return !round->isTrigger; });
    EXPECT_FALSE(round->isTrigger);
}

// The lance flies at the heroine whoever the Queen targets, passes the dolls, and a mirror
// in her hands sends it back at the Queen for 500.
TEST_F(EnermyTest, IceLancePassesDollsAndAMirrorTurnsItBack) {
    engine::GameObject* prototype = world.CreateDetached("IceMissile");
    prototype->AddComponent<IceMissile>()->MissileSpeed = 30.0f;
    prototype->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    prototype->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    world.MakePrototype(*prototype);
    factory->IceMissile = {prototype, "IceMissile"};
    boss->CharacterName = ENERMY_ICEQUEEN;
    boss->Secondatk = 15;
    game->map = MAP_ICE;
    NpcCharacter* bear = Doll("Bear", {10, 0, 0});
    boss->TarTr = &bear->transform();

    boss->IceLance();
    FramesUntil([&] { return heroine->Hp < 100; }, 120);
    EXPECT_EQ(heroine->Hp, 85);
    EXPECT_EQ(bear->Hp, 50);

    Frames(60);
    heroine->CharacterState = STATE_IDLE;
    hands->GetMirror = true;
    boss->IceLance();
    FramesUntil([&] { return boss->Hp < 2000; }, 240);
    EXPECT_EQ(boss->Hp, 1500);
    EXPECT_FALSE(hands->GetMirror);
    EXPECT_EQ(heroine->Hp, 85);
    EXPECT_EQ(bear->Hp, 50);
}

// A minion thrown from a boss at x = 45 lands at 25 toward a target on the right and at 5
// toward one on the left; the Queen's ghosts land 10 each side of her.
TEST_F(EnermyTest, SummonsLandByTheEdgeAwareOffset) {
    struct Case {
        CharacterName boss;
        float targetX;
        std::vector<float> landings;
    };
    engine::GameObject* prototype = world.CreateDetached("Minion");
    prototype->setLayer(15);
    prototype->AddComponent<EnermyArmy>();
    world.MakePrototype(*prototype);
    factory->BallonDogObj = {prototype, "Minion"};
    factory->IceGhost = {prototype, "Minion"};
    for (const Case& c : {Case{ENERMY_PIERROT, 60.0f, {25.0f}}, Case{ENERMY_PIERROT, 0.0f, {5.0f}},
                          Case{ENERMY_ICEQUEEN, 60.0f, {55.0f, 35.0f}}}) {
        game->Armies.clear();
        boss->CharacterName = c.boss;
        boss->transform().setPosition({45, 0, 0});
        heroine->transform().setPosition({c.targetX, 0, -5});
        boss->TarTr = &heroine->transform();
        if (c.boss == ENERMY_PIERROT) {
            boss->StartRoutine(boss->MakeBallonDog());
        } else {
            boss->StartRoutine(boss->MakeIceGhost(10.0f));
            boss->StartRoutine(boss->MakeIceGhost(-10.0f));
        }
        Frames(60);
        ASSERT_EQ(game->Armies.size(), c.landings.size());
        for (size_t i = 0; i < c.landings.size(); ++i)
            EXPECT_EQ(game->Armies[i]->end_pos.x, c.landings[i]) << "boss " << c.boss;
        for (auto& minion : game->Armies) world.Destroy(&minion->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace testbed
