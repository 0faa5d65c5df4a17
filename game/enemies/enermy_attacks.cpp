// The attack routines of the first three nights' bosses (the Pierrot, the Ice Queen and
// Krampus) and the melee strike all bosses share.
#include <cmath>
#include <numbers>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_2d.hpp"
#include "game/battle/npc_character.hpp"
#include "game/battle/player.hpp"
#include "game/core/character_manager.hpp"
#include "game/enemies/enermy.hpp"
#include "game/enemies/enermy_ani_control.hpp"
#include "game/enemies/ice_missile.hpp"

namespace {

// Every hit test of the battles turns its box by this much; 0.1 behaves like 0.
constexpr float kHitBoxAngle = 0.1f;

// Krampus's landing blow after his flight: a wide box over where he comes down.
constexpr engine::Vector2 kFlyStrikeOffset{0.0f, 1.5f};
constexpr engine::Vector2 kFlyStrikeSize{16.0f, 11.0f};

float DegreesToward(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

bool Enermy::HasAttackRoutine() const {
    return CharacterName == ENERMY_PIERROT || CharacterName == ENERMY_ICEQUEEN ||
           CharacterName == ENERMY_KRAMPUS;
}

void Enermy::StartAttackRoutine(int a) {
    switch (CharacterName) {
        case ENERMY_PIERROT:
            StartRoutine(PierrotAttack(a));
            return;
        case ENERMY_ICEQUEEN:
            StartRoutine(QueenAttack(a));
            return;
        case ENERMY_KRAMPUS:
            StartRoutine(KrampusAttack(a));
            return;
        default:
            return;
    }
}

void Enermy::MeleeStrike(Character& attacker, int d) {
    const engine::Vector3 at = attacker.transform().position();
    engine::GameObject* target = attacker.TarTr ? &attacker.TarTr->gameObject() : nullptr;
    // The box stands AttackPosx beside the attacker on the target's side, AttackPosy up.
    const bool left = target && target->transform().position().x < at.x;
    const engine::Vector2 centre{at.x + (left ? -attacker.AttackPosx : attacker.AttackPosx),
                                 at.y + attacker.AttackPosy};
    // Everything inside the AttackWidth x AttackLength box.
    const auto hits = engine::Physics2D::OverlapBoxAll(
        centre, {attacker.AttackWidth, attacker.AttackLength}, kHitBoxAngle);
    // Only the target itself is hurt: a doll standing beside the heroine is not touched.
    for (engine::Collider* hit : hits) {
        if (&hit->gameObject() != target || !hit->isTrigger) continue;
        if (hit->CompareTag("Player")) {
            if (Player* heroine = Player::FindInstance()) heroine->PlayerDamage(d);
            return;
        }
        if (hit->CompareTag("NPC")) {
            HurtDoll(attacker, *target, d);
            return;
        }
    }
}

void Enermy::HurtDoll(engine::Component& attacker, engine::GameObject& doll, int d) {
    if (auto* ally = doll.GetComponent<NpcCharacter>()) attacker.StartRoutine(ally->Damage(d));
}

void Enermy::BeginAttack(int a) {
    if (anicontrol) anicontrol->Attack = true;
    EnermyAniControl* animations = Animations();
    if (animations && a >= 0 && a <= 2) {
        animations->PatternCount = a;
        animations->AnimationAttack();
    }
}

void Enermy::EndMelee() {
    CharacterState = STATE_IDLE;
    CanAttack = false;
}

// The Pierrot: a slap (atk) while it is fresh, a harder one (Secondatk) once it is down to
// 800, and now and then a balloon dog.
engine::Routine Enermy::PierrotAttack(int a) {
    // The Attack flag goes up and the pattern's animation plays at once.
    BeginAttack(a);
    // The attack's wait, then the slap or the balloon dog.
    switch (a) {
        case 0:
        case 1:
            co_await engine::Wait{a == 0 ? FirstRealAttackWaitTime : SecondRealAttackWaitTime};
            MeleeStrike(*this, a == 0 ? atk : Secondatk);
            EndMelee();
            break;
        case 2:
            co_await engine::Wait{ThirdRealAttackWaitTime};
            CanAttack = false;
            StartRoutine(MakeBallonDog());
            break;
        default:
            break;
    }
    // Done: the animation controller may show standing or the walk again.
    if (anicontrol) anicontrol->Attack = false;
}

// The Ice Queen: a sweep of her sceptre, an ice lance at the heroine, or two ghosts. The
// ghosts wait her second wait time, not the third: the third is authored but never used.
engine::Routine Enermy::QueenAttack(int a) {
    // The Attack flag goes up and the pattern's animation plays at once.
    BeginAttack(a);
    // The attack's wait, then the sweep, the lance or the ghosts.
    switch (a) {
        case 0:
            co_await engine::Wait{FirstRealAttackWaitTime};
            MeleeStrike(*this, atk);
            EndMelee();
            break;
        case 1:
            co_await engine::Wait{SecondRealAttackWaitTime};
            CanAttack = false;
            IceLance();
            break;
        case 2:
            co_await engine::Wait{SecondRealAttackWaitTime};
            CanAttack = false;
            StartRoutine(MakeIceGhost(10.0f));
            StartRoutine(MakeIceGhost(-10.0f));
            break;
        default:
            break;
    }
    // Done: the animation controller may show standing or the walk again.
    if (anicontrol) anicontrol->Attack = false;
}

// Krampus: a swipe, his flight onto the heroine (immune from wind-up to landing), or a hand
// monster.
engine::Routine Enermy::KrampusAttack(int a) {
    // The Attack flag goes up and the pattern's animation plays at once.
    BeginAttack(a);
    // The attack's wait, then the swipe, the flight or the hand monster.
    switch (a) {
        case 0:
            co_await engine::Wait{FirstRealAttackWaitTime};
            MeleeStrike(*this, atk);
            EndMelee();
            break;
        case 1:
            // The special move begins with the wind-up: from here to the landing blow no hit
            // counts, and the boss core takes no decisions.
            SpecialStop = true;
            co_await engine::Wait{ThirdRealAttackWaitTime};
            CanAttack = false;
            if (anicontrol) anicontrol->StopAllRoutines();
            flyattackprepare();
            break;
        case 2:
            co_await engine::Wait{SecondRealAttackWaitTime};
            CanAttack = false;
            StartRoutine(MakeHandMonster());
            break;
        default:
            break;
    }
    // Done: the animation controller may show standing or the walk again.
    if (anicontrol) anicontrol->Attack = false;
}

// The lance always flies at the heroine, even while the Queen is after a doll: it turns to
// her when it starts (IceMissile), and passes through everything else.
void Enermy::IceLance() {
    const CharacterManager& factory = *CharacterManager::Instance();
    Player* heroine = Player::FindInstance();
    if (!factory.IceMissile || !heroine) return;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 target = TarTr ? TarTr->position() : heroine->transform().position();
    // The lance is made from the factory's template.
    engine::GameObject* made = engine::Instantiate(*factory.IceMissile);
    auto* lance = made->GetComponent<::IceMissile>();
    // It can hit the heroine only.
    if (lance) {
        lance->TarObj = &heroine->gameObject();
        lance->targetPos = heroine->transform().position();
    }
    // It sets off 3 to the target's side of the Queen and 2 up.
    made->transform().setPosition({at.x + (target.x > at.x ? 3.0f : -3.0f), at.y + 2.0f, at.z});
    // Turned toward her target; its own start turns it to the heroine.
    made->transform().setEulerAngles({0.0f, 0.0f, DegreesToward(at, target)});
    // It flies along its facing and strikes for Secondatk.
    if (lance) {
        lance->MoveVec = {1.0f, 0.0f, 0.0f};
        lance->MissilePower = Secondatk;
    }
    // The Queen stands and cools down.
    CanAttack = false;
    CharacterState = STATE_IDLE;
}

void Enermy::flyattackprepare() {
    SpeicalFollow = true;
    if (agent) agent->setEnabled(false);
    if (anicontrol) anicontrol->StopAllRoutines();
    StartRoutine(FlyAttack());
}

engine::Routine Enermy::FlyAttack() {
    // For 1.5 s the boss core flies him at her (SpeicalFollow).
    co_await engine::Wait{1.5f};
    // He hovers for 0.5 s.
    SpeicalFollow = false;
    co_await engine::Wait{0.5f};
    // The landing blow's animation, and 0.3 s later the blow.
    if (EnermyAniControl* animations = Animations()) {
        animations->PatternCount = 3;
        animations->AnimationAttack();
    }
    co_await engine::Wait{0.3f};
    // Everyone under him is hit, whoever he was after: the heroine knocked back, every
    // doll once per collider.
    const engine::Vector3 at = transform().position();
    for (engine::Collider* hit : engine::Physics2D::OverlapBoxAll(
             engine::Vector2{at.x, at.y} + kFlyStrikeOffset, kFlyStrikeSize, kHitBoxAngle)) {
        if (hit->CompareTag("Player") && hit->isTrigger) {
            if (Player* heroine = Player::FindInstance())
                heroine->PlayerNuckBackDamage(Secondatk, &transform());
        } else if (hit->CompareTag("NPC")) {
            HurtDoll(*this, hit->gameObject(), Secondatk);
        }
    }
    // He has landed: the pose is let go, he cools down, walks the grid and takes hits again.
    if (anicontrol) {
        anicontrol->UseEntry = nullptr;
        anicontrol->Attack = false;
    }
    CanAttack = false;
    CharacterState = STATE_IDLE;
    if (agent) agent->setEnabled(true);
    SpecialStop = false;
    // A second later he chases again.
    co_await engine::Wait{1.0f};
    if (agent) agent->isStopped = false;
}
