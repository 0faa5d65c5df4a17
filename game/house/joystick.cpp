#include "game/house/joystick.hpp"

#include <algorithm>

#include "engine/core/input.hpp"
#include "engine/core/time.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/character.hpp"
#include "game/battle/player.hpp"
#include "game/battle/player_ani_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/house/loby_manager.hpp"

namespace {

// The house's walls stop her feet: a box this size (world units) at her position, the
// bottom of her figure. A wall is any solid collider; everything she may pass in front of
// (the dolls, the doors, the beds, the letters, the figures) is a trigger.
constexpr engine::Vector2 kFeet{2.0f, 0.5f};

// The search box: 6 x 6 units, a tenth of a degree off square like every hit test of the
// game, centred this far from the heroine on each side.
constexpr engine::Vector2 kSearchBox{6.0f, 6.0f};
constexpr float kSearchAngle = 0.1f;
constexpr engine::Vector2 kSearchUp{0, 5}, kSearchDown{0, -1}, kSearchRight{3, 2},
    kSearchLeft{-3, 2};
// A door is only in reach this close in x: one in another room of the house must not be
// opened from here, and it ends the search either way.
constexpr float kDoorReach = 6.0f;

bool MayDrive() {
    return GameManager::Instance()->setgame;
}

// The last night, once Veyla may sleep and before midnight: the doors stay shut.
bool DoorsLocked() {
    const LobyManager* house = LobyManager::FindInstance();
    return PlayInformation::Instance()->SaveLevel == 7 && house && house->CanSleep &&
           !house->MidNight;
}

}  // namespace

void Joystick::Start() {
    // 1. The knob's reach follows the stick's size and the scale of its parent.
    if (auto* own = GetComponent<engine::ui::RectTransform>()) {
        const engine::Transform* parent = transform().parent();
        Radius = 0.4f * own->rect().height * (parent ? parent->localScale().x : 1.0f);
    }
    // 2. The knob's place at rest, which every push is measured from.
    if (Stick) StickFierstpos = Stick->position();
    moveflag = false;
}

void Joystick::OnPointerDown(const engine::ui::PointerEventData& data) {
    touchOnKnob_ =
        Stick && data.pointerEnter && data.pointerEnter->transform().IsChildOf(Stick->transform());
    keysDrive_ = false;
    OnDrag(data);
}

void Joystick::OnDrag(const engine::ui::PointerEventData& data) {
    if (touchOnKnob_)
        OnDragForStick(data);
    else
        OnDragForMain(data);
}

void Joystick::OnPointerUp(const engine::ui::PointerEventData& data) {
    if (touchOnKnob_)
        OnEndDragForStick(data);
    else
        OnEndDragForMain();
    touchOnKnob_ = false;
}

void Joystick::OnDragForMain(const engine::ui::PointerEventData& data) {
    OnDragForStick(data);
}

void Joystick::OnEndDragForMain() {
    if (!MayDrive()) return;
    moveflag = false;
    ReturnKnob();
}

void Joystick::OnDragForStick(const engine::ui::PointerEventData& data) {
    // 1. Nothing moves while the game holds the controls.
    if (!MayDrive()) return;
    // 2. She walks.
    GameManager::Instance()->playerstate = PLAYER_MOVE;
    moveflag = true;
    // 3. and 4. She heads from the knob's rest toward the finger; the knob follows as far as
    // its reach.
    PushTo(data.position);
}

void Joystick::OnEndDragForStick(const engine::ui::PointerEventData& /*data*/) {
    GameManager& game = *GameManager::Instance();
    if (!game.setgame || game.playerstate == PLAYER_DIE) return;
    ReturnKnob();
    moveflag = false;
    game.playerstate = PLAYER_IDLE;
    // She stands in the pose of what she holds.
    if (PlayerAniControl* animation = PlayerAniControl::FindInstance())
        animation->AnimationStand(PlayerAniControl::Held());
}

void Joystick::PushTo(engine::Vector2 finger) {
    const engine::Vector3 rest = StickFierstpos;
    const engine::Vector3 toFinger = engine::Vector3(finger) - rest;
    JoyVec = toFinger.normalized();
    const float pushed = std::min(toFinger.magnitude(), Radius);
    if (Stick) Stick->setPosition((rest + JoyVec * pushed).xy());
}

void Joystick::ReturnKnob() {
    if (Stick) Stick->setPosition(StickFierstpos.xy());
}

engine::Vector2 Joystick::KeyPush() {
    using engine::Input;
    using engine::Key;
    engine::Vector2 push;
    if (Input::GetKey(Key::Left) || Input::GetKey(Key::A)) push.x -= 1.0f;
    if (Input::GetKey(Key::Right) || Input::GetKey(Key::D)) push.x += 1.0f;
    if (Input::GetKey(Key::Up) || Input::GetKey(Key::W)) push.y += 1.0f;
    if (Input::GetKey(Key::Down) || Input::GetKey(Key::S)) push.y -= 1.0f;
    return push;
}

