/*
 * Checks how minions lobbed from a boss fly, land, attack and die, and how a tentacle strikes, by
 * stepping whole frames of a battle set up by BattleTest. Throw puts a minion both in the air and
 * into game->Armies; a test then runs frames until a flag such as Active or Die turns, and reads
 * Hp, targets and the list. FramesUntil gives up at its frame limit, so the expectation after it
 * is what reports a state never reached. Where a minion is to vanish, an engine::Ref is held
 * beside the raw pointer, as it turns false once the object is destroyed.
 */
#include "game/enemies/enermy_army.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/box_collider_2d.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/enemies/enermy_army_ani_control.hpp"
#include "game/enemies/tentalcle.hpp"

namespace testbed {
namespace {

// A minion thrown in the way a boss throws one: created, listed in Armies, lobbed from above
// the boss to a landing 20 units to its left.
class EnermyArmyTest : public BattleTest {
protected:
    EnermyArmy* Throw(const char* kind, engine::Vector3 landing = {-20, 0, 0}) {
        engine::GameObject* made = engine::Instantiate(*Template(kind));
        auto* minion = made->GetComponent<EnermyArmy>();
        // Listed before the flight starts, because the tests check when a minion leaves this list,
        // even one hit in mid-air.
        game->Armies.push_back(minion);
        minion->Shoot(&made->transform(), {1, 4, 0}, landing, 9.8f, 10.0f,
                      [minion] { minion->OnCompleteThrowSimulationMonster(); });
        return minion;
    }
    // Compares addresses and does not dereference the argument, so it answers whether the list
    // still holds this very minion.
    bool Listed(const EnermyArmy* minion) const {
        for (const auto& m : game->Armies)
            if (m.get() == minion) return true;
        return false;
    }
};

TEST_F(EnermyArmyTest, AThrownMinionWakesWhereItLands) {
    EnermyArmy* dog = Throw("BallonDogObj");
    Frames(2);
    EXPECT_FALSE(dog->Active);
    EXPECT_FALSE(dog->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(dog->GetComponent<engine::AudioSource>()->isPlaying);
    // The throw starts at height 4, so being above it after two frames shows that the minion rises
    // before it falls.
    EXPECT_GT(dog->transform().position().y, 4.0f);
    FramesUntil([&] { return dog->Active; }, 300);
    ASSERT_TRUE(dog->Active);
    EXPECT_NEAR(dog->transform().position().x, -20.0f, 0.5f);
    EXPECT_NEAR(dog->transform().position().y, 0.0f, 0.5f);
    EXPECT_TRUE(dog->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(dog->agent->enabled());
    EXPECT_FALSE(dog->GetComponent<engine::AudioSource>()->isPlaying);
    // Awake, it goes for the heroine.
    Seconds(0.5f);
    EXPECT_EQ(dog->TarTr.get(), &heroine->transform());
    EXPECT_EQ(dog->CharacterState, STATE_MOVE);
}

TEST_F(EnermyArmyTest, AMinionHitInFlightIsRemovedTheMomentItLands) {
    EnermyArmy* dog = Throw("BallonDogObj");
    engine::Ref<EnermyArmy> alive(dog);
    Frames(5);
    // The hit runs as a routine of a separate object, which stays when the dog goes. That object
    // is not put in Armies, so the list can still end up empty.
    engine::Component* missile = Object("Missile")->AddComponent<EnermyArmy>();
    missile->StartRoutine(dog->Damage(1));
    EXPECT_TRUE(dog->Die);
    // A hit in flight sets Die at once, but the minion keeps its place in the list until it lands.
    EXPECT_TRUE(Listed(dog));
    FramesUntil([&] { return !alive; }, 300);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(game->Armies.empty());
}

TEST_F(EnermyArmyTest, AnyHitKillsALandedMinionAtOnceAndTheFoxLooksAgain) {
    NpcCharacter* fox = Summon(&CharacterManager::MakeFox, {-40, 0, -5});
    EnermyArmy* first = Throw("BallonDogObj", {-20, 0, 0});
    EnermyArmy* second = Throw("BallonDogObj", {20, 0, 0});
    FramesUntil([&] { return first->Active && second->Active; }, 300);
    // The first dog is both the nearer to the fox (20 units along x against 60) and the earlier in
    // the list, so its death must change the fox's target.
    ASSERT_EQ(fox->TarTr.get(), &first->transform());
    engine::Ref<EnermyArmy> gone(first);
    engine::Component* hitter = Object("Hitter")->AddComponent<EnermyArmy>();
    hitter->StartRoutine(first->Damage(0));
    // No frame has run since the hit: a damage of 0 already takes the minion off the list and
    // turns the fox to the second dog. The object itself goes a frame later.
    EXPECT_FALSE(Listed(first));
    EXPECT_EQ(fox->TarTr.get(), &second->transform());
    Frames(1);
    EXPECT_FALSE(gone);
}

TEST_F(EnermyArmyTest, ABlastHurtsTheHeroineAndEveryDollInItsBoxAndNoOneOutside) {
    EnermyArmy* bomber = Throw("BallonDogObj", {-4, -10, 0});
    NpcCharacter* near = Summon(&CharacterManager::MakeBear, {2, -12, -5});
    NpcCharacter* nearToo = Summon(&CharacterManager::MakeRabbit, {-8, -8, -5});
    NpcCharacter* far = Summon(&CharacterManager::MakeFox, {-40, 20, -5});
    // They stay where they are put, and the fox does not shoot the bomber first.
    for (NpcCharacter* doll : {near, nearToo, far})
        doll->GetComponent<engine::NavAgent>()->setEnabled(false);
    far->attacktype = ::MonsterAttackType::Near;
    const int bearHp = near->Hp, rabbitHp = nearToo->Hp, foxHp = far->Hp;
    engine::Ref<EnermyArmy> alive(bomber);
    FramesUntil([&] { return bomber->Die; }, 300);
    ASSERT_TRUE(bomber->Die);
    // Die turns before the blast does its harm, so the test waits again for her Hp to drop, then
    // gives the dolls one more frame for theirs.
    FramesUntil([&] { return heroine->Hp < 100; }, 120);
    EXPECT_EQ(heroine->Hp, 100 - bomber->atk);
    Frames(1);
    EXPECT_EQ(near->Hp, bearHp - bomber->atk);
    EXPECT_EQ(nearToo->Hp, rabbitHp - bomber->atk);
    EXPECT_EQ(far->Hp, foxHp);
    // Unlike a minion killed by a hit after landing, one that blew itself up is still listed after
    // the damage, until its object goes.
    EXPECT_TRUE(Listed(bomber));
    FramesUntil([&] { return !alive; }, 120);
    EXPECT_TRUE(game->Armies.empty());
}

TEST_F(EnermyArmyTest, ABiteHurtsOnlyTheHeroineNotADollInTheBox) {
    EnermyArmy* ghost = Throw("IceGhost", {-6, -10, 0});
    NpcCharacter* bear = Summon(&CharacterManager::MakeBear, {-3, -10, -5});
    bear->GetComponent<engine::NavAgent>()->setEnabled(
        false);  // it waits beside her instead of going for the boss
    const int bearHp = bear->Hp;
    FramesUntil([&] { return heroine->Hp < 100; }, 600);
    EXPECT_EQ(heroine->Hp, 100 - ghost->atk);
    EXPECT_EQ(bear->Hp, bearHp);
}

TEST_F(EnermyArmyTest, MinionsThatNeverAttackStandStillWithinReach) {
    for (const auto type : {::MonsterAttackType::Long, ::MonsterAttackType::None}) {
        EnermyArmy* dog = Throw("IceGhost", {-4, -10, 0});
        // Set while the minion is still in the air, so that it wakes with this type and has no
        // chance to attack with its template's own.
        dog->attacktype = type;
        FramesUntil([&] { return dog->Active; }, 300);
        Seconds(3);
        EXPECT_EQ(heroine->Hp, 100);
        EXPECT_TRUE(dog->CanAttack);
        EXPECT_TRUE(dog->agent->isStopped);
        engine::Destroy(&dog->gameObject());
        // The list is emptied by hand along with the object, so the next type starts with its own
        // minion alone.
        game->Armies.clear();
        Frames(1);
    }
}

// A tentacle rises for 2.6 s, then strikes the first figure in its reach once and is gone a
// second later; Id's second phase makes it hurt more.
TEST_F(EnermyArmyTest, ATentacleStrikesOneFigureOnceAfterRising) {
    for (const bool phaseTwo : {false, true}) {
        boss->PhaseTwo = phaseTwo;
        heroine->Hp = 100;
        NpcCharacter* bear = Summon(&CharacterManager::MakeBear, {0.5f, -10, -5});
        bear->GetComponent<engine::NavAgent>()->setEnabled(false);
        const int bearHp = bear->Hp;
        engine::GameObject* made = engine::Instantiate(*Template("Tentalcle"));
        made->transform().setPosition({0, -10, 0});
        engine::Ref<Tentalcle> tentacle(made->GetComponent<Tentalcle>());
        Seconds(2.5f);
        EXPECT_EQ(tentacle->objstate, OBJ_PREPARE);
        EXPECT_EQ(heroine->Hp, 100);
        // Brings the total to 2.7 s, just past the rise of 2.6 s; the 1.05 s below reaches 3.75 s,
        // past the end at 3.6 s.
        Seconds(0.2f);
        EXPECT_EQ(tentacle->objstate, OBJ_ACTIVE);
        EXPECT_EQ(heroine->Hp, 100 - (phaseTwo ? 18 : 15));
        // The bear stands half a unit from the tentacle, so its untouched Hp shows that one figure
        // alone is struck.
        EXPECT_EQ(bear->Hp, bearHp);
        Seconds(1.05f);
        EXPECT_FALSE(tentacle);
        EXPECT_EQ(heroine->Hp, 100 - (phaseTwo ? 18 : 15));
        engine::Destroy(&bear->gameObject());
        Frames(1);
    }
}

// An Id dummy draws at every attack: a bite ("attack1") or six tentacles ("attack2"), and
// either spends a whole cool-down of AttackDelay beats.
TEST_F(EnermyArmyTest, AnIdDummyAlternatesBitesAndTentaclesEachOnAFullCooldown) {
    factory->Tentalcle = Template("Tentalcle");
    EnermyArmy* dummy = Throw("IdDummy", {-4, -10, 0});
    FramesUntil([&] { return dummy->Active; }, 300);
    std::vector<std::pair<int, std::string>> attacks;  // frame, animation
    bool could = dummy->CanAttack;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Frames(1);
        heroine->Hp = 100;  // she must not fall
        // CanAttack falling from true to false marks the start of an attack, so each one is
        // recorded once, however long the cool-down lasts.
        if (could && !dummy->CanAttack)
            attacks.push_back({frame, dummy->Animations()->attackAnimation});
        could = dummy->CanAttack;
    }
    ASSERT_GE(attacks.size(), 4u);
    int bites = 0, tentacles = 0;
    for (size_t k = 0; k < attacks.size(); ++k) {
        (attacks[k].second == "attack1" ? bites : tentacles) += 1;
        if (k > 0) {
            // AttackDelay beats, the first of which may fall just after the attack.
            const int gap = attacks[k].first - attacks[k - 1].first;
            // With an AttackDelay of 5, for example, the gap must lie between 4 * 61 = 244 and 6 *
            // 61 = 366 frames.
            EXPECT_GE(gap, int(dummy->AttackDelay - 1) * 61) << k;
            EXPECT_LE(gap, int(dummy->AttackDelay + 1) * 61) << k;
        }
    }
    // The attack is drawn, so no strict order is asked for, only that both kinds turn up.
    EXPECT_GT(bites, 0);
    EXPECT_GT(tentacles, 0);
}

// On Envy's map every minion that goes leaves an explosion; on Greed's only a blast does.
TEST_F(EnermyArmyTest, ExplosionsByMapAndByWayOfDying) {
    factory->BombEffect = Template("BombEffect");
    struct Case {
        MapType map;
        const char* minion;
        bool blows;  // dies by its own blast, else by a hit
        bool explosion;
    };
    // The last row shows that on the Pierrot's map even a blast leaves no explosion.
    const Case cases[] = {{MAP_ENVY, "EnvyBear", false, true},
                          {MAP_GRED, "FireMonster", false, false},
                          {MAP_GRED, "FireMonster", true, true},
                          {MAP_PIERROT, "BallonDogObj", true, false}};
    for (const Case& c : cases) {
        game->map = c.map;
        // A minion meant to blow up lands near the heroine; one meant to die by a hit lands far
        // off, so that it does not reach her first.
        EnermyArmy* minion =
            Throw(c.minion, c.blows ? engine::Vector3(-4, -10, 0) : engine::Vector3(-30, 20, 0));
        engine::Ref<EnermyArmy> alive(minion);
        FramesUntil([&] { return minion->Active; }, 300);
        if (!c.blows) Object("Hitter")->AddComponent<EnermyArmy>()->StartRoutine(minion->Damage(1));
        FramesUntil([&] { return !alive; }, 300);
        EXPECT_FALSE(alive) << c.minion;
        EXPECT_EQ(Made("BombEffect") != nullptr, c.explosion) << c.map << " " << c.minion;
        // An effect left over would be found by the next case and pass for its own.
        if (engine::GameObject* effect = Made("BombEffect")) engine::Destroy(effect);
        heroine->Hp = 100;
        Frames(1);
    }
}

}  // namespace
}  // namespace testbed
