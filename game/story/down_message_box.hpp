#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/story/event_step.hpp"

// The conversation box at the bottom of the screen. A talk step hands it its lines
// (EventControl::StartTalk); it types each one under the speaker's name plate beside the
// speaker's portrait, a tap completes the line or moves on, and when the last line is
// dismissed it hands the step back to the event controller. The body text is the Text
// element on the box's own object.
//
// `cnt` and EventControl::eventCount count the same line and move together, except in the
// ending chapter (SaveLevel 8): there the box types slowly and moves on by itself 4 s after
// each line, and a tap never advances eventCount. A tap on a complete line that is not the
// last one still advances `cnt` there, so the two can part for the rest of that conversation;
// the ending's authored lines are short enough that nobody taps between them.
class DownMessageBox : public engine::Component, public engine::Singleton<DownMessageBox> {
public:
    engine::Ref<engine::ui::Text> Speaker;  // the name plate's text
    engine::Ref<engine::ui::Image> BoxImage;
    engine::Ref<engine::ui::Image> CharacterImage;  // the portrait
    float Skip_delay = 0.0f;                        // authored; nothing reads it
    int cnt = 0;                                    // the line on screen
    std::vector<std::string> fulltext;              // the step's EventSpeak
    int dialog_cnt = 0;
    std::string currentText;   // what has been typed of the line so far
    bool text_exit = false;    // the conversation is over; the next frame ends it
    bool text_full = false;    // the line is shown whole
    bool text_cut = false;     // reset with every line; nothing sets it
    bool speak_break = false;  // a tap asked for the rest of the line at once

    // Ends a finished conversation; turns a tap into End_Typing.
    void Update() override;

    // Starts typing the lines StartTalk put into `fulltext`.
    void starttyping();
    void Get_Typing(int _dialog_cnt, std::vector<std::string> _fullText);
    // Shows the portrait of line `cnt`'s speaker and, in the house, lets the speaking doll
    // stand out.
    void ImageSetting();
    // A tap: completes the line being typed, shows the next one, or ends the conversation.
    void End_Typing();

private:
    engine::Routine ShowText(std::vector<std::string> _fullText);
    engine::Routine NextShow();

    // The step on screen (EventControl.eventstep[eventNum]), or nullptr when there is none.
    static EventStep* CurrentStep();
    static bool InEndingChapter();
    void Show(const std::string& text);
    void ShowFrame();
    // Hands the finished step back to the event controller by its active type.
    void EndConversation(EventStep& step);
    void DollsReact(const std::string& speaker);
};
