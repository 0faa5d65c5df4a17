#include "game/enemies/enermy.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/hpui.hpp"
#include "game/battle/map_item.hpp"
#include "game/battle/npc_character.hpp"
#include "game/battle/player.hpp"
#include "game/battle/player_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/enemies/enermy_ani_control.hpp"
#include "game/enemies/enermy_army.hpp"
#include "game/story/event_control.hpp"
#include "game/story/speech_controler.hpp"

namespace {

constexpr int kTauntBeats = 10;        // cool-down beats between two taunts
constexpr float kFollowSpeed = 20.0f;  // units a second while flying at the heroine
// Ordinary taunts are written in the bubbles' dark ink: white letters vanish on the cream
// bubble. The lines marked "a" stay red.
constexpr engine::Color kTauntInk{0x3a / 255.0f, 0x24 / 255.0f, 0x18 / 255.0f, 1.0f};

bool Alive(const engine::Ref<Character>& doll) {
    const auto* ally = dynamic_cast<const NpcCharacter*>(doll.get());
    return ally && !ally->Die;
}

}  // namespace

EnermyAniControl* Enermy::Animations() const {
    return dynamic_cast<EnermyAniControl*>(anicontrol.get());
}

void Enermy::Start() {
    // A fresh boss: not awake yet, no taunt beats counted, alive, not flying at her.
    isactive = false;
    SpeakRootTime = 0;
    Die = false;
    SpeicalFollow = false;
    // Its animation controller, its own transform, agent and drawable.
    if (!anicontrol) anicontrol = GetComponent<EnermyAniControl>();
    if (anicontrol && !anicontrol->MyRealCharacter) anicontrol->MyRealCharacter = this;
    TakeOwnParts();
    // Greed swaps between fire and ice every 15 s for as long as it lives.
    if (GameManager::Instance()->map == MAP_GRED) StartRoutine(GridChange());
}

engine::Routine Enermy::Active() {
    co_await engine::Wait{2.0f};
    isactive = true;
}

void Enermy::ActiveStart() {
    StartRoutine(Active());
}

void Enermy::FixedUpdate() {
    // Reseeding first, whatever else this step does: every draw of the battle then depends
    // only on the clock, so a battle replays exactly from its inputs.
    Seed = engine::Time::time() * 100.0f;
    engine::Random::InitState(static_cast<int32_t>(Seed));

    GameManager& game = *GameManager::Instance();
    Player* heroine = Player::FindInstance();
    // Nothing until the battle runs and the boss is awake. While the heroine reels from a
    // hit the boss decides nothing; its agent walks on.
    if (!game.battlestart || !game.setgame || !isactive || (heroine && heroine->Damaged)) return;
    // A special move steers the boss by its own rules.
    if (SpecialStop) {
        SpecialMove(heroine);
        return;
    }
    // A taunt after 10 cool-down beats. Exactly 10: a count that went past 10 unseen never
    // taunts again in this battle.
    if (SpeakRootTime == kTauntBeats) TalkEnermy();
    // With no target yet it goes for the heroine.
    if (!TarTr && heroine) TarTr = &heroine->transform();
    // How far off the target stands, for the reach test below.
    if (MyTr && TarTr) Targeting = (TarTr->position() - MyTr->position()).magnitude();
    // Dead: the figure stops looping and the boss does nothing more.
    if (Die) {
        if (anicontrol && anicontrol->skeletonAnimation)
            anicontrol->skeletonAnimation->loop = false;
        CharacterState = STATE_DIE;
        return;
    }
    // Once the battle is over it does nothing.
    if (game.GameEnd) return;
    // A hit wears off when its count of fixed steps runs out.
    if (Damaged && --DamagedCount < 0) Damaged = false;
    // Out of health: the death plays and the boss is marked dead.
    if (Hp <= 0) {
        CharacterState = STATE_DIE;
        if (anicontrol) StartRoutine(anicontrol->DieStart(1.0f, false));
        Die = true;
        return;
    }
    // Cooling down, the boss does not steer: its agent keeps the last attack's orders.
    if (!CanAttack) return;
    // Nothing more once the heroine is beaten.
    if (game.playerstate == PLAYER_DIE) return;
    // No one left to chase: it stands.
    if (!TarTr) {
        if (agent) agent->isStopped = true;
        return;
    }
    // Within reach it keeps closing in and, unless her hands are beaten or this boss has
    // no attacks of its own, starts its cool-down and an attack drawn from its table.
    if (Targeting <= attackDist) {
        Chase();
        CharacterState = STATE_ATTACK;
        const PlayerControl* hands = PlayerControl::FindInstance();
        if ((!hands || !hands->Die) && HasAttackRoutine()) {
            StartAttackDelay();
            attackPatternSelect();
            StartAttackRoutine(AttackNumber);
        }
        return;
    }
    // Out of reach it walks toward the target.
    CharacterState = STATE_MOVE;
    Chase();
}

