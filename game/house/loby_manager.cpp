#include "game/house/loby_manager.hpp"

#include <array>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/ani_control.hpp"
#include "game/battle/character.hpp"
#include "game/battle/npc.hpp"
#include "game/battle/player.hpp"
#include "game/battle/player_animations.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/house/house_picture.hpp"
#include "game/services/google_play_support.hpp"
#include "game/story/bag.hpp"
#include "game/story/event_control.hpp"

namespace {

// Doors left of this x are on Veyla's side of the house, where her dolls can be talked to.
constexpr float kDollSideX = 40.0f;
// The last day: every figure has left the shelf.
constexpr int kLastDay = 8;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The object itself stays active and visible; switching only its collider is how a doll or figure
// stops answering.
void EnableCollider(const engine::Ref<engine::GameObject>& object, bool enabled) {
    if (!object) return;
    if (auto* collider = object->GetComponent<engine::Collider>()) collider->setEnabled(enabled);
}

void SetDepth(const engine::Ref<engine::SpriteRenderer>& room, float z) {
    if (!room) return;
    engine::Transform& placement = room->transform();
    engine::Vector3 at = placement.position();
    at.z = z;
    placement.setPosition(at);
}

// StopAudio is read at each sound, so muting during a walk still silences the closing door.
void PlayOn(const engine::Ref<engine::AudioSource>& source,
            const engine::Asset<engine::AudioClip>& clip) {
    if (source && !AudioManager::Instance()->StopAudio) source->PlayOneShot(clip);
}

// Passing false makes her solid again whatever the collider was before, so each call with true
// needs a later one with false.
void HeroinePassesThrough(Character* heroine, bool through) {
    if (!heroine) return;
    if (auto* body = heroine->GetComponent<engine::BoxCollider2D>()) body->isTrigger = through;
}

}  // namespace

// CanSleep and PauseClose start over here even though they are registered fields; MidNight keeps
// its value.
void LobyManager::Start() {
    Audio = GetComponent<engine::AudioSource>();
    CanSleep = false;
    PauseClose = false;
    if (Gradation) Gradation->material.SetFloat("_Slide", 0.0f);
}

void LobyManager::OpenBag() {
    UiControl::Instance()->ActAudioStart();
    ::Bag* bag = RealBag ? RealBag->GetComponent<::Bag>() : nullptr;
    if (!bag) return;
    bag->Page = 1;
    RealBag->SetActive(true);
    bag->setting();
    BagOpen = true;
    UiControl::Instance()->DisableUi();
    SilenceHeroine(true);
}

void LobyManager::OpenMarket() {
    UiControl::Instance()->ActAudioStart();
    SetActive(RealMarket, true);
    UiControl::Instance()->DisableUi();
    SilenceHeroine(true);
}

void LobyManager::SilenceHeroine(bool silent) {
    if (Player* heroine = Player::FindInstance())
        if (auto* steps = heroine->GetComponent<engine::AudioSource>()) {
            steps->setEnabled(!silent);
            if (!silent) steps->Stop();
        }
}

// The story's own spot is halfway up the bedroom wall of our painted room, so the room
// marks one on the floor beside the bed; a house without the mark keeps the story's.
engine::Vector3 LobyManager::WakeUpSpot() const {
    return WakeUpPoint ? WakeUpPoint->position() : engine::Vector3{-11.0f, -2.0f, -3.0f};
}

void LobyManager::ViewRanking() {
    GooglePlaySupport::Instance()->OnShowLeaderBoard();
}

void LobyManager::ShowButtons(bool shown) {
    for (const engine::Ref<engine::GameObject>* button : {&Bag, &ranking, &market})
        SetActive(*button, shown);
}

