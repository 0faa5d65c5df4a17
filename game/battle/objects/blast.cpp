/*
 * Gathers the colliders in a box, filters them by tag and passes one hit to each Enermy found.
 */
#include "game/battle/objects/blast.hpp"

#include <algorithm>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_2d.hpp"
#include "game/enemies/enermy.hpp"

void HitBoss(engine::Vector2 centre, engine::Vector2 size, float angle, int damage,
             bool triggersOnly) {
    std::vector<Enermy*> hurt;
    for (engine::Collider* caught : engine::Physics2D::OverlapBoxAll(centre, size, angle)) {
        if (triggersOnly && !caught->isTrigger) continue;
        if (!caught->gameObject().CompareTag("Enemy")) continue;
        Enermy* boss = caught->gameObject().GetComponent<Enermy>();
        // Several colliders on one object yield the same Enermy pointer, so the list of those
        // already hurt keeps the damage from repeating.
        if (!boss || std::find(hurt.begin(), hurt.end(), boss) != hurt.end()) continue;
        hurt.push_back(boss);
        boss->IamDamage(damage, true);
    }
}