// The keys push the knob to the edge of its reach, as a finger dragged far would; letting
// go of them is letting go of the knob. A finger on the stick has the last word.
void Joystick::Update() {
    if (engine::Input::GetMouseButton() && !keysDrive_) return;
    const engine::Vector2 push = KeyPush();
    engine::ui::PointerEventData data;
    if (push != engine::Vector2{}) {
        keysDrive_ = true;
        data.position = StickFierstpos.xy() + push.normalized() * Radius;
        OnDragForStick(data);
    } else if (keysDrive_) {
        keysDrive_ = false;
        OnEndDragForStick(data);
    }
}

void Joystick::FixedUpdate() {
    GameManager& game = *GameManager::Instance();
    Character* heroine = FindHeroine();
    // 1. She walks only while pushed, in play, standing or walking, and not knocked back.
    if (!moveflag || !game.setgame || PlayInformation::Instance()->GameOver) return;
    if (game.playerstate != PLAYER_IDLE && game.playerstate != PLAYER_MOVE) return;
    if (!heroine || heroine->NuckBackDamaged) return;
    // 2. The stick's heading is her way this step.
    MoveArea = JoyVec.xy();
    const float x = MoveArea.x;
    const float y = MoveArea.y;
    // 3. Straight up or down neither turns her nor searches. On the diagonals the side
    // wins: exactly 45 degrees up-right (x = y) searches to the right.
    if (x > 0) {
        heroine->viewdirection = VIEW_RIGHT;
        if (x < y)
            CanTarobjCheckUp();
        else if (x < -y)
            CanTarobjCheckDown();
        else
            CanTarobjCheckRight();
    } else if (x < 0) {
        heroine->viewdirection = VIEW_LEFT;
        if (y > -x)
            CanTarobjCheckUp();
        else if (x > y)
            CanTarobjCheckDown();
        else
            CanTarobjCheckLeft();
    }
    // 4. She takes her step.
    Walk(*heroine);
}

// Her speed is her own, never the push: a short drag walks as fast as a long one.
void Joystick::Walk(Character& heroine) {
    const float step = engine::Time::deltaTime();
    if (GameManager::Instance()->map == MAP_LOBY) {
        const auto* veyla = dynamic_cast<const Player*>(&heroine);
        WalkInHouse(heroine, MoveArea * (veyla ? veyla->movespeed : 1.0f) * step);
    } else if (auto* agent = heroine.GetComponent<engine::NavAgent>()) {
        agent->Move(engine::Vector3(MoveArea) * agent->speed * step);
    }
}

// Pushed diagonally into a wall she slides along it: the whole step if it is free, else
// its sideways part, else its part up or down.
void Joystick::WalkInHouse(Character& heroine, engine::Vector2 offset) {
    engine::Transform& at = heroine.transform();
    const engine::Vector2 feet = at.position().xy();
    // Put somewhere inside a wall by the story, she may still walk out of it.
    if (!FeetFree(feet, heroine)) {
        at.Translate(engine::Vector3(offset));
        return;
    }
    for (const engine::Vector2 tried :
         {offset, engine::Vector2{offset.x, 0.0f}, engine::Vector2{0.0f, offset.y}}) {
        if (tried != engine::Vector2{} && FeetFree(feet + tried, heroine)) {
            at.Translate(engine::Vector3(tried));
            return;
        }
    }
}

bool Joystick::FeetFree(engine::Vector2 feet, const Character& heroine) {
    for (const engine::Collider* found : engine::Physics2D::OverlapBoxAll(feet, kFeet, 0.0f))
        if (!found->isTrigger && &found->gameObject() != &heroine.gameObject()) return false;
    return true;
}

void Joystick::CanTarobjCheckUp() {
    SearchAt(kSearchUp);
}
void Joystick::CanTarobjCheckDown() {
    SearchAt(kSearchDown);
}
void Joystick::CanTarobjCheckRight() {
    SearchAt(kSearchRight);
}
void Joystick::CanTarobjCheckLeft() {
    SearchAt(kSearchLeft);
}

void Joystick::SearchAt(engine::Vector2 offset) {
    Character* heroine = FindHeroine();
    if (!heroine) return;
    // 1. What was found before is forgotten.
    TarNpc = nullptr;
    // 2. and 3. Whatever lies in the search box on the pushed side of her.
    const engine::Vector2 centre = heroine->transform().position().xy() + offset;
    CheckCollider(engine::Physics2D::OverlapBoxAll(centre, kSearchBox, kSearchAngle));
}

void Joystick::ForgetTargets() {
    settingclick = Setting_None;
    SetSircle = SetContainer = SetStatue = SetPresent = SetCanon = nullptr;
    TarNpc = nullptr;
    targetitem = nullptr;
}

