#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/singleton.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/story/event_step.hpp"

// Everything drawn over the whole screen: the black screen, alpha fades of any picture, the
// loading screen with its spinning circle, the chapter titles, the story's picture
// sequences, the boss introduction cards and the tutorial pages. Created once; survives
// scene loads until a title reset.
class PopUpControler : public engine::Component, public engine::Singleton<PopUpControler> {
public:
    engine::Ref<engine::AudioSource> Audio;
    bool popupusing = false;
    bool canPopup = false;
    // The step on screen, in the loaded scene's list (ending it marks that step used up).
    EventStep* TargetEvent = nullptr;
    int popupint = 0;
    engine::Ref<engine::GameObject> popuptarget;
    engine::Ref<engine::ui::Text> popuptext;
    engine::Ref<engine::GameObject> LoadingObj;
    engine::Ref<engine::GameObject> LoadSircle;
    engine::Ref<engine::GameObject> SavingObj, SaveSircle;  // authored; nothing uses them
    // The boss introduction card: the backdrop, the vice's name, and one picture per boss.
    engine::Ref<engine::ui::Image> Stage;
    engine::Ref<engine::ui::Text> StageName;
    engine::Ref<engine::ui::Image> StagePierrot, StageQueen, StageKrampus, StageIdelsutein,
        StageGrid, StageEnvy, StageID;
    // The document pages (0 to 5 for documents 2 to 7; page 6 is the house's own) and their
    // text elements: one per page, and the diary's second one as entry 6.
    std::vector<engine::Ref<engine::GameObject>> Letters;
    std::vector<engine::Ref<engine::ui::Text>> LettersText;
    engine::Ref<engine::ui::Image> BlackScreen;
    // The credits' dawn shows the black screen this white picture while raising its colour.
    engine::Asset<engine::Sprite> WhiteScreen;
    engine::Ref<engine::ui::Text> MainText;
    float y = 0.0f;  // advanced while the circle spins; nothing reads it

    void Start() override;
    void Update() override;

    void BlackScreenOnOff(bool Active);
    void SetFadeOutA(float NeedTime, engine::ui::Graphic* TargetImage);
    void SetFadeInA(float NeedTime, engine::ui::Graphic* TargetImage);
    void SetLoadingScene(std::shared_ptr<engine::AsyncOperation> op);
    // A chapter title typed on the black screen.
    void StartEventStart(EventStep& eventstep);
    // A sequence of pictures with typed captions.
    void StartPopUp(EventStep& eventstep);
    void NextPopUp();
    void Skip();
    void EndPopup();
    void buttondown();
    // The card of night `Stagenum` (1 to 7), ending `eventstep` when it has gone. Any other
    // night shows nothing and leaves the step open.
    void ExplainMonster(int Stagenum, EventStep& eventstep);
    // Opens the step's tutorial on its first page and pauses the game (time scale 0) until
    // it is closed on its last page.
    void StartTutorial(EventStep& eventstep);
    void NextTutorial();
    void PrevTutorial();
    // Closes the tutorial, from its last page only.
    void EndTutorial();
    // Opens document `a` (2 to 7) full screen, its text taken from the house's steps 81 to
    // 87 in the current language; any other number only dims the scene and hides the
    // controls. `obj` is whoever opened it: a letter in the house, or the bag.
    void ViewLetter(engine::GameObject* obj, int a);
    // Closes tonight's document: Veyla may sleep, and the first readings wake a figure.
    void CloseLetter();
    // Hides pages 0 to 5, as a document read again from the bag goes.
    void HideLetterPages();
    // The document on screen was opened from the bag (ViewLetter's `obj` carries the Bag):
    // closing it then changes nothing in the story.
    bool LetterFromBag() const { return letterFromBag; }

private:
    bool letterFromBag = false;

    engine::Routine ShowText(std::string _fullText, std::string Next_fullText, bool First,
                             bool BlackOut, EventStep* TarEvent);
    engine::Routine FadeMainText(float seconds, bool withBlackScreen);
    engine::Routine FadeOutRGB(float time, engine::Asset<engine::Sprite> sprite);
    engine::Routine FadeInRGB(float time, bool end);
    engine::Routine StartAutoPopUp();
    void SetPictureAndCaption(float level);
    bool special() const;
    engine::Routine FadeA(float NeedTime, engine::Ref<engine::ui::Graphic> target, bool in);
    engine::Routine LoadingScene(std::shared_ptr<engine::AsyncOperation> op);
    engine::Routine ExplainStage(engine::Ref<engine::ui::Image> picture, std::string name,
                                 EventStep* eventstep);
    void SetCardColor(engine::Color color, bool withBackdrop);
    void ShowCard(engine::ui::Image& picture, bool show);
    void ShowTutorialPage();
    int tutorialPages() const;
    void ShowLetterPage(size_t page, bool show);
    // Writes the paragraphs of house step `step` into text element `element`.
    void FillLetterText(size_t element, int number, bool second, int step);
};
