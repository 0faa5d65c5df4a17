#include "game/battle/ui_control.hpp"

#include <algorithm>
#include <array>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/npc.hpp"
#include "game/battle/player.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/light_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"
#include "game/house/joystick.hpp"
#include "game/house/loby_manager.hpp"
#include "game/house/main_camera.hpp"
#include "game/story/event_control.hpp"
#include "game/story/pop_up_controler.hpp"

namespace {

// One row per night, indexed by PlayInformation.SaveLevel - 1.
struct Night {
    // Pointers to members let the table be constexpr: the row names which figure and which starter
    // to use, and the live LobyManager and UiControl are supplied at the point of use.
    engine::Ref<engine::GameObject> LobyManager::*figure;
    void (UiControl::*start)(bool regame);
    const char* dayTitle;
};
constexpr std::array<Night, 7> kNights{{
    {&LobyManager::LittlePierrot, &UiControl::StartPierrotMap, "First Day"},
    {&LobyManager::LittleQueen, &UiControl::StartIceMap, "Second Day"},
    {&LobyManager::LittleKrampus, &UiControl::StartVengersMap, "Third Day"},
    {&LobyManager::LittleSneak, &UiControl::StartIdelsutein, "Fourth Day"},
    {&LobyManager::LittleTwin, &UiControl::StartGrid, "Fifth Day"},
    {&LobyManager::LittleMister, &UiControl::StartEnvy, "Sixth Day"},
    {&LobyManager::LittleId, &UiControl::StartId, "Seventh Day"},
}};

// Level 3 gives index 2, the "Third Day" row. Levels outside 1 to 7, such as the 8 of the last
// day, give null, which callers must check.
const Night* TonightsRow() {
    const int level = PlayInformation::Instance()->SaveLevel;
    return level >= 1 && level <= 7 ? &kNights[static_cast<size_t>(level - 1)] : nullptr;
}

// The bed's events outside the night's sleep: the last day's, and "not sleepy yet".
constexpr int kLastDayBedEvent = 98;
constexpr int kNotSleepyEvent = 89;

// The house is dimmed to this grey behind the battle question.
constexpr float kDimmed = 0.2f;

// Only the three colour channels change; the light's alpha is carried over.
void SetLightGrey(float grey) {
    LightManager& light = *LightManager::Instance();
    light.SetColor({grey, grey, grey, light.color.a});
}

void SetTintGrey(engine::ui::Image& image, float grey) {
    image.color = {grey, grey, grey, image.color.a};
}

}  // namespace

void UiControl::SetActiveIf(const engine::Ref<engine::GameObject>& part, bool active) {
    if (part) part->SetActive(active);
}

void UiControl::Start() {
    if (!Audio) Audio = GetComponent<engine::AudioSource>();
    golobyactive = false;
    CanActiveAttack = true;
}

void UiControl::EnableUi() {
    // Her own controls come back, and in the house its bag, ranking and market buttons.
    SetActiveIf(pause, true);
    if (GameManager::Instance()->map == MAP_LOBY)
        if (LobyManager* house = LobyManager::FindInstance()) house->ShowButtons(true);
    SetActiveIf(Attack, true);
    SetActiveIf(Joystic, true);
    // In a battle the doll and slide buttons come back too.
    if (GameManager::Instance()->battlestart) ShowBattleButtons(true);
    // Then the health bars that belong on screen.
    ShowBars();
}

void UiControl::DisableUi() {
    // In the house its bag, ranking and market buttons go first.
    if (GameManager::Instance()->map == MAP_LOBY)
        if (LobyManager* house = LobyManager::FindInstance()) house->ShowButtons(false);
    // Then her pause, action and stick controls and the battle buttons.
    SetActiveIf(pause, false);
    SetActiveIf(Attack, false);
    SetActiveIf(Joystic, false);
    ShowBattleButtons(false);
    // The health bars go last.
    HideBars();
}

