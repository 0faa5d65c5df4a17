#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "engine/ui/text.hpp"

// Types the captions of the story's picture sequences, line by line, on its own text
// element — the dialogue box's typist without name plate, portrait or colours.
class PopupText : public engine::Component, public engine::Singleton<PopupText> {
public:
    engine::Ref<engine::AudioSource> Audio;  // the typing sound, looping
    float Skip_delay = 0.0f;                 // authored; nothing reads it
    int cnt = 0;                             // the line being typed
    std::vector<std::string> fulltext;
    int dialog_cnt = 0;
    std::string currentText;
    bool text_exit = false;
    bool text_full = false;  // the current line is shown whole
    bool text_cut = false;
    bool speak_break = false;

    void Start() override;
    void starttyping();
    // Completes the line being typed (false), or moves on to the next line (true).
    bool End_Typing();

private:
    void Get_Typing(int lines, const std::vector<std::string>& text);
    engine::Routine ShowText();
    void Show(const std::string& text);
};
