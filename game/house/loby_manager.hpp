#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

class Npc;

// The room in front.
enum LobyState { LOBY_VEYLA = 0, LOBY_MOM = 1, LOBY_HALLWAY = 2 };

// The house: its three rooms brought forward one at a time, the doors that walk the heroine
// between them, the shelf of small figures and the letters that follow the story, and the
// day and night flags that decide what the bed does.
//
// The rooms are laid over one another in the scene, each picture carrying its furniture,
// doors and figures as children. Our renderer orders pictures by their sorting order, not
// their depth, and the colliders of a room behind would still answer the target finder, so
// besides the depth each room switch draws the front picture over the others and puts the
// furniture of the rooms behind away; their pictures stay, so when the camera follows her
// past the edge of the room in front, the house goes on there.
class LobyManager : public engine::Component, public engine::Singleton<LobyManager> {
public:
    bool PauseClose = false;  // a door walk runs: the pause menu stays shut
    engine::Ref<engine::AudioSource> Audio;
    engine::Asset<engine::AudioClip> OpenDoorAudio, CloseDoorAudio;
    // From Veyla's waking at midnight after a battle until she goes back to bed. The
    // progress record keeps its negation (`midnight`).
    bool MidNight = false;
    engine::Ref<engine::GameObject> LittleTransform;  // where the battle-start sequence begins
    // The small figures of the seven bosses on the shelf, one per night in this order.
    engine::Ref<engine::GameObject> LittlePierrot, LittleQueen, LittleKrampus, LittleSneak,
        LittleTwin, LittleMister, LittleId;
    engine::Ref<engine::GameObject> Flowerpot, FlowerpotMom;  // in the two bedrooms
    engine::Ref<Npc> Firstletter, Secondletter, Thirdletter, Fourthletter, Fifthletter, Sixthletter,
        Seventhletter;
    // The three toy dolls in Veyla's room; the one speaking in a conversation stands out.
    engine::Ref<engine::GameObject> LittleBear, LittleRabbit, LittleFox;
    // Each carries an Npc for its events. Veyla's bed's picture is her asleep or waking.
    engine::Ref<engine::GameObject> VeylaBed, MomBed;
    engine::Ref<engine::SpriteRenderer> VeylaRoom, MomRoom, HallWay;
    engine::Ref<engine::SpriteRenderer> VeylaRoomDoor, MotherRoomDoor;  // seen from the hallway
    engine::Ref<engine::SpriteRenderer> Window;  // the hallway thrown open on the last day
    LobyState lobystate = LOBY_VEYLA;
    bool CanSleep = false;  // the day's story is done; false with every load of the house
    engine::Asset<engine::Sprite> VeylaSleepSprite, VeylaWakeupSprite;
    engine::Ref<engine::GameObject> FirstPierrotMove, SecondPierrotMove;
    engine::Ref<engine::SpriteRenderer> Gradation;  // its material's "_Slide" fades the house
    engine::Ref<engine::GameObject> RealBag;        // the bag window
    bool BagOpen = false;                           // the bag window is open
    engine::Ref<engine::GameObject> RealMarket;     // the market window
    // The house's own buttons, shown and hidden with the rest of the interface.
    engine::Ref<engine::GameObject> Bag, ranking, market;
    // Where Veyla stands when she gets up, beside her bed on the floor of her room.
    engine::Ref<engine::Transform> WakeUpPoint;

    void Start() override;
    // The house's bag button: the bag opens on its first page over the silenced house.
    void OpenBag();
    // The market button: the market window over the silenced house.
    void OpenMarket();
    // The ranking button: the games service's list of achievements.
    void ViewRanking();
    // The bag, market and ranking buttons, for the interface's EnableUi and DisableUi.
    void ShowButtons(bool shown);
    // Her footsteps are switched off while a window of the house is open over her, and
    // come back on, silent, when it closes.
    static void SilenceHeroine(bool silent);
    // Where she stands when the story puts her in the house.
    engine::Vector3 WakeUpSpot() const;

    // The figures, letters and the look of the house for the story position and the time of
    // day; called when the house has loaded and when Veyla wakes at midnight.
    void SettingShelf();
    // Bring a room to the front and walk the heroine through `npc`, going into a bedroom
    // (`inside`) or out of it.
    void SetVeylaRoom(Npc* npc, bool inside);
    void SetMomRoom(Npc* npc, bool inside);
    void SetHallwayRoom(Npc* npc, bool inside);
    engine::Routine Move(engine::Ref<Npc> npc, bool inside);
    // The loading screen takes the rooms and the hallway doors away before the scene goes.
    void HideRooms();

private:
    struct RoomDepths {
        float veyla, mom, hallway;
    };
    void SwitchRoom(LobyState front, RoomDepths depths, int hallwayLayer, Npc* npc, bool inside);
    static void BringForward(const engine::Ref<engine::SpriteRenderer>& room, bool front);
    // The rooms' paintings and the pieces on them, by day or by night.
    void PaintTimeOfDay();
};
