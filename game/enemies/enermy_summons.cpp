// What a boss throws onto the map from above its head: the minions its attacks summon, and
// the item a special missile knocks loose (makeThing).
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "game/battle/map_item.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/enemies/enermy.hpp"
#include "game/enemies/enermy_army.hpp"

namespace {

constexpr float kGravity = 9.8f;
constexpr float kApexAboveBoss = 10.0f;
constexpr int kItemLifeBeats = 13;  // a knocked-loose item lies 13 s before it vanishes

}  // namespace

int Enermy::TargetSide() const {
    return TarTr && TarTr->position().x > transform().position().x ? 1 : -1;
}

// 20 units toward the target; near an edge the minion is thrown back toward the middle,
// e.g. from x = 45 to x = 25 when the target is right of the boss and to x = 5 when left.
float Enermy::LandingOffset() const {
    const float x = transform().position().x;
    const int s = TargetSide();
    if (x > 40.0f) return s == 1 ? -20.0f : -40.0f;
    if (x < -40.0f) return s == 1 ? 40.0f : 20.0f;
    return s == 1 ? 20.0f : -20.0f;
}

void Enermy::ThrowMinion(const engine::TemplateRef& minion, engine::Vector3 start, float landingX) {
    if (!minion) return;
    const engine::Vector3 at = transform().position();
    engine::GameObject* made = engine::Instantiate(*minion);
    auto* army = made->GetComponent<EnermyArmy>();
    if (!army) return;
    GameManager::Instance()->Armies.push_back(army);
    army->Shoot(&made->transform(), {at.x + start.x, at.y + start.y, at.z}, {landingX, at.y, 0.0f},
                kGravity, at.y + kApexAboveBoss, [landed = engine::Ref<EnermyArmy>(army)] {
                    if (landed) landed->OnCompleteThrowSimulationMonster();
                });
    made->transform().SetParent(&CharacterManager::Instance()->transform(), true);
}

engine::Routine Enermy::MakeBallonDog() {
    co_await engine::Wait{0.1f};
    ThrowMinion(CharacterManager::Instance()->BallonDogObj, {1.0f, 4.0f},
                transform().position().x + LandingOffset());
}

// The two ghosts land 10 right and 10 left of the Queen, wherever the heroine stands.
engine::Routine Enermy::MakeIceGhost(float xx) {
    co_await engine::Wait{0.8f};
    ThrowMinion(CharacterManager::Instance()->IceGhost, {1.0f, 4.0f},
                transform().position().x + xx);
}

engine::Routine Enermy::MakeHandMonster() {
    co_await engine::Wait{0.8f};
    // Side and offset are taken after the wait, when the hand leaves.
    ThrowMinion(CharacterManager::Instance()->HandMonster, {10.0f * float(TargetSide()), 4.0f},
                transform().position().x + LandingOffset());
}

const engine::TemplateRef& Enermy::ThingToThrow() const {
    switch (CharacterName) {
        case ENERMY_IDELSUTEIN: {
            const engine::TemplateRef* jewels[] = {&InitObj, &InitObjTwo, &InitObjThree};
            return *jewels[engine::Random::Range(0, 3)];
        }
        case ENERMY_GRID:
            return Fire ? InitObj : InitObjTwo;
        case ENERMY_ID: {
            const engine::TemplateRef* dolls[] = {&InitObj,     &InitObjTwo,  &InitObjThree,
                                                  &InitObjFour, &InitObjFive, &InitObjSix};
            return *dolls[engine::Random::Range(0, 6)];
        }
        default:
            return InitObj;
    }
}

void Enermy::makeThing() {
    const engine::TemplateRef& kind = ThingToThrow();
    if (!kind) return;
    engine::GameObject* thing = engine::Instantiate(*kind);
    // It flies as a trigger, so it crosses the figures in its way; the landing makes it
    // solid again where the map wants it picked up.
    if (CharacterName == ENERMY_PIERROT) {
        if (auto* round = thing->GetComponent<engine::CircleCollider2D>()) round->isTrigger = true;
    } else if (auto* box = thing->GetComponent<engine::BoxCollider2D>()) {
        box->isTrigger = true;
    }
    // The balls of Greed and Envy's thing keep their own life and do not spin.
    MapItem* item = FindMapItem(*thing);
    if (item && CharacterName != ENERMY_GRID && CharacterName != ENERMY_ENVY) {
        item->SetRemainTime(kItemLifeBeats);
        if (CharacterName != ENERMY_PIERROT) item->SetRotate(true);
    }
    // It lands 10 to a random side, between 1 below and 3 above the boss; near an edge it
    // always flies toward the middle of the map.
    const engine::Vector3 at = transform().position();
    const float r = engine::Random::Range(-5.0f, 5.0f);
    const float h = at.x < -35.0f ? 10.0f : at.x > 35.0f ? -10.0f : r > 0.0f ? 10.0f : -10.0f;
    const float v = engine::Random::Range(-1.0f, 3.0f);
    // Thrown from 1 beside and 4 above the boss, over an apex 10 above it.
    Shoot(&thing->transform(), {at.x + 1.0f, at.y + 4.0f, at.z}, {at.x + h, at.y + v, 0.0f},
          kGravity, at.y + kApexAboveBoss, [this] { OnCompleteThrowSimulationbullet(); });
}
