#include "game/enemies/enermy_army.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/npc_character.hpp"
#include "game/battle/objects/effect_obj.hpp"
#include "game/battle/player.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/enemies/enermy.hpp"
#include "game/enemies/enermy_army_ani_control.hpp"

namespace {

// The throw-in's flight clock runs twice as fast as the game's.
constexpr float kThrowClock = 2.0f;
constexpr float kHitBoxAngle = 0.1f;

void RetargetFox() {
    if (NpcCharacter* fox = FindFox()) fox->ReTargettingFox();
}

// A copy of the factory's `effect` at `at`, below the battle interface; none without it.
engine::GameObject* MakeUnderInterface(const engine::TemplateRef& effect, engine::Vector3 at) {
    UiControl* ui = UiControl::FindInstance();
    return ShowEffect(effect, at, ui ? &ui->transform() : nullptr);
}

}  // namespace

EnermyArmyAniControl* EnermyArmy::Animations() const {
    return dynamic_cast<EnermyArmyAniControl*>(anicontrol.get());
}

void EnermyArmy::Start() {
    Active = false;
    Die = false;
    anicontrol = GetComponent<EnermyArmyAniControl>();
    TakeOwnParts();
}

void EnermyArmy::Shoot(engine::Transform* bullet, engine::Vector3 startPos, engine::Vector3 endPos,
                       float gravity, float maxHeight, std::function<void()> onComplete) {
    // The appear sound starts and loops while the minion flies in.
    if (EnermyArmyAniControl* poses =
            Animations() ? Animations() : GetComponent<EnermyArmyAniControl>())
        poses->Setting();
    // The arc from startPos to endPos; its own placement starts on it at startPos.
    Aim(startPos, endPos, gravity, maxHeight);
    FlyBallondog = bullet;
    if (bullet) bullet->setPosition(startPos);
    StartRoutine(ShootImpl(std::move(onComplete)));
}

engine::Routine EnermyArmy::ShootImpl(std::function<void()> onComplete) {
    // Every frame it moves along the arc at twice the game's clock until it lands.
    while (FlyBallondog) {
        co_await engine::NextFrame{};
        if (!FlyBallondog) break;
        FlyBallondog->setPosition(Advance(kThrowClock * engine::Time::deltaTime()));
        if (Landed()) {
            if (onComplete) onComplete();
            co_return;
        }
    }
}

void EnermyArmy::OnCompleteThrowSimulationMonster() {
    // The appear sound ends with the flight: a source keeps the looping it started with,
    // so only stopping it ends the loop.
    if (EnermyArmyAniControl* poses = GetComponent<EnermyArmyAniControl>())
        if (poses->Audio) {
            poses->Audio->loop = false;
            poses->Audio->Stop();
        }
    // Killed in flight: it falls dead and goes the moment it lands.
    if (Die) {
        IamDestroy();
        return;
    }
    Active = true;
    RetargetFox();
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->setEnabled(true);
    if (agent)
        agent->setEnabled(true);
    else if (auto* own = GetComponent<engine::NavAgent>())
        own->setEnabled(true);
}

void EnermyArmy::FixedUpdate() {
    const GameManager& game = *GameManager::Instance();
    // Nothing happens while it is still flying in.
    if (!Active) return;
    // With no target yet it takes the heroine.
    if (!TarTr)
        if (Character* heroine = FindHeroine()) TarTr = &heroine->transform();
    // A dead minion plays its death once and does nothing else.
    if (Die) {
        if (anicontrol && anicontrol->skeletonAnimation)
            anicontrol->skeletonAnimation->loop = false;
        CharacterState = STATE_DIE;
        return;
    }
    // Cooling down it does not steer: the agent keeps its last orders.
    if (!CanAttack || game.GameEnd) return;
    // The hurt mark wears off when its count of fixed steps runs out.
    if (Damaged && --DamagedCount < 0) Damaged = false;
    // Nothing to chase once the heroine is dead or while it has no target.
    if (game.playerstate == PLAYER_DIE || !TarTr) return;
    // How far the heroine is.
    Targeting = engine::Vector3::Distance(transform().position(), TarTr->position());
    // Within reach it stops and attacks.
    if (Targeting <= attackDist) {
        ActInReach();
        if (agent) agent->isStopped = true;
        return;
    }
    // Out of reach it walks toward her.
    CharacterState = STATE_MOVE;
    if (agent) {
        agent->SetDestination(TarTr->position());
        agent->isStopped = false;
    }
}

void EnermyArmy::ActInReach() {
    switch (attacktype) {
        case ::MonsterAttackType::Near:
            StartBite();
            break;
        case ::MonsterAttackType::Suicide_Bombing:
            StartRoutine(Suicide_Bombing());
            RemainAttackDelay += AttackDelay;
            LungeStep(TarTr->position());
            break;
        case ::MonsterAttackType::Id:
            if (engine::Random::Range(0, 100) < 50) {
                if (EnermyArmyAniControl* poses = Animations()) poses->attackAnimation = "attack1";
                StartBite();
            } else {
                if (EnermyArmyAniControl* poses = Animations()) poses->attackAnimation = "attack2";
                StartAttackDelay();
                IdtentalcelAttack();
            }
            break;
        case ::MonsterAttackType::None:
            CharacterState = STATE_IDLE;
            break;
        case ::MonsterAttackType::Long:
            break;
    }
}

