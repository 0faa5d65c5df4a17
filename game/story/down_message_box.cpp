/*
 * Types a conversation out line by line and closes the story step when it ends. starttyping resets
 * the state and starts ShowText, which reveals one line and then sets text_full. A click goes
 * through End_Typing, which hurries the line or moves to the next; in the ending chapter NextShow
 * also moves on after a wait. Both finish by raising text_exit, on which Update hides the box and
 * calls EndConversation. cnt picks the line, speaker and portrait, while eventCount in
 * EventControl picks the text colour, so both must be set before ShowText starts.
 */
#include "game/story/down_message_box.hpp"

#include <iostream>

#include "engine/core/input.hpp"
#include "engine/core/utf8.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/light_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/house/loby_manager.hpp"
#include "game/story/event_control.hpp"
#include "game/story/speaker_portraits.hpp"
#include "game/story/speech_controler.hpp"

namespace {

// The dolls' animation controller (LittleAniControl) is reached by its operations' reflected
// names, so the box needs no header of the dolls: a doll reacts through whichever of its
// components can play that animation.
void CallOperation(engine::Component& component, const std::string& operation) {
    // A component without a reflection record, or without this operation, is passed over, so the
    // caller can try every component of a doll.
    const engine::reflect::Record* record = engine::reflect::Registry::Of(component);
    if (const engine::reflect::Operation* op = record ? record->FindOperation(operation) : nullptr)
        op->invoke(&component, {});
}

void PlayDollAnimation(const engine::Ref<engine::GameObject>& doll, const char* animation) {
    if (!doll) return;
    for (const auto& component : doll->components()) CallOperation(*component, animation);
}

// The typing interval: the ending chapter types more slowly.
float TypingInterval(bool ending) {
    return ending ? 0.05f : 0.03f;
}

}  // namespace

// Null when eventNum lies outside the step list, so callers test it. The pointer leads into
// EventControl's own list; ShowText uses it only before its first wait.
EventStep* DownMessageBox::CurrentStep() {
    EventControl& events = *EventControl::Instance();
    const int n = events.eventNum;
    if (n < 0 || n >= static_cast<int>(events.eventstep.size())) return nullptr;
    return &events.eventstep[static_cast<size_t>(n)];
}

bool DownMessageBox::InEndingChapter() {
    return PlayInformation::Instance()->SaveLevel == 8;
}

void DownMessageBox::Show(const std::string& text) {
    currentText = text;
    if (auto* body = GetComponent<engine::ui::Text>()) body->text = text;
}

void DownMessageBox::ShowFrame() {
    if (BoxImage) BoxImage->gameObject().SetActive(true);
    if (Speaker) Speaker->gameObject().SetActive(true);
}

void DownMessageBox::starttyping() {
    Get_Typing(dialog_cnt, fulltext);
    UiControl::Instance()->DisableUi();
    ImageSetting();
}

// Within this class text_exit and cnt go back to their starting values only here. A conversation
// begun another way would keep a raised text_exit, and the next Update would end it.
void DownMessageBox::Get_Typing(int _dialog_cnt, std::vector<std::string> _fullText) {
    text_cut = text_exit = text_full = false;
    cnt = 0;
    dialog_cnt = _dialog_cnt;
    fulltext = _fullText;
    StartRoutine(ShowText(std::move(_fullText)));
}

