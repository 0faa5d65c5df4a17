#pragma once

#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "engine/render/sprite.hpp"
#include "game/story/event_step.hpp"

// Runs the scene's story one numbered step at a time. Starting a step shows it the way its
// control type asks; whatever shows it hands it back through SetEndEvent, and ending applies
// its active type and usually starts its NextEvent, so a chain runs start n, show, end, start
// NextEvent ... until a step whose NextEvent is 0. Every scene brings its own controller and
// list; an event number always indexes the list of the loaded scene.
//
// A number that is not in the list, or a cycle of disabled displaced steps, is an authoring
// error: it is reported on standard error and the operation that met it stops there.
class EventControl : public engine::Component, public engine::Singleton<EventControl> {
public:
    using Portrait = engine::Asset<engine::Sprite>;

    bool SetEvent = false;  // cleared when a conversation ends; nothing reads it
    int eventNum = 0;       // the step on screen
    int eventCount = 0;     // the line shown within it; 0 at every start
    std::vector<EventStep> eventstep;
    // Steps whose lines the game reads without playing them. The house's steps 81 to 86 hold
    // the texts of documents 2 to 7, the last being the diary, whose second page is step 87;
    // step 7 of every battle map holds the boss's taunts.
    static constexpr int kFirstLetterStep = 81, kDiaryFirstStep = 86, kLastLetterStep = 87;
    static constexpr int kTauntStep = 7;
    engine::Ref<engine::GameObject> dowmmessagebox;
    bool Active_MoveAndTalk = false;  // authored; nothing reads it
    // The speakers' portraits, for the dialogue box.
    Portrait VeylaSpeackBox, VeylaSmileSpeakBox, VeylaSadSpeakBox, MotherSpeackBox,
        MotherSmileSpeakBox, MotherSadSpeakBox, PierrotSpeackBox, BroSpeackBox, QueenSpeakBox,
        AuntSpeakBox, VngensSpeakBox, FatherSpeakBox, SneakSpeakBox, GrandMotherSpeakBox,
        FireGridSpeakBox, WaterGridSpeakBox, TwinSpeakBox, BossSpeakBox, EnvySpeakBox, BearSpeakBox,
        RabbitSpeakBox, FoxSpeakBox, Id, GhostBro, GhostAunt, GhostFather, GhostGrandMother,
        GhostTwin, GhostMister, GhostBroSmile, GhostAuntSmile, GhostFatherSmile,
        GhostGrandMotherSmile, GhostTwinSmile, GhostMisterSmile;

    // Starts step `EventNum`, or the step displacing it while it is disabled.
    void StartEvent(int EventNum);
    // Opens the dialogue box on the current step.
    void StartTalk();
    // Ends `MyEvent`, which must be a step of `eventstep` (its ending marks it used up).
    void SetEndEvent(EventStep& MyEvent);
    // SetEndEvent(eventstep[EventNum]), for scripts and data.
    void SetEndEventNumber(int EventNum);
    // The boss is dead: the victory chain (step 8) follows.
    void EnermyDie();
    // The heroine is dead: the defeat chain (step 9) follows.
    void YouLose();
    void CloseAllLocalSound();

    // The step numbered `n`, or nullptr (reported) when the list has no such step.
    EventStep* Step(int n);

private:
    engine::Routine EndEvent(EventStep* MyEvent);
    engine::Routine LobyPlayerAppear(EventStep* MyEvent);
    engine::Routine BattlePlayerAppear(EventStep* MyEvent);
    engine::Routine StopMusicThen(bool victory);
    engine::Routine ViewShelf(EventStep* MyEvent);
    void EnableStep(EventStep& MyEvent);
    engine::Routine WakeUpMidnight(float time, int EventNum);
    engine::Routine MovePlayer(EventStep* myevent);
    engine::Routine SettingCharacter(float FirstWaitTime, float SecondWaitTime);
    engine::Routine GradationActive(int Nextevent);
    engine::Routine FadeOutAForSkeleton(float NeedTime,
                                        engine::Ref<engine::GameObject> TargetImage);
    engine::Routine StartEnding();
    engine::Routine Victory();
    engine::Routine Lose();
};
