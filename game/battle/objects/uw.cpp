/*
 * Scrolls the beam's texture and deals its damage on trigger entry. Two flags, one per target, are
 * set together by SettingUse and spent separately, so hitting the boss leaves the heroine's hit
 * pending.
 */
#include "game/battle/objects/uw.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/player.hpp"
#include "game/enemies/enermy.hpp"

namespace {
constexpr int kOnHeroine = 50;
constexpr int kOnBoss = 500;
}  // namespace

void UW::Start() {
    if (!renderer) renderer = GetComponent<engine::SpriteRenderer>();
}

void UW::Update() {
    const float t = engine::Time::time();
    // The offset comes from total time, not from added steps: at 0.5 per second, second 3 gives
    // 1.5.
    if (renderer) renderer->textureOffset = {t * ScrollX, t * ScrollY};
}

void UW::SettingUse() {
    use_for_Player = use_for_Enermy = true;
}

void UW::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& hit = other.gameObject();
    if (hit.CompareTag("Player") && use_for_Player) {
        // Spent before the damage call, and even when no Player component is found.
        use_for_Player = false;
        if (auto* veyla = hit.GetComponent<Player>()) veyla->PlayerDamage(kOnHeroine);
    } else if (hit.CompareTag("Enemy") && use_for_Enermy) {
        use_for_Enermy = false;
        if (auto* boss = hit.GetComponent<Enermy>()) boss->IamDamage(kOnBoss, true);
    }
}

VEYLA_COMPONENT(UW) {
    r.field("ScrollX", &UW::ScrollX);
    r.field("ScrollY", &UW::ScrollY);
    r.field("use_for_Player", &UW::use_for_Player);
    r.field("use_for_Enermy", &UW::use_for_Enermy);
    r.field("renderer", &UW::renderer);
    r.op("SettingUse", &UW::SettingUse);
}
