#include "game/story/event_control.hpp"

#include <algorithm>
#include <iostream>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/battle/little_ani_control.hpp"
#include "game/battle/little_character.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/light_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"
#include "game/house/joystick.hpp"
#include "game/house/loby_manager.hpp"
#include "game/house/main_camera.hpp"
#include "game/story/down_message_box.hpp"
#include "game/story/endding_credit.hpp"
#include "game/story/pop_up_controler.hpp"

using engine::Wait;

namespace {

// A null target clears the camera's target instead of leaving the previous one, so callers can
// pass a reference that may be empty.
void Focus(engine::GameObject* target) {
    UiControl::Instance()->TargetAppearTransform = target ? &target->transform() : nullptr;
}

void SetPlayerState(PlayerState state) {
    GameManager::Instance()->playerstate = state;
}

// Disables the audio sources on the owner's object. A null owner is accepted, because the boss or
// an entry in the minion list may be empty.
void SwitchOffSound(engine::Component* owner) {
    if (!owner) return;
    for (engine::AudioSource* source : owner->gameObject().GetComponents<engine::AudioSource>())
        source->setEnabled(false);
}

// Sleep is allowed: whichever toy doll was hopping for the conversation stands again.
void DollsStand() {
    const LobyManager& house = *LobyManager::Instance();
    for (const engine::Ref<engine::GameObject>* doll :
         {&house.LittleBear, &house.LittleRabbit, &house.LittleFox})
        if (*doll)
            if (auto* poses = (*doll)->GetComponent<LittleAniControl>()) poses->AnimationIdle();
}

// A walker of the ending: its figure and its poses. A scene without the walker (or one whose
// walker lacks a pose controller) plays the walk's timing with nothing on the map.
LittleCharacter* Walker(const engine::Ref<engine::GameObject>& figure) {
    if (!figure) return nullptr;
    auto* walker = figure->GetComponent<LittleCharacter>();
    return walker && walker->GetComponent<LittleAniControl>() ? walker : nullptr;
}

LittleAniControl* Poses(LittleCharacter* walker) {
    return walker->GetComponent<LittleAniControl>();
}

}  // namespace

// Accepts 0 to size - 1, so a list of 12 takes 0 to 11. The sign is tested before the index is
// used. The returned pointer refers to the list's own element: writing DisableEvent through it
// changes the scene's step.
EventStep* EventControl::Step(int n) {
    if (n >= 0 && n < static_cast<int>(eventstep.size())) return &eventstep[n];
    std::cerr << "story: event " << n << " is not in the event list of " << eventstep.size()
              << " steps\n";
    return nullptr;
}