void UiControl::ShowBattleButtons(bool shown) {
    for (const engine::Ref<engine::GameObject>* button : {&Bear, &Rabbit, &Fox, &SlidingButton})
        SetActiveIf(*button, shown);
}

// Passing null clears the target.
void UiControl::FocusCamera(engine::GameObject* on) {
    TargetAppearTransform = on ? &on->transform() : nullptr;
}

void UiControl::ShowQuestion(bool shown) {
    if (Battlequest) Battlequest->gameObject().SetActive(shown);
    if (BattlequestText) BattlequestText->gameObject().SetActive(shown);
}

// Takes one of three ways out. Without CanSleep it only starts an event; with CanSleep and
// MidNight she sleeps on into the next day; with CanSleep alone the room darkens and the battle
// question follows.
void UiControl::Setinbed() {
    LobyManager& house = *LobyManager::Instance();
    GameManager& game = *GameManager::Instance();
    MainCamera& camera = *MainCamera::Instance();
    Joystick* stick = Joystick::FindInstance();
    // 2. Not yet time to sleep: the bed has its say.
    if (!house.CanSleep) {
        const int level = PlayInformation::Instance()->SaveLevel;
        if (house.MidNight) {
            // Both the bed and its Npc part may be absent, and the bed may have no entry for this
            // level; in each case no event starts.
            const Npc* bed = house.VeylaBed ? house.VeylaBed->GetComponent<Npc>() : nullptr;
            const InitSpecialEvent* entry = bed ? bed->EntryFor(level) : nullptr;
            if (entry) EventControl::Instance()->StartEvent(entry->eventnum);
        } else {
            EventControl::Instance()->StartEvent(level == 8 ? kLastDayBedEvent : kNotSleepyEvent);
        }
        return;
    }
    // 1.1 Back from the night's battle: she sleeps into the next day.
    if (house.MidNight) {
        SleepAudioStart();
        if (stick) SetActiveIf(stick->Dream, false);
        // Cleared before the sleep routine starts, so the house no longer counts as being after
        // the battle.
        house.MidNight = false;
        if (house.VeylaBed)
            if (auto* picture = house.VeylaBed->GetComponent<engine::SpriteRenderer>())
                picture->sprite = house.VeylaSleepSprite;
        game.setgame = false;
        StartRoutine(WaitAndSleep());
        return;
    }
    // 1.2 Before the night's battle: the room darkens toward the question.
    camera.SetSizeSpeed(1.0f);
    // The camera state, the narrow view of 10 and the hidden controls stay in force while the
    // question is up; NonSetBattle sets the state back to idle, the view to 20 and the controls to
    // visible.
    game.playerstate = PLAYER_CAMERA_MOVE;
    FocusCamera(house.VeylaBed.get());
    if (stick) SetActiveIf(stick->Dream, false);
    camera.SetSize(10.0f);
    // Has to come before the new routine, which it would otherwise stop too. A brightening left
    // over from an earlier refusal would write the same light colour as the dimming.
    StopAllRoutines();
    StartRoutine(DisAppearMap());
    DisableUi();
}

engine::Routine UiControl::WaitAndSleep() {
    LobyManager& house = *LobyManager::Instance();
    GameManager::Instance()->playerstate = PLAYER_CAMERA_MOVE;
    // The walking heroine is removed here because the bed's picture already shows her asleep.
    // FindInstance may return null, in which case there is nothing to remove.
    if (Player* veyla = Player::FindInstance()) engine::Destroy(&veyla->gameObject());
    DisableUi();
    MainCamera::Instance()->SetSize(10.0f);
    FocusCamera(house.VeylaBed.get());
    co_await engine::Wait{3.0f};
    GameManager::Instance()->GOLoby(true);
}