// MidNight and SaveLevel must be up to date before this call, since everything below is worked out
// from them.
void LobyManager::SettingShelf() {
    PaintTimeOfDay();
    const int level = PlayInformation::Instance()->SaveLevel;
    // Outside 2 to 8 only the pictures are repainted. The lower limit also keeps `level - 2` below
    // from going negative.
    if (level < 2 || level > kLastDay) return;
    // 1. Every figure whose night has been fought leaves the shelf, for good.
    const std::array<engine::Ref<engine::GameObject>*, 6> fought = {
        &LittlePierrot, &LittleQueen, &LittleKrampus, &LittleSneak, &LittleTwin, &LittleMister};
    // At level 4 nights 1 to 3 are over, so Pierrot, Queen and Krampus go. The cap of 6 matches
    // the array when level is 8. Figures are only hidden here, so a lower level does not bring
    // them back.
    for (int night = 1; night < level && night <= 6; ++night) SetActive(*fought[night - 1], false);
    // 2. The letter of the night just won appears at midnight; the sixth also goes by day.
    const std::array<engine::Ref<Npc>*, 6> letters = {&Firstletter,  &Secondletter, &Thirdletter,
                                                      &Fourthletter, &Fifthletter,  &Sixthletter};
    // Level 8 would index past the six letters. Level 3 picks the second letter and shows it at
    // midnight, but by day leaves it as it was; level 7 sets the sixth letter both ways.
    if (level <= 7)
        if (Npc* letter = letters[level - 2]->get())
            if (MidNight || level == 7) letter->gameObject().SetActive(MidNight);
    // 3. Sneak, Twin and Mister can be talked to from the story position before their own
    // night: not at all before it, by day on the eve, always after. On 7 and 8 they stay.
    if (level <= 6) {
        const std::array<engine::Ref<engine::GameObject>*, 3> waking = {&LittleSneak, &LittleTwin,
                                                                        &LittleMister};
        for (int k = 0; k < 3; ++k) {
            // The eves are 2, 3 and 4. At level 3 Sneak answers at any hour, Twin only by day and
            // Mister not yet.
            const int eve = k + 2;
            EnableCollider(*waking[k], level > eve || (level == eve && !MidNight));
        }
    }
    // 4. The last day: the dolls are gone, the hallway's window is open and the mother's bed
    // shows its first picture.
    if (level == kLastDay) {
        // Move follows the same rule for the fox, which would otherwise come back with the next
        // walk into a bedroom.
        SetActive(LittleBear, false);
        SetActive(LittleRabbit, false);
        SetActive(LittleFox, false);
        if (Window) Window->gameObject().SetActive(true);
        if (MomBed)
            if (Npc* bed = MomBed->GetComponent<Npc>()) bed->ShowSprite(false);
    }
}

void LobyManager::PaintTimeOfDay() {
    for (const engine::Ref<engine::SpriteRenderer>* room : {&VeylaRoom, &MomRoom, &HallWay})
        if (*room)
            for (HousePicture* picture :
                 (*room)->gameObject().GetComponentsInChildren<HousePicture>(true))
                picture->ShowTime(MidNight);
}

void LobyManager::SetVeylaRoom(Npc* npc, bool inside) {
    SwitchRoom(LOBY_VEYLA, {-3, 0, 1}, 0, npc, inside);
}

void LobyManager::SetMomRoom(Npc* npc, bool inside) {
    SwitchRoom(LOBY_MOM, {0, -3, 1}, 0, npc, inside);
}

void LobyManager::SetHallwayRoom(Npc* npc, bool inside) {
    SwitchRoom(LOBY_HALLWAY, {0, 0, -5}, 9, npc, inside);
}

// Depth, layer, sorting order and furniture change together here, before the walk begins. A null
// npc switches the room without a walk, and so without touching the player's control.
void LobyManager::SwitchRoom(LobyState front, RoomDepths depths, int hallwayLayer, Npc* npc,
                             bool inside) {
    lobystate = front;
    SetDepth(VeylaRoom, depths.veyla);
    SetDepth(MomRoom, depths.mom);
    SetDepth(HallWay, depths.hallway);
    if (HallWay) HallWay->gameObject().setLayer(hallwayLayer);
    BringForward(VeylaRoom, front == LOBY_VEYLA);
    BringForward(MomRoom, front == LOBY_MOM);
    BringForward(HallWay, front == LOBY_HALLWAY);
    if (npc) StartRoutine(Move(npc, inside));
}