void Enermy::Chase() {
    if (!agent || !TarTr) return;
    // Orders the agent already has are not given again: it walks on and plans anew by itself
    // when something moves it, so a target standing still costs no plan every step.
    const engine::Vector3 target = TarTr->position();
    if (agent->destination != target) agent->SetDestination(target);
    agent->isStopped = false;
}

void Enermy::SpecialMove(Player* heroine) {
    switch (CharacterName) {
        case ENERMY_ID:
            return;
        case ENERMY_IDELSUTEIN:
            if (!heroine) return;
            TarTr = &heroine->transform();
            Targeting = (TarTr->position() - transform().position()).magnitude();
            if (!SpeicalFollow) return;
            if (Targeting < attackDist) {
                // The charge strike itself belongs to Idelsutein's attacks.
                SpeicalFollow = false;
                if (agent) agent->isStopped = true;
                CharacterState = STATE_ATTACK;
            } else {
                CharacterState = STATE_MOVE;
                Chase();
            }
            return;
        default:
            if (!SpeicalFollow || !heroine) return;
            CharacterState = STATE_MOVE;
            // Straight at her, not by the walkable grid: Krampus flies.
            engine::Vector3 toward = heroine->transform().position() - transform().position();
            const float length = toward.magnitude();
            if (length > 0.0f) toward = toward / length;
            transform().Translate(engine::Vector3(toward.x, toward.y, 0.0f) * kFollowSpeed *
                                  engine::Time::fixedDeltaTime());
            return;
    }
}

void Enermy::TimePass() {
    if (!CanAttack && !SpecialStop && !SpeicalFollow) {
        ++SpeakRootTime;
        RemainAttackDelay -= 1.0f;
    }
    // Never reset to 0: a remainder below 0 shortens the next cool-down.
    if (RemainAttackDelay <= 0.0f) CanAttack = true;
}

void Enermy::TalkEnermy() {
    // The count starts again whether or not a line is shown.
    SpeakRootTime = 0;
    // A line drawn at random; Id has one line fewer, and the first draw is still made.
    int i = engine::Random::Range(0, 7);
    if (GameManager::Instance()->map == MAP_ID) i = engine::Random::Range(0, 6);
    // The line comes from the story's taunts; one whose speaker is "a" is said in red.
    const EventControl* story = EventControl::FindInstance();
    if (!story || int(story->eventstep.size()) <= EventControl::kTauntStep) return;
    const EventStep& taunts = story->eventstep[EventControl::kTauntStep];
    if (i >= int(taunts.EventSpeak.size())) return;
    const bool red = i < int(taunts.EventSpeakerman.size()) && taunts.EventSpeakerman[i] == "a";
    // The bubble stands 10 above the boss for 3 s.
    SpeechControler::Instance()->AddSpeechBubble(
        gameObject(), taunts.EventSpeak[size_t(i)], SpeechbubbleType::MIDDLE, 3.0f,
        red ? engine::Color::red() : kTauntInk, engine::Vector3(0, 10, 0));
}

void Enermy::attackPatternSelect() {
    // A: the summon, unless five minions or more are about already.
    const int summonOrMelee = GameManager::Instance()->Armies.size() < 5 ? 2 : 0;
    switch (CharacterName) {
        case ENERMY_PIERROT: {
            // The balloon dog ignores the minion limit.
            const int r = engine::Random::Range(0, 10);
            AttackNumber = r >= 8 ? 2 : Hp > 800 ? 0 : 1;
            return;
        }
        case ENERMY_ICEQUEEN: {
            const int r = engine::Random::Range(0, 100);
            AttackNumber = r < 45 ? 0 : r < 83 ? 1 : summonOrMelee;
            return;
        }
        case ENERMY_KRAMPUS: {
            const int r = engine::Random::Range(0, 100);
            AttackNumber = r < 70 ? 0 : r < 85 ? 1 : summonOrMelee;
            return;
        }
        case ENERMY_IDELSUTEIN: {
            const int r = engine::Random::Range(0, 100);
            AttackNumber = r < 50 ? 0 : r < 70 ? summonOrMelee : 1;
            return;
        }
        case ENERMY_GRID: {
            const int r = engine::Random::Range(0, 100);
            AttackNumber = r < 50 ? 0 : r < 65 ? summonOrMelee : 1;
            return;
        }
        case ENERMY_ENVY: {
            // Envy's dummies come whatever the count.
            const int r = engine::Random::Range(0, 100);
            AttackNumber = r < 40 ? 0 : r < 60 ? 1 : r < 80 ? 3 : 2;
            return;
        }
        case ENERMY_ID: {
            const int r = engine::Random::Range(0, 100);
            if (!PhaseTwo)
                AttackNumber = r < 50 ? 0 : r < 80 ? 1 : 2;
            else
                AttackNumber = r < 35 ? 0 : r < 60 ? 1 : r < 80 ? 2 : r < 95 ? 3 : 4;
            return;
        }
        default:
            return;
    }
}

