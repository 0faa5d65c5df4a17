/*
 * Chooses the heroine's animation, its speed and its sound, then passes the animation to the
 * AniControl base through Show with an Action. Update polls the game state, the stick and her
 * hands and asks only for standing or walking; the other poses arrive as direct calls. The
 * inherited UseEntry, Idle, SetMove and Attack tell Update when a pose may be replaced. Held
 * reduces PlayerControl's flags to one Carried value, and PosesOf turns that value into animation
 * names.
 */
#include "game/battle/player_ani_control.hpp"

#include "engine/reflect/registry.hpp"
#include "game/battle/character.hpp"
#include "game/battle/player_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/house/joystick.hpp"

namespace {

// The slide plays a little faster than authored, whatever her Player says.
constexpr float kSlideSpeed = 1.2f;

}  // namespace

void PlayerAniControl::Awake() {
    AniControl::Awake();
    Audio = GetComponent<engine::AudioSource>();
    // Idle starts true although nothing has been shown here; Update still begins the standing pose
    // if UseEntry is empty, because it tests that first.
    Idle = true;
    SetMove = false;
}

void PlayerAniControl::Update() {
    const GameManager& game = *GameManager::Instance();
    // Outside a battle, after her death and during a slide the poses are left to others.
    if (!game.setgame || game.playerstate == PLAYER_DIE || PlayerControl::Instance()->Jump) return;
    // She faces the way the stick last pushed.
    FaceTheStick();
    // A walk or one-shot that has played through gives way to standing once the finger
    // is off the stick; a standing loop never restarts itself.
    const Joystick* stick = Joystick::FindInstance();
    // Without a stick she counts as not dragging, so a finished pose can still give way to
    // standing.
    const bool dragging = stick && stick->moveflag;
    // The empty test must come first, since IsComplete is called through UseEntry.
    if (!UseEntry || (UseEntry->IsComplete() && !Idle && !Attack && !dragging)) {
        AnimationStand(Held());
        return;
    }
    // Walking begins only while the stick has put her in PLAYER_MOVE.
    if (game.playerstate == PLAYER_MOVE && !SetMove && !Attack) AnimationWalk(Held());
}

// The first raised flag wins: with GetMirror and GetBomb both true, index 1 is returned as
// Carried::Mirror and the bomb is ignored. The array must keep the enum's order, or she shows
// another item's poses.
std::optional<Carried> PlayerAniControl::Held() {
    const PlayerControl& hands = *PlayerControl::Instance();
    // In the order of Carried, Canon first.
    const bool flags[] = {hands.GetCanon,    hands.GetMirror,    hands.GetBomb,
                          hands.GetDia,      hands.Getemerald,   hands.GetLuby,
                          hands.GetFireBall, hands.GetWaterBall, hands.GetMoney};
    for (int i = 0; i < int(std::size(flags)); ++i)
        if (flags[i]) return Carried(i);
    // Doll_S1 is 1 and Carried::S1 is 9, so Doll_S3 gives 9 + 3 - 1 = 11, which is Carried::S3.
    // Both enums must keep their six dolls consecutive and in the same order.
    if (hands.getdollset >= Doll_S1 && hands.getdollset <= Doll_S6)
        return Carried(int(Carried::S1) + hands.getdollset - Doll_S1);
    return std::nullopt;
}

void PlayerAniControl::AnimationIdle() {
    AnimationStand(std::nullopt);
}

void PlayerAniControl::AnimationMove() {
    AnimationWalk(std::nullopt);
}

void PlayerAniControl::AnimationStand(std::optional<Carried> held) {
    // The walking clip loops, so without this stop her steps would go on while she stands.
    if (!Hurt()) StopAudio();
    Show(held ? PosesOf(*held).IdleAnimation : idleAnimation, Speed(&Character::IdleAniTime),
         Action::Standing);
}

void PlayerAniControl::AnimationWalk(std::optional<Carried> held) {
    if (!Hurt()) WalkingAudio();
    Show(held ? PosesOf(*held).walkAnimation : moveAnimation, Speed(&Character::MoveAniTime),
         Action::Walking);
}

void PlayerAniControl::AnimationUp(Carried item) {
    Show(PosesOf(item).upAnimation, 1.0f, kOneShot);
}

void PlayerAniControl::AnimationDown(Carried item) {
    Show(PosesOf(item).downAnimation, 1.0f, kOneShot);
}

void PlayerAniControl::AnimationHit() {
    DamagingAudio();
    ResetAttachments();
    Show(hitAnimation, Speed(&Character::HitAniTime), Action::Hit);
}

void PlayerAniControl::AnimationDie() {
    DieingAudio();
    ResetAttachments();
    Show(dieAnimation, Speed(&Character::DieAniTime), Action::Dying);
}

void PlayerAniControl::AnimationJump() {
    SlidAudio();
    // The facing is taken before the slide because Update returns early while Jump is true and no
    // longer turns her.
    FaceTheStick();
    PlayerControl::Instance()->Jump = true;
    ResetAttachments();
    Show(JumpAnimation, kSlideSpeed, kOneShot);
}

