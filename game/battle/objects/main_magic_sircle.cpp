/*
 * Runs the circle's blast as a routine: an immediate hit through HitBoss, then a flare during
 * which one further hit stays armed in use_for_Enermy. OnTriggerEnter spends that hit, and the end
 * of the routine withdraws it if nobody came.
 */
#include "game/battle/objects/main_magic_sircle.hpp"

#include "engine/particles/particle_emitter.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/battle/objects/blast.hpp"
#include "game/enemies/enermy.hpp"

namespace {
constexpr engine::Vector2 kBlastBox{21.0f, 11.0f};
constexpr float kBlastAngle = 0.1f;
constexpr int kOnBoss = 600;
constexpr float kBlastTime = 4.0f;
}  // namespace

void ShowFlare(engine::GameObject* picture, engine::GameObject* flare, bool flaring) {
    // Only the renderer is switched, not the object, which still has its routine to finish and its
    // trigger to answer.
    if (picture)
        if (auto* drawn = picture->GetComponent<engine::SpriteRenderer>())
            drawn->setEnabled(!flaring);
    if (!flare) return;
    flare->SetActive(flaring);
    if (auto* sparks = flare->GetComponent<engine::ParticleEmitter>()) {
        if (flaring)
            sparks->Play();
        else
            sparks->Stop();
    }
}

void MainMagicSircle::Start() {
    use_for_Enermy = false;
}

void MainMagicSircle::ActiveMagicSircle() {
    StartRoutine(Blast());
}

engine::Routine MainMagicSircle::Blast() {
    // The last argument limits the hit to trigger colliders; solid ones in the box are passed
    // over.
    HitBoss(transform().position().xy(), kBlastBox, kBlastAngle, kOnBoss, true);
    ShowFlare(&gameObject(), RealAttack.get(), true);
    use_for_Enermy = true;
    co_await engine::Wait{kBlastTime};
    ShowFlare(&gameObject(), RealAttack.get(), false);
    use_for_Enermy = false;
}

void MainMagicSircle::OnTriggerEnter(engine::Collider& other) {
    if (!use_for_Enermy || !other.gameObject().CompareTag("Enemy")) return;
    // Disarmed before the damage, so later entries during this flare do nothing. A boss hit at the
    // start that then walks in takes 600 twice, 1200 in all.
    use_for_Enermy = false;
    if (auto* boss = other.gameObject().GetComponent<Enermy>()) boss->IamDamage(kOnBoss, true);
}

VEYLA_COMPONENT(MainMagicSircle) {
    r.inherits<Object>();
    r.field("use_for_Enermy", &MainMagicSircle::use_for_Enermy);
    r.field("RealAttack", &MainMagicSircle::RealAttack);
    r.op("ActiveMagicSircle", &MainMagicSircle::ActiveMagicSircle);
}
