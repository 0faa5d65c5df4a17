/*
 * Registers the story's enums and records with the engine's reflection registry, so that authored
 * data can refer to them by name; EventControl then reads the resulting steps.
 */
#include "game/story/event_step.hpp"

#include "engine/reflect/registry.hpp"

// An enumerator added to the type needs an entry in its list here as well, or the registry does
// not know it.
VEYLA_ENUM(EventControlType, EVENT_TALK, EVENT_IMAGE_VIEW, EVENT_START_VIEW, EVENT_EXPLAIN_MONSTER,
           EVENT_TUTORIAL, EVENT_WAKEUP_TALK, EVENT_SPEICIALIMAGE_VIEW, EVENT_MOVE_PLAYER);
VEYLA_ENUM(EventActiveType, EventActiveType::Event_None, EventActiveType::Event_Loby_Player_Appear,
           EventActiveType::Character_Appear, EventActiveType::CanSleep, EventActiveType::Disable,
           EventActiveType::EventActive, EventActiveType::Event_Battle_Player_Appear,
           EventActiveType::Event_Start_Battle, EventActiveType::Event_Victory,
           EventActiveType::Event_Lose, EventActiveType::Event_Prepare_Hallway_Event,
           EventActiveType::Event_View_Shelf, EventActiveType::Event_Mom_Sleep,
           EventActiveType::Event_GradationEffect, EventActiveType::Event_Ending,
           EventActiveType::Event_Credit);
VEYLA_ENUM(Face, Face_Basic, Face_Smile, Face_Sad);

VEYLA_RECORD(EventStep) {
    r.field("EventSpeakerman", &EventStep::EventSpeakerman);
    r.field("face", &EventStep::face);
    r.field("EventSpeak", &EventStep::EventSpeak);
    r.field("Speakcolor", &EventStep::Speakcolor);
    r.field("eventactivetype", &EventStep::eventactivetype);
    r.field("eventcontroltype", &EventStep::eventcontroltype);
    r.field("PopUp", &EventStep::PopUp);
    r.field("TargetEvent", &EventStep::TargetEvent);
    // NextEvent, TargetEvent and DisplaceEvent are positions in the scene's list, so inserting a
    // step in the middle shifts what they point to.
    r.field("NextEvent", &EventStep::NextEvent);
    r.field("DisplaceEvent", &EventStep::DisplaceEvent);
    r.field("AppearCharacter", &EventStep::AppearCharacter);
    // The authored value is the starting state; EventControl changes it as steps are used up or
    // enabled.
    r.field("DisableEvent", &EventStep::DisableEvent);
    r.field("ActiveObj", &EventStep::ActiveObj);
}

VEYLA_RECORD(InitSpecialEvent) {
    r.field("eventnum", &InitSpecialEvent::eventnum);
    r.field("Inside", &InitSpecialEvent::Inside);
}