void LobyManager::BringForward(const engine::Ref<engine::SpriteRenderer>& room, bool front) {
    if (!room) return;
    room->sortingOrder = front ? 1 : 0;
    // Only the direct children are switched; the room's own object keeps its active state.
    for (engine::Transform* furniture : room->transform().children())
        furniture->gameObject().SetActive(front);
}

// The walk counts to 10 in steps of 0.1 in single precision, which takes 100 frames; each
// moves her the frame's time step of the way that is left, so at 60 frames a second she
// covers about four fifths of it and stops short of the target.
engine::Routine LobyManager::Move(engine::Ref<Npc> npc, bool inside) {
    // The caller must pass a real npc, as it is used untested up to the first wait. After the
    // waits both npc and heroine are tested again, since either may be gone by then.
    GameManager& game = *GameManager::Instance();
    engine::Ref<Character> heroine = FindHeroine();
    const engine::Ref<engine::Transform> mark = inside ? npc->InSidePos : npc->OutSidePos;
    // Without a mark the zero target is never used: she stays where she is, and the routine still
    // runs its full length.
    const engine::Vector3 target = mark ? mark->position() : engine::Vector3{};
    // 1. The door opens and she walks through everything.
    PauseClose = true;
    PlayOn(Audio, OpenDoorAudio);
    npc->ShowSprite(true);
    // The stick ignores drags and stops walking her while setgame is false, so the player cannot
    // pull against the walk.
    game.setgame = false;
    HeroinePassesThrough(heroine.get(), true);
    // 2. Her dolls answer only on her side of the house.
    const bool dollSide = npc->transform().position().x < kDollSideX;
    for (const engine::Ref<engine::GameObject>* doll : {&LittleBear, &LittleRabbit, &LittleFox})
        EnableCollider(*doll, dollSide);
    // 3. The fox and the flowerpots belong to the bedrooms.
    SetActive(LittleFox, inside && PlayInformation::Instance()->SaveLevel != kLastDay);
    SetActive(Flowerpot, inside);
    SetActive(FlowerpotMom, inside);
    // 4. She is drawn toward the door's mark for 100 frames.
    for (float c = 0.0f; c < 10.0f; c += 0.1f) {
        if (mark && heroine) {
            engine::Transform& at = heroine->transform();
            at.setPosition(engine::Vector3::Lerp(at.position(), target, engine::Time::deltaTime()));
        }
        co_await engine::NextFrame{};
    }
    // 5. The door is heard shutting behind her and she stands.
    PlayOn(Audio, CloseDoorAudio);
    if (heroine)
        if (auto* poses = dynamic_cast<PlayerAnimations*>(heroine->anicontrol.get()))
            poses->AnimationIdle();
    // During this wait the door still shows as open, and she can neither be steered nor collide.
    co_await engine::Wait{0.3f};
    // 6. Walls stop her again, the controls come back and the door is drawn shut.
    HeroinePassesThrough(heroine.get(), false);
    // This and step 8 stand outside the npc test, so control returns even if the door is gone. It
    // also comes before the story event, so a setgame value the event chooses is not overwritten
    // here.
    GameManager::Instance()->setgame = true;
    if (npc) npc->ShowSprite(false);
    // 7. A door may start the story on this night, going one way only.
    if (npc)
        if (const InitSpecialEvent* entry = npc->EntryFor(PlayInformation::Instance()->SaveLevel))
            if (entry->eventnum != 0 && entry->Inside == inside)
                EventControl::Instance()->StartEvent(entry->eventnum);
    // 8. The action button and the pause menu work again.
    UiControl::Instance()->CanActiveAttack = true;
    PauseClose = false;
}