// Falls from 1.0 to 0.2 at 1/4.3 a second, which takes about 3.4 s, and only then brings up the
// question.
engine::Routine UiControl::DisAppearMap() {
    float grey = 1.0f;
    SetLightGrey(grey);
    while (grey > kDimmed) {
        co_await engine::NextFrame{};
        grey -= engine::Time::deltaTime() / 4.3f;
        // The clamp keeps a long last frame from taking the light below the dimmed grey.
        SetLightGrey(std::max(grey, kDimmed));
    }
    StartRoutine(AppearInGameMenu());
    co_await engine::Wait{0.1f};
}

// Starts from the grey at which DisAppearMap ends, so the light does not jump when the question is
// refused after the full dimming. The climb of 0.8 at a third per second takes about 2.4 s.
engine::Routine UiControl::AppearMap() {
    float grey = kDimmed;
    SetLightGrey(grey);
    while (grey < 1.0f) {
        co_await engine::NextFrame{};
        grey += engine::Time::deltaTime() / 3.0f;
        SetLightGrey(grey);
    }
}

engine::Routine UiControl::AppearInGameMenu() {
    ShowQuestion(true);
    if (BattlequestSecondText) BattlequestSecondText->gameObject().SetActive(true);
    if (BattlequestThirdText) BattlequestThirdText->gameObject().SetActive(true);
    // Outside nights 1 to 7 there is no row, and the title keeps the text it had.
    if (const Night* night = TonightsRow(); night && BattlequestText)
        BattlequestText->text = night->dayTitle;
    struct Lines {
        const char* second;
        const char* third;
    };
    static constexpr Lines kLines[] = {
        {"피곤해.. 이제 그만 잘까?", "(전투에 입장합니다.)"},
        {"I'm tired... Let's go to bed now?", "(Enter the battle.)"},
        {"もうねましょうか？", "(せんとうに入場します。)"},
    };
    // The country value is used directly as an index into kLines, so the rows must stay in the
    // order of that enum. A value past the last row leaves both lines of text unchanged.
    const auto language = static_cast<size_t>(GameManager::Instance()->country);
    if (language < std::size(kLines)) {
        if (BattlequestSecondText) BattlequestSecondText->text = kLines[language].second;
        if (BattlequestThirdText) BattlequestThirdText->text = kLines[language].third;
    }
    if (!Battlequest) co_return;
    // The picture brightens from half to full grey at one unit a second, so in about half a
    // second.
    float grey = 0.5f;
    SetTintGrey(*Battlequest, grey);
    while (grey < 1.0f) {
        co_await engine::NextFrame{};
        // Checked again after each wait, because the picture can be destroyed while the routine is
        // suspended.
        if (!Battlequest) co_return;
        grey = std::min(grey + engine::Time::deltaTime(), 1.0f);
        SetTintGrey(*Battlequest, grey);
    }
}

// Goes from 1.0 to 0.5 at a fifth per second, about 2.5 s. The loop condition looks at the picture
// again after each frame, and the final write lands on exactly 0.5 if it is still there.
engine::Routine UiControl::DisAppearInGameMenu() {
    float grey = 1.0f;
    while (Battlequest && grey > 0.5f) {
        SetTintGrey(*Battlequest, grey);
        co_await engine::NextFrame{};
        grey -= engine::Time::deltaTime() / 5.0f;
    }
    if (Battlequest) SetTintGrey(*Battlequest, std::max(grey, 0.5f));
    co_await engine::Wait{0.5f};
}

void UiControl::NonSetBattle() {
    ActAudioStart();
    MainCamera& camera = *MainCamera::Instance();
    camera.SetSizeSpeed(0.5f);
    GameManager::Instance()->playerstate = PLAYER_IDLE;
    if (Joystick* stick = Joystick::FindInstance()) SetActiveIf(stick->Dream, true);
    camera.SetSize(20.0f);
    StopAllRoutines();
    ShowQuestion(false);
    // The whole house interface comes back, the bag, market and ranking buttons included:
    // showing only the pause button, the action button and the stick left those three
    // hidden until the next conversation ended.
    EnableUi();
    StartRoutine(AppearMap());
    StartRoutine(DisAppearInGameMenu());
}

