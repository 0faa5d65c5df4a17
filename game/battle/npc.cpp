#include "game/battle/npc.hpp"

#include "engine/reflect/registry.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/play_information.hpp"
#include "game/house/loby_manager.hpp"
#include "game/story/event_control.hpp"
#include "game/story/pop_up_controler.hpp"

namespace {

// The hallway door that leads into Veyla's room; every other hallway door leads into her
// mother's.
constexpr const char* kVeylaRoomDoorName = "딸방문";
// At midnight every door gives the same answer: Veyla is told to go back to bed.
constexpr int kMidnightDoorEvent = 88;
// On the seventh day, outside midnight, the doors stay shut and the story says why.
constexpr int kLastDayDoorEvent = 8;

}  // namespace

const ::InitSpecialEvent* Npc::EntryFor(int level) const {
    if (level < 0 || level >= static_cast<int>(InitSpecialEvent.size())) return nullptr;
    return &InitSpecialEvent[level];
}

void Npc::ShowSprite(bool open) {
    if (auto* picture = GetComponent<engine::SpriteRenderer>())
        picture->sprite = open ? SpriteTwo : SpriteOne;
}

void Npc::ActiveNpc() {
    switch (npctype) {
        case NPC_DOOR:
            UseDoor();
            break;
        case NPC_LITTLE_ENERMY:
            UseFigure();
            break;
        case NPC_LETTER:
            // A letter keeps its document's number in its first entry.
            if (!InitSpecialEvent.empty())
                PopUpControler::Instance()->ViewLetter(&gameObject(), InitSpecialEvent[0].eventnum);
            break;
    }
}

void Npc::UseFigure() {
    UiControl& ui = *UiControl::Instance();
    ui.ActAudioStart();
    const ::InitSpecialEvent* entry = EntryFor(PlayInformation::Instance()->SaveLevel);
    if (entry && entry->eventnum != 0)
        EventControl::Instance()->StartEvent(entry->eventnum);
    else
        ui.CanActiveAttack = true;
}

void Npc::UseDoor() {
    LobyManager& house = *LobyManager::Instance();
    if (house.MidNight) {
        EventControl::Instance()->StartEvent(kMidnightDoorEvent);
    } else if (PlayInformation::Instance()->SaveLevel == 7) {
        EventControl::Instance()->StartEvent(kLastDayDoorEvent);
    } else if (house.lobystate != LOBY_HALLWAY) {
        house.SetHallwayRoom(this, false);
    } else if (gameObject().name() == kVeylaRoomDoorName) {
        house.SetVeylaRoom(this, true);
    } else {
        house.SetMomRoom(this, true);
    }
}

VEYLA_ENUM(NpcType, NPC_DOOR, NPC_LITTLE_ENERMY, NPC_LETTER);

VEYLA_COMPONENT(Npc) {
    r.inherits<Object>();
    r.field("InitSpecialEvent", &Npc::InitSpecialEvent);
    r.field("npctype", &Npc::npctype);
    r.field("SpriteOne", &Npc::SpriteOne);
    r.field("SpriteTwo", &Npc::SpriteTwo);
    r.field("InSidePos", &Npc::InSidePos);
    r.field("OutSidePos", &Npc::OutSidePos);
    r.op("ActiveNpc", &Npc::ActiveNpc);
}