// Loops over displacements rather than calling itself, and leaves in one of three ways: a step to
// show, an ending applied unshown, or nothing at all.
void EventControl::StartEvent(int EventNum) {
    int n = EventNum;
    // Displacements followed so far: more than the list holds means a cycle.
    size_t hops = 0;
    EventStep* step = nullptr;
    for (;;) {
        // 1. Every step looked at starts on its first line; a number the list lacks ends here.
        eventCount = 0;
        // eventNum is still untouched here, so a failed lookup leaves the previous step on record,
        // although eventCount is already 0.
        step = Step(n);
        if (!step) return;
        // 2. an enabled step other than 0 is shown.
        if (n != 0 && !step->DisableEvent) break;
        // 3. a displaced step hands over, step 0 included.
        if (step->DisplaceEvent != 0) {
            // In a list of 3 steps, a path without repeats has at most 2 hops. The fourth hop
            // gives 4 > 3 and stops the walk.
            if (++hops > eventstep.size()) {
                std::cerr << "story: the displacements from event " << EventNum
                          << " run in a cycle\n";
                return;
            }
            n = step->DisplaceEvent;
            continue;
        }
        // 4. a used-up step still applies its ending, unshown: a spent CanSleep step lets
        // Veyla sleep again without the conversation.
        if (n == 0 || step->eventactivetype == EventActiveType::Event_None) return;
        // Showing a tutorial switches the UI off. This branch switches it on even when NextEvent
        // is not 0, a case in which EndEvent leaves the UI alone.
        if (step->eventcontroltype == EVENT_TUTORIAL) UiControl::Instance()->EnableUi();
        // For a step of type Disable this makes the chain pass over it: if step 3 is used up and
        // its NextEvent is 4, EndEvent starts 4 without showing 3.
        SetEndEvent(*step);
        return;
    }
    // 5. The battle waits while the step plays, and it becomes the step on screen.
    GameManager::Instance()->battlestart = false;
    // Must be set before the switch: StartTalk reads its lines through eventNum, and
    // SettingCharacter later takes NextEvent from it.
    eventNum = n;
    // 6. Its kind decides how it plays.
    switch (step->eventcontroltype) {
        case EVENT_TALK:
            StartTalk();
            break;
        case EVENT_WAKEUP_TALK:
            // Gets the number, not the pointer, and ends the step itself after 2 s, so no box or
            // pop-up has to hand it back.
            StartRoutine(WakeUpMidnight(2, n));
            break;
        case EVENT_IMAGE_VIEW:
        case EVENT_SPEICIALIMAGE_VIEW:
            UiControl::Instance()->DisableUi();
            PopUpControler::Instance()->StartPopUp(*step);
            step->DisableEvent = true;  // a picture sequence is seen once per scene load
            break;
        case EVENT_START_VIEW: {
            UiControl::Instance()->DisableUi();
            PopUpControler& popups = *PopUpControler::Instance();
            // Text from an earlier pop-up is removed and the screen's tint reset before the
            // opening view starts, so neither carries over into it.
            if (popups.MainText) popups.MainText->text.clear();
            if (popups.BlackScreen) popups.BlackScreen->color = engine::Color::white();
            popups.StartEventStart(*step);
            break;
        }
        case EVENT_EXPLAIN_MONSTER:
            UiControl::Instance()->DisableUi();
            PopUpControler::Instance()->ExplainMonster(PlayInformation::Instance()->SaveLevel,
                                                       *step);
            break;
        case EVENT_TUTORIAL:
            UiControl::Instance()->DisableUi();
            PopUpControler::Instance()->StartTutorial(*step);
            break;
        case EVENT_MOVE_PLAYER:
            // The routine keeps this pointer through nearly 10 s of waiting, which holds as long
            // as eventstep is not resized.
            StartRoutine(MovePlayer(step));
            break;
    }
}

// Needs eventNum to be a valid index, because the list is read below without a bounds check.
// StartEvent guarantees this by setting it right before the call.
void EventControl::StartTalk() {
    // 1. The house goes dark for the conversation.
    LightManager::Instance()->Dark();
    // 2. The frame first: the box inside it is only found once it shows.
    UiControl& ui = *UiControl::Instance();
    if (ui.DowmMessagebox) ui.DowmMessagebox->SetActive(true);
    // The lookup runs when the reference is empty; later conversations reuse the stored object.
    if (!dowmmessagebox) dowmmessagebox = &DownMessageBox::Instance()->gameObject();
    dowmmessagebox->SetActive(true);
    // 3. Play stops while they talk, from the step's first line.
    PlayInformation::Instance()->GameActive = false;
    eventCount = 0;
    // 4. The box empties and takes in the step's lines.
    DownMessageBox& box = *dowmmessagebox->GetComponent<DownMessageBox>();
    // Clears the last line of the previous conversation, which would otherwise stay visible until
    // typing begins.
    if (auto* body = box.GetComponent<engine::ui::Text>()) body->text.clear();
    // The counter, the lines and their number are all in place before starttyping, which works
    // from them. An empty EventSpeak gives dialog_cnt 0.
    box.cnt = 0;
    box.fulltext = eventstep[static_cast<size_t>(eventNum)].EventSpeak;
    box.dialog_cnt = static_cast<int>(box.fulltext.size());
    // 5. The first line starts typing.
    box.starttyping();
}

// Keeps the address of the step in a coroutine that can outlive this call, so a local copy of a
// step would leave it dangling.
void EventControl::SetEndEvent(EventStep& MyEvent) {
    StartRoutine(EndEvent(&MyEvent));
}

// A number outside the list is reported by Step and ends nothing.
void EventControl::SetEndEventNumber(int EventNum) {
    if (EventStep* step = Step(EventNum)) SetEndEvent(*step);
}

