#include "game/battle/player.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/ani_control.hpp"
#include "game/battle/map_item.hpp"
#include "game/battle/player_animations.hpp"
#include "game/battle/player_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/house/joystick.hpp"
#include "game/story/event_control.hpp"

namespace {

// Beats a dropped item lies on the map before it vanishes, unless its template says.
constexpr int kDroppedItemLife = 13;

// The Pierrot map's cannonball rolls on a circle collider; every other item sits in a box.
engine::Collider* ItemCollider(engine::GameObject& item, MapType map) {
    if (map == MAP_PIERROT) return item.GetComponent<engine::CircleCollider2D>();
    return item.GetComponent<engine::BoxCollider2D>();
}

// The factory's template of what she drops on `map`, by what she carries; none off the
// battle maps.
const engine::TemplateRef* DroppedTemplate(MapType map, const PlayerControl& hands) {
    const CharacterManager& factory = *CharacterManager::Instance();
    switch (map) {
        case MAP_PIERROT:
            return &factory.Canonball;
        case MAP_ICE:
            return &factory.Mirror;
        case MAP_VENGERS:
            return &factory.TimeBomb;
        case MAP_IDELSUTEIN:
            return hands.GetDia       ? &factory.Diamond
                   : hands.Getemerald ? &factory.Emerald
                                      : &factory.Luby;
        case MAP_GRED:
            return hands.GetFireBall ? &factory.Fireball : &factory.Waterball;
        case MAP_ENVY:
            return &factory.Money;
        default:
            return nullptr;
    }
}

// The first carried flag in the order a hit looks at them; a carried doll is never
// dropped.
bool* CarriedFlag(PlayerControl& hands) {
    for (bool* flag :
         {&hands.GetCanon, &hands.GetBomb, &hands.GetMirror, &hands.GetDia, &hands.Getemerald,
          &hands.GetLuby, &hands.GetFireBall, &hands.GetWaterBall, &hands.GetMoney})
        if (*flag) return flag;
    return nullptr;
}

// A hit lands only while the boss still stands: once it is beaten nothing hurts her. With
// no boss on the map (a hazard of the house tests) the hit lands.
bool BossBeaten() {
    const Enermy* boss = GameManager::Instance()->Enermy.get();
    return boss && boss->Hp < 1;
}

}  // namespace

void Player::Start() {
    NuckBackDamaged = false;
    // The house doll walks by the stick alone; in battle she walks the map's surface.
    if (name() != "PlayerLobyDoll(Clone)") {
        agent = GetComponent<engine::NavAgent>();
        if (agent) {
            agent->updateRotation = false;
            agent->updateUpAxis = false;
        }
    }
    mymeshrenderer = GetComponent<engine::Drawable>();
    if (mymeshrenderer && GameManager::Instance()->map == MAP_VENGERS)
        mymeshrenderer->sortingLayerName = "Level7";
}

PlayerAnimations* Player::Poses() const {
    return dynamic_cast<PlayerAnimations*>(anicontrol.get());
}

void Player::ForcedIdle() {
    if (Joystick* stick = Joystick::FindInstance()) stick->OnEndDragForMain();
    GameManager::Instance()->playerstate = PLAYER_IDLE;
    PlayerControl::Instance()->Jump = false;
    if (PlayerAnimations* poses = Poses()) poses->AnimationIdle();
}

void Player::PlayerDamage(int atk) {
    if (GameManager::Instance()->setgame) Damage(atk);
}

void Player::Damage(int atk) {
    PlayerControl& hands = *PlayerControl::Instance();
    // No hit while she slides, while a hit still plays, or once the boss is beaten.
    if (hands.Jump || CharacterState == STATE_DAMAGE || BossBeaten()) return;
    // No floor: a hit of 30 on 10 leaves -20.
    Damaged = true;
    CanAttack = false;
    CharacterState = STATE_DAMAGE;
    Hp -= atk;
    // The red flash.
    StartRoutine(ColorChange());
    // The flag is cleared only after the drop, which reads it to choose the jewel or ball.
    if (bool* carried = CarriedFlag(hands)) {
        makeThing();
        *carried = false;
    }
    // Still alive: she stands, plays the hit pose and her bar trails down.
    if (Hp > 0) {
        CharacterState = STATE_IDLE;
        if (PlayerAnimations* poses = Poses()) poses->AnimationHit();
        TrailHealth();
        return;
    }
    // Out of health: she dies.
    DieOfHit(DisplayStop::First);
}

void Player::TrailHealth() {
    if (UiControl* display = UiControl::FindInstance(); display && display->PlayerHp)
        display->PlayerHp->StartingHealth(this);
}

void Player::DieOfHit(DisplayStop when) {
    UiControl* display = UiControl::FindInstance();
    HPUI* bar = display ? display->PlayerHp.get() : nullptr;
    if (display && when == DisplayStop::First) display->StopAllRoutines();
    if (bar && bar->RealHpBar) bar->RealHpBar->value = 0.0f;
    StopAllRoutines();
    if (anicontrol) anicontrol->StopAllRoutines();
    if (PlayerAnimations* poses = Poses()) poses->AnimationDie();
    GameManager& game = *GameManager::Instance();
    game.setgame = false;
    game.playerstate = PLAYER_DIE;
    CharacterState = STATE_DIE;
    EventControl::Instance()->YouLose();
    if (bar) bar->gameObject().SetActive(false);
    if (display && when == DisplayStop::Last) display->StopAllRoutines();
}

void Player::PlayerNuckBackDamage(int atk, engine::Transform* Monstertr) {
    if (!PlayerControl::Instance()->Jump && GameManager::Instance()->setgame)
        StartRoutine(NuckBackDamage(atk, Monstertr));
}

