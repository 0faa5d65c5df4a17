#include "game/battle/objects/container.hpp"

#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/npc_character.hpp"
#include "game/battle/player.hpp"
#include "game/enemies/enermy.hpp"
#include "game/enemies/enermy_army.hpp"

namespace {

constexpr engine::Vector2 kBurstBox{20.0f, 18.0f};
constexpr int kOnBoss = 600;
constexpr int kOnOthers = 60;

}  // namespace

void Container::ActiveContainer() {
    StartRoutine(Burst());
}

engine::Routine Container::Burst() {
    // It waits a second, swells twice (1.3 s, then 2 s) and shows its burst for 0.4 s.
    co_await engine::Wait{1.0f};
    objstate = OBJ_PREPARE;
    co_await engine::Wait{1.3f};
    objstate = OBJ_PREPARETWO;
    co_await engine::Wait{2.0f};
    objstate = OBJ_ACTIVE;
    co_await engine::Wait{0.4f};
    // The bang hurts everything in the box around it.
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
    HurtAllAround();
    // After 0.9 s it stands quiet again.
    co_await engine::Wait{0.9f};
    objstate = OBJ_IDLE;
}

// Each trigger collider in the box once, in the order the query gives them; the doll and
// minion hits run as routines on the container, as every hit on them does.
void Container::HurtAllAround() {
    const std::vector<engine::Collider*> caught =
        engine::Physics2D::OverlapBoxAll(transform().position().xy(), kBurstBox, 0.0f);
    for (engine::Collider* collider : caught) {
        if (!collider->isTrigger) continue;
        engine::GameObject& hit = collider->gameObject();
        if (hit.CompareTag("Player")) {
            if (auto* veyla = hit.GetComponent<Player>()) veyla->PlayerDamage(kOnOthers);
        } else if (hit.CompareTag("NPC")) {
            if (auto* doll = hit.GetComponent<NpcCharacter>())
                StartRoutine(doll->Damage(kOnOthers));
        } else if (hit.CompareTag("Enemy")) {
            if (auto* boss = hit.GetComponent<Enermy>()) boss->IamDamage(kOnBoss, true);
        } else if (hit.CompareTag("EnermyArmy")) {
            if (auto* minion = hit.GetComponent<EnermyArmy>())
                StartRoutine(minion->Damage(kOnOthers));
        }
    }
}

VEYLA_COMPONENT(Container) {
    r.inherits<Object>();
    r.op("ActiveContainer", &Container::ActiveContainer);
}