engine::Routine EventControl::EndEvent(EventStep* MyEvent) {
    GameManager& game = *GameManager::Instance();
    switch (MyEvent->eventactivetype) {
        case EventActiveType::Event_Loby_Player_Appear:
            co_await LobyPlayerAppear(MyEvent);
            break;
        case EventActiveType::Character_Appear:
            StartRoutine(SettingCharacter(2, 3));
            break;
        case EventActiveType::CanSleep:
            LightManager::Instance()->Light();
            MyEvent->DisableEvent = true;
            LobyManager::Instance()->CanSleep = true;
            if (GameManager::Instance()->map == MAP_LOBY) DollsStand();
            break;
        case EventActiveType::Disable:
            LightManager::Instance()->Light();
            MyEvent->DisableEvent = true;
            StartEvent(MyEvent->NextEvent);
            break;
        case EventActiveType::EventActive:
            EnableStep(*MyEvent);
            break;
        case EventActiveType::Event_Battle_Player_Appear:
            co_await BattlePlayerAppear(MyEvent);
            break;
        case EventActiveType::Event_Start_Battle:
            MainCamera::Instance()->SetSize(20);
            LightManager::Instance()->Light();
            game.playerstate = PLAYER_IDLE;
            game.setgame = true;
            game.GameEnd = false;
            game.battlestart = true;
            if (game.Enermy) game.Enermy->ActiveStart();
            break;
        case EventActiveType::Event_Victory:
            co_await StopMusicThen(true);
            break;
        case EventActiveType::Event_Lose:
            co_await StopMusicThen(false);
            break;
        case EventActiveType::Event_View_Shelf:
            co_await ViewShelf(MyEvent);
            break;
        case EventActiveType::Event_Mom_Sleep:
            if (game.map == MAP_LOBY) EnableStep(*MyEvent);
            break;
        case EventActiveType::Event_GradationEffect:
            if (game.map == MAP_LOBY && !MyEvent->DisableEvent) {
                StartRoutine(GradationActive(MyEvent->NextEvent));
                MyEvent->DisableEvent = true;
            }
            break;
        case EventActiveType::Event_Ending:
            if (Joystick* stick = Joystick::FindInstance(); stick && stick->Targeting)
                stick->Targeting->SetActive(false);
            if (LobyManager* loby = LobyManager::Instance(); loby->MomBed)
                Focus(loby->MomBed.get());
            UiControl::Instance()->StartEnding(false);
            break;
        case EventActiveType::Event_Credit:
            StartRoutine(StartEnding());
            break;
        case EventActiveType::Event_None:
        case EventActiveType::Event_Prepare_Hallway_Event:
        default:
            game.playerstate = PLAYER_IDLE;
            StartEvent(MyEvent->NextEvent);
            break;
    }
    // Every ending that leaves the chain gives the controls back, unless the game is over or
    // the ending map is on its way; the next step, if any, has started by now.
    GameManager& after = *GameManager::Instance();
    UiControl& ui = *UiControl::Instance();
    if (MyEvent->NextEvent == 0 && !after.GameEnd &&
        MyEvent->eventactivetype != EventActiveType::Event_Ending)
        ui.EnableUi();
    ui.CanActiveAttack = true;
}

// The target is enabled first and this step disabled last, so a step that targets itself ends up
// disabled. A bad TargetEvent is reported, and this step is still used up.
void EventControl::EnableStep(EventStep& MyEvent) {
    LightManager::Instance()->Light();
    if (EventStep* target = Step(MyEvent.TargetEvent)) target->DisableEvent = false;
    MyEvent.DisableEvent = true;
}