void Enermy::ReTargetting() {
    const PlayerControl* hands = PlayerControl::FindInstance();
    if (!hands) return;
    // The first living doll, the bear before the rabbit before the fox.
    for (const engine::Ref<Character>* doll : {&hands->Bear, &hands->rabbit, &hands->fox})
        if (Alive(*doll)) {
            TarTr = &(*doll)->transform();
            return;
        }
    // No doll alive: the heroine, unless she is beaten.
    if (!hands->Die) TarTr = &hands->transform();
}

void Enermy::IamDamage(int a, bool DamageMotion) {
    const Player* heroine = Player::FindInstance();
    if (heroine && heroine->Hp < 1) return;
    if (CharacterState == STATE_DIE) return;
    if (SpecialStop && GameManager::Instance()->map != MAP_IDELSUTEIN) return;
    StartRoutine(Damage(a, DamageMotion));
}

engine::Routine Enermy::Damage(int a, bool DamageMotion) {
    GameManager& game = *GameManager::Instance();
    EnermyAniControl* animations = Animations();
    // The boss counts as hit for up to 100 fixed steps, and the hit comes off its health.
    DamagedCount = 100;
    Hp -= a;
    // The killing hit ends the battle at once; any other plays the hit if asked to.
    if (Hp <= 0) {
        if (anicontrol) anicontrol->StopAllRoutines();
        game.setgame = false;
        CharacterState = STATE_DIE;
        if (animations) animations->AnimationDie();
        // Stopping our own routines lets this one run on to its 0.2 s wait and never resume, so
        // the bar and the phase change below never follow a killing hit.
        StopAllRoutines();
        EventControl::Instance()->EnermyDie();
        if (Player* heroine = Player::FindInstance()) heroine->ForcedIdle();
    } else if (DamageMotion) {
        if (animations) animations->AnimationHit();
        CharacterState = STATE_DAMAGE;
    }
    // The boss flashes red and white.
    Damaged = true;
    StartRoutine(ColorChange());
    // After any hit it walks at 11, or 14 once down to 800: the template's walking speed
    // holds only until the first hit.
    if (agent) agent->speed = Hp <= 800 ? 14.0f : 11.0f;
    // The hit pose holds 0.2 s.
    co_await engine::Wait{0.2f};
    // Then it stands again, if it lives.
    if (Hp > 0) CharacterState = STATE_IDLE;
    // The health bar shows the hit.
    ShowHealth(a);
    // Id changes phase once, the first time it falls below 2500.
    if (CharacterName == ENERMY_ID && !PhaseTwo && Hp < 2500) StartRoutine(PhaseChange());
}

engine::Routine Enermy::PhaseChange() {
    EnermyAniControl* animations = Animations();
    // Id turns for 3 s, still and beyond harm.
    SpecialStop = true;
    if (animations) animations->AnimationTurn();
    co_await engine::Wait{3.0f};
    // Its evil half strikes for 28 and acts again.
    atk = 28;
    PhaseTwo = true;
    SpecialStop = false;
    // From now on it shows its evil animations.
    if (animations) {
        animations->idleAnimation = "idle_evil";
        animations->attackAnimation = "attack1_evil";
        animations->attackAnimationTwo = "attack2_evil";
        animations->attackAnimationThree = "attack3_evil";
        animations->hitAnimationThree = "hit_evil";
        animations->moveAnimation = "move_evil";
    }
}

engine::Routine Enermy::GridChange() {
    // The cycle runs for the boss's whole life, through attacks and special moves.
    while (true) {
        co_await engine::Wait{15.0f};
        Fire = !Fire;
        engine::SkeletonAnimation* figure =
            anicontrol ? anicontrol->skeletonAnimation.get() : nullptr;
        engine::Skeleton* skeleton = figure ? figure->skeleton() : nullptr;
        if (!skeleton) continue;
        skeleton->SetSkin(Fire ? "fire_grid" : "ice_grid");
        skeleton->SetSlotsToSetupPose();
        if (figure->state()) figure->state()->Apply(*skeleton);
    }
}

engine::Routine Enermy::ColorChange() {
    co_await HitFlash();
    if (anicontrol && anicontrol->skeletonAnimation)
        if (engine::Skeleton* figure = anicontrol->skeletonAnimation->skeleton())
            figure->color = engine::Color::white();
    Damaged = false;
}

