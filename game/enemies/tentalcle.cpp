#include "game/enemies/tentalcle.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/npc_character.hpp"
#include "game/battle/player.hpp"
#include "game/core/game_manager.hpp"
#include "game/enemies/enermy.hpp"

namespace {

constexpr float kRiseSeconds = 1.3f;
constexpr float kGoneAfter = 1.0f;
// The reach: a 3 x 5 box standing 2 above the tentacle's root.
constexpr engine::Vector2 kReachOffset{0, 2};
constexpr engine::Vector2 kReachSize{3, 5};

}  // namespace

void Tentalcle::Start() {
    StartRoutine(StartObj());
}

engine::Routine Tentalcle::StartObj() {
    // A hole opens where it was put.
    objstate = OBJ_IDLE;
    co_await engine::Wait{kRiseSeconds};
    // A stub wriggles out of it.
    objstate = OBJ_PREPARE;
    co_await engine::Wait{kRiseSeconds};
    // It rises and strikes once.
    objstate = OBJ_ACTIVE;
    Strike();
    // A second later it is gone.
    co_await engine::Wait{kGoneAfter};
    engine::Destroy(&gameObject());
}

// Only one figure is hurt: the first in the query's order that is the heroine or a doll.
void Tentalcle::Strike() {
    const Enermy* boss = GameManager::Instance()->Enermy.get();
    const int damage = boss && boss->PhaseTwo ? 18 : 15;
    const engine::Vector3 at = transform().position();
    for (engine::Collider* hit :
         engine::Physics2D::OverlapBoxAll(at.xy() + kReachOffset, kReachSize, 0.1f)) {
        if (!hit->isTrigger) continue;
        if (hit->CompareTag("Player")) {
            if (Player* heroine = hit->GetComponent<Player>()) heroine->PlayerDamage(damage);
            return;
        }
        if (hit->CompareTag("NPC")) {
            if (NpcCharacter* doll = hit->GetComponent<NpcCharacter>())
                StartRoutine(doll->Damage(damage));
            return;
        }
    }
}

VEYLA_COMPONENT(Tentalcle) {
    r.inherits<Object>();
}