engine::Routine EventControl::LobyPlayerAppear(EventStep* MyEvent) {
    PopUpControler::Instance()->BlackScreenOnOff(false);
    LightManager::Instance()->Dark();
    SetPlayerState(PLAYER_CAMERA_MOVE);
    co_await Wait{2};
    PopUpControler& popups = *PopUpControler::Instance();
    popups.BlackScreenOnOff(true);
    popups.SetFadeOutA(0.5f, popups.BlackScreen.get());
    co_await Wait{0.5f};
    LobyManager& loby = *LobyManager::Instance();
    if (loby.VeylaBed)
        if (auto* bed = loby.VeylaBed->GetComponent<engine::SpriteRenderer>())
            bed->setEnabled(false);
    engine::GameObject* heroine = CharacterManager::Instance()->MakeLobyPlayer(loby.WakeUpSpot());
    co_await Wait{1};
    MainCamera::Instance()->SetSize(20);
    Focus(heroine);
    PopUpControler& later = *PopUpControler::Instance();
    later.SetFadeInA(0.5f, later.BlackScreen.get());
    later.BlackScreenOnOff(false);
    SetPlayerState(PLAYER_IDLE);
    if (LobyManager::Instance()->MidNight) GameManager::Instance()->setgame = true;
    LightManager::Instance()->Light();
    StartEvent(MyEvent->NextEvent);
}

// The heroine is made after 2 s and the next step follows 4 s later. The state is left at
// PLAYER_CAMERA_MOVE; a later ending, such as Event_Start_Battle, sets it to idle.
engine::Routine EventControl::BattlePlayerAppear(EventStep* MyEvent) {
    MainCamera& camera = *MainCamera::Instance();
    camera.setPosition({0, 0, -17});
    camera.FastMove();
    PopUpControler::Instance()->BlackScreenOnOff(false);
    co_await Wait{2};
    MainCamera::Instance()->SetSize(10);
    engine::GameObject* heroine = CharacterManager::Instance()->MakePlayer();
    SetPlayerState(PLAYER_CAMERA_MOVE);
    Focus(heroine);
    co_await Wait{4};
    StartEvent(MyEvent->NextEvent);
}

// Shared by both outcomes. It calls GameManager's Victory or Lose, not this class's routines of
// the same names, which run earlier and start steps 8 and 9.
engine::Routine EventControl::StopMusicThen(bool victory) {
    if (AudioManager* audio = AudioManager::Instance(); audio->MyAudio) audio->MyAudio->Stop();
    co_await Wait{2};
    if (victory)
        GameManager::Instance()->Victory();
    else
        GameManager::Instance()->Lose();
}

// Only nights 2 and 3 have a figure that has just come to the shelf: the camera lingers on
// it while it fades. Every night then ends on Veyla's bed.
engine::Routine EventControl::ViewShelf(EventStep* MyEvent) {
    LightManager::Instance()->Dark();
    SetPlayerState(PLAYER_CAMERA_MOVE);
    const int night = PlayInformation::Instance()->SaveLevel;
    if (night == 2 || night == 3) {
        LobyManager& loby = *LobyManager::Instance();
        // Held as a Ref because it is used again after the 5 s wait and passed on to the fade. An
        // empty one clears the camera target and the fade then writes nothing.
        engine::Ref<engine::GameObject> figure = night == 2 ? loby.LittlePierrot : loby.LittleQueen;
        Focus(figure.get());
        MainCamera::Instance()->SetSpeed(0.5f);
        co_await Wait{5};
        // The fade runs beside this routine, and the 3 s wait below matches its length. Nights 2
        // and 3 thus take 8 s before the camera turns to the bed; other nights turn at once.
        StartRoutine(FadeOutAForSkeleton(3, figure));
        co_await Wait{3};
    }
    LobyManager& loby = *LobyManager::Instance();
    if (loby.LittlePierrot) loby.LittlePierrot->SetActive(false);
    Focus(loby.VeylaBed.get());
    MainCamera::Instance()->SetSpeed(0.5f);
    StartEvent(MyEvent->NextEvent);
}