engine::Routine Player::NuckBackDamage(int atk, engine::Transform* Monstertr) {
    // Read at once: the attacker may be gone by the next frame.
    const engine::Vector3 attacker = Monstertr ? Monstertr->position() : transform().position();
    Damaged = NuckBackDamaged = true;
    CanAttack = false;
    Hp -= atk;
    CharacterState = STATE_DAMAGE;
    StartRoutine(ColorChange());
    // The knock-back flags stay set on the dead.
    if (Hp < 1) {
        DieOfHit(DisplayStop::Last);
        co_return;
    }
    // Still alive: the hit pose, her bar trails down, and she is pushed away from the
    // attacker.
    CharacterState = STATE_IDLE;
    if (PlayerAnimations* poses = Poses()) poses->AnimationHit();
    TrailHealth();
    const engine::Vector3 here = transform().position();
    const engine::Vector3 away = here + (here - attacker).normalized();
    // She eases toward 1.5 times the point `away` taken as a vector, not toward `away`: a hit
    // at (10, 0) from (0, 0) pulls her toward (16.5, 0). The single-precision sum of the 0.1s
    // stays just below 5 after fifty of them, so she moves on 51 frames.
    float c = 0.0f;
    while (true) {
        const float t = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
        transform().setPosition(engine::Vector3::Lerp(transform().position(), away * 1.5f, t));
        co_await engine::NextFrame{};
        c += 0.1f;
        if (c >= 5.0f) break;
    }
    NuckBackDamaged = false;
    Damaged = false;
}

engine::Routine Player::ColorChange() {
    co_await HitFlash();
    CharacterState = STATE_IDLE;
    Damaged = false;
}

void Player::makeThing() {
    GameManager& game = *GameManager::Instance();
    const PlayerControl& hands = *PlayerControl::Instance();
    // A copy of the map's item, untouchable while in the air. Except for Envy's money it lies
    // 13 beats, and all but the cannonball spin.
    const engine::TemplateRef* kind = DroppedTemplate(game.map, hands);
    if (!kind || !*kind) return;
    engine::GameObject* item = engine::Instantiate(**kind);
    if (engine::Collider* collider = ItemCollider(*item, game.map)) collider->isTrigger = true;
    if (MapItem* life = FindMapItem(*item); life && game.map != MAP_ENVY) {
        life->SetRemainTime(kDroppedItemLife);
        life->SetRotate(game.map != MAP_PIERROT);
    }
    // Near the map's edges the item falls back toward the middle.
    const engine::Vector3 at = transform().position();
    float side = 0.0f;
    if (at.x < -35.0f)
        side = 10.0f;
    else if (at.x > 35.0f)
        side = -10.0f;
    else
        side = engine::Random::Range(-5.0f, 5.0f) > 0.0f ? 10.0f : -10.0f;
    // It lands between 1 below and 3 above her feet.
    const float landing = engine::Random::Range(-1.0f, 3.0f);
    // Thrown from beside her head over an apex 10 above her; landing makes it solid again.
    Shoot(&item->transform(), at + engine::Vector3(1, 4), {at.x + side, at.y + landing, 0}, 9.8f,
          at.y + 10.0f, [this] { OnCompleteThrowSimulation(); });
}

void Player::OnCompleteThrowSimulation() {
    if (!bullet) return;
    if (engine::Collider* collider =
            ItemCollider(bullet->gameObject(), GameManager::Instance()->map))
        collider->isTrigger = false;
}

void Player::sliding() {
    // Nothing hits her while she slides.
    PlayerControl::Instance()->Jump = true;
    // The slide also brings her depth to 0, as the end point has no depth.
    const engine::Vector3 at = transform().position();
    const Joystick* stick = Joystick::FindInstance();
    const engine::Vector3 push = stick ? engine::Vector3(stick->MoveArea) : engine::Vector3{};
    Shoot(&transform(), at, engine::Vector3(at.x, at.y, 0) + push * 5.0f, 50.0f, at.y + 1.0f,
          [] { PlayerControl::Instance()->Jump = false; });
    // The slide button's cool-down starts.
    GameManager::Instance()->SliddingRemainTime = GameManager::kSlideCooldown;
}

void Player::OnCompleteSlidingSimulation() {
    PlayerControl::Instance()->Jump = false;
}

void Player::Shoot(engine::Transform* thrown, engine::Vector3 startPos, engine::Vector3 endPos,
                   float gravity, float apex, std::function<void()> onComplete) {
    bullet = thrown;
    if (bullet) bullet->setPosition(startPos);
    Aim(startPos, endPos, gravity, apex);
    StartRoutine(ShootImpl(std::move(onComplete)));
}

engine::Routine Player::ShootImpl(std::function<void()> onComplete) {
    while (true) {
        const engine::Vector3 p = Advance(engine::Time::deltaTime());
        if (bullet) bullet->setPosition(p);
        if (Landed()) break;
        co_await engine::NextFrame{};
    }
    co_await engine::Wait{0.5f};
    onComplete();
}

VEYLA_COMPONENT(Player) {
    r.inherits<Character>();
    r.field("bullet", &Player::bullet);
    r.inherits<BallisticArc>();
    r.field("movespeed", &Player::movespeed);
    r.op("ForcedIdle", &Player::ForcedIdle);
    r.op("PlayerDamage", &Player::PlayerDamage);
    r.op("Damage", &Player::Damage);
    r.op("makeThing", &Player::makeThing);
    r.op("sliding", &Player::sliding);
    r.op("OnCompleteThrowSimulation", &Player::OnCompleteThrowSimulation);
    r.op("OnCompleteSlidingSimulation", &Player::OnCompleteSlidingSimulation);
}
