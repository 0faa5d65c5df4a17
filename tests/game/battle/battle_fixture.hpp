#pragma once

#include <string>

#include "engine/nav/nav_surface.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/battle/npc_character.hpp"
#include "game/battle/player.hpp"
#include "game/battle/player_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/enemies/enermy.hpp"
#include "game/enemies/enermy_army.hpp"
#include "game/story/event_control.hpp"
#include "support/world_fixture.hpp"

namespace testbed {

// A running battle on an open floor: the heroine at (0, -10, -5), the boss standing still at
// the origin (never activated, so it neither moves nor strikes) and a factory holding the
// game's own doll, missile and minion templates. Dolls and minions come from those templates.
class BattleTest : public WorldTest {
protected:
    BattleTest()
        : oldData_(engine::ContentRoots::data()), oldBaked_(engine::ContentRoots::baked()) {
        engine::ContentRoots::Set(VEYLA_TEST_DATA, VEYLA_BAKED_DATA);
        game = Object("GameManager")->AddComponent<GameManager>();
        record = Object("PlayInformation")->AddComponent<PlayInformation>();
        Object("EventControl")->AddComponent<EventControl>();
        ui = Object("UiControl")->AddComponent<UiControl>();
        factory = Object("CharacterManager")->AddComponent<CharacterManager>();
        for (auto [field, name] : {std::pair{&CharacterManager::bearObj, "BearDoll"},
                                   {&CharacterManager::rabbitObj, "RabbitDoll"},
                                   {&CharacterManager::foxObj, "FoxDoll"},
                                   {&CharacterManager::missile, "RabbitMissile"},
                                   {&CharacterManager::Foxmissile, "FoxFire"}})
            factory->*field = Template(name);
        auto* floor = Object("Floor")->AddComponent<engine::NavSurface>();
        floor->boundsMin = {-60, -30};
        floor->boundsMax = {60, 30};
        floor->cellSize = 0.5f;
        floor->Rebuild();
        engine::GameObject* veyla = Object("Veyla");
        veyla->setTag("Player");
        veyla->transform().setPosition({0, -10, -5});
        heroine = veyla->AddComponent<Player>();
        heroine->Hp = 100;
        hands = veyla->AddComponent<PlayerControl>();
        Trigger(*veyla, {1.6f, 4.2f});
        engine::GameObject* bossObject = Object("Boss");
        bossObject->setTag("Enemy");
        boss = bossObject->AddComponent<Enermy>();
        boss->Hp = 800;
        Trigger(*bossObject, {4, 8});
        Frames(1);
        game->Enermy = boss;
        game->map = MAP_PIERROT;
        game->setgame = true;  // the game manager's start takes control away
        game->battlestart = true;
    }

    engine::TemplateRef Template(const std::string& name) { return {loader.Template(name), name}; }

    // A trigger box standing on the object's feet, as the figures' boxes do.
    static void Trigger(engine::GameObject& on, engine::Vector2 size) {
        auto* box = on.AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        box->size = size;
        box->offset = {0, size.y / 2};
        on.AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    }

    // A doll summoned through the factory, then put at `at` (the factory places it beside
    // the heroine).
    NpcCharacter* Summon(void (CharacterManager::*make)(), engine::Vector3 at) {
        (factory->*make)();
        Character* made = make == &CharacterManager::MakeBear     ? hands->Bear.get()
                          : make == &CharacterManager::MakeRabbit ? hands->rabbit.get()
                                                                  : hands->fox.get();
        made->transform().setPosition(at);
        return dynamic_cast<NpcCharacter*>(made);
    }

    // A landed minion at `at`, listed in Armies: a plain one of the minions' layer that bites.
    EnermyArmy* Minion(const char* name, engine::Vector3 at) {
        engine::GameObject* object = Object(name);
        object->setLayer(15);
        object->setTag("EnermyArmy");
        object->transform().setPosition(at);
        Trigger(*object, {2, 4});
        auto* minion = object->AddComponent<EnermyArmy>();
        Frames(1);
        minion->Active = true;
        game->Armies.push_back(minion);
        return minion;
    }

    engine::GameObject* Made(const std::string& name) { return world.Find(name + "(Clone)"); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    ~BattleTest() override { engine::ContentRoots::Set(oldData_, oldBaked_); }

    GameManager* game = nullptr;
    PlayInformation* record = nullptr;
    UiControl* ui = nullptr;
    CharacterManager* factory = nullptr;
    Player* heroine = nullptr;
    PlayerControl* hands = nullptr;
    Enermy* boss = nullptr;

private:
    std::string oldData_, oldBaked_;
};

}  // namespace testbed
