#include "game/battle/npc_character.hpp"

#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/flight.hpp"
#include "game/battle/hpui.hpp"
#include "game/battle/missile.hpp"
#include "game/battle/npc_ani_control.hpp"
#include "game/battle/player_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"

NpcCharacter* FindFox() {
    const PlayerControl* hands = PlayerControl::FindInstance();
    return hands ? dynamic_cast<NpcCharacter*>(hands->fox.get()) : nullptr;
}

NpcAniControl* NpcCharacter::Animations() const {
    return dynamic_cast<NpcAniControl*>(anicontrol.get());
}

void NpcCharacter::Start() {
    skeletonanimation = GetComponent<engine::SkeletonAnimation>();
    anicontrol = GetComponent<NpcAniControl>();
    TakeOwnParts();
    Die = false;
    if (GameManager::Instance()->battlestart && CharacterName == NPC_FOX) {
        const GameManager& game = *GameManager::Instance();
        if (!game.Armies.empty() && game.Armies.front())
            TarTr = &game.Armies.front()->transform();
        else if (game.Enermy)
            TarTr = &game.Enermy->transform();
    }
}

bool NpcCharacter::BossForbidsMoving() {
    const GameManager& game = *GameManager::Instance();
    const Enermy* boss = game.Enermy.get();
    if (!boss) return false;
    if (game.map == MAP_VENGERS || game.map == MAP_ENVY) return boss->SpeicalFollow;
    if (game.map == MAP_ID) return boss->SpecialStop;
    return false;
}

void NpcCharacter::FixedUpdate() {
    const GameManager& game = *GameManager::Instance();
    if (!game.battlestart) return;
    // The hurt mark wears off when its count of fixed steps runs out.
    if (Damaged && --DamagedCount < 0) Damaged = false;
    // Health gone: the death begins once; the doll stops and is removed a second later.
    if (Hp <= 0 && !Die) {
        CharacterState = STATE_DIE;
        Die = true;
        StopAllRoutines();
        if (anicontrol) anicontrol->StartRoutine(anicontrol->DieStart(1.0f, true));
        if (agent) agent->isStopped = true;
        return;
    }
    // A dying doll lies still in its death pose for its last second: chasing on would
    // walk it, and STATE_DIE is for good.
    if (Die || game.playerstate == PLAYER_DIE) return;
    if (!MyTr || !TarTr) {
        if (agent) agent->isStopped = true;
        return;
    }
    // The dolls stand still while the boss's special move runs.
    if (BossForbidsMoving()) return;
    // In depth as well: beside the heroine a doll stands 5 nearer the camera than the boss.
    Targeting = engine::Vector3::Distance(MyTr->position(), TarTr->position());
    // Out of reach it walks to its target.
    if (Targeting > attackDist) {
        if (agent) {
            agent->SetDestination(TarTr->position());
            agent->isStopped = false;
        }
        CharacterState = STATE_MOVE;
        return;
    }
    // In reach it stops; off cool-down and while the boss lives it attacks, a ranged doll
    // with a missile, a Near doll by standing there.
    if (agent) agent->isStopped = true;
    if (SpecialAttackCount > 0.0f || !CanAttack) return;
    CharacterState = STATE_ATTACK;
    if (!game.Enermy || game.Enermy->Die) return;
    StartAttackDelay();
    if (attacktype != ::MonsterAttackType::Near) StartRoutine(LongAttack());
}

engine::Routine NpcCharacter::LongAttack() {
    // The attack pose; the missile leaves when the animation reaches the shot.
    if (NpcAniControl* poses = Animations()) poses->AnimationAttack();
    co_await engine::Wait{FirstRealAttackWaitTime};
    // The missile, made, placed and aimed.
    FireMissile();
    // Then the doll stands and cools down.
    CanAttack = false;
    CharacterState = STATE_IDLE;
}