// Ends its own step when the time is up. The step is looked up by number after the wait, so no
// pointer is held across it.
engine::Routine EventControl::WakeUpMidnight(float time, int EventNum) {
    // 1. The going-to-sleep sound; it is midnight and the shelf shows the night's figures.
    UiControl::Instance()->SleepAudioStart();
    LobyManager& loby = *LobyManager::Instance();
    loby.MidNight = true;
    loby.SettingShelf();
    // 2. Her bed shows her waking.
    if (loby.VeylaBed)
        if (auto* bed = loby.VeylaBed->GetComponent<engine::SpriteRenderer>()) {
            // The sprite is changed before the renderer is enabled, so the bed never shows its
            // earlier picture here.
            bed->sprite = loby.VeylaWakeupSprite;
            bed->setEnabled(true);
        }
    // 3. The controls are held and the camera jumps close onto the bed.
    SetPlayerState(PLAYER_CAMERA_MOVE);
    Focus(loby.VeylaBed.get());
    MainCamera& camera = *MainCamera::Instance();
    camera.SetSize(10);
    camera.FastMove();
    // 4. After `time` seconds the camera pulls back and the step's ending follows.
    co_await Wait{time};
    MainCamera::Instance()->SetSize(20);
    if (EventStep* step = Step(EventNum)) SetEndEvent(*step);
}

engine::Routine EventControl::MovePlayer(EventStep* myevent) {
    UiControl& ui = *UiControl::Instance();
    LittleCharacter* veyla = Walker(ui.EnddingVeyla);
    LittleCharacter* family = Walker(ui.EnddingFamily);
    // 1. The camera is slowed, and for two seconds nobody moves.
    MainCamera::Instance()->SetSpeed(0.5f);
    co_await Wait{2};
    // 2. Both walk toward the camera's focus; the family starts further back, so it stops
    // behind her when the five seconds are up.
    for (LittleCharacter* figure : {veyla, family}) {
        if (!figure) continue;
        figure->TarTr = ui.TargetAppearTransform;
        figure->Active = true;
        figure->Speed = 6;
        Poses(figure)->AnimationMove();
        figure->SlowStepStart();
    }
    co_await Wait{5};
    // 3. Both stop and fall silent; Veyla turns round, the family just stands.
    if (veyla) {
        veyla->Active = false;
        Poses(veyla)->AnimationTurn();
        veyla->StopAudio();
    }
    if (family) {
        family->Active = false;
        family->StopAudio();
        Poses(family)->AnimationIdle();
    }
    co_await Wait{1.9f};
    // 4. Veyla takes her second idle pose and the flower appears.
    if (veyla) Poses(veyla)->AnimationIdleTwo();
    if (ui.EnddingFlower) ui.EnddingFlower->SetActive(true);
    co_await Wait{1};
    // 5. A second later the step's ending plays.
    StartRoutine(EndEvent(myevent));
}

// Deliberately starts the NextEvent of whatever step is on screen when the waits are over,
// not of the step that asked for the boss: a step started meanwhile takes the chain with it.
engine::Routine EventControl::SettingCharacter(float FirstWaitTime, float SecondWaitTime) {
    // 1. The controls are held while the camera widens onto where the boss appears.
    SetPlayerState(PLAYER_CAMERA_MOVE);
    MainCamera::Instance()->SetSize(15);
    UiControl& ui = *UiControl::Instance();
    ui.TargetAppearTransform = ui.BossAppearTransform;
    // 2. After the first wait the map's boss is made.
    co_await Wait{FirstWaitTime};
    CharacterManager& factory = *CharacterManager::Instance();
    // The map decides which boss is made. A map not listed makes none, but the waits and the next
    // step still follow.
    switch (GameManager::Instance()->map) {
        case MAP_PIERROT:
            factory.MakePierrot();
            break;
        case MAP_ICE:
            factory.MakeQueen();
            break;
        case MAP_VENGERS:
            factory.MakeKrampus();
            break;
        case MAP_IDELSUTEIN:
            factory.MakeIdelsutein();
            break;
        case MAP_GRED:
            factory.MakeGred();
            break;
        case MAP_ENVY:
            factory.MakeEnvy();
            break;
        case MAP_ID:
            factory.MakeId();
            break;
        default:
            break;
    }
    // 3. After the second wait the chain goes on.
    co_await Wait{SecondWaitTime};
    // If step 5 asked for the boss and step 7 was started during the 5 s, step 7's NextEvent is
    // used here.
    if (EventStep* step = Step(eventNum)) StartEvent(step->NextEvent);
}