void UiControl::SetBattle() {
    GameManager& game = *GameManager::Instance();
    LobyManager* house = LobyManager::FindInstance();
    // The house's fade is cleared, and the act and sleep sounds play.
    if (game.map == MAP_LOBY && house && house->Gradation)
        house->Gradation->material.SetFloat("_Slide", 0.0f);
    ActAudioStart();
    SleepAudioStart();
    const Night* night = TonightsRow();
    if (!night || !house) return;
    // The row holds only a pointer to a member, so the figure is read from the current house here.
    // It may be empty, which is checked before the scene starts.
    engine::GameObject* figure = (house->*night->figure).get();
    // The house stands still for the figure's walk: her room steps back, the camera closes
    // on her bed, and the last fight's dolls and state are cleared.
    game.setgame = false;
    if (house->VeylaRoom) {
        engine::Transform& room = house->VeylaRoom->transform();
        const engine::Vector3 at = room.position();
        // Only the depth changes; the room keeps its place on the screen plane.
        room.setPosition({at.x, at.y, -2.0f});
    }
    FocusCamera(house->VeylaBed.get());
    if (Joystick* stick = Joystick::FindInstance()) {
        SetActiveIf(stick->Dream, false);
        SetActiveIf(stick->Targeting, false);
    }
    game.playerstate = PLAYER_CAMERA_MOVE;
    MainCamera::Instance()->SetSize(10.0f);
    game.GameEnd = false;
    game.battlestart = false;
    CharacterManager::Instance()->KillAllBaby();
    // Ends the dimming and the question's fade, and must stay ahead of the AssultDoll start below,
    // which it would stop as well.
    StopAllRoutines();
    SetActiveIf(house->VeylaBed, true);
    ShowQuestion(false);
    // The last night's figure stays hidden on the shelf until its night.
    if (!figure) return;
    // The row's member pointer is compared, not the level number, so the test follows the table if
    // its rows move.
    if (night->figure == &LobyManager::LittleId) figure->SetActive(true);
    StartRoutine(AssultDoll(figure));
}

// The figure walks at `speed` units a second toward `to` until it arrives or is stopped.
engine::Routine UiControl::WalkFigure(engine::GameObject* figure, engine::Vector3 to, float speed) {
    engine::Transform& at = figure->transform();
    for (;;) {
        const engine::Vector3 gap = to - at.position();
        const float step = speed * engine::Time::deltaTime();
        // Within one step of the goal the figure is put exactly on it, which prevents overshooting
        // and swinging back. It also means a gap of zero is not normalized. At 8 units a second
        // and a 0.02 s frame, the step is 0.16 units.
        if (gap.magnitude() <= step) {
            at.setPosition(to);
            co_return;
        }
        at.setPosition(at.position() + gap.normalized() * step);
        co_await engine::NextFrame{};
    }
}

