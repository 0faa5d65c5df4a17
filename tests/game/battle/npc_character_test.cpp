/*
 * Tests the summoned dolls in battle: how they approach, choose a target, fire, cool down, take
 * damage and die. Each test summons dolls through CharacterManager against the fixture's boss,
 * adds minions where needed, and runs frames until a missile, a hit or a death can be seen. Target
 * choice and missile kind work together: the fox goes for minions first and her shot strikes them,
 * while the rabbit's special shot passes them and is meant for the boss.
 */
#include "game/battle/npc_character.hpp"

#include <gtest/gtest.h>

#include "game/battle/battle_fixture.hpp"
#include "game/battle/hpui.hpp"
#include "game/battle/missile.hpp"
#include "game/battle/npc_ani_control.hpp"

namespace testbed {
namespace {

class NpcCharacterTest : public BattleTest {
protected:
    // Gives null until such a missile exists, so it can be polled as a condition while frames run.
    Missile* Shot(const char* kind) {
        engine::GameObject* made = Made(kind);
        return made ? made->GetComponent<Missile>() : nullptr;
    }
};

TEST_F(NpcCharacterTest, ABearWalksUpToTheBossAndStandsThereWithoutAttacking) {
    NpcCharacter* bear = Summon(&CharacterManager::MakeBear, {-30, 0, -5});
    EXPECT_LT(FramesUntil([&] { return bear->CharacterState == STATE_ATTACK; }, 600), 600);
    const engine::Vector3 stood = bear->transform().position();
    // 7.5 of reach less the 5 of depth leaves about 5.6 in the map plane.
    EXPECT_NEAR(-stood.x, 5.6f, 0.5f);
    Seconds(4);
    EXPECT_EQ(bear->transform().position(), stood);
    EXPECT_TRUE(bear->agent->isStopped);
    EXPECT_EQ(Made("RabbitMissile"), nullptr);
    EXPECT_EQ(Made("FoxFire"), nullptr);
    EXPECT_EQ(boss->Hp, 800);
}

TEST_F(NpcCharacterTest, ADollOffCooldownFiresOnlyOnceTheBeatsHaveRunItDown) {
    NpcCharacter* fox = Summon(&CharacterManager::MakeFox, {-8, 0, -5});
    fox->CanAttack = false;
    fox->RemainAttackDelay = 2;
    // Restarts the beat clock, so the first of the two beats is a full one and the frame count
    // below can be predicted.
    game->zeroTime = 0;
    const int frames = FramesUntil([&] { return Shot("FoxFire") != nullptr; }, 600);
    // Two beats of a little over a second each, then the 0.34 s of the throw.
    EXPECT_GE(frames, 2 * 60 + 20);
    // The range is 140 to 146 frames: each beat may end a frame late, and the throw of 0.34 s
    // takes a little over 20 frames.
    EXPECT_LE(frames, 2 * 61 + 24);
    EXPECT_EQ(fox->transform().position(), engine::Vector3(-8, 0, -5));
    // The shot starts a fresh cool-down of AttackDelay beats.
    EXPECT_FALSE(fox->CanAttack);
    EXPECT_FLOAT_EQ(fox->RemainAttackDelay, fox->AttackDelay);
}

TEST_F(NpcCharacterTest, TheRabbitShootsTheBossWhateverSheChasesAndTheFoxHerOwnTarget) {
    EnermyArmy* minion = Minion("Dog", {-20, 0, 0});
    NpcCharacter* rabbit = Summon(&CharacterManager::MakeRabbit, {-25, 0, -5});
    NpcCharacter* fox = Summon(&CharacterManager::MakeFox, {-25, 4, -5});
    Frames(1);
    // Set by hand so that both dolls chase the minion; the rabbit's shot must still be aimed at
    // the boss.
    rabbit->TarTr = &minion->transform();
    ASSERT_EQ(fox->TarTr.get(), &minion->transform());
    // Waits until both shots are in the air together, because the checks below look into both. The
    // ASSERTs stop the test before a null missile would be used.
    FramesUntil([&] { return Shot("RabbitMissile") && Shot("FoxFire"); }, 120);
    ASSERT_NE(Shot("RabbitMissile"), nullptr);
    ASSERT_NE(Shot("FoxFire"), nullptr);
    EXPECT_EQ(Shot("RabbitMissile")->TarObj.get(), &boss->gameObject());
    EXPECT_TRUE(Shot("RabbitMissile")->SpecialMissile);
    EXPECT_EQ(Shot("FoxFire")->TarObj.get(), &minion->gameObject());
    EXPECT_FALSE(Shot("FoxFire")->SpecialMissile);
    EXPECT_EQ(Shot("FoxFire")->MissilePower, fox->atk);
}

TEST_F(NpcCharacterTest, TheFoxRetargetsTheFirstListedMinionThatLivesElseTheBoss) {
    NpcCharacter* fox = Summon(&CharacterManager::MakeFox, {-25, 0, -5});
    EnermyArmy* a = Minion("A", {-10, 5, 0});
    EnermyArmy* b = Minion("B", {10, 5, 0});
    struct Case {
        bool aDying, bDying;
        const engine::Transform* expected;
    };
    const Case cases[] = {{false, false, &a->transform()},
                          {true, false, &b->transform()},
                          {true, true, &boss->transform()}};
    for (const Case& c : cases) {
        // A dying minion stays in the list, so the fox has to skip it by its flag. The empty list
        // after the loop is the other way to end up with the boss.
        a->Die = c.aDying;
        b->Die = c.bDying;
        fox->ReTargettingFox();
        EXPECT_EQ(fox->TarTr.get(), c.expected) << c.aDying << c.bDying;
    }
    game->Armies.clear();
    fox->ReTargettingFox();
    EXPECT_EQ(fox->TarTr.get(), &boss->transform());
}

TEST_F(NpcCharacterTest, EveryHitLandsAndAFatalOneRemovesTheDollASecondLater) {
    ui->RabbitHp = Object("RabbitHp")->AddComponent<HPUI>();
    NpcCharacter* rabbit = Summon(&CharacterManager::MakeRabbit, {-30, 0, -5});
    EXPECT_TRUE(ui->RabbitHp->gameObject().activeSelf());  // the summon shows it
    const int full = rabbit->Hp;
    engine::Component* attacker = Object("Attacker")->AddComponent<EnermyArmy>();
    // The damage routine is started on the attacker, not on the doll that the last hit removes.
    attacker->StartRoutine(rabbit->Damage(10));
    Frames(1);
    attacker->StartRoutine(rabbit->Damage(10));
    // Checked without a frame in between, so the health drops as soon as the routine starts. The
    // second hit comes one frame after the first and still counts in full: there is no grace
    // period after a hit.
    EXPECT_EQ(rabbit->Hp, full - 20);
    EXPECT_TRUE(rabbit->Damaged);
    EXPECT_EQ(rabbit->CharacterState, STATE_DAMAGE);
    Seconds(0.5f);
    ASSERT_GT(rabbit->Hp, 0);
    EXPECT_FALSE(rabbit->Die);
    // The reference turns false once the doll is destroyed, so its removal can be tested where the
    // plain pointer could no longer be used.
    engine::Ref<NpcCharacter> doll(rabbit);
    attacker->StartRoutine(rabbit->Damage(rabbit->Hp));
    Frames(2);
    EXPECT_TRUE(doll->Die);
    EXPECT_EQ(doll->CharacterState, STATE_DIE);
    EXPECT_TRUE(ui->RabbitHp->gameObject().activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(ui->RabbitHp->gameObject().activeSelf());
    // About 0.93 s after the fatal hit the doll is still there, playing its death, though its
    // health bar is already hidden. The next 0.2 s carry it past the full second.
    Seconds(0.7f);
    ASSERT_TRUE(doll);
    EXPECT_EQ(doll->Animations()->skeletonAnimation->CurrentAnimationName(), "die");
    Seconds(0.2f);
    EXPECT_FALSE(doll);
    EXPECT_FALSE(hands->rabbit);
}

TEST_F(NpcCharacterTest, AFoxFireKillsTheMinionItMeetsAndTheFoxTurnsToTheBoss) {
    EnermyArmy* minion = Minion("Dog", {-12, 0, 0});
    engine::Ref<EnermyArmy> dog(minion);
    NpcCharacter* fox = Summon(&CharacterManager::MakeFox, {-25, 0, -5});
    Frames(1);
    ASSERT_EQ(fox->TarTr.get(), &minion->transform());
    // The minion stands on the line between the fox and the boss, so the boss keeping all 800
    // shows that the shot ended on the minion.
    FramesUntil([&] { return !dog; }, 240);
    EXPECT_FALSE(dog);
    EXPECT_TRUE(game->Armies.empty());
    EXPECT_EQ(fox->TarTr.get(), &boss->transform());
    EXPECT_NE(Made("MissileSpark"), nullptr);
    EXPECT_EQ(boss->Hp, 800);
}

TEST_F(NpcCharacterTest, TheRabbitsMissilePassesMinionsAndHurtsTheBoss) {
    EnermyArmy* minion = Minion("Dog", {-12, 0, 0});
    engine::Ref<EnermyArmy> dog(minion);
    NpcCharacter* rabbit = Summon(&CharacterManager::MakeRabbit, {-25, 0, -5});
    FramesUntil([&] { return boss->Hp < 800; }, 300);
    EXPECT_EQ(boss->Hp, 800 - rabbit->atk);
    EXPECT_TRUE(dog);
}

TEST_F(NpcCharacterTest, DollsHoldStillWhileKrampusFlies) {
    game->map = MAP_VENGERS;
    boss->SpeicalFollow = true;
    NpcCharacter* bear = Summon(&CharacterManager::MakeBear, {-30, 0, -5});
    Seconds(1);
    EXPECT_EQ(bear->transform().position(), engine::Vector3(-30, 0, -5));
    boss->SpeicalFollow = false;
    Seconds(1);
    // The same bear walks once the flag is cleared, so it was the flag that held it and not a
    // missing target or path.
    EXPECT_GT(bear->transform().position().x, -30.0f);
}

// A boss in a special move takes nothing from the dolls' missiles, except on Idelsutein's
// map, whose charge lets special missiles through; a special missile knocks the item loose
// either way.
TEST_F(NpcCharacterTest, MissilesOnABossInASpecialMove) {
    struct Case {
        MapType map;
        bool stop, special;
        int damage;
    };
    const Case cases[] = {{MAP_PIERROT, false, false, 25},
                          {MAP_VENGERS, true, true, 0},
                          {MAP_VENGERS, true, false, 0},
                          {MAP_IDELSUTEIN, true, false, 0},
                          {MAP_IDELSUTEIN, true, true, 25}};
    boss->CharacterName = ENERMY_KRAMPUS;
    boss->InitObj = Template("TimeBomb");
    for (const Case& c : cases) {
        game->map = c.map;
        boss->SpecialStop = c.stop;
        // Damage adds up over the rows, from 800 down to 750 at the end, so each row compares with
        // the health it started from.
        const int before = boss->Hp;
        engine::GameObject* made =
            engine::Instantiate(*Template(c.special ? "RabbitMissile" : "FoxFire"));
        made->transform().setPosition({-8, 3, -5});
        Missile* shot = made->GetComponent<Missile>();
        // No doll fires here, so the test fills in what the shooter would have set. From this
        // start the boss is less than 10 units away, about half a second at speed 20.
        shot->TarObj = &boss->gameObject();
        shot->SpecialMissile = c.special;
        shot->MissilePower = 25;
        shot->MissileSpeed = 20;
        engine::Ref<Missile> flying(shot);
        FramesUntil([&] { return !flying; }, 120);
        EXPECT_FALSE(flying) << c.map;
        EXPECT_EQ(before - boss->Hp, c.damage) << c.map << c.stop << c.special;
        EXPECT_EQ(Made("TimeBomb") != nullptr, c.special) << c.map << c.special;
        // A bomb left lying would be found by the next row and make a plain missile look as if it
        // had knocked one loose.
        if (engine::GameObject* bomb = Made("TimeBomb")) engine::Destroy(bomb);
        Frames(1);
    }
}

// The beat cools the dolls and the minions down only while the battle is undecided.
TEST_F(NpcCharacterTest, TheBeatStandsStillOnceTheBattleIsDecided) {
    NpcCharacter* fox = Summon(&CharacterManager::MakeFox, {-40, 0, -5});
    EnermyArmy* minion = Minion("Dog", {40, 0, 0});
    for (Character* cooling : {static_cast<Character*>(fox), static_cast<Character*>(minion)}) {
        cooling->CanAttack = false;
        // One beat is left, so a single counted beat makes both ready. The beat is called directly
        // and no frame runs, which leaves the result to GameEnd alone.
        cooling->RemainAttackDelay = 1;
    }
    game->GameEnd = true;
    game->TimePass();
    EXPECT_FALSE(fox->CanAttack);
    EXPECT_FALSE(minion->CanAttack);
    game->GameEnd = false;
    game->TimePass();
    EXPECT_TRUE(fox->CanAttack);
    EXPECT_TRUE(minion->CanAttack);
}

}  // namespace
}  // namespace testbed
