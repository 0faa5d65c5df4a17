// The battle's end and the pause of UiControl: the result banner's button, the questions of
// a lost battle, the reward of a won one, the ways back to the house and to the title, and
// the pause menu of the house and of a battle.
#include "engine/core/input.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/battle_re_game.hpp"
#include "game/battle/player_ani_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/light_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"
#include "game/house/loby_manager.hpp"
#include "game/services/google_play_support.hpp"
#include "game/story/event_control.hpp"
#include "game/story/last_end_talk.hpp"
#include "game/story/menu_controler.hpp"
#include "game/story/pop_up_controler.hpp"

namespace {

// The achievement of a map's battle won without losing any health.
bool PerfectWinOf(MapType map, Achievement& which) {
    switch (map) {
        case MAP_PIERROT:
            which = Achievement::YouCompleteMe;
            return true;
        case MAP_ICE:
            which = Achievement::MirrorMirror;
            return true;
        case MAP_VENGERS:
            which = Achievement::TakeTheBomb;
            return true;
        case MAP_IDELSUTEIN:
            which = Achievement::MyPrecious;
            return true;
        case MAP_GRED:
            which = Achievement::BluePillsOrRedPill;
            return true;
        case MAP_ENVY:
            which = Achievement::UnderTheSea;
            return true;
        case MAP_ID:
            which = Achievement::YouCannotJudgeMe;
            return true;
        default:
            return false;
    }
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

BattleReGame* PanelOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<BattleReGame>() : nullptr;
}

// Shows a question panel and fills its lines.
void Open(const engine::Ref<engine::GameObject>& object, void (BattleReGame::*fill)()) {
    if (!object) return;
    object->SetActive(true);
    if (BattleReGame* panel = PanelOf(object)) (panel->*fill)();
}

int HeroineHp() {
    const Character* veyla = FindHeroine();
    return veyla ? veyla->Hp : 0;
}

}  // namespace

void UiControl::GameEnd(bool dark) {
    // Nothing to do while the no-hearts panel or the result panel is already up.
    if (Shown(Noregame) || (Battlequest && Battlequest->gameObject().activeSelf())) return;
    // She lost: the defeat questions follow.
    const int hp = HeroineHp();
    if (hp <= 0) {
        StartRoutine(ViewLoseSpeak(dark));
        return;
    }
    // She won: the result panel offers the reward.
    if (Battlequest) {
        Battlequest->gameObject().SetActive(true);
        if (auto* panel = Battlequest->GetComponent<BattleReGame>()) panel->SetShowReward();
    }
    // She lost no health: her health is still her starting health.
    const PlayInformation& record = *PlayInformation::Instance();
    Achievement perfect;
    if (hp >= record.PlayerHpUp + 100 && PerfectWinOf(GameManager::Instance()->map, perfect))
        GooglePlaySupport::Instance()->ReportAchievement(perfect);
}

engine::Routine UiControl::ViewLoseSpeak(bool dark) {
    // With no heart left there is no retry to offer.
    if (PlayInformation::Instance()->Heart == 0) {
        NoregameObjOpen();
        co_return;
    }
    // While the defeat banner still runs, or once the question is up, nothing happens.
    if (golobyactive) co_return;
    if (dark) {
        PopUpControler& popups = *PopUpControler::Instance();
        for (const engine::Ref<engine::ui::Image>* banner : {&EndSupport, &EndSupportTwo, &End})
            if (*banner) popups.SetFadeInA(2.0f, banner->get());
    }
    SetActiveIf(PerfectLoseSpeak, false);
    golobyactive = true;
    co_await engine::Wait{1.0f};
    Open(LoseSpeak, &BattleReGame::SetTextForRegame);
    co_await engine::NextFrame{};
}

void UiControl::ViewPerfectLoseSpeak() {
    golobyactive = false;
    SetActiveIf(LoseSpeak, false);
    Open(PerfectLoseSpeak, &BattleReGame::SetTextForNonGame);
}

void UiControl::NoregameObjOpen() {
    Open(Noregame, &BattleReGame::SetTextNoBattle);
    SetActiveIf(Regamespeak, false);
    SetActiveIf(PauseObj, false);
}

void UiControl::regameObjOpen() {
    ActAudioStart();
    Open(Regamespeak, &BattleReGame::SetTextDoyouwantregame);
    SetActiveIf(PauseObj, false);
    SetActiveIf(Noregame, false);
}

void UiControl::IamLose() {
    GameManager& game = *GameManager::Instance();
    // The title reset loads the title scene once it has moved the long-lived controllers.
    game.TitleReset();
    for (const engine::Ref<engine::GameObject>* panel : {&LoseSpeak, &PerfectLoseSpeak})
        SetActiveIf(*panel, false);
    HideResultBanner();
    if (Noregame)
        if (auto* picture = Noregame->GetComponent<engine::ui::Image>()) picture->setEnabled(false);
    gameObject().SetActive(false);
}

void UiControl::HideResultBanner() {
    for (const engine::Ref<engine::ui::Image>* banner : {&End, &EndSupport, &EndSupportTwo})
        if (*banner) (*banner)->gameObject().SetActive(false);
}

