#pragma once

#include <optional>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/ballistic_arc.hpp"
#include "game/battle/hpui.hpp"
#include "game/core/game_types.hpp"

namespace engine::reflect {
template <class T>
class RecordBuilder;
}

// The battle interface: the point the cameras glide to, the story's hooks into the controls,
// the result screens, the tutorial window, and the way from Veyla's bed into the night's
// battle (the question, the midnight cutscene, the map start and its retry).
class UiControl : public engine::Component, public engine::Singleton<UiControl> {
public:
    // The scene object the story and the interface point at the heroine, a bed, a boss's
    // entrance; the cameras glide to it.
    engine::Ref<engine::Transform> TargetAppearTransform;
    // The story's hooks into the interface; the battle interface adds the buttons, bars and
    // panels that EnableUi and DisableUi also show and hide.
    engine::Ref<engine::AudioSource> Audio;
    engine::Asset<engine::AudioClip> SleepAudio;
    engine::Asset<engine::AudioClip> ActAudio;    // a button or an action
    engine::Asset<engine::AudioClip> CloseAudio;  // a panel closing
    bool CanActiveAttack = true;                  // the action button is armed
    engine::Ref<engine::Transform> BossAppearTransform;
    engine::Ref<engine::GameObject> Joystic;
    engine::Ref<engine::GameObject> DowmMessagebox;  // the dialogue box's frame
    // The ending map's figures: the family walking, the flowers, Veyla.
    engine::Ref<engine::GameObject> EnddingFlower, EnddingFamily, EnddingVeyla;
    // The result screens: the banner, and the two strips under it.
    engine::Ref<engine::ui::Image> End, EndSupport, EndSupportTwo;
    engine::Asset<engine::Sprite> VictorySprite, LoseSprite, LoseWord;
    bool golobyactive = false;  // while set, the battle cannot be left

    // The tutorial window (its picture shows the page) and the page's text.
    engine::Ref<engine::GameObject> Tutorial;
    engine::Ref<engine::ui::Text> TutorialText;

    // In the house, the panel asking whether to go to battle: the day title and its two lines.
    engine::Ref<engine::ui::Image> Battlequest;
    engine::Ref<engine::ui::Text> BattlequestText, BattlequestSecondText, BattlequestThirdText;
    engine::Ref<engine::GameObject> pause;   // the pause button
    engine::Ref<engine::GameObject> Attack;  // the action button
    // The three summon buttons and the slide button, shown only while a battle runs; a
    // scene may have no slide button.
    engine::Ref<engine::GameObject> Bear, Rabbit, Fox, SlidingButton;
    engine::Asset<engine::AudioClip> GetAudio;  // an item picked up
    // The night's small figure leaps onto the bed along this arc, its clock at double speed.
    engine::Ref<engine::GameObject> bullet;
    BallisticArc arc;

    // The battle display (ui_control_display.cpp): the heroine's, the dolls' and the boss's
    // bars, and the cool-down covers over the summon and slide buttons with their seconds.
    engine::Ref<HPUI> PlayerHp, BearHp, RabbitHp, FoxHp, EnermyHpBar;
    engine::Ref<engine::ui::Image> BearShadow, RabbitShadow, FoxShadow, SlidingShadow;
    engine::Ref<engine::ui::Text> BearRemainText, RabbitRemainText, FoxRemainText, SlidingText;
    // The battle's end and the pause (ui_control_battle_end.cpp): the pause menu, the
    // question whether to end the game, and the four questions of a battle's end, each a
    // BattleReGame panel: retry?, give up?, end the battle?, and "no retry is possible".
    engine::Ref<engine::GameObject> PauseObj, LastTalkEnd;
    engine::Ref<engine::GameObject> LoseSpeak, PerfectLoseSpeak, Regamespeak, Noregame;

