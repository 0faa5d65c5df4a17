#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/vector.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/rect_transform.hpp"

class Character;

// What kind of thing TarNpc is, for the action button.
enum SettingClick {
    Setting_None = 0,
    Setting_Bed = 1,     // Veyla's bed
    Setting_MomBed = 2,  // the mother's bed
    Setting_Npc = 3,     // a ghost, a letter or a door
};

// The on-screen stick of the house and the battles. A finger pressed or dragged on its area
// moves the heroine toward the finger at her own speed, whatever the push; while she walks
// it searches a box in front of her for what the action button would use next and marks
// persons, doors and beds. On a desktop the arrows and WASD push the knob the same way.
//
// The component sits on the stick's area; the knob (`Stick`) is a child without a pointer
// handler of its own, so a press on the knob reaches this component too, and the press
// decides whether the whole touch counts as the knob's or the area's: only letting go of the
// knob returns the heroine to standing.
//
// The finds are kept here under the names the heroine's hands will read them by; what
// they point at is the found object itself.
class Joystick : public engine::Component,
                 public engine::Singleton<Joystick>,
                 public engine::ui::PointerHandler {
public:
    engine::Ref<engine::ui::RectTransform> Stick;  // the knob
    engine::Vector3 StickFierstpos;                // the knob's rest, in canvas space
    engine::Vector3 JoyVec;                        // unit vector from rest toward the finger
    float Radius = 0.0f;                           // how far the knob leaves its rest
    bool moveflag = false;                         // a finger (or a key) drives the stick
    engine::Ref<engine::GameObject> Targeting;     // marker over a person, door or MomBed
    engine::Ref<engine::GameObject> Dream;         // marker over Veyla's bed
    // The direction of the last push. It keeps its value after the finger lifts: the slide
    // goes that way.
    engine::Vector2 MoveArea;

    engine::Ref<engine::GameObject> TarNpc;  // a person, letter, door or bed
    SettingClick settingclick = Setting_None;
    engine::Ref<engine::GameObject> targetitem;  // an item lying on a battle map
    engine::Ref<engine::GameObject> SetCanon, SetPresent, SetStatue, SetContainer, SetSircle;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

    virtual void OnDragForMain(const engine::ui::PointerEventData& data);
    // Stops the walk without returning her to standing; the action button calls it before
    // an interaction.
    void OnEndDragForMain();
    void OnDragForStick(const engine::ui::PointerEventData& data);
    void OnEndDragForStick(const engine::ui::PointerEventData& data);

    void CanTarobjCheckUp();
    void CanTarobjCheckDown();
    void CanTarobjCheckRight();
    void CanTarobjCheckLeft();
    // Takes the first thing the search found that the action button can use; see the .cpp
    // for the order of the rules.
    void CheckCollider(const std::vector<engine::Collider*>& colliders);
    void SubObjTransform();

private:
    // Points the knob toward `finger` (canvas space), at most Radius from its rest.
    void PushTo(engine::Vector2 finger);
    void ReturnKnob();
    void SearchAt(engine::Vector2 offset);
    // Clears every find the action button could use on a battle map, and the person.
    void ForgetTargets();
    void Walk(Character& heroine);
    // Moves her by `offset` over the floor of the room in front, kept off its walls.
    static void WalkInHouse(Character& heroine, engine::Vector2 offset);
    static bool FeetFree(engine::Vector2 feet, const Character& heroine);
    // The arrows and WASD as a push of the knob; none held is (0, 0).
    static engine::Vector2 KeyPush();

    bool touchOnKnob_ = false;
    bool keysDrive_ = false;
};