// The lines are taken by value so that they live in the coroutine itself: `text` below refers into
// them across the waits, while fulltext may be replaced in the meantime.
engine::Routine DownMessageBox::ShowText(std::vector<std::string> _fullText) {
    // 1.
    speak_break = false;
    if (cnt >= static_cast<int>(_fullText.size())) co_return;
    // 2. A step whose colours or speakers fall short of its lines is an authoring error.
    const EventStep* step = CurrentStep();
    const int line = cnt;
    const int colour = EventControl::Instance()->eventCount;
    if (!step || colour < 0 || colour >= static_cast<int>(step->Speakcolor.size()) ||
        line >= static_cast<int>(step->EventSpeakerman.size())) {
        std::cerr << "story: line " << line << " of event " << EventControl::Instance()->eventNum
                  << " has no speaker or colour\n";
        co_return;
    }
    if (auto* body = GetComponent<engine::ui::Text>())
        body->color = step->Speakcolor[static_cast<size_t>(colour)];
    if (Speaker) {
        Speaker->text = step->EventSpeakerman[static_cast<size_t>(line)];
        Speaker->fontSize = 55;
    }
    currentText.clear();
    // 3. The first character shows at once; after the last one the line still takes one
    // more interval before it counts as complete.
    const std::string& text = _fullText[static_cast<size_t>(line)];
    const bool ending = InEndingChapter();
    // Counted in characters, not bytes: a Korean syllable takes three bytes in UTF-8, so "편지" is
    // two steps, not six, and no prefix ends inside a character.
    const size_t length = engine::Utf8Length(text);
    for (size_t i = 0; i < length; ++i) {
        // End_Typing raises speak_break and this loop answers at its next step. A request made
        // during the last interval finds the loop over; the reset at the top of ShowText keeps it
        // from cutting the next line short.
        if (speak_break) {
            Show(text);
            text_full = true;
            speak_break = false;
            break;
        }
        Show(engine::Utf8Prefix(text, i + 1));
        co_await engine::Wait{TypingInterval(ending)};
    }
    // 4.
    text_full = true;
    if (ending) StartRoutine(NextShow());
}

engine::Routine DownMessageBox::NextShow() {
    co_await engine::Wait{4};
    EventControl& events = *EventControl::Instance();
    const EventStep* step = CurrentStep();
    const int speakers = step ? static_cast<int>(step->EventSpeakerman.size()) : 0;
    // With three speakers, eventCount 0 and 1 move on to the next line and 2 raises text_exit.
    // Without a current step speakers is 0, so the conversation ends as well.
    if (events.eventCount < speakers - 1) {
        events.eventCount += 1;
        SpeechControler::Instance()->DestroyAllBehaviour();
        text_full = false;
        text_cut = false;
        cnt += 1;
        ImageSetting();
        StartRoutine(ShowText(fulltext));
    } else {
        text_exit = true;
    }
}

void DownMessageBox::End_Typing() {
    EventControl& events = *EventControl::Instance();
    PlayInformation& record = *PlayInformation::Instance();
    const bool ending = InEndingChapter();
    const int lines = static_cast<int>(fulltext.size());
    // 1.
    bool complete = false;
    if (events.eventCount < lines - 1) {
        record.GameActive = false;
        UiControl::Instance()->DisableUi();
        complete = text_full;
    } else if (text_full) {
        text_exit = true;
        record.GameActive = true;
        complete = true;
    }
    // 2.
    if (complete) {
        if (!ending) events.eventCount += 1;
        SpeechControler::Instance()->DestroyAllBehaviour();
        cnt += 1;
        text_full = false;
        text_cut = false;
        StartRoutine(ShowText(fulltext));
        if (cnt < lines) ShowFrame();
        ImageSetting();
        return;
    }
    // 3. The typing routine shows the rest of the line at its next step.
    if (!ending) {
        // Only outside the ending chapter: there a click in mid-line does not hurry the typing.
        speak_break = true;
        ShowFrame();
    }
}

void DownMessageBox::ImageSetting() {
    const EventStep* step = CurrentStep();
    if (!step || cnt >= static_cast<int>(step->EventSpeak.size())) return;
    const size_t line = static_cast<size_t>(cnt);
    if (line >= step->EventSpeakerman.size()) return;
    // An empty face list means the basic face for every line; a list that is merely too short
    // leaves portrait and dolls as they were.
    if (!step->face.empty() && line >= step->face.size()) return;
    const std::string& speaker = step->EventSpeakerman[line];
    const Face face = step->face.empty() ? Face_Basic : step->face[line];
    GameManager& game = *GameManager::Instance();
    EventControl& events = *EventControl::Instance();
    // The portrait is a pointer to one of EventControl's picture fields. A speaker without one
    // leaves the previous picture in place.
    if (PortraitField portrait = SpeakerPortrait(game.country, speaker, face); portrait)
        if (CharacterImage) CharacterImage->sprite = events.*portrait;
    if (game.map == MAP_LOBY) DollsReact(speaker);
}

