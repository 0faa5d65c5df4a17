/*
 * Types caption lines one character at a time over a looping sound. starttyping loads the lines of
 * the current event step and starts ShowText, which types the line at cnt and then sets text_full.
 * End_Typing answers a tap: while the line is still typing it raises speak_break so that ShowText
 * finishes early, and once the line is whole it moves cnt and the shared eventCount on and starts
 * ShowText again.
 */
#include "game/story/popup_text.hpp"

#include "engine/core/utf8.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/play_information.hpp"
#include "game/story/event_control.hpp"
#include "game/story/speech_controler.hpp"

void PopupText::Start() {
    Audio = GetComponent<engine::AudioSource>();
    if (Audio) {
        Audio->loop = true;
        Audio->playOnAwake = false;
    }
}

void PopupText::Show(const std::string& text) {
    currentText = text;
    if (auto* caption = GetComponent<engine::ui::Text>()) caption->text = text;
}

void PopupText::starttyping() {
    Show("");
    cnt = 0;
    EventControl& events = *EventControl::Instance();
    const EventStep* step = events.Step(events.eventNum);
    fulltext = step ? step->EventSpeakerman : std::vector<std::string>{};
    dialog_cnt = static_cast<int>(fulltext.size());
    Get_Typing(dialog_cnt, fulltext);
    UiControl::Instance()->DisableUi();
}

void PopupText::Get_Typing(int /*lines*/, const std::vector<std::string>& /*text*/) {
    text_exit = text_full = text_cut = speak_break = false;
    cnt = 0;
    StartRoutine(ShowText());
}

engine::Routine PopupText::ShowText() {
    speak_break = false;
    if (cnt >= static_cast<int>(fulltext.size())) co_return;
    // A copy, because starttyping can replace fulltext while this routine is waiting.
    const std::string line = fulltext[static_cast<size_t>(cnt)];
    Show("");
    if (Audio) Audio->Play();
    const size_t length = engine::Utf8Length(line);
    for (size_t i = 0; i < length; ++i) {
        // A tap asks for the whole line at once.
        if (speak_break) break;
        // Cuts by character, not by byte, so multi-byte text stays whole; ten characters ask for
        // 0.3 s of waits.
        Show(engine::Utf8Prefix(line, i + 1));
        co_await engine::Wait{0.03f};
    }
    Show(line);
    text_full = true;
    if (Audio) Audio->Stop();
}

bool PopupText::End_Typing() {
    EventControl& events = *EventControl::Instance();
    PlayInformation& record = *PlayInformation::Instance();
    const int lines = static_cast<int>(fulltext.size());
    // With three lines, eventCount 0 and 1 keep the game inactive; at 2 it becomes active only
    // once the line is shown whole.
    if (events.eventCount < lines - 1) {
        record.GameActive = false;
        UiControl::Instance()->DisableUi();
    } else if (text_full) {
        text_exit = true;
        record.GameActive = true;
    }
    // text_full turns true only when ShowText wakes from its current wait, so another tap before
    // that also returns false.
    if (!text_full) {
        speak_break = true;
        return false;
    }
    events.eventCount += 1;
    if (SpeechControler* bubbles = SpeechControler::FindInstance()) bubbles->DestroyAllBehaviour();
    cnt += 1;
    text_full = false;
    text_cut = false;
    StartRoutine(ShowText());
    return true;
}

VEYLA_COMPONENT(PopupText) {
    r.field("Audio", &PopupText::Audio);
    r.field("Skip_delay", &PopupText::Skip_delay);
    r.field("cnt", &PopupText::cnt);
    r.field("fulltext", &PopupText::fulltext);
    r.field("dialog_cnt", &PopupText::dialog_cnt);
    r.field("currentText", &PopupText::currentText);
    r.field("text_exit", &PopupText::text_exit);
    r.field("text_full", &PopupText::text_full);
    r.field("text_cut", &PopupText::text_cut);
    r.field("speak_break", &PopupText::speak_break);
}
