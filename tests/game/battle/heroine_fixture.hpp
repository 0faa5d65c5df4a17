#pragma once

#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "game/battle/ani_control.hpp"
#include "game/battle/map_item.hpp"
#include "game/battle/map_receptacle.hpp"
#include "game/battle/player.hpp"
#include "game/battle/player_animations.hpp"
#include "game/battle/player_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/house/joystick.hpp"
#include "game/story/event_control.hpp"
#include "support/world_fixture.hpp"

namespace testbed {

// Her poses, written down in the order they were asked for.
class PoseLog : public AniControl, public PlayerAnimations {
public:
    std::vector<std::string> poses;
    void AnimationIdle() override { poses.push_back("Idle"); }
    void AnimationHit() override { poses.push_back("Hit"); }
    void AnimationDie() override { poses.push_back("Die"); }
    // The pose of a slide also raises Jump, as her real animation control does, and Jump is what
    // shields her from hits. A log that noted the word alone would leave out that side effect.
    void AnimationJump() override {
        poses.push_back("Jump");
        PlayerControl::Instance()->Jump = true;
    }
    // The number of the carried thing is joined to the word, so a test can tell which item was
    // lifted and not just that one was.
    void AnimationUp(Carried item) override { poses.push_back("Up" + std::to_string(int(item))); }
    void AnimationDown(Carried item) override {
        poses.push_back("Down" + std::to_string(int(item)));
    }
};

// An item of a battle map as the hands see it.
class TestItem : public engine::Component, public MapItem {
public:
    // 99 marks a life that nobody has set: a dropped coin still shows it, while a dropped fireball
    // shows 13 and a thrown waterball 0.
    int remainTime = 99;
    bool Rotate = false;
    bool stopped = false;
    int variant = 0;
    bool flying = false;
    void SetRemainTime(int beats) override { remainTime = beats; }
    void SetRotate(bool spinning) override { Rotate = spinning; }
    // There are no routines here to stop, so the call is just noted.
    void StopAllCorutine() override { stopped = true; }
    int Variant() const override { return variant; }
    bool InFlight() const override { return flying; }
    void SetInFlight(bool f) override { flying = f; }
};

// A cannon, present, statue, container or magic circle.
class TestPlace : public engine::Component, public MapReceptacle {
public:
    bool active = false;
    int accepts = 0;
    // One entry for each Receive call, in order, holding the verdict that was passed in.
    std::vector<bool> received;
    bool IsActive() const override { return active; }
    int Accepts() const override { return accepts; }
    void Receive(bool correct) override { received.push_back(correct); }
};

// A battle in progress: the heroine at the origin with her hands and a pose log, a boss
// with health left, the stick, the battle controller and a factory whose items are small
// templates named after the factory's fields.
class HeroineTest : public WorldTest {
protected:
    HeroineTest() {
        game = Object("GameManager")->AddComponent<GameManager>();
        record = Object("PlayInformation")->AddComponent<PlayInformation>();
        Object("EventControl")->AddComponent<EventControl>();
        ui = Object("UiControl")->AddComponent<UiControl>();
        stick = Object("Joystick")->AddComponent<Joystick>();
        factory = Object("CharacterManager")->AddComponent<CharacterManager>();
        factory->Canonball = Item("Canonball", true);
        factory->Mirror = Item("Mirror");
        factory->TimeBomb = Item("TimeBomb");
        factory->Diamond = Item("Diamond");
        factory->Emerald = Item("Emerald");
        factory->Luby = Item("Luby");
        factory->Fireball = Item("Fireball");
        factory->Waterball = Item("Waterball");
        factory->Money = Item("Money");
        engine::GameObject* veyla = Object("Veyla");
        veyla->setTag("Player");
        heroine = veyla->AddComponent<Player>();
        hands = veyla->AddComponent<PlayerControl>();
        poses = veyla->AddComponent<PoseLog>();
        // Poses asked for by her own code now land in the log.
        heroine->anicontrol = poses;
        heroine->Hp = 100;
        boss = Object("Boss")->AddComponent<Enermy>();
        // Must stay above 0 for ordinary hits to land: PlayerDamage does nothing once the boss is
        // beaten.
        boss->Hp = 500;
        // The start-up code has to run before the battle state below is written. In the other
        // order setgame would be cleared again and PlayerDamage would be ignored.
        Frames(1);
        game->Enermy = boss;
        game->map = MAP_GRED;
        game->setgame = true;  // the game manager's start takes control away
        game->battlestart = true;
    }

    // A round item gets a circle and the others a box. Tests ask for the common Collider type, so
    // they need not know which one an item has.
    engine::TemplateRef Item(const char* name, bool round = false) {
        engine::GameObject* prototype = world.CreateDetached(name);
        prototype->AddComponent<TestItem>();
        if (round)
            prototype->AddComponent<engine::CircleCollider2D>();
        else
            prototype->AddComponent<engine::BoxCollider2D>();
        world.MakePrototype(*prototype);
        return {prototype, name};
    }

    // Null until the factory has made the copy, which lets a test poll for the frame on which an
    // item appears.
    engine::GameObject* Made(const std::string& name) { return world.Find(name + "(Clone)"); }

    GameManager* game = nullptr;
    PlayInformation* record = nullptr;
    UiControl* ui = nullptr;
    Joystick* stick = nullptr;
    CharacterManager* factory = nullptr;
    Player* heroine = nullptr;
    PlayerControl* hands = nullptr;
    PoseLog* poses = nullptr;
    Enermy* boss = nullptr;
};

}  // namespace testbed
