#pragma once

#include <functional>

#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/template_ref.hpp"
#include "engine/core/transform.hpp"
#include "game/battle/ballistic_arc.hpp"
#include "game/battle/character.hpp"
#include "game/battle/player_animations.hpp"

// The special doll she carries on the Id map.
enum GetDollSet { Doll_None = 0, Doll_S1, Doll_S2, Doll_S3, Doll_S4, Doll_S5, Doll_S6 };

// The heroine's hands: what she carries (one item per battle map), which of her dolls are on
// the map, and the short routines that set an item into its place or throw a ball of the
// Greed map. What the stick finds within her reach is kept on the Joystick.
//
// The routines are started by the action button on the battle controller, so stopping the
// controller's routines stops a put-down half way as well.
class PlayerControl : public engine::Component,
                      public BallisticArc,
                      public engine::Singleton<PlayerControl> {
public:
    engine::Ref<engine::Transform> bullet;  // the ball on the current arc
    bool Die = false;  // read by the bosses and the health displays; nothing sets it
    engine::Ref<Character> Bear, fox, rabbit;  // the dolls on the map, empty when absent
    bool GetCanon = false, GetMirror = false, GetBomb = false, GetDia = false, Getemerald = false,
         GetLuby = false, GetFireBall = false, GetWaterBall = false, GetMoney = false;
    ::GetDollSet getdollset = Doll_None;
    float CanonSpeed = 5.0f;  // a fired cannonball's speed
    bool Jump = false;        // in a slide: untouchable, and the stick waits

    void Start() override;

    // Setting an item into its place: the put-down pose for half a second.
    engine::Routine InItCanonball() { return PutDown(Carried::Canon); }
    engine::Routine InItTimebomb() { return PutDown(Carried::Bomb); }
    engine::Routine InItDia() { return PutDown(Carried::Dia); }
    engine::Routine InItEmerald() { return PutDown(Carried::Emerald); }
    engine::Routine InItLuby() { return PutDown(Carried::Luby); }
    engine::Routine InItMoney() { return PutDown(Carried::Money); }
    // The special doll `doll` (Doll_S1 to Doll_S6) into a magic circle: InItS1 ... InItS6.
    engine::Routine InItS(GetDollSet doll);
    // The carried mirror turns an ice missile back.
    engine::Routine ShotIceMissile() { return PutDown(Carried::Mirror); }
    // The Greed map's throws: 20 units the way she faces, from her raised hands.
    engine::Routine ShotFireBall() { return ShotBall(Carried::FireBall); }
    engine::Routine ShotWaterBall() { return ShotBall(Carried::WaterBall); }

    void Shoot(engine::Transform* thrown, engine::Vector3 startPos, engine::Vector3 endPos,
               float gravity, float apex, std::function<void()> onComplete);
    // Her throws fly ten times faster than the clock (the ball example lands in about
    // 0.21 s of play) and complete the frame they land. Two throws share the arc fields: the
    // second takes over, and both routines then move the second ball.
    engine::Routine ShootImpl(std::function<void()> onComplete);
    // A ball that has landed is no longer in flight, and so may be picked up again.
    void OnCompleteThrowSimulationbullet();

private:
    engine::Routine PutDown(Carried item);
    engine::Routine ShotBall(Carried ball);
    PlayerAnimations* Poses() const;
    // Her skeleton mirrored (horizontal scale -1): she faces left.
    bool FacesLeft() const;
};