// The rabbit's shot is special and always goes for the boss, whatever she chases; every
// other doll's goes for its own target.
void NpcCharacter::FireMissile() {
    const CharacterManager& factory = *CharacterManager::Instance();
    const bool rabbit = CharacterName == NPC_RABBIT;
    const engine::TemplateRef& kind = rabbit ? factory.missile : factory.Foxmissile;
    const Enermy* boss = GameManager::Instance()->Enermy.get();
    engine::GameObject* target =
        rabbit ? (boss ? &boss->gameObject() : nullptr) : (TarTr ? &TarTr->gameObject() : nullptr);
    if (!kind || !target) return;
    engine::GameObject* made = engine::Instantiate(*kind);
    Missile* shot = made->GetComponent<Missile>();
    if (shot) {
        shot->SpecialMissile = rabbit;
        shot->MissileSpeed = MissileSpeed;
        shot->MissilePower = atk;
        shot->TarObj = target;
        shot->MoveVec = {1, 0, 0};
    }
    // Out of the side toward its target, at the height of its paws.
    const engine::Vector3 at = transform().position();
    const engine::Vector3 aim = target->transform().position();
    const bool right = TarTr && TarTr->position().x > at.x;
    made->transform().setPosition({at.x + (right ? 3.0f : -3.0f), at.y + 2.0f, at.z});
    // Turned toward a point 5 above its target, as seen from the doll.
    made->transform().setEulerAngles({0, 0, DegreesToward(at, aim + engine::Vector3(0, 5.0f))});
}

engine::Routine NpcCharacter::Damage(int a) {
    // The routine runs on the attacker, which may outlive the doll.
    const engine::Ref<NpcCharacter> self(this);
    // The hit lands at once: hurt for 100 fixed steps, no attack for now, health down, the
    // red flash.
    DamagedCount = 100;
    Damaged = true;
    CanAttack = false;
    Hp -= a;
    StartRoutine(ColorChange());
    CharacterState = STATE_DAMAGE;
    // After 0.2 s, if the doll is still there, it shows the hit.
    co_await engine::Wait{0.2f};
    if (!self) co_return;
    CharacterState = STATE_IDLE;
    NpcAniControl* poses = Animations();
    HPUI* bar = HealthBar();
    if (Hp <= 0) {
        // Beaten: its bar goes and it plays its death.
        if (bar) bar->gameObject().SetActive(false);
        if (poses) poses->AnimationDie();
        CharacterState = STATE_DIE;
    } else {
        // Still standing: the hit pose, and its bar trails down to the new health.
        if (poses) poses->AnimationHit();
        CharacterState = STATE_DAMAGE;
        if (bar) bar->StartingHealth(this);
    }
}

HPUI* NpcCharacter::HealthBar() const {
    const UiControl* ui = UiControl::FindInstance();
    if (!ui) return nullptr;
    switch (CharacterName) {
        case NPC_BEAR:
            return ui->BearHp.get();
        case NPC_RABBIT:
            return ui->RabbitHp.get();
        case NPC_FOX:
            return ui->FoxHp.get();
        default:
            return nullptr;
    }
}

engine::Routine NpcCharacter::ColorChange() {
    co_await HitFlash();
}

void NpcCharacter::ReTargettingFox() {
    const GameManager& game = *GameManager::Instance();
    for (const engine::Ref<EnermyArmy>& minion : game.Armies)
        if (minion && !minion->Die) {
            TarTr = &minion->transform();
            return;
        }
    if (game.Enermy) TarTr = &game.Enermy->transform();
}

VEYLA_COMPONENT(NpcCharacter) {
    r.inherits<Character>();
    r.field("attacktype", &NpcCharacter::attacktype);
    r.field("Die", &NpcCharacter::Die);
    r.field("skeletonanimation", &NpcCharacter::skeletonanimation);
    r.field("MissileSpeed", &NpcCharacter::MissileSpeed);
    r.op("ReTargettingFox", &NpcCharacter::ReTargettingFox);
}