// Plays the scene as a chain of fixed waits: walks and the leap run as separate routines beside
// it, so a wait sets how long a walk may last, whether or not it has arrived.
engine::Routine UiControl::AssultDoll(engine::GameObject* TarObj) {
    LobyManager& house = *LobyManager::Instance();
    MainCamera& camera = *MainCamera::Instance();
    const int level = PlayInformation::Instance()->SaveLevel;
    const bool early = level < 4;
    // Decided by the object's name, so the last night's figure must keep it. That figure skips the
    // way down from the shelf and crosses the room faster.
    const bool lastNight = TarObj->name() == "LittleId";
    // Stops the previous walk first, so that two routines do not pull the figure toward different
    // goals. The marker's position is read once, at the start of the walk. The captured references
    // stay valid across the waits because they refer to this routine's own frame.
    auto walkTo = [&](engine::Ref<engine::GameObject>& marker, float speed) {
        StopRoutine(figureWalk_);
        if (marker)
            figureWalk_ = StartRoutine(WalkFigure(TarObj, marker->transform().position(), speed));
    };
    // She is asleep, and the camera follows slowly.
    if (house.VeylaBed)
        if (auto* picture = house.VeylaBed->GetComponent<engine::SpriteRenderer>())
            picture->sprite = house.VeylaSleepSprite;
    camera.SetSpeed(0.5f);
    if (lastNight) {
        camera.MainCameraUpView = true;
        FocusCamera(TarObj);
        co_await engine::Wait{2.4f};
    } else {
        co_await engine::Wait{2.0f};
        // The camera turns to the figure on the shelf.
        FocusCamera(TarObj);
        co_await engine::Wait{2.0f};
        // Down off the shelf.
        if (house.FirstPierrotMove) {
            // The marker is moved straight below the figure, so this first walk is purely downward
            // whatever the figure's place on the shelf.
            const engine::Vector3 at = TarObj->transform().position();
            house.FirstPierrotMove->transform().setPosition(
                {at.x, at.y - (early ? 5.0f : 11.0f), at.z});
        }
        // On nights 1 to 3 the drop of 5 units at speed 3 takes about 1.7 s and fits into the 2 s
        // wait. From night 4, 11 units at speed 8 would need about 1.4 s, but the walk is stopped
        // after 1.2 s, some 9.6 units down.
        walkTo(house.FirstPierrotMove, early ? 3.0f : 8.0f);
        co_await engine::Wait{early ? 2.0f : 1.2f};
        // It stops and turns toward the bed.
        StopRoutine(figureWalk_);
        co_await engine::Wait{level == 6 ? 3.0f : 1.0f};
        co_await engine::Wait{2.4f};
    }
    // Across the room.
    camera.SetSpeed(1.0f);
    walkTo(house.SecondPierrotMove, lastNight ? 14.0f : 8.0f);
    // The wait caps the distance walked: 4 s at speed 8 is at most 32 units, 5 s on nights 3 and 6
    // at most 40, and 2.3 s at speed 14 on the last night about 32.
    co_await engine::Wait{level == 3 || level == 6 ? 5.0f : (level == 7 ? 2.3f : 4.0f)};
    // It halts for two seconds before the leap.
    StopRoutine(figureWalk_);
    co_await engine::Wait{2.0f};
    // The leap onto the bed. Its arc places the figure every frame, so the walk toward the
    // second marker that runs beside it in the animation is left out here.
    if (house.VeylaBed) {
        // The top of the arc is 5 units above where the figure stands now, so it is worked out
        // after the walk has ended.
        const float apex = TarObj->transform().position().y + 5.0f;
        Shoot(TarObj, house.VeylaBed->transform().position(), 9.8f, apex);
    }
    // The leap goes on in its own routine during these waits, so the camera moves below overlap
    // with it and with the start of the battle.
    co_await engine::Wait{0.8f};
    // The camera hurries to where the battle's start is staged.
    camera.SetSpeed(2.0f);
    FocusCamera(house.LittleTransform.get());
    co_await engine::Wait{2.0f};
    // Then it settles back to its slow pace.
    camera.SetSpeed(0.5f);
}

void UiControl::Shoot(engine::GameObject* figure, engine::Vector3 to, float gravity, float apex) {
    // Kept in a member because ShootImpl reads it each frame; the arc must be aimed before that
    // routine starts, as its first step runs on the aimed values.
    bullet = figure;
    arc.Aim(figure->transform().position(), to, gravity, apex);
    StartRoutine(ShootImpl());
}

