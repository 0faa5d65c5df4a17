#pragma once

#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/color.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

// How a story step is shown, and who ends it.
enum EventControlType {
    EVENT_TALK = 0,                // the dialogue box; ended when its last line is dismissed
    EVENT_IMAGE_VIEW = 1,          // pop-up pictures with the colour fade
    EVENT_START_VIEW = 2,          // a chapter title on the black screen
    EVENT_EXPLAIN_MONSTER = 3,     // a boss introduction
    EVENT_TUTORIAL = 4,            // tutorial pages
    EVENT_WAKEUP_TALK = 5,         // Veyla waking in her bed at midnight
    EVENT_SPEICIALIMAGE_VIEW = 6,  // pop-up pictures without the colour fade
    EVENT_MOVE_PLAYER = 7,         // the walk of the ending
};

// What ending a story step does. Scoped because several names (`Disable`, `CanSleep`,
// `EventActive`) are also the names of fields and operations elsewhere in the game.
enum class EventActiveType {
    Event_None = 0,
    Event_Loby_Player_Appear = 1,
    Character_Appear = 2,
    CanSleep = 3,
    Disable = 4,
    EventActive = 5,
    Event_Battle_Player_Appear = 6,
    Event_Start_Battle = 7,
    Event_Victory = 8,
    Event_Lose = 9,
    Event_Prepare_Hallway_Event = 10,  // ends like Event_None; the dialogue box treats it apart
    Event_View_Shelf = 11,
    Event_Mom_Sleep = 12,
    Event_GradationEffect = 13,
    Event_Ending = 14,
    Event_Credit = 15,
};

// The portrait's expression for one line.
enum Face { Face_Basic = 0, Face_Smile = 1, Face_Sad = 2 };

// One numbered step of a scene's story, authored in the scene. The per-line arrays are
// authored with their lengths; the dialogue tables only fill their slots.
struct EventStep {
    // Per line: the speaker of a conversation, the text of a pop-up or tutorial picture, or
    // (entry 0) a chapter title. Filled from the "Speaker" column.
    std::vector<std::string> EventSpeakerman;
    std::vector<Face> face;  // may be empty
    // Per line: the spoken text, or (entry 0) a chapter's subtitle. Filled from "Speak".
    std::vector<std::string> EventSpeak;
    std::vector<engine::Color> Speakcolor;
    EventActiveType eventactivetype = EventActiveType::Event_None;
    EventControlType eventcontroltype = EVENT_TALK;
    std::vector<engine::Asset<engine::Sprite>> PopUp;  // pictures or tutorial pages
    int TargetEvent = 0;    // enabled again by EventActive and Event_Mom_Sleep
    int NextEvent = 0;      // started when this step ends; 0: the chain stops
    int DisplaceEvent = 0;  // started instead of this step while it is disabled; 0: none
    // The object of the combatant the step is about. Authored for the writers' benefit; no
    // code reads it.
    engine::Ref<engine::GameObject> AppearCharacter;
    // Used up. Scenes author the first value; every scene load brings it back.
    bool DisableEvent = false;
    std::vector<engine::Ref<engine::GameObject>> ActiveObj;  // authored; no code reads it
};

// One entry of a house story object's list, indexed by the night (PlayInformation.SaveLevel).
struct InitSpecialEvent {
    // The event started when the object is used on that night; 0: none. A letter keeps its
    // letter number in entry 0 instead.
    int eventnum = 0;
    bool Inside = false;  // doors: fires only when passing this way (true: going in)
};