// Switches off the room objects themselves, which SwitchRoom does not undo: it sets only depth,
// layer, order and furniture. Other code has to activate them before a room can show again.
void LobyManager::HideRooms() {
    for (const engine::Ref<engine::SpriteRenderer>* picture :
         {&VeylaRoom, &MomRoom, &HallWay, &VeylaRoomDoor, &MotherRoomDoor})
        if (*picture) (*picture)->gameObject().SetActive(false);
}

VEYLA_ENUM(LobyState, LOBY_VEYLA, LOBY_MOM, LOBY_HALLWAY);

VEYLA_COMPONENT(LobyManager) {
    r.field("RealBag", &LobyManager::RealBag);
    r.field("BagOpen", &LobyManager::BagOpen);
    r.op("OpenBag", &LobyManager::OpenBag);
    r.field("RealMarket", &LobyManager::RealMarket);
    r.field("Bag", &LobyManager::Bag);
    r.field("ranking", &LobyManager::ranking);
    r.field("market", &LobyManager::market);
    r.field("WakeUpPoint", &LobyManager::WakeUpPoint);
    r.op("OpenMarket", &LobyManager::OpenMarket);
    r.op("ViewRanking", &LobyManager::ViewRanking);
    r.op("ShowButtons", &LobyManager::ShowButtons);
    r.field("PauseClose", &LobyManager::PauseClose);
    r.field("Audio", &LobyManager::Audio);
    r.field("OpenDoorAudio", &LobyManager::OpenDoorAudio);
    r.field("CloseDoorAudio", &LobyManager::CloseDoorAudio);
    r.field("MidNight", &LobyManager::MidNight);
    r.field("LittleTransform", &LobyManager::LittleTransform);
    r.field("LittlePierrot", &LobyManager::LittlePierrot);
    r.field("LittleQueen", &LobyManager::LittleQueen);
    r.field("LittleKrampus", &LobyManager::LittleKrampus);
    r.field("LittleSneak", &LobyManager::LittleSneak);
    r.field("LittleTwin", &LobyManager::LittleTwin);
    r.field("LittleMister", &LobyManager::LittleMister);
    r.field("LittleId", &LobyManager::LittleId);
    r.field("Flowerpot", &LobyManager::Flowerpot);
    r.field("FlowerpotMom", &LobyManager::FlowerpotMom);
    r.field("Firstletter", &LobyManager::Firstletter);
    r.field("Secondletter", &LobyManager::Secondletter);
    r.field("Thirdletter", &LobyManager::Thirdletter);
    r.field("Fourthletter", &LobyManager::Fourthletter);
    r.field("Fifthletter", &LobyManager::Fifthletter);
    r.field("Sixthletter", &LobyManager::Sixthletter);
    r.field("Seventhletter", &LobyManager::Seventhletter);
    r.field("LittleBear", &LobyManager::LittleBear);
    r.field("LittleRabbit", &LobyManager::LittleRabbit);
    r.field("LittleFox", &LobyManager::LittleFox);
    r.field("VeylaBed", &LobyManager::VeylaBed);
    r.field("MomBed", &LobyManager::MomBed);
    r.field("VeylaRoom", &LobyManager::VeylaRoom);
    r.field("MomRoom", &LobyManager::MomRoom);
    r.field("HallWay", &LobyManager::HallWay);
    r.field("VeylaRoomDoor", &LobyManager::VeylaRoomDoor);
    r.field("MotherRoomDoor", &LobyManager::MotherRoomDoor);
    r.field("Window", &LobyManager::Window);
    r.field("lobystate", &LobyManager::lobystate);
    r.field("CanSleep", &LobyManager::CanSleep);
    r.field("VeylaSleepSprite", &LobyManager::VeylaSleepSprite);
    r.field("VeylaWakeupSprite", &LobyManager::VeylaWakeupSprite);
    r.field("FirstPierrotMove", &LobyManager::FirstPierrotMove);
    r.field("SecondPierrotMove", &LobyManager::SecondPierrotMove);
    r.field("Gradation", &LobyManager::Gradation);
    r.op("SettingShelf", &LobyManager::SettingShelf);
    r.op("HideRooms", &LobyManager::HideRooms);
}