void PlayerAniControl::StopAudio() {
    if (Audio) Audio->Stop();
}

void PlayerAniControl::WalkingAudio() {
    PlayAudio(WalkAudio, true);
}

void PlayerAniControl::DamagingAudio() {
    PlayAudio(DamageAudio, false);
}

void PlayerAniControl::DieingAudio() {
    PlayAudio(DeathAudio, false);
}

void PlayerAniControl::SlidAudio() {
    PlayAudio(SlidingAudio, false);
}

// The item's number is used as an index without a range check, so a new Carried value needs its
// member at the same position in this table.
HeldPoses& PlayerAniControl::PosesOf(Carried item) {
    // Indexed by Carried.
    static constexpr HeldPoses PlayerAniControl::*kFamilies[] = {
        &PlayerAniControl::Canon,    &PlayerAniControl::Mirror,    &PlayerAniControl::Bomb,
        &PlayerAniControl::Dia,      &PlayerAniControl::Emerald,   &PlayerAniControl::Luby,
        &PlayerAniControl::FireBall, &PlayerAniControl::WaterBall, &PlayerAniControl::Money,
        &PlayerAniControl::S1,       &PlayerAniControl::S2,        &PlayerAniControl::S3,
        &PlayerAniControl::S4,       &PlayerAniControl::S5,        &PlayerAniControl::S6,
    };
    return this->*kFamilies[int(item)];
}

// One source carries every sound, so a new clip takes the place of the last. The loop flag is
// written on each call; otherwise a cry after walking would inherit the loop.
void PlayerAniControl::PlayAudio(const engine::Asset<engine::AudioClip>& clip, bool loop) {
    if (!Audio) return;
    Audio->clip = clip;
    Audio->loop = loop;
    Audio->Play();
}

void PlayerAniControl::FaceTheStick() {
    const Joystick* stick = Joystick::FindInstance();
    // Only a negative x mirrors her: -0.3 gives -1, while 0, as in a push straight up, or a
    // missing stick gives 1.
    Face(stick && stick->JoyVec.x < 0.0f ? -1.0f : 1.0f);
}

void PlayerAniControl::ResetAttachments() {
    if (skeletonAnimation && skeletonAnimation->skeleton())
        skeletonAnimation->skeleton()->SetSlotsToSetupPose();
}

bool PlayerAniControl::Hurt() const {
    // Without a character she counts as unhurt, so standing and walking control the sound as
    // usual.
    return MyRealCharacter && MyRealCharacter->Damaged;
}

VEYLA_RECORD(HeldPoses) {
    r.field("IdleAnimation", &HeldPoses::IdleAnimation);
    r.field("walkAnimation", &HeldPoses::walkAnimation);
    r.field("upAnimation", &HeldPoses::upAnimation);
    r.field("downAnimation", &HeldPoses::downAnimation);
}

VEYLA_COMPONENT(PlayerAniControl) {
    r.inherits<AniControl>();
    r.field("Audio", &PlayerAniControl::Audio);
    r.field("SlidingAudio", &PlayerAniControl::SlidingAudio);
    r.field("DamageAudio", &PlayerAniControl::DamageAudio);
    r.field("DeathAudio", &PlayerAniControl::DeathAudio);
    r.field("WalkAudio", &PlayerAniControl::WalkAudio);
    r.field("idleAnimation", &PlayerAniControl::idleAnimation);
    r.field("moveAnimation", &PlayerAniControl::moveAnimation);
    r.field("hitAnimation", &PlayerAniControl::hitAnimation);
    r.field("dieAnimation", &PlayerAniControl::dieAnimation);
    r.field("Canon", &PlayerAniControl::Canon);
    r.field("Mirror", &PlayerAniControl::Mirror);
    r.field("Bomb", &PlayerAniControl::Bomb);
    r.field("Dia", &PlayerAniControl::Dia);
    r.field("Emerald", &PlayerAniControl::Emerald);
    r.field("Luby", &PlayerAniControl::Luby);
    r.field("FireBall", &PlayerAniControl::FireBall);
    r.field("WaterBall", &PlayerAniControl::WaterBall);
    r.field("Money", &PlayerAniControl::Money);
    r.field("S1", &PlayerAniControl::S1);
    r.field("S2", &PlayerAniControl::S2);
    r.field("S3", &PlayerAniControl::S3);
    r.field("S4", &PlayerAniControl::S4);
    r.field("S5", &PlayerAniControl::S5);
    r.field("S6", &PlayerAniControl::S6);
    r.field("JumpAnimation", &PlayerAniControl::JumpAnimation);
    // The operations registered by name are those without parameters; poses that need a Carried
    // value are reached from C++ only.
    r.op("AnimationIdle", &PlayerAniControl::AnimationIdle);
    r.op("AnimationMove", &PlayerAniControl::AnimationMove);
    r.op("AnimationHit", &PlayerAniControl::AnimationHit);
    r.op("AnimationDie", &PlayerAniControl::AnimationDie);
    r.op("AnimationJump", &PlayerAniControl::AnimationJump);
    r.op("StopAudio", &PlayerAniControl::StopAudio);
}
