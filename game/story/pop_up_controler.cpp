#include "game/story/pop_up_controler.hpp"

#include "engine/core/time.hpp"
#include "engine/core/utf8.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/light_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/title_manager.hpp"
#include "game/house/joystick.hpp"
#include "game/house/loby_manager.hpp"
#include "game/house/main_camera.hpp"
#include "game/story/bag.hpp"
#include "game/story/event_control.hpp"
#include "game/story/letter_text.hpp"
#include "game/story/popup_text.hpp"

void PopUpControler::Start() {
    Audio = GetComponent<engine::AudioSource>();
    canPopup = false;
    engine::DontDestroyOnLoad(gameObject());
}

void PopUpControler::Update() {
    // One 2° step a frame, so the circle turns with the frame rate.
    if (LoadingObj && LoadingObj->activeInHierarchy() && LoadSircle &&
        LoadSircle->activeInHierarchy()) {
        engine::Transform& circle = LoadSircle->transform();
        engine::Vector3 angles = circle.localEulerAngles();
        circle.setLocalEulerAngles({angles.x, angles.y, angles.z + 2.0f});
        y += 200.0f * engine::Time::deltaTime();
    }
}

void PopUpControler::BlackScreenOnOff(bool Active) {
    if (!BlackScreen) return;
    BlackScreen->gameObject().SetActive(Active);
    if (Active) BlackScreen->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void PopUpControler::SetFadeOutA(float NeedTime, engine::ui::Graphic* TargetImage) {
    StartRoutine(FadeA(NeedTime, TargetImage, true));
}

void PopUpControler::SetFadeInA(float NeedTime, engine::ui::Graphic* TargetImage) {
    StartRoutine(FadeA(NeedTime, TargetImage, false));
}

engine::Routine PopUpControler::FadeA(float NeedTime, engine::Ref<engine::ui::Graphic> target,
                                      bool in) {
    // The picture keeps its red, green and blue; its alpha runs to the end value, and one
    // frame that starts there applies it a last time.
    const float end = in ? 1.0f : 0.0f;
    float alpha = in ? 0.0f : 1.0f;
    for (;;) {
        if (!target) co_return;
        const bool reached = alpha == end;
        target->color.a = alpha;
        if (reached) co_return;
        alpha += (in ? 1.0f : -1.0f) * engine::Time::deltaTime() / NeedTime;
        alpha = in ? std::min(alpha, 1.0f) : std::max(alpha, 0.0f);
        target->color.a = alpha;
        co_await engine::NextFrame{};
    }
}

void PopUpControler::SetLoadingScene(std::shared_ptr<engine::AsyncOperation> op) {
    StartRoutine(LoadingScene(std::move(op)));
}

engine::Routine PopUpControler::LoadingScene(std::shared_ptr<engine::AsyncOperation> op) {
    GameManager& game = *GameManager::Instance();
    const bool inHouse = game.map == MAP_LOBY;
    // 1. The loading picture; in the house the rooms and their doors go.
    if (LoadingObj) LoadingObj->SetActive(true);
    if (inHouse)
        if (LobyManager* house = LobyManager::FindInstance()) house->HideRooms();
    // 2. Black screen off; the picture fades in over 2 s, or shows at once over a battle.
    BlackScreenOnOff(false);
    engine::ui::Image* picture =
        LoadingObj ? LoadingObj->GetComponent<engine::ui::Image>() : nullptr;
    engine::Color color = picture ? picture->color : engine::Color::white();
    color.a = 0.0f;
    if (game.Enermy) {
        color.a = 1.0f;
        if (picture) picture->color = color;
    } else {
        while (color.a < 1.0f) {
            color.a += 0.5f * engine::Time::deltaTime();
            // In the house the picture keeps its colour while the rooms go.
            if (picture && !inHouse) picture->color = color;
            co_await engine::NextFrame{};
        }
    }
    // 3. The camera snaps to its focus; on the title the prompt and the title picture go.
    if (game.map != MAP_NONE) {
        MainCamera::Instance()->FastMove();
    } else if (TitleManager* title = TitleManager::FindInstance()) {
        if (title->ClickButton) title->ClickButton->SetActive(false);
        if (title->TitleImage) title->TitleImage->SetActive(false);
    }
    if (LoadSircle) LoadSircle->SetActive(true);
    // 4. At least 3 s on screen, then the scene may come in as soon as it is ready.
    co_await engine::Wait{3.0f};
    for (;;) {
        if (op->progress() >= 0.9f || op->failed()) {
            StopAllRoutines();
            op->allowSceneActivation = true;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// ----- Chapter titles -----------------------------------------------------------------

namespace {

// The day's music when a chapter opens, by story position and whether it is night.
const char* ChapterMusic(int saveLevel, bool night, bool endingMap) {
    static constexpr const char* kByDay[] = {"D7loby", "D6loby", "D5loby", "D4loby",
                                             "D3loby", "D2loby", "D1loby"};
    if (saveLevel == 8) return endingMap ? "Ending" : "Dday";
    if (saveLevel < 1 || saveLevel > 7) return nullptr;
    // At night the music stays that of the day that led to it.
    return kByDay[night ? std::max(saveLevel - 2, 0) : saveLevel - 1];
}

}  // namespace

void PopUpControler::StartEventStart(EventStep& eventstep) {
    GameManager& game = *GameManager::Instance();
    PlayInformation& record = *PlayInformation::Instance();
    // 1. The black screen and the big text.
    popupusing = false;
    BlackScreenOnOff(true);
    if (MainText) MainText->gameObject().SetActive(true);
    TargetEvent = &eventstep;
    MainCamera::Instance()->FastMove();
    // 2. and 3. In the house the day or night is noted, and the day's music starts.
    LobyManager* house = LobyManager::FindInstance();
    const bool night = house && house->MidNight;
    if (game.map == MAP_LOBY) record.midnight = night ? 0 : 1;
    if (game.map == MAP_LOBY || game.map == MAP_ENDING)
        if (const char* music = ChapterMusic(record.SaveLevel, night, game.map == MAP_ENDING))
            AudioManager::Instance()->StartAudioNamed(music);
    // 4. The title and the subtitle; without a title only the subtitle shows.
    const std::string title = eventstep.EventSpeakerman.empty() ? "" : eventstep.EventSpeakerman[0];
    const std::string subtitle = eventstep.EventSpeak.empty() ? "" : eventstep.EventSpeak[0];
    const bool first = !title.empty();
    StartRoutine(ShowText(title, subtitle, first, first, &eventstep));
}

engine::Routine PopUpControler::FadeMainText(float seconds, bool withBlackScreen) {
    float t = 1.0f;
    while (t > 0.0f) {
        t -= engine::Time::deltaTime() / seconds;
        if (MainText) {
            MainText->color.a = t;
            if (withBlackScreen && BlackScreen)
                BlackScreen->color = {MainText->color.r, MainText->color.g, MainText->color.b, t};
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine PopUpControler::ShowText(std::string _fullText, std::string Next_fullText,
                                         bool First, bool BlackOut, EventStep* TarEvent) {
    GameManager& game = *GameManager::Instance();
    const bool endingChapter = PlayInformation::Instance()->SaveLevel == 8;
    const bool endingMap = game.map == MAP_ENDING;
    if (!MainText) co_return;
    if (First) {
        // 1. The title typed in white, one character at a time.
        auto* typing = MainText->GetComponent<engine::AudioSource>();
        if (typing) typing->Play();
        MainText->fontSize = endingMap ? 80 : 120;
        MainText->color = engine::Color::white();
        const size_t length = engine::Utf8Length(_fullText);
        for (size_t i = 0; i < length; ++i) {
            MainText->text = engine::Utf8Prefix(_fullText, i + 1);
            co_await engine::Wait{endingChapter ? 0.5f : 0.3f};
        }
        if (typing) typing->Stop();
        co_await engine::Wait{endingChapter ? 3.0f : 1.5f};
        if (!endingMap) {
            // The subtitle follows, and that inner run ends the step.
            co_await ShowText(_fullText, Next_fullText, false, true, TarEvent);
            co_return;
        }
        // On the ending map the title fades out with the black screen, with no subtitle.
        co_await FadeMainText(1.0f, true);
        co_await engine::Wait{1.5f};
    } else {
        // 2. The subtitle fades in, red (white in the ending chapter).
        MainText->fontSize = 70;
        MainText->text = Next_fullText;
        // Authored as (192, 0, 0) on the 0-1 scale: it shows as full red.
        engine::Color color = endingChapter ? engine::Color::white() : engine::Color{192, 0, 0, 1};
        float t = 0.0f;
        while (t < 1.0f) {
            t += engine::Time::deltaTime() / 3.0f;
            color.a = t;
            MainText->color = color;
            co_await engine::NextFrame{};
        }
        co_await engine::Wait{endingChapter ? 3.0f : 1.5f};
        // 3. Black-out: the camera closes in while title and black screen fade together.
        MainCamera& camera = *MainCamera::Instance();
        if (BlackOut) {
            game.playerstate = PLAYER_CAMERA_MOVE;
            camera.SetSize(10.0f);
            camera.FastMove();
            co_await FadeMainText(1.0f, true);
            co_await engine::Wait{3.0f};
            camera.SetSize(20.0f);
            co_await engine::Wait{0.5f};
        } else {
            co_await FadeMainText(2.5f, false);
            co_await engine::Wait{0.5f};
        }
    }
    // 4. The step ends.
    MainText->gameObject().SetActive(false);
    if (TarEvent) EventControl::Instance()->SetEndEvent(*TarEvent);
}

// ----- Picture sequences ---------------------------------------------------------------

bool PopUpControler::special() const {
    return TargetEvent && TargetEvent->eventcontroltype == EVENT_SPEICIALIMAGE_VIEW;
}

void PopUpControler::SetPictureAndCaption(float level) {
    auto* picture = popuptarget ? popuptarget->GetComponent<engine::ui::Image>() : nullptr;
    if (picture) picture->color = {level, level, level, picture->color.a};
    if (popuptext) popuptext->color = {level, level, level, popuptext->color.a};
}

void PopUpControler::StartPopUp(EventStep& eventstep) {
    BlackScreenOnOff(false);
    popupusing = true;
    if (popuptarget) popuptarget->SetActive(true);
    TargetEvent = &eventstep;
    popupint = 0;
    if (PopupText* caption = PopupText::FindInstance()) caption->starttyping();
    StartRoutine(FadeOutRGB(
        1.0f, eventstep.PopUp.empty() ? engine::Asset<engine::Sprite>{} : eventstep.PopUp[0]));
}

engine::Routine PopUpControler::FadeOutRGB(float time, engine::Asset<engine::Sprite> sprite) {
    if (auto* picture = popuptarget ? popuptarget->GetComponent<engine::ui::Image>() : nullptr)
        picture->sprite = sprite;
    if (special()) {
        SetPictureAndCaption(1.0f);
        co_await engine::NextFrame{};
    } else {
        // From black, over `time` seconds.
        float level = 0.0f;
        SetPictureAndCaption(level);
        while (level < 1.0f) {
            co_await engine::NextFrame{};
            level = std::min(level + engine::Time::deltaTime() / time, 1.0f);
            SetPictureAndCaption(level);
        }
    }
    canPopup = true;
    StartRoutine(StartAutoPopUp());
}

engine::Routine PopUpControler::StartAutoPopUp() {
    // A picture left alone advances by itself ten seconds after it has come in.
    co_await engine::Wait{10.0f};
    StopAllRoutines();
    NextPopUp();
}

void PopUpControler::NextPopUp() {
    if (!popupusing || !canPopup) return;
    PopupText* caption = PopupText::FindInstance();
    if (caption && !caption->text_full) {
        caption->End_Typing();  // completes the line; the next advance moves on
        return;
    }
    StopAllRoutines();
    popupint += 1;
    canPopup = false;
    const int pictures = TargetEvent ? static_cast<int>(TargetEvent->PopUp.size()) : 0;
    StartRoutine(FadeInRGB(1.0f, popupint >= pictures));
}

engine::Routine PopUpControler::FadeInRGB(float time, bool end) {
    if (special()) {
        SetPictureAndCaption(1.0f);
        co_await engine::NextFrame{};
    } else {
        // To black, over `time` seconds.
        float level = 1.0f;
        SetPictureAndCaption(level);
        while (level > 0.0f) {
            co_await engine::NextFrame{};
            level = std::max(level - engine::Time::deltaTime() / time, 0.0f);
            SetPictureAndCaption(level);
        }
    }
    StopAllRoutines();
    if (end) {
        EndPopup();
        co_return;
    }
    StartRoutine(FadeOutRGB(1.0f, TargetEvent->PopUp[static_cast<size_t>(popupint)]));
    if (PopupText* caption = PopupText::FindInstance()) caption->End_Typing();
    NextPopUp();  // nothing yet: the picture is still coming in
}

void PopUpControler::Skip() {
    if (!canPopup || !popupusing) return;
    popupint = 50;
    NextPopUp();
}

void PopUpControler::EndPopup() {
    popupusing = false;
    if (popuptarget) popuptarget->SetActive(false);
    EventStep* step = TargetEvent;
    if (step) EventControl::Instance()->SetEndEvent(*step);
    GameManager::Instance()->GameEnd = false;
}

void PopUpControler::buttondown() {
    popupint += 1;
    UiControl::Instance()->DisableUi();
}

// ----- Boss introductions --------------------------------------------------------------

namespace {

// The vice of each night's boss, as its card names it, in Korean, English and Japanese
// (the order of Country).
struct StageCard {
    engine::Ref<engine::ui::Image> PopUpControler::*picture;
    const char* names[3];
};

const StageCard kStageCards[] = {
    {&PopUpControler::StagePierrot,
     {"Pierrot : 광대, 가면", "Pierrot : clown, masquerade", "Pierrot : 広大, 仮面"}},
    {&PopUpControler::StageQueen,
     {"Vanity : 허영심", "Vanity : narcissism, conceit", "Vanity : 虚栄心"}},
    {&PopUpControler::StageKrampus,
     {"Vengeance : 복수", "Vengeance : revenge, reprisal", "Vengeance : 復讐"}},
    {&PopUpControler::StageIdelsutein,
     {"Neglect : 방치", "Neglect : disregard, ignore", "Neglect : 放置"}},
    {&PopUpControler::StageGrid, {"Greed : 욕심", "Greed : avarice, selfishness", "Greed : 欲"}},
    {&PopUpControler::StageEnvy, {"Envy : 시기", "Envy : jealousy, resentment", "Envy : 猜忌"}},
    {&PopUpControler::StageID, {"Id : 악의 근원", "Id : the source of evil", "Id : 悪の根源"}},
};

}  // namespace

void PopUpControler::ExplainMonster(int Stagenum, EventStep& eventstep) {
    if (Stagenum < 1 || Stagenum > 7) return;
    const StageCard& card = kStageCards[Stagenum - 1];
    const int language = static_cast<int>(GameManager::Instance()->country);
    // A language outside the three keeps whatever the card's text held.
    std::string name = StageName ? StageName->text : std::string{};
    if (language >= 0 && language < 3) name = card.names[language];
    StartRoutine(ExplainStage(this->*card.picture, std::move(name), &eventstep));
}

void PopUpControler::SetCardColor(engine::Color color, bool withBackdrop) {
    if (StageName) StageName->color = color;
    if (withBackdrop && Stage) Stage->color = color;
}

void PopUpControler::ShowCard(engine::ui::Image& picture, bool show) {
    if (Stage) Stage->gameObject().SetActive(show);
    picture.gameObject().SetActive(show);
    if (StageName) StageName->gameObject().SetActive(show);
}

engine::Routine PopUpControler::ExplainStage(engine::Ref<engine::ui::Image> picture,
                                             std::string name, EventStep* eventstep) {
    if (!picture) co_return;
    // 1. The battle music, the black screen and the card over it.
    AudioManager& audio = *AudioManager::Instance();
    audio.StartAudio(audio.BattleSound);
    BlackScreenOnOff(true);
    if (Stage) Stage->color = engine::Color::white();
    ShowCard(*picture, true);
    if (StageName) StageName->text = name;
    // 2. The boss and its vice come in over 2 s; the backdrop is there at once.
    engine::Color color = picture->color;
    color.a = 0.0f;
    while (color.a < 1.0f) {
        color.a = std::min(color.a + 0.5f * engine::Time::deltaTime(), 1.0f);
        picture->color = color;
        SetCardColor(color, false);
        co_await engine::NextFrame{};
    }
    // 3. The card stays in full for 3 s.
    co_await engine::Wait{3.0f};
    // 4. Everything goes over 2 s, the backdrop with it.
    while (color.a > 0.0f) {
        color.a = std::max(color.a - 0.5f * engine::Time::deltaTime(), 0.0f);
        picture->color = color;
        SetCardColor(color, true);
        co_await engine::NextFrame{};
    }
    // 5. Card and black screen go, and the step's ending follows.
    ShowCard(*picture, false);
    BlackScreenOnOff(false);
    EventControl::Instance()->SetEndEvent(*eventstep);
}

// ----- Tutorials -----------------------------------------------------------------------

int PopUpControler::tutorialPages() const {
    return TargetEvent ? static_cast<int>(TargetEvent->PopUp.size()) : 0;
}

void PopUpControler::ShowTutorialPage() {
    UiControl& ui = *UiControl::Instance();
    const auto page = static_cast<size_t>(popupint);
    if (auto* picture = ui.Tutorial ? ui.Tutorial->GetComponent<engine::ui::Image>() : nullptr)
        if (page < TargetEvent->PopUp.size()) picture->sprite = TargetEvent->PopUp[page];
    if (ui.TutorialText && page < TargetEvent->EventSpeakerman.size())
        ui.TutorialText->text = TargetEvent->EventSpeakerman[page];
}

void PopUpControler::StartTutorial(EventStep& eventstep) {
    LightManager::Instance()->Dark();
    // Everything on game time stands still; the window's buttons keep working.
    engine::Time::setTimeScale(0.0f);
    TargetEvent = &eventstep;
    popupint = 0;
    ShowTutorialPage();
    UiControl& ui = *UiControl::Instance();
    if (ui.Tutorial) ui.Tutorial->SetActive(true);
}

void PopUpControler::NextTutorial() {
    if (!TargetEvent || popupint > tutorialPages() - 2) return;
    UiControl::Instance()->ActAudioStart();
    StopAllRoutines();
    popupint += 1;
    ShowTutorialPage();
}

void PopUpControler::PrevTutorial() {
    if (!TargetEvent) return;
    if (popupint != 0) {
        UiControl::Instance()->ActAudioStart();
        popupint -= 1;
    }
    StopAllRoutines();
    ShowTutorialPage();
}

void PopUpControler::EndTutorial() {
    if (!TargetEvent || popupint <= tutorialPages() - 2) return;
    GameManager& game = *GameManager::Instance();
    UiControl& ui = *UiControl::Instance();
    LightManager& light = *LightManager::Instance();
    ui.CloseAudioStart();
    light.Light();
    engine::Time::setTimeScale(1.0f);
    if (game.map != MAP_LOBY && game.map != MAP_NONE) game.battlestart = true;
    if (ui.Tutorial) ui.Tutorial->SetActive(false);
    game.GameEnd = false;
    // A closed tutorial is seen once; starting its step again only applies its ending.
    TargetEvent->DisableEvent = true;
    EventControl& events = *EventControl::Instance();
    if (EventStep* current = events.Step(events.eventNum)) events.SetEndEvent(*current);
    light.Light();
    game.SetNormal();
    ui.EnableUi();
}

// ----- Letters -------------------------------------------------------------------------

namespace {

constexpr size_t kDiarySecondText = 6;  // the text element of the diary's second page

}  // namespace

void PopUpControler::ShowLetterPage(size_t page, bool show) {
    if (page < Letters.size() && Letters[page]) Letters[page]->SetActive(show);
}

void PopUpControler::FillLetterText(size_t element, int number, bool second, int step) {
    if (element >= LettersText.size() || !LettersText[element]) return;
    const EventStep* paragraphs = EventControl::Instance()->Step(step);
    if (!paragraphs) return;
    LettersText[element]->text = LetterText(number, second, paragraphs->EventSpeakerman);
}

void PopUpControler::ViewLetter(engine::GameObject* obj, int a) {
    letterFromBag = obj && obj->GetComponent<Bag>();
    // 1. The paper's sound; the room dims and the controls go.
    if (Audio) Audio->Play();
    LightManager::Instance()->Dark();
    UiControl::Instance()->DisableUi();
    // 2. The page and its text, written afresh so that it follows the current language.
    if (a < 2 || a > 7) return;
    const auto page = static_cast<size_t>(a - 2);
    ShowLetterPage(page, true);
    FillLetterText(page, a, false, EventControl::kFirstLetterStep + a - 2);
    if (a == 7) FillLetterText(kDiarySecondText, a, true, EventControl::kLastLetterStep);
}

void PopUpControler::CloseLetter() {
    // 1. The room comes back; the letter that was read leaves it, and Veyla may sleep.
    LightManager::Instance()->Light();
    UiControl::Instance()->EnableUi();
    if (Joystick* finder = Joystick::FindInstance())
        if (finder->TarNpc) finder->TarNpc->SetActive(false);
    LobyManager* house = LobyManager::FindInstance();
    if (house) house->CanSleep = true;
    // 2. Tonight's page: night 2 read page 0, ... night 8 page 6.
    const int level = PlayInformation::Instance()->SaveLevel;
    if (level >= 2 && level <= 8) ShowLetterPage(static_cast<size_t>(level - 2), false);
    // 3. The first three documents each wake a figure on the shelf.
    if (!house) return;
    engine::GameObject* figure = level == 2   ? house->LittleSneak.get()
                                 : level == 3 ? house->LittleTwin.get()
                                 : level == 4 ? house->LittleMister.get()
                                              : nullptr;
    if (figure)
        if (auto* touch = figure->GetComponent<engine::Collider>()) touch->setEnabled(true);
}

void PopUpControler::HideLetterPages() {
    letterFromBag = false;
    for (size_t page = 0; page < 6; ++page) ShowLetterPage(page, false);
}

VEYLA_COMPONENT(PopUpControler) {
    r.field("Audio", &PopUpControler::Audio);
    r.field("popupusing", &PopUpControler::popupusing);
    r.field("canPopup", &PopUpControler::canPopup);
    r.field("popupint", &PopUpControler::popupint);
    r.field("popuptarget", &PopUpControler::popuptarget);
    r.field("popuptext", &PopUpControler::popuptext);
    r.field("LoadingObj", &PopUpControler::LoadingObj);
    r.field("LoadSircle", &PopUpControler::LoadSircle);
    r.field("SavingObj", &PopUpControler::SavingObj);
    r.field("SaveSircle", &PopUpControler::SaveSircle);
    r.field("Stage", &PopUpControler::Stage);
    r.field("StageName", &PopUpControler::StageName);
    r.field("StagePierrot", &PopUpControler::StagePierrot);
    r.field("StageQueen", &PopUpControler::StageQueen);
    r.field("StageKrampus", &PopUpControler::StageKrampus);
    r.field("StageIdelsutein", &PopUpControler::StageIdelsutein);
    r.field("StageGrid", &PopUpControler::StageGrid);
    r.field("StageEnvy", &PopUpControler::StageEnvy);
    r.field("StageID", &PopUpControler::StageID);
    r.field("Letters", &PopUpControler::Letters);
    r.field("LettersText", &PopUpControler::LettersText);
    r.field("BlackScreen", &PopUpControler::BlackScreen);
    r.field("WhiteScreen", &PopUpControler::WhiteScreen);
    r.field("MainText", &PopUpControler::MainText);
    r.field("y", &PopUpControler::y);
    r.op("BlackScreenOnOff", &PopUpControler::BlackScreenOnOff);
    r.op("NextPopUp", &PopUpControler::NextPopUp);
    r.op("Skip", &PopUpControler::Skip);
    r.op("buttondown", &PopUpControler::buttondown);
    r.op("NextTutorial", &PopUpControler::NextTutorial);
    r.op("PrevTutorial", &PopUpControler::PrevTutorial);
    r.op("EndTutorial", &PopUpControler::EndTutorial);
    r.op("CloseLetter", &PopUpControler::CloseLetter);
}