void Enermy::Shoot(engine::Transform* thrown, engine::Vector3 startPos, engine::Vector3 endPos,
                   float gravity, float apex, std::function<void()> onComplete) {
    // The arc is solved first, its square roots taken as given (no absolute value).
    Aim(startPos, endPos, gravity, apex, Radicands::AsGiven);
    if (!thrown) return;
    // The object starts at startPos; a minion flies by its own routine, anything else as
    // the bullet.
    thrown->setPosition(startPos);
    if (thrown->gameObject().layer() == EnermyArmy::kLayer) {
        FlyBallondog = thrown;
        StartRoutine(ShootImplForBallondog(std::move(onComplete)));
    } else {
        bullet = thrown;
        StartRoutine(ShootImpl(std::move(onComplete)));
    }
}

engine::Routine Enermy::ShootImpl(std::function<void()> onComplete) {
    // Items fly twice as fast as the clock, minions three times.
    while (dat > elapsed_time) {
        if (!bullet) break;
        bullet->setPosition(Advance(2.0f * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    onComplete();
}

engine::Routine Enermy::ShootImplForBallondog(std::function<void()> onComplete) {
    while (dat > elapsed_time) {
        if (FlyBallondog) FlyBallondog->setPosition(Advance(3.0f * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    onComplete();
}

void Enermy::OnCompleteThrowSimulationbullet() {
    if (!bullet) return;
    engine::GameObject& item = bullet->gameObject();
    MapItem* thing = FindMapItem(item);
    switch (GameManager::Instance()->map) {
        case MAP_PIERROT:
            // A cannonball thuds down and can be picked up.
            if (auto* round = item.GetComponent<engine::CircleCollider2D>())
                round->isTrigger = false;
            if (auto* sound = item.GetComponent<engine::AudioSource>()) sound->Play();
            return;
        case MAP_ICE:
        case MAP_VENGERS:
        case MAP_IDELSUTEIN:
        case MAP_GRED:
            if (auto* box = item.GetComponent<engine::BoxCollider2D>()) box->isTrigger = false;
            if (thing) thing->SetRotate(false);
            return;
        default:
            // On Envy's and Id's maps the thing stays a trigger, and a magic doll spins on.
            return;
    }
}

void Enermy::ShowHealth(int a) {
    UiControl* ui = UiControl::FindInstance();
    HPUI* bar = ui ? ui->EnermyHpBar.get() : nullptr;
    if (!bar) return;
    // A big hit trails the fake bar down so the player sees what it took; small ones just
    // move the bar.
    if (a >= 100)
        bar->StartingHealth(this);
    else if (bar->RealHpBar)
        bar->RealHpBar->value = static_cast<float>(Hp);
}

VEYLA_COMPONENT(Enermy) {
    r.inherits<Character>();
    r.field("Fire", &Enermy::Fire);
    r.field("PhaseTwo", &Enermy::PhaseTwo);
    r.field("attacktype", &Enermy::attacktype);
    r.field("Die", &Enermy::Die);
    r.field("EnermyDamage", &Enermy::EnermyDamage);
    r.field("AttackNumber", &Enermy::AttackNumber);
    r.field("InitObj", &Enermy::InitObj);
    r.field("InitObjTwo", &Enermy::InitObjTwo);
    r.field("InitObjThree", &Enermy::InitObjThree);
    r.field("InitObjFour", &Enermy::InitObjFour);
    r.field("InitObjFive", &Enermy::InitObjFive);
    r.field("InitObjSix", &Enermy::InitObjSix);
    r.field("InitSpecialAudio", &Enermy::InitSpecialAudio);
    r.field("bullet", &Enermy::bullet);
    r.field("FlyBallondog", &Enermy::FlyBallondog);
    r.inherits<BallisticArc>();
    r.field("SpeakRootTime", &Enermy::SpeakRootTime);
    r.field("SpecialStop", &Enermy::SpecialStop);
    r.field("SpeicalFollow", &Enermy::SpeicalFollow);
    r.field("isactive", &Enermy::isactive);
    r.field("Seed", &Enermy::Seed);
    r.op("ActiveStart", &Enermy::ActiveStart);
    r.op("TalkEnermy", &Enermy::TalkEnermy);
    r.op("attackPatternSelect", &Enermy::attackPatternSelect);
    r.op("ReTargetting", &Enermy::ReTargetting);
    r.op("IamDamage", &Enermy::IamDamage);
    r.op("OnCompleteThrowSimulationbullet", &Enermy::OnCompleteThrowSimulationbullet);
    r.op("IceLance", &Enermy::IceLance);
    r.op("flyattackprepare", &Enermy::flyattackprepare);
    r.op("makeThing", &Enermy::makeThing);
}
