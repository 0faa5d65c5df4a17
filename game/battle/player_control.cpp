/*
 * Plays out the heroine's put-downs and throws as short timed routines and moves the thrown ball
 * along its arc. A put-down only shows the pose and holds the player state for a moment. A throw
 * does the same, then creates the ball, and Shoot aims the inherited arc and starts ShootImpl,
 * which places the ball frame by frame and calls the completion callback at the end. The ball on
 * the arc is kept in bullet, which Shoot must set before ShootImpl runs.
 */
#include "game/battle/player_control.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/ani_control.hpp"
#include "game/battle/map_item.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"

namespace {

// The throws' arcs run on ten arc seconds per second of play.
constexpr float kThrowClock = 10.0f;

void SetPlayerState(PlayerState state) {
    GameManager::Instance()->playerstate = state;
}

}  // namespace

void PlayerControl::Start() {
    g = 9.8f;
}

// The cast goes sideways from the AniControl base to the PlayerAnimations interface, so it gives
// null when the controller does not implement it. Callers then skip the pose but still run the
// rest of their steps.
PlayerAnimations* PlayerControl::Poses() const {
    const Character* heroine = GetComponent<Character>();
    return heroine ? dynamic_cast<PlayerAnimations*>(heroine->anicontrol.get()) : nullptr;
}

// A missing Character, controller, figure or skeleton counts as facing right.
bool PlayerControl::FacesLeft() const {
    const Character* heroine = GetComponent<Character>();
    const AniControl* poses = heroine ? heroine->anicontrol.get() : nullptr;
    const engine::SkeletonAnimation* figure = poses ? poses->skeletonAnimation.get() : nullptr;
    return figure && figure->skeleton() && figure->skeleton()->scaleX < 0.0f;
}

engine::Routine PlayerControl::PutDown(Carried item) {
    // 1.
    if (PlayerAnimations* poses = Poses()) poses->AnimationDown(item);
    SetPlayerState(PLAYER_PUTDOWN);
    co_await engine::Wait{0.5f};
    // 2.
    SetPlayerState(PLAYER_IDLE);
}

engine::Routine PlayerControl::InItS(GetDollSet doll) {
    // The offset works because both enums list S1 to S6 in the same unbroken order. Doll_S3 is 3
    // and Carried::S1 is 9, so 9 + 3 - 1 gives 11, Carried::S3. Doll_None would land on Money, so
    // callers must pass a real doll.
    return PutDown(static_cast<Carried>(static_cast<int>(Carried::S1) + doll - Doll_S1));
}

engine::Routine PlayerControl::ShotBall(Carried ball) {
    const bool fire = ball == Carried::FireBall;
    // 1.
    if (PlayerAnimations* poses = Poses()) poses->AnimationDown(ball);
    SetPlayerState(PLAYER_PUTDOWN);
    co_await engine::Wait{0.3f};
    // 2.
    SetPlayerState(PLAYER_IDLE);
    // 3.
    const CharacterManager& factory = *CharacterManager::Instance();
    const engine::TemplateRef& kind = fire ? factory.Fireball : factory.Waterball;
    if (kind) {
        engine::GameObject* thrown = engine::Instantiate(*kind);
        if (MapItem* flight = FindMapItem(*thrown)) {
            // Marked before the arc starts; OnCompleteThrowSimulationbullet takes the mark off
            // again at its end.
            flight->SetInFlight(true);
            flight->SetRemainTime(0);
        }
        if (auto* box = thrown->GetComponent<engine::BoxCollider2D>()) box->isTrigger = true;
        if (auto* sound = thrown->GetComponent<engine::AudioSource>()) {
            sound->playOnAwake = true;
            sound->setEnabled(true);
        }
        // 4. Mirrored (scale -1) she faces left.
        const engine::Vector3 at = transform().position();
        // Standing at x = 3 and facing left, she throws to x = -17; facing right, to x = 23.
        const float reach = FacesLeft() ? -20.0f : 20.0f;
        Shoot(&thrown->transform(), at + engine::Vector3(1, 4), {at.x + reach, at.y, 0}, 9.8f,
              at.y + 0.5f, [this] { OnCompleteThrowSimulationbullet(); });
    }
    // 5.
    (fire ? GetFireBall : GetWaterBall) = false;
}

void PlayerControl::Shoot(engine::Transform* thrown, engine::Vector3 startPos,
                          engine::Vector3 endPos, float gravity, float apex,
                          std::function<void()> onComplete) {
    bullet = thrown;
    if (bullet) bullet->setPosition(startPos);
    Aim(startPos, endPos, gravity, apex);
    StartRoutine(ShootImpl(std::move(onComplete)));
}

engine::Routine PlayerControl::ShootImpl(std::function<void()> onComplete) {
    while (true) {
        // A frame of 0.02 s moves the arc on by 0.2 arc seconds.
        const engine::Vector3 p = Advance(kThrowClock * engine::Time::deltaTime());
        // A ball that hit the boss is gone: the arc ends without it.
        if (!bullet) break;
        bullet->setPosition(p);
        // Tested after the position is set, so the ball rests at the arc's last point and not one
        // frame short of it.
        if (Landed()) break;
        co_await engine::NextFrame{};
    }
    // Runs after a landing and after a lost ball alike, so the callback has to cope with an empty
    // bullet.
    onComplete();
}

void PlayerControl::OnCompleteThrowSimulationbullet() {
    if (!bullet) return;
    if (MapItem* flight = FindMapItem(bullet->gameObject())) flight->SetInFlight(false);
}

VEYLA_ENUM(GetDollSet, Doll_None, Doll_S1, Doll_S2, Doll_S3, Doll_S4, Doll_S5, Doll_S6);

VEYLA_COMPONENT(PlayerControl) {
    r.field("bullet", &PlayerControl::bullet);
    // Registers the arc's own fields along with this component's, since BallisticArc is a plain
    // second base.
    r.inherits<BallisticArc>();
    r.field("Die", &PlayerControl::Die);
    r.field("Bear", &PlayerControl::Bear);
    r.field("fox", &PlayerControl::fox);
    r.field("rabbit", &PlayerControl::rabbit);
    r.field("GetCanon", &PlayerControl::GetCanon);
    r.field("GetMirror", &PlayerControl::GetMirror);
    r.field("GetBomb", &PlayerControl::GetBomb);
    r.field("GetDia", &PlayerControl::GetDia);
    r.field("Getemerald", &PlayerControl::Getemerald);
    r.field("GetLuby", &PlayerControl::GetLuby);
    r.field("GetFireBall", &PlayerControl::GetFireBall);
    r.field("GetWaterBall", &PlayerControl::GetWaterBall);
    r.field("GetMoney", &PlayerControl::GetMoney);
    r.field("getdollset", &PlayerControl::getdollset);
    r.field("CanonSpeed", &PlayerControl::CanonSpeed);
    r.field("Jump", &PlayerControl::Jump);
    r.op("OnCompleteThrowSimulationbullet", &PlayerControl::OnCompleteThrowSimulationbullet);
}