void EnermyArmy::StartBite() {
    StartAttackDelay();
    StartRoutine(NearAttack());
}

// One step of the bomber's last rush, in the map plane: `velocity` units a second toward her.
void EnermyArmy::LungeStep(const engine::Vector3& heroine) {
    const engine::Vector3 toward = (heroine - transform().position()).normalized();
    const float step = velocity * engine::Time::fixedDeltaTime();
    transform().Translate({toward.x * step, toward.y * step, 0});
}

void EnermyArmy::AttackPose() {
    if (EnermyArmyAniControl* poses = Animations()) {
        poses->Attack = true;
        poses->PatternCount = 0;
        poses->AnimationAttack();
    }
}

engine::Routine EnermyArmy::NearAttack() {
    // The attack pose.
    AttackPose();
    // The bite lands when the animation reaches it.
    co_await engine::Wait{FirstRealAttackWaitTime};
    // Only its target can be hurt, and its target is the heroine.
    Enermy::MeleeStrike(*this, atk);
    // It stands again and waits out its cool-down.
    CharacterState = STATE_IDLE;
    CanAttack = false;
}

engine::Routine EnermyArmy::Suicide_Bombing() {
    // The bomber begins its death at once and counts as dead from now on.
    if (EnermyArmyAniControl* poses = Animations()) poses->AnimationDie();
    CharacterState = STATE_DIE;
    Die = true;
    // The fuse.
    co_await engine::Wait{FirstRealAttackWaitTime};
    // The blast hurts the heroine and every doll in its box.
    Blast();
    // On the Gred map the explosion shows, below the battle interface.
    if (GameManager::Instance()->map == MAP_GRED)
        MakeUnderInterface(CharacterManager::Instance()->BombEffect, transform().position());
    // Long enough for the dolls' hit routines it started to finish (0.2 s).
    co_await engine::Wait{SecondRealAttackWaitTime};
    IamDestroy();
}

// The box is not mirrored by side: a bomber blows up around itself.
void EnermyArmy::Blast() {
    const engine::Vector3 at = transform().position();
    const engine::Vector2 centre{at.x + AttackPosx, at.y + AttackPosy};
    for (engine::Collider* hit :
         engine::Physics2D::OverlapBoxAll(centre, {AttackWidth, AttackLength}, kHitBoxAngle)) {
        engine::GameObject& victim = hit->gameObject();
        if (victim.CompareTag("Player") && hit->isTrigger) {
            if (Player* veyla = victim.GetComponent<Player>()) veyla->PlayerDamage(atk);
        } else if (victim.CompareTag("NPC")) {
            if (NpcCharacter* doll = victim.GetComponent<NpcCharacter>())
                StartRoutine(doll->Damage(atk));
        }
    }
}

void EnermyArmy::IdtentalcelAttack() {
    AttackPose();
    const engine::TemplateRef& tentacle = CharacterManager::Instance()->Tentalcle;
    for (int k = 0; k < 6; ++k) {
        const float x = engine::Random::Range(-50.0f, 50.0f);
        const float y = engine::Random::Range(-25.0f, 25.0f);
        MakeUnderInterface(tentacle, {x, y, 0});
    }
}

engine::Routine EnermyArmy::Damage(int /*a*/) {
    Die = true;
    if (EnermyArmyAniControl* poses = Animations()) poses->AnimationDie();
    if (Active) IamDestroy();
    co_await engine::Wait{0.2f};
}

void EnermyArmy::IamDestroy() {
    GameManager& game = *GameManager::Instance();
    // On the Envy map a minion leaves an explosion where it stood.
    if (game.map == MAP_ENVY)
        MakeUnderInterface(CharacterManager::Instance()->BombEffect, transform().position());
    // Out of Armies, so nothing targets it again.
    std::erase_if(game.Armies,
                  [this](const engine::Ref<EnermyArmy>& m) { return m.get() == this; });
    // The minion itself goes.
    engine::Destroy(&gameObject());
    // The fox chooses her next target.
    RetargetFox();
}

VEYLA_COMPONENT(EnermyArmy) {
    r.inherits<Character>();
    r.inherits<BallisticArc>();
    r.field("Die", &EnermyArmy::Die);
    r.field("Active", &EnermyArmy::Active);
    r.field("attacktype", &EnermyArmy::attacktype);
    r.field("FlyBallondog", &EnermyArmy::FlyBallondog);
    r.field("velocity", &EnermyArmy::velocity);
    r.op("OnCompleteThrowSimulationMonster", &EnermyArmy::OnCompleteThrowSimulationMonster);
    r.op("IdtentalcelAttack", &EnermyArmy::IdtentalcelAttack);
    r.op("IamDestroy", &EnermyArmy::IamDestroy);
}
