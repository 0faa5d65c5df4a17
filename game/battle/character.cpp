/*
 * Carries what the combatants share: the attack cool-down, the start-up lookup of their own parts
 * and the hit flash. StartAttackDelay closes CanAttack and loads the delay, then TimePass counts
 * it down beat by beat and opens CanAttack again.
 */
#include "game/battle/character.hpp"

#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/ani_control.hpp"

// Searches the world on every call and keeps nothing, so the result follows a replaced heroine. It
// is also null when the tagged object has no Character, so callers must test it.
Character* FindHeroine() {
    engine::GameObject* heroine = engine::World::current().FindWithTag("Player");
    return heroine ? heroine->GetComponent<Character>() : nullptr;
}

void Character::TimePass() {
    // The count stops while CanAttack is set, so a remainder below 0 is kept for the next attack.
    if (!CanAttack) RemainAttackDelay -= 1.0f;
    if (RemainAttackDelay <= 0.0f) CanAttack = true;
}

void Character::StartAttackDelay() {
    CanAttack = false;
    // Added, not assigned, so a remainder carries over. With AttackDelay 2.5 the beats leave 1.5,
    // 0.5 and -0.5, opening on the third; the next attack then starts from 2.0 and opens on the
    // second.
    RemainAttackDelay += AttackDelay;
}

void Character::TakeOwnParts() {
    MyTr = &transform();
    agent = GetComponent<engine::NavAgent>();
    // A figure without a nav agent skips the switches and leaves agent empty.
    if (agent) {
        agent->updateRotation = false;
        agent->updateUpAxis = false;
    }
    mymeshrenderer = GetComponent<engine::Drawable>();
}

engine::Routine Character::HitFlash() {
    for (int k = 0; k <= 6; ++k) {
        // The figure is looked up at every tint: a skin change rebuilds the skeleton.
        if (anicontrol && anicontrol->skeletonAnimation)
            if (engine::Skeleton* figure = anicontrol->skeletonAnimation->skeleton())
                figure->color = k % 2 == 1 ? engine::Color::red() : engine::Color::white();
        // The wait runs even when there is no figure to tint, so whatever the caller does after
        // the flash still comes at the same moment.
        co_await engine::Wait{0.1f};
    }
}

VEYLA_COMPONENT(Character) {
    r.field("CharacterState", &Character::CharacterState);
    r.field("CharacterName", &Character::CharacterName);
    r.field("viewdirection", &Character::viewdirection);
    r.field("MyTr", &Character::MyTr);
    r.field("TarTr", &Character::TarTr);
    r.field("agent", &Character::agent);
    r.field("Targeting", &Character::Targeting);
    r.field("attackDist", &Character::attackDist);
    r.field("AttackDelay", &Character::AttackDelay);
    r.field("RemainAttackDelay", &Character::RemainAttackDelay);
    r.field("IdleAniTime", &Character::IdleAniTime);
    r.field("MoveAniTime", &Character::MoveAniTime);
    r.field("HitAniTime", &Character::HitAniTime);
    r.field("DieAniTime", &Character::DieAniTime);
    r.field("FirstRealAttackAniTime", &Character::FirstRealAttackAniTime);
    r.field("SecondRealAttackAniTime", &Character::SecondRealAttackAniTime);
    r.field("ThirdRealAttackAniTime", &Character::ThirdRealAttackAniTime);
    r.field("FirstRealAttackWaitTime", &Character::FirstRealAttackWaitTime);
    r.field("SecondRealAttackWaitTime", &Character::SecondRealAttackWaitTime);
    r.field("ThirdRealAttackWaitTime", &Character::ThirdRealAttackWaitTime);
    r.field("atk", &Character::atk);
    r.field("Secondatk", &Character::Secondatk);
    r.field("Thirdatk", &Character::Thirdatk);
    r.field("Hp", &Character::Hp);
    r.field("anicontrol", &Character::anicontrol);
    r.field("CanAttack", &Character::CanAttack);
    r.field("AttackPosx", &Character::AttackPosx);
    r.field("AttackPosy", &Character::AttackPosy);
    r.field("AttackWidth", &Character::AttackWidth);
    r.field("AttackLength", &Character::AttackLength);
    r.field("SpecialAttackCount", &Character::SpecialAttackCount);
    r.field("FindPlayer", &Character::FindPlayer);
    r.field("Damaged", &Character::Damaged);
    r.field("NuckBackDamaged", &Character::NuckBackDamaged);
    r.field("DamagedCount", &Character::DamagedCount);
    r.field("mymeshrenderer", &Character::mymeshrenderer);
    // A pointer to a virtual member picks the override when called, so a kind with its own
    // TimePass runs that one through this entry.
    r.op("TimePass", &Character::TimePass);
}