void UiControl::OpenPause() {
    const GameManager& game = *GameManager::Instance();
    const bool inHouse = game.map == MAP_LOBY;
    // No pause in the house while she walks through a door.
    if (inHouse)
        if (const LobyManager* house = LobyManager::FindInstance(); house && house->PauseClose)
            return;
    // The game's sounds and her own fall silent behind the menu's click.
    AudioManager::Instance()->DisAbleListener();
    if (PlayerAniControl* veyla = PlayerAniControl::FindInstance()) veyla->StopAudio();
    ActAudioStart();
    // The game stands still under the pause menu, its words in the current language.
    engine::Time::setTimeScale(0.0f);
    SetActiveIf(PauseObj, true);
    if (PauseObj)
        if (auto* menu = PauseObj->GetComponent<MenuControler>()) menu->SetText();
    // In a battle the retry questions close behind it.
    if (!inHouse) {
        SetActiveIf(Regamespeak, false);
        SetActiveIf(Noregame, false);
    }
    // The rest of the interface goes, and the light dims.
    DisableUi();
    LightManager::Instance()->Dark();
}

// The language window opened from the pause menu; Esc takes it back to the menu.
bool UiControl::LanguageWindowShown() const {
    const MenuControler* menu = PauseObj ? PauseObj->GetComponent<MenuControler>() : nullptr;
    return menu && Shown(menu->LanguageSelect);
}

void UiControl::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    // Esc is the pause button on a desktop, and closes what the pause opened.
    if (Shown(PauseObj)) {
        if (auto* menu = PauseObj->GetComponent<MenuControler>()) menu->ClosePause();
    } else if (Shown(LastTalkEnd)) {
        if (auto* question = LastTalkEnd->GetComponent<LastEndTalk>()) question->CloseLastEndTalk();
    } else if (Shown(Regamespeak)) {
        OpenPause();
    } else if (LanguageWindowShown()) {
        PauseObj->GetComponent<MenuControler>()->LanguageSelect->SetActive(false);
        OpenPause();
    } else if (pause && pause->activeInHierarchy()) {
        OpenPause();
    }
}

void UiControl::Goloby() {
    if (golobyactive) return;
    // After the last night the house starts its last day.
    LeaveForHouse(PlayInformation::Instance()->SaveLevel == 8);
}

void UiControl::LeaveForHouse(bool pass) {
    GameManager& game = *GameManager::Instance();
    CharacterManager::Instance()->KillAllBaby();
    EventControl::Instance()->StopAllRoutines();
    DisableUi();
    game.setgame = false;
    game.battlestart = false;
    game.Debugging = false;
    golobyactive = true;
    if (Battlequest) {
        Battlequest->gameObject().SetActive(false);
        engine::Destroy(&Battlequest->gameObject());
    }
    HideResultBanner();
    game.GOLoby(pass);
}

void UiControl::EndFirst() {
    Goloby();
}

void UiControl::DoyouWankLoby() {
    SetActiveIf(PauseObj, false);
}

void UiControl::FastGoLoby() {
    GameManager::Instance()->FastGoLoby();
}

void UiControl::EXIT() {
    SaveLoadControl::Instance()->Save();
    engine::Application::Quit();
}

void UiControl::ViewLastEnd() {
    SetActiveIf(LastTalkEnd, true);
    if (LastTalkEnd)
        if (auto* question = LastTalkEnd->GetComponent<LastEndTalk>()) question->SetText();
    SetActiveIf(PauseObj, false);
}

void UiControl::ReflectDisplayAndEnd(engine::reflect::RecordBuilder<UiControl>& r) {
    r.field("PlayerHp", &UiControl::PlayerHp);
    r.field("BearHp", &UiControl::BearHp);
    r.field("RabbitHp", &UiControl::RabbitHp);
    r.field("FoxHp", &UiControl::FoxHp);
    r.field("EnermyHpBar", &UiControl::EnermyHpBar);
    r.field("BearShadow", &UiControl::BearShadow);
    r.field("RabbitShadow", &UiControl::RabbitShadow);
    r.field("FoxShadow", &UiControl::FoxShadow);
    r.field("SlidingShadow", &UiControl::SlidingShadow);
    r.field("BearRemainText", &UiControl::BearRemainText);
    r.field("RabbitRemainText", &UiControl::RabbitRemainText);
    r.field("FoxRemainText", &UiControl::FoxRemainText);
    r.field("SlidingText", &UiControl::SlidingText);
    r.field("PauseObj", &UiControl::PauseObj);
    r.field("LastTalkEnd", &UiControl::LastTalkEnd);
    r.field("LoseSpeak", &UiControl::LoseSpeak);
    r.field("PerfectLoseSpeak", &UiControl::PerfectLoseSpeak);
    r.field("Regamespeak", &UiControl::Regamespeak);
    r.field("Noregame", &UiControl::Noregame);
    r.op("PlayerHpbarSet", &UiControl::PlayerHpbarSet);
    r.op("EnermyhpBarNameSetting", &UiControl::EnermyhpBarNameSetting);
    r.op("ResetSelect", &UiControl::ResetSelect);
    r.op("GameEnd", &UiControl::GameEnd);
    r.op("ViewPerfectLoseSpeak", &UiControl::ViewPerfectLoseSpeak);
    r.op("NoregameObjOpen", &UiControl::NoregameObjOpen);
    r.op("regameObjOpen", &UiControl::regameObjOpen);
    r.op("IamLose", &UiControl::IamLose);
    r.op("OpenPause", &UiControl::OpenPause);
    r.op("Goloby", &UiControl::Goloby);
    r.op("EndFirst", &UiControl::EndFirst);
    r.op("DoyouWankLoby", &UiControl::DoyouWankLoby);
    r.op("FastGoLoby", &UiControl::FastGoLoby);
    r.op("EXIT", &UiControl::EXIT);
    r.op("ViewLastEnd", &UiControl::ViewLastEnd);
}