void DownMessageBox::DollsReact(const std::string& speaker) {
    const HouseDoll speaking = SpeakingDoll(GameManager::Instance()->country, speaker);
    // When no doll speaks, all keep their current animation. Otherwise all three are told, so that
    // the doll that spoke before drops back to AnimationIdle.
    if (speaking == HouseDoll::None) return;
    LobyManager& loby = *LobyManager::Instance();
    auto react = [&](const engine::Ref<engine::GameObject>& doll, HouseDoll which) {
        PlayDollAnimation(doll, which == speaking ? "AnimationIdleTwo" : "AnimationIdle");
    };
    react(loby.LittleBear, HouseDoll::Bear);
    react(loby.LittleRabbit, HouseDoll::Rabbit);
    react(loby.LittleFox, HouseDoll::Fox);
}

void DownMessageBox::Update() {
    if (text_exit) {
        // The box is put away before the step is handed back, so an ending that opens the
        // next conversation at once (a Disable step whose NextEvent talks on) shows that one.
        if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
        if (EventStep* step = CurrentStep()) EndConversation(*step);
        // Returning here keeps a click in the same frame from reaching End_Typing and moving the
        // counters again.
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) End_Typing();
}

void DownMessageBox::EndConversation(EventStep& step) {
    EventControl& events = *EventControl::Instance();
    GameManager& game = *GameManager::Instance();
    UiControl& ui = *UiControl::Instance();
    switch (step.eventactivetype) {
        case EventActiveType::Character_Appear:
            events.SetEndEvent(step);
            LightManager::Instance()->Light();
            events.SetEvent = false;
            break;
        case EventActiveType::Event_None:
            // 0 means that nothing follows, so step 0 cannot be named as a next step.
            if (step.NextEvent != 0) {
                // Straight on to the next step: this one is not ended.
                events.StartEvent(step.NextEvent);
                break;
            }
            events.SetEndEvent(step);
            LightManager::Instance()->Light();
            game.SetNormal();
            game.battlestart = false;
            ui.EnableUi();
            break;
        // Ends like Event_None without a next step, except that the UI, which starttyping switched
        // off, is not switched back on here.
        case EventActiveType::Event_Prepare_Hallway_Event:
            events.SetEndEvent(step);
            LightManager::Instance()->Light();
            game.SetNormal();
            game.battlestart = false;
            break;
        default:
            events.SetEndEvent(step);
            events.SetEvent = false;
            break;
    }
}

VEYLA_COMPONENT(DownMessageBox) {
    r.field("Speaker", &DownMessageBox::Speaker);
    r.field("BoxImage", &DownMessageBox::BoxImage);
    r.field("CharacterImage", &DownMessageBox::CharacterImage);
    r.field("Skip_delay", &DownMessageBox::Skip_delay);
    r.field("cnt", &DownMessageBox::cnt);
    r.field("fulltext", &DownMessageBox::fulltext);
    r.field("dialog_cnt", &DownMessageBox::dialog_cnt);
    r.field("currentText", &DownMessageBox::currentText);
    r.field("text_exit", &DownMessageBox::text_exit);
    r.field("text_full", &DownMessageBox::text_full);
    r.field("text_cut", &DownMessageBox::text_cut);
    r.field("speak_break", &DownMessageBox::speak_break);
    // Operations are looked up by these strings, as CallOperation does for the dolls, so a string
    // has to stay even when its C++ method is renamed.
    r.op("starttyping", &DownMessageBox::starttyping);
    r.op("ImageSetting", &DownMessageBox::ImageSetting);
    r.op("End_Typing", &DownMessageBox::End_Typing);
}