// The leap's clock runs at double speed and the battle starts the frame it lands.
engine::Routine UiControl::ShootImpl() {
    while (bullet) {
        // A frame of 0.02 s moves the arc on by 0.04. The position is applied before the landing
        // test, so the figure is at the arc's end when the battle starts.
        bullet->transform().setPosition(arc.Advance(2.0f * engine::Time::deltaTime()));
        if (arc.Landed()) {
            StartBatte();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Undoes the raised camera view that AssultDoll turned on for the last night, then starts the map
// as a first attempt, not a retry.
void UiControl::StartBatte() {
    if (PlayInformation::Instance()->SaveLevel == 7)
        MainCamera::Instance()->MainCameraUpView = false;
    StartRoutine(startbattle(false));
}

// The black screen and the loading state come before the starter, so the change of scene happens
// behind them. The level is looked up after the wait, and a level without a row starts no map.
engine::Routine UiControl::startbattle(bool regame) {
    co_await engine::Wait{3.0f};
    PopUpControler::Instance()->BlackScreenOnOff(true);
    GameManager::Instance()->playerstate = PLAYER_LOADING;
    if (const Night* night = TonightsRow()) (this->*night->start)(regame);
}

void UiControl::StartPierrotMap(bool regame) {
    StartMap("PierrotMap", MAP_PIERROT, regame);
}
void UiControl::StartIceMap(bool regame) {
    StartMap("IceMap", MAP_ICE, regame);
}
void UiControl::StartVengersMap(bool regame) {
    StartMap("VengersMap", MAP_VENGERS, regame);
}
void UiControl::StartIdelsutein(bool regame) {
    StartMap("Idelsutein", MAP_IDELSUTEIN, regame);
}
void UiControl::StartGrid(bool regame) {
    StartMap("gred", MAP_GRED, regame);
}
void UiControl::StartEnvy(bool regame) {
    StartMap("Envy", MAP_ENVY, regame);
}
void UiControl::StartId(bool regame) {
    StartMap("Id", MAP_ID, regame);
}
// Has no row in kNights, so startbattle does not lead here; it is registered as an operation
// below.
void UiControl::StartEnding(bool regame) {
    StartMap("Endding", MAP_ENDING, regame);
}

void UiControl::StartMap(const std::string& scene, MapType map, bool regame) {
    GameManager& game = *GameManager::Instance();
    // The interface goes; reloading the map she is on also lifts the pause, its dimmed
    // light and the retry questions.
    DisableUi();
    if (game.map == map) {
        engine::Time::setTimeScale(1.0f);
        SetActiveIf(PauseObj, false);
        LightManager::Instance()->Light();
        SetActiveIf(Regamespeak, false);
        SetActiveIf(Noregame, false);
    }
    // No fight runs until the scene is loaded, and the camera goes back to the centre.
    game.setgame = false;
    game.battlestart = false;
    MainCamera& camera = *MainCamera::Instance();
    camera.setPosition({0.0f, 0.0f, 0.0f});
    camera.setOrthographicSize(20.0f);
    // A retry costs a heart and clears the fighters the factory parented here.
    if (regame) {
        ActAudioStart();
        PlayInformation& record = *PlayInformation::Instance();
        if (record.Heart <= 0) {
            IamLose();
            return;
        }
        // The spent heart is saved at once: a game closed during the reload would otherwise
        // find it back in the file.
        record.Heart -= 1;
        SaveLoadControl::Instance()->Save();
        for (engine::Transform* child : transform().children())
            engine::Destroy(&child->gameObject());
        SetActiveIf(LoseSpeak, false);
    }
    // The scene loads; a retry skips the introduction.
    game.SetLoad(scene, regame);
}

void UiControl::NextTutorial() {
    PopUpControler::Instance()->NextTutorial();
}

void UiControl::PrevTutorial() {
    PopUpControler::Instance()->PrevTutorial();
}

void UiControl::EndTutorial() {
    PopUpControler::Instance()->EndTutorial();
}

void UiControl::SleepAudioStart() {
    PlaySound(SleepAudio);
}

void UiControl::ActAudioStart() {
    PlaySound(ActAudio);
}

void UiControl::CloseAudioStart() {
    PlaySound(CloseAudio);
}

void UiControl::GetAudioStart() {
    PlaySound(GetAudio);
}

// The three sounds share one source, and each call replaces its clip. With sound switched off or
// no source, the call does nothing and leaves the clip alone.
void UiControl::PlaySound(const engine::Asset<engine::AudioClip>& clip) {
    if (AudioManager::Instance()->StopAudio || !Audio) return;
    Audio->clip = clip;
    Audio->Play();
}

VEYLA_COMPONENT(UiControl) {
    r.field("TargetAppearTransform", &UiControl::TargetAppearTransform);
    r.field("Audio", &UiControl::Audio);
    r.field("SleepAudio", &UiControl::SleepAudio);
    r.field("ActAudio", &UiControl::ActAudio);
    r.field("CloseAudio", &UiControl::CloseAudio);
    r.field("Tutorial", &UiControl::Tutorial);
    r.field("TutorialText", &UiControl::TutorialText);
    r.field("Battlequest", &UiControl::Battlequest);
    r.field("BattlequestText", &UiControl::BattlequestText);
    r.field("BattlequestSecondText", &UiControl::BattlequestSecondText);
    r.field("BattlequestThirdText", &UiControl::BattlequestThirdText);
    r.field("pause", &UiControl::pause);
    r.field("Attack", &UiControl::Attack);
    r.field("Bear", &UiControl::Bear);
    r.field("Rabbit", &UiControl::Rabbit);
    r.field("Fox", &UiControl::Fox);
    r.field("SlidingButton", &UiControl::SlidingButton);
    r.field("GetAudio", &UiControl::GetAudio);
    r.field("bullet", &UiControl::bullet);
    r.field("CanActiveAttack", &UiControl::CanActiveAttack);
    r.field("BossAppearTransform", &UiControl::BossAppearTransform);
    r.field("Joystic", &UiControl::Joystic);
    r.field("DowmMessagebox", &UiControl::DowmMessagebox);
    r.field("EnddingFlower", &UiControl::EnddingFlower);
    r.field("EnddingFamily", &UiControl::EnddingFamily);
    r.field("EnddingVeyla", &UiControl::EnddingVeyla);
    r.field("End", &UiControl::End);
    r.field("EndSupport", &UiControl::EndSupport);
    r.field("EndSupportTwo", &UiControl::EndSupportTwo);
    r.field("VictorySprite", &UiControl::VictorySprite);
    r.field("LoseSprite", &UiControl::LoseSprite);
    r.field("LoseWord", &UiControl::LoseWord);
    r.field("golobyactive", &UiControl::golobyactive);
    r.op("EnableUi", &UiControl::EnableUi);
    r.op("DisableUi", &UiControl::DisableUi);
    r.op("SleepAudioStart", &UiControl::SleepAudioStart);
    r.op("ActAudioStart", &UiControl::ActAudioStart);
    r.op("CloseAudioStart", &UiControl::CloseAudioStart);
    r.op("NextTutorial", &UiControl::NextTutorial);
    r.op("PrevTutorial", &UiControl::PrevTutorial);
    r.op("EndTutorial", &UiControl::EndTutorial);
    r.op("Setinbed", &UiControl::Setinbed);
    r.op("SetBattle", &UiControl::SetBattle);
    r.op("NonSetBattle", &UiControl::NonSetBattle);
    r.op("StartPierrotMap", &UiControl::StartPierrotMap);
    r.op("StartIceMap", &UiControl::StartIceMap);
    r.op("StartVengersMap", &UiControl::StartVengersMap);
    r.op("StartIdelsutein", &UiControl::StartIdelsutein);
    r.op("StartGrid", &UiControl::StartGrid);
    r.op("StartEnvy", &UiControl::StartEnvy);
    r.op("StartId", &UiControl::StartId);
    r.op("StartEnding", &UiControl::StartEnding);
    UiControl::ReflectDisplayAndEnd(r);
}