// The sum runs in single precision on purpose: 0.01 added 50 times stays just below 0.5,
// so the house takes 51 values (0 to about 0.49) before the chain goes on.
engine::Routine EventControl::GradationActive(int Nextevent) {
    float v = 0.0f;
    // The first write is 0, before any wait. With 51 waits of 0.1 s the chain goes on after about
    // 5.1 s, and a missing Gradation does not shorten that.
    do {
        if (LobyManager* loby = LobyManager::Instance(); loby->Gradation)
            loby->Gradation->material.SetFloat("_Slide", v);
        v = v + 0.01f;
        co_await Wait{0.1f};
    } while (v < 0.5f);
    StartEvent(Nextevent);
}

// TargetImage is taken by value so that it lives in the coroutine's frame; the lambda's reference
// to it stays valid between frames.
engine::Routine EventControl::FadeOutAForSkeleton(float NeedTime,
                                                  engine::Ref<engine::GameObject> TargetImage) {
    auto write = [&](float a) {
        // Tested at each write, since the figure can disappear while the fade is running.
        if (!TargetImage) return;
        if (auto* figure = TargetImage->GetComponent<engine::SkeletonAnimation>())
            if (figure->skeleton()) figure->skeleton()->color.a = std::max(a, 0.0f);
    };
    float a = 1.0f;
    while (a > 0.0f) {
        // With NeedTime 3 and frames of 0.02 s, alpha falls by about 0.0067 a frame and reaches 0
        // after about 150 frames. The last step may pass below 0, which write clamps.
        a -= engine::Time::deltaTime() / NeedTime;
        write(a);
        co_await engine::NextFrame{};
    }
    write(a);
}

engine::Routine EventControl::StartEnding() {
    // 1. the light brightens to white over 3 s.
    LightManager& light = *LightManager::Instance();
    engine::Color lit = light.color;
    while (lit.r < 1.0f) {
        const float step = engine::Time::deltaTime() / 3;
        lit.r += step, lit.g += step, lit.b += step;
        if (lit.r >= 1.0f) lit.r = lit.g = lit.b = 1.0f;
        light.color = lit;
        co_await engine::NextFrame{};
    }
    // 2. the black screen rises from black to opaque white over 5 s.
    PopUpControler& popups = *PopUpControler::Instance();
    //    Our black screen is a black picture, which no colour whitens: it shows a white one for
    //    the dawn, and it is switched on, whatever the steps before left it.
    if (popups.BlackScreen) {
        if (popups.WhiteScreen) popups.BlackScreen->sprite = popups.WhiteScreen;
        popups.BlackScreen->gameObject().SetActive(true);
    }
    engine::Color screen = popups.BlackScreen ? popups.BlackScreen->color : engine::Color::white();
    screen.r = screen.g = screen.b = 0;
    auto apply = [&] {
        if (popups.BlackScreen) popups.BlackScreen->color = screen;
    };
    while (screen.r < 1.0f) {
        const float step = engine::Time::deltaTime() / 5;
        screen.r += step, screen.g += step, screen.b += step, screen.a += step;
        if (screen.r >= 1.0f) screen.r = screen.g = screen.b = 1.0f;
        apply();
        co_await engine::NextFrame{};
    }
    apply();
    co_await Wait{0.1f};
    // 3. the credits roll.
    if (engine::GameObject* roll = EnddingCredit::Instance()->EnddingRoll.get())
        roll->SetActive(true);
}

// GameEnd is raised here, not in the routine, so an ending that finishes during the 1 s wait does
// not switch the UI on.
void EventControl::EnermyDie() {
    GameManager::Instance()->GameEnd = true;
    StartRoutine(Victory());
}

// Raises GameEnd at once for the same reason as EnermyDie, then takes the defeat path.
void EventControl::YouLose() {
    GameManager::Instance()->GameEnd = true;
    StartRoutine(Lose());
}

void EventControl::CloseAllLocalSound() {
    GameManager& game = *GameManager::Instance();
    SwitchOffSound(game.Enermy.get());
    for (const auto& minion : game.Armies) SwitchOffSound(minion.get());
}

// Saving comes before the wait, and the figures' sounds are switched off before the credit music
// starts. The scene's list must contain step 8; otherwise Step reports it and the chain stops
// here.
engine::Routine EventControl::Victory() {
    SaveLoadControl::Instance()->Save();
    co_await Wait{1};
    CloseAllLocalSound();
    AudioManager& audio = *AudioManager::Instance();
    audio.StartAudio(audio.Credit);
    StartEvent(8);
}