// The rules in order; the first that fits a collider applies, and every one but the last
// ends the scan. A collider that fits none (the heroine's own, a wall, a ghost on the last
// night) clears what earlier ones of this scan found, but the scan goes on to the next.
void Joystick::CheckCollider(const std::vector<engine::Collider*>& colliders) {
    const bool lastNight = PlayInformation::Instance()->SaveLevel == 7;
    const Character* heroine = FindHeroine();
    const float heroineX = heroine ? heroine->transform().position().x : 0.0f;
    auto person = [this](engine::GameObject& found, SettingClick kind) {
        settingclick = kind;
        TarNpc = &found;
    };
    for (engine::Collider* collider : colliders) {
        engine::GameObject& found = collider->gameObject();
        const std::string& tag = found.tag();
        if (tag == "NPC" && !lastNight) {
            person(found, Setting_Npc);
        } else if (tag == "Letter") {
            person(found, Setting_Npc);
        } else if (tag == "Door") {
            const float x = found.transform().position().x;
            const bool inReach = x > heroineX - kDoorReach && x < heroineX + kDoorReach;
            if (inReach && !DoorsLocked()) person(found, Setting_Npc);
        } else if (tag == "VeylaBed") {
            person(found, Setting_Bed);
        } else if (tag == "MomBed") {
            person(found, Setting_MomBed);
        } else if (tag == "SupportObj") {
            targetitem = &found;
        } else if (tag == "Canon") {
            SetCanon = &found;
        } else if (tag == "Present") {
            SetPresent = &found;
        } else if (tag == "Statue") {
            SetStatue = &found;
        } else if (tag == "Container") {
            SetContainer = &found;
        } else if (tag == "MagicSircle") {
            SetSircle = &found;
        } else {
            ForgetTargets();
            continue;
        }
        break;
    }
    // After the scan: a marker over the person, or none.
    if (TarNpc) {
        SubObjTransform();
        return;
    }
    if (Targeting) Targeting->SetActive(false);
    if (Dream && !GameManager::Instance()->battlestart) Dream->SetActive(false);
    settingclick = Setting_None;
}

void Joystick::SubObjTransform() {
    if (!TarNpc) return;
    engine::GameObject& target = *TarNpc;
    // Veyla's bed has its own dream marker, set on the pillow.
    if (target.name() == "Bed") {
        if (Targeting) Targeting->SetActive(false);
        if (!Dream) return;
        Dream->transform().SetParent(&target.transform(), false);
        Dream->transform().setLocalPosition({1.5f, 2, -1});
        Dream->SetActive(true);
        return;
    }
    if (Dream) Dream->SetActive(false);
    if (!Targeting) return;
    // Above the head, or over the tall headboard of the mother's bed; a door's marker stands
    // over its middle, a person's a little to the side of the face.
    const engine::Vector3 lift = target.name() == "MomBed"   ? engine::Vector3(0, 8, -3)
                                 : target.CompareTag("Door") ? engine::Vector3(0, 5, -3)
                                                             : engine::Vector3(1.5f, 5, -3);
    Targeting->transform().SetParent(&target.transform(), true);
    Targeting->transform().setPosition(target.transform().position() + lift);
    Targeting->SetActive(true);
}

VEYLA_ENUM(SettingClick, Setting_None, Setting_Bed, Setting_MomBed, Setting_Npc);

VEYLA_COMPONENT(Joystick) {
    r.field("Stick", &Joystick::Stick);
    r.field("StickFierstpos", &Joystick::StickFierstpos);
    r.field("JoyVec", &Joystick::JoyVec);
    r.field("Radius", &Joystick::Radius);
    r.field("moveflag", &Joystick::moveflag);
    r.field("Targeting", &Joystick::Targeting);
    r.field("Dream", &Joystick::Dream);
    r.field("MoveArea", &Joystick::MoveArea);
    r.field("TarNpc", &Joystick::TarNpc);
    r.field("settingclick", &Joystick::settingclick);
    r.field("targetitem", &Joystick::targetitem);
    r.field("SetCanon", &Joystick::SetCanon);
    r.field("SetPresent", &Joystick::SetPresent);
    r.field("SetStatue", &Joystick::SetStatue);
    r.field("SetContainer", &Joystick::SetContainer);
    r.field("SetSircle", &Joystick::SetSircle);
    r.op("OnEndDragForMain", &Joystick::OnEndDragForMain);
    r.op("CanTarobjCheckUp", &Joystick::CanTarobjCheckUp);
    r.op("CanTarobjCheckDown", &Joystick::CanTarobjCheckDown);
    r.op("CanTarobjCheckRight", &Joystick::CanTarobjCheckRight);
    r.op("CanTarobjCheckLeft", &Joystick::CanTarobjCheckLeft);
}