    void Start() override;
    // Each fixed step of a running battle the bars and the figures' drawing layers follow
    // the fight.
    void FixedUpdate() override;
    // Esc opens the pause menu and closes it again.
    void Update() override;
    void PlayerHpbarSet();
    void EnermyhpBarNameSetting();
    // The covers as a scene load leaves them, before the frame timers take over on the next
    // frame. While the shared summon lock runs, each doll's cover shows its time left over 15,
    // not over its own cool-down: a bear with 3 of its 20 left reads a fifth.
    void ResetSelect();
    // A cool-down cover with its fill, and its text with the whole seconds left followed by
    // "초", or hidden without seconds.
    static void ShowCover(engine::ui::Image* cover, engine::ui::Text* seconds, float fill,
                          std::optional<float> left);
    void SettingSortingLayerForPierrotmap(engine::Drawable* renderer);
    void SettingSortingLayerForIcemap(engine::Drawable* renderer, bool boss);
    void SettingSortingLayerForKrampus(engine::Drawable* renderer, bool boss);
    void SettingSortingLayerForIdelsutein(engine::Drawable* renderer);
    void SettingSortingLayerForGrid(engine::Drawable* renderer);

    // The battle's end: the result banner's button, the questions and the ways out.
    void GameEnd(bool dark);
    void ViewPerfectLoseSpeak();
    void NoregameObjOpen();
    void regameObjOpen();
    void IamLose();
    void OpenPause();
    void Goloby();
    // The way home after a battle: the fighters and the story stop, the controls and the
    // result screens go, and the house loads (`pass` true starts its next day).
    void LeaveForHouse(bool pass);
    void EndFirst();
    void DoyouWankLoby();
    void FastGoLoby();
    void EXIT();
    void ViewLastEnd();
    static void ReflectDisplayAndEnd(engine::reflect::RecordBuilder<UiControl>& r);

    void EnableUi();
    void DisableUi();

    // The action button at Veyla's bed: before the night's battle the room darkens and the
    // battle question comes up; at midnight after it she sleeps into the next day; on a day
    // whose story is not done, the bed's story event runs instead.
    void Setinbed();
    // The question panel's buttons.
    void SetBattle();
    void NonSetBattle();
    // The night's map, loaded through the game manager; `regame` retries it from inside.
    void StartPierrotMap(bool regame);
    void StartIceMap(bool regame);
    void StartVengersMap(bool regame);
    void StartIdelsutein(bool regame);
    void StartGrid(bool regame);
    void StartEnvy(bool regame);
    void StartId(bool regame);
    void StartEnding(bool regame);
    // The tutorial window's buttons reach the pop-up controller through these.
    void NextTutorial();
    void PrevTutorial();
    void EndTutorial();
    // Plays the going-to-sleep sound on the controller's source, unless sound is off.
    void SleepAudioStart();
    void ActAudioStart();
    void CloseAudioStart();
    void GetAudioStart();

private:
    // Shows or hides one of the interface's panels or buttons; a scene may leave one unset.
    static void SetActiveIf(const engine::Ref<engine::GameObject>& part, bool active);
    void PlaySound(const engine::Asset<engine::AudioClip>& clip);
    void ShowBattleButtons(bool shown);
    engine::Routine WaitAndSleep();
    engine::Routine DisAppearMap();
    engine::Routine AppearMap();
    engine::Routine AppearInGameMenu();
    engine::Routine DisAppearInGameMenu();
    // The midnight cutscene: the night's figure walks off the shelf, turns and leaps onto the
    // bed; the leap's landing starts the battle.
    engine::Routine AssultDoll(engine::GameObject* TarObj);
    engine::Routine WalkFigure(engine::GameObject* figure, engine::Vector3 to, float speed);
    void Shoot(engine::GameObject* figure, engine::Vector3 to, float gravity, float apex);
    engine::Routine ShootImpl();
    engine::Routine ViewLoseSpeak(bool dark);
    // The result screen's banner and the two strips under it go.
    void HideResultBanner();
    // A figure's order in its drawing layer: the heroine's against the boss, 0 for others.
    void SetOrder(engine::Drawable& renderer) const;
    // The bars' share of EnableUi and DisableUi.
    void ShowBars();
    void HideBars();
    void SortFigures(MapType map);
    bool LanguageWindowShown() const;
    void StartBatte();
    engine::Routine startbattle(bool regame);
    void StartMap(const std::string& scene, MapType map, bool regame);
    void FocusCamera(engine::GameObject* on);
    void ShowQuestion(bool shown);

    engine::RoutineHandle figureWalk_;
};