// Like Victory, but starts no new music and enters at step 9, which the list must contain.
engine::Routine EventControl::Lose() {
    SaveLoadControl::Instance()->Save();
    co_await Wait{1};
    CloseAllLocalSound();
    StartEvent(9);
}

// The quoted names are independent of the C++ members. Renaming a member does not change its
// string, and scene data written with that string depends on it staying the same.
VEYLA_COMPONENT(EventControl) {
    r.field("SetEvent", &EventControl::SetEvent);
    r.field("eventNum", &EventControl::eventNum);
    r.field("eventCount", &EventControl::eventCount);
    r.field("eventstep", &EventControl::eventstep);
    r.field("dowmmessagebox", &EventControl::dowmmessagebox);
    r.field("Active_MoveAndTalk", &EventControl::Active_MoveAndTalk);
    r.field("VeylaSpeackBox", &EventControl::VeylaSpeackBox);
    r.field("VeylaSmileSpeakBox", &EventControl::VeylaSmileSpeakBox);
    r.field("VeylaSadSpeakBox", &EventControl::VeylaSadSpeakBox);
    r.field("MotherSpeackBox", &EventControl::MotherSpeackBox);
    r.field("MotherSmileSpeakBox", &EventControl::MotherSmileSpeakBox);
    r.field("MotherSadSpeakBox", &EventControl::MotherSadSpeakBox);
    r.field("PierrotSpeackBox", &EventControl::PierrotSpeackBox);
    r.field("BroSpeackBox", &EventControl::BroSpeackBox);
    r.field("QueenSpeakBox", &EventControl::QueenSpeakBox);
    r.field("AuntSpeakBox", &EventControl::AuntSpeakBox);
    r.field("VngensSpeakBox", &EventControl::VngensSpeakBox);
    r.field("FatherSpeakBox", &EventControl::FatherSpeakBox);
    r.field("SneakSpeakBox", &EventControl::SneakSpeakBox);
    r.field("GrandMotherSpeakBox", &EventControl::GrandMotherSpeakBox);
    r.field("FireGridSpeakBox", &EventControl::FireGridSpeakBox);
    r.field("WaterGridSpeakBox", &EventControl::WaterGridSpeakBox);
    r.field("TwinSpeakBox", &EventControl::TwinSpeakBox);
    r.field("BossSpeakBox", &EventControl::BossSpeakBox);
    r.field("EnvySpeakBox", &EventControl::EnvySpeakBox);
    r.field("BearSpeakBox", &EventControl::BearSpeakBox);
    r.field("RabbitSpeakBox", &EventControl::RabbitSpeakBox);
    r.field("FoxSpeakBox", &EventControl::FoxSpeakBox);
    r.field("Id", &EventControl::Id);
    r.field("GhostBro", &EventControl::GhostBro);
    r.field("GhostAunt", &EventControl::GhostAunt);
    r.field("GhostFather", &EventControl::GhostFather);
    r.field("GhostGrandMother", &EventControl::GhostGrandMother);
    r.field("GhostTwin", &EventControl::GhostTwin);
    r.field("GhostMister", &EventControl::GhostMister);
    r.field("GhostBroSmile", &EventControl::GhostBroSmile);
    r.field("GhostAuntSmile", &EventControl::GhostAuntSmile);
    r.field("GhostFatherSmile", &EventControl::GhostFatherSmile);
    r.field("GhostGrandMotherSmile", &EventControl::GhostGrandMotherSmile);
    r.field("GhostTwinSmile", &EventControl::GhostTwinSmile);
    r.field("GhostMisterSmile", &EventControl::GhostMisterSmile);
    r.op("StartEvent", &EventControl::StartEvent);
    r.op("StartTalk", &EventControl::StartTalk);
    // Bound to the numbered form, because a script or data file can give a number but not a
    // reference to a step.
    r.op("SetEndEvent", &EventControl::SetEndEventNumber);
    r.op("EnermyDie", &EventControl::EnermyDie);
    r.op("YouLose", &EventControl::YouLose);
    r.op("CloseAllLocalSound", &EventControl::CloseAllLocalSound);
}
