/*
 * Checks how CharacterManager turns templates into combatants: the health they get, where they
 * stand, whom they hunt, and what a summon or a clean-up changes around them. The fixture stocks
 * one factory with five templates and sets the game manager, the play record and the UI control
 * beside it. A test writes its inputs into those objects, calls a Make method and inspects the
 * copy, mostly found by its clone name. Copies of one template share a name, so a test removes the
 * old ones before it makes more.
 */
#include "game/core/character_manager.hpp"

#include <gtest/gtest.h>

#include "engine/nav/nav_agent.hpp"
#include "game/battle/character.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

// A factory with small templates: each combatant a Character (a boss an Enermy) with its
// authored health and a navigation agent that starts switched off.
class CharacterManagerTest : public WorldTest {
protected:
    CharacterManagerTest() {
        factory = Object("CharacterManager")->AddComponent<CharacterManager>();
        ui = Object("UiControl")->AddComponent<UiControl>();
        game = Object("GameManager")->AddComponent<GameManager>();
        record = Object("PlayInformation")->AddComponent<PlayInformation>();
        factory->PlayerObj = Template<Character>("Veyla", 1);
        factory->PierrotObj = Template<Enermy>("Pierrot", 800);
        factory->bearObj = Template<Character>("Bear", 40);
        factory->rabbitObj = Template<Character>("Rabbit", 30);
        factory->foxObj = Template<Character>("Fox", 20);
        // Gives the game manager its start before a test writes any state, since that start
        // changes the state itself.
        Frames(1);
    }

    // The name goes into the reference, and a copy is later found under it with "(Clone)" added.
    // The agent is left disabled so that a test can tell when the factory has switched it on.
    template <class Kind>
    engine::TemplateRef Template(const char* name, int hp) {
        engine::GameObject* prototype = world.CreateDetached(name);
        prototype->AddComponent<Kind>()->Hp = hp;
        prototype->AddComponent<engine::NavAgent>()->setEnabled(false);
        world.MakePrototype(*prototype);
        return {prototype, name};
    }

    // The heroine as the stick leaves her: standing at `at`, last turned `facing`.
    Character* Heroine(engine::Vector3 at, Viewdirection facing) {
        engine::GameObject* veyla = Object("Veyla");
        veyla->setTag("Player");
        veyla->transform().setPosition(at);
        auto* heroine = veyla->AddComponent<Character>();
        heroine->viewdirection = facing;
        return heroine;
    }

    // Null when no such copy exists. The lookup goes by name alone, so with two bears in the world
    // it could not say which one is meant.
    Character* Made(const char* name) {
        engine::GameObject* made = world.Find(std::string(name) + "(Clone)");
        return made ? made->GetComponent<Character>() : nullptr;
    }

    CharacterManager* factory = nullptr;
    UiControl* ui = nullptr;
    GameManager* game = nullptr;
    PlayInformation* record = nullptr;
};

struct DollHealthCase {
    int npcHpUp;
    int bear, rabbit, fox;  // health gained over the template's
};

// The bear takes the whole bonus, the rabbit five tenths and the fox four tenths, fractions cut
// off: a bonus of 7 gives 7, 3 (from 3.5) and 2 (from 2.8), and a bonus of 1 gives the smaller two
// nothing.
TEST_F(CharacterManagerTest, DollsShareTheHealthBonusInTruncatedTenths) {
    const DollHealthCase cases[] = {{7, 7, 3, 2}, {1, 1, 0, 0}, {10, 10, 5, 4}, {0, 0, 0, 0}};
    for (const DollHealthCase& c : cases) {
        record->NpcHpUp = c.npcHpUp;
        factory->MakeBear();
        factory->MakeRabbit();
        factory->MakeFox();
        EXPECT_EQ(Made("Bear")->Hp, 40 + c.bear) << "NpcHpUp " << c.npcHpUp;
        EXPECT_EQ(Made("Rabbit")->Hp, 30 + c.rabbit) << "NpcHpUp " << c.npcHpUp;
        EXPECT_EQ(Made("Fox")->Hp, 20 + c.fox) << "NpcHpUp " << c.npcHpUp;
        // Otherwise the next round's lookup could return a doll from this one, with the earlier
        // bonus in its health. The frame afterwards lets the destruction take effect.
        for (const char* doll : {"Bear", "Rabbit", "Fox"}) world.Destroy(&Made(doll)->gameObject());
        Frames(1);
    }
}

// The offset is along x alone: from x 4, facing left gives 4 - 3 = 1 and facing right 4 + 3 = 7,
// while y and z stay hers. Turning her between the summons shows that the direction is read anew
// for the second doll.
TEST_F(CharacterManagerTest, ADollComesThreeUnitsToTheSideTheHeroineFaces) {
    Character* veyla = Heroine({4, -2, -5}, VIEW_LEFT);
    factory->MakeBear();
    EXPECT_EQ(Made("Bear")->transform().position(), engine::Vector3(1, -2, -5));
    veyla->viewdirection = VIEW_RIGHT;
    factory->MakeRabbit();
    EXPECT_EQ(Made("Rabbit")->transform().position(), engine::Vector3(7, -2, -5));
}

TEST_F(CharacterManagerTest, ASummonSetsItsCoolDownLocksTheOthersAndJoinsTheBattle) {
    game->NpcSummonCount = 1;
    game->Debugging = true;
    factory->MakeRabbit();
    Character* rabbit = Made("Rabbit");
    EXPECT_FLOAT_EQ(game->RabbitSummonRemainTime, 30);
    EXPECT_FLOAT_EQ(game->NpcSummonCount, 0);
    // Debugging replaces the health outright, so the 30 of the template does not show.
    EXPECT_EQ(rabbit->Hp, 50000);
    EXPECT_EQ(rabbit->transform().parent(), &ui->transform());
    EXPECT_TRUE(rabbit->GetComponent<engine::NavAgent>()->enabled());
    // The summon count is already down to 0 here, and the bear's cool-down is set all the same:
    // MakeBear does not stop at an empty count.
    factory->MakeBear();
    EXPECT_FLOAT_EQ(game->BearSummonRemainTime, 20);
}

// Targets are read straight after the summon, with no frame in between, so they are what the Make
// method itself chose.
TEST_F(CharacterManagerTest, TheFoxHuntsTheOldestMinionAndTheOthersTheBoss) {
    factory->MakePierrot();
    ASSERT_TRUE(game->Enermy);
    engine::Transform& boss = game->Enermy->transform();
    factory->MakeFox();
    EXPECT_EQ(Made("Fox")->TarTr.get(), &boss) << "no minion yet: the boss";
    world.Destroy(&Made("Fox")->gameObject());
    Frames(1);

    auto* first = Object("FirstMinion")->AddComponent<EnermyArmy>();
    auto* second = Object("SecondMinion")->AddComponent<EnermyArmy>();
    // Position in the list stands for age: the front entry is the one the fox must take, while the
    // bear keeps to the boss.
    game->Armies = {first, second};
    factory->MakeFox();
    factory->MakeBear();
    EXPECT_EQ(Made("Fox")->TarTr.get(), &first->transform());
    EXPECT_EQ(Made("Bear")->TarTr.get(), &boss);
}

struct HeroinePlaceCase {
    MapType map;
    engine::Vector3 at;
};

TEST_F(CharacterManagerTest, TheBattleHeroineStandsWhereHerMapWantsHer) {
    const HeroinePlaceCase cases[] = {{MAP_VENGERS, {0, -8, -5}},
                                      {MAP_IDELSUTEIN, {0.5f, -4, -5}},
                                      {MAP_PIERROT, {0, 0, -5}},
                                      {MAP_ID, {0, 0, -5}}};
    record->PlayerHpUp = 25;
    for (const HeroinePlaceCase& c : cases) {
        game->map = c.map;
        engine::GameObject* veyla = factory->MakePlayer();
        EXPECT_EQ(veyla->transform().position(), c.at) << c.map;
        // She starts from 100 and the bonus is added, 100 + 25 = 125; the 1 authored in her
        // template does not count.
        EXPECT_EQ(veyla->GetComponent<Character>()->Hp, 125) << c.map;
        EXPECT_TRUE(veyla->GetComponent<engine::NavAgent>()->enabled()) << c.map;
        world.Destroy(veyla);
        Frames(1);
    }
}

TEST_F(CharacterManagerTest, DebuggingGivesTheHeroineSixtyThousandWhateverTheBonus) {
    record->PlayerHpUp = 900;
    game->Debugging = true;
    EXPECT_EQ(factory->MakePlayer()->GetComponent<Character>()->Hp, 60000);
}

TEST_F(CharacterManagerTest, KillAllBabyInARunningBattleSparesTheFighters) {
    game->battlestart = true;
    // These references turn false once their object is destroyed, so the test can ask after
    // objects that may be gone, which a raw pointer would not allow.
    engine::Ref<engine::GameObject> boss = factory->MakePierrot();
    engine::Ref<engine::GameObject> minion = Object("Minion");
    minion->transform().SetParent(&factory->transform());
    factory->KillAllBaby();
    Frames(1);
    EXPECT_TRUE(boss);
    EXPECT_FALSE(minion);
    // Between the two calls the test changes nothing but the time scale: with time stopped the
    // fighters are no longer spared.
    engine::Time::setTimeScale(0);  // left from the pause menu
    factory->KillAllBaby();
    Frames(1);
    EXPECT_FALSE(boss);
    EXPECT_TRUE(factory);
}

}  // namespace
}  // namespace testbed
