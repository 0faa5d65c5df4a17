#include "game/core/game_manager.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/battle_re_game.hpp"
#include "game/battle/player_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"
#include "game/house/loby_manager.hpp"
#include "game/house/main_camera.hpp"
#include "game/story/event_control.hpp"
#include "game/story/pop_up_controler.hpp"

namespace {

struct SceneMap {
    const char* scene;
    MapType map;
};

// Every scene by name, with its map; a battle map's night is its map number minus 1.
constexpr SceneMap kScenes[] = {
    {"TitleScene", MAP_NONE}, {"Loby_Scene", MAP_LOBY},    {"PierrotMap", MAP_PIERROT},
    {"IceMap", MAP_ICE},      {"VengersMap", MAP_VENGERS}, {"Idelsutein", MAP_IDELSUTEIN},
    {"gred", MAP_GRED},       {"Envy", MAP_ENVY},          {"Id", MAP_ID},
    {"Endding", MAP_ENDING},
};

// Which event and which music start when the house is entered, by story position.
struct HouseEntry {
    int event;
    const char* music;
};
constexpr HouseEntry kHouseByNight[9][2] = {
    // {pass false: a night return}, {pass true: a new day}
    {{0, nullptr}, {0, nullptr}},     {{63, "Prologue"}, {67, "D7loby"}},
    {{70, "D7loby"}, {71, "D6loby"}}, {{70, "D6loby"}, {73, "D5loby"}},
    {{70, "D5loby"}, {75, "D4loby"}}, {{70, "D4loby"}, {77, "D3loby"}},
    {{70, "D3loby"}, {79, "D2loby"}}, {{70, "D2loby"}, {90, "D1loby"}},
    {{93, "Dday"}, {93, "Dday"}},
};

constexpr float kFrameStep = 0.02f;

void KillAllBaby() {
    if (CharacterManager* factory = CharacterManager::FindInstance()) factory->KillAllBaby();
}

void LoadEventData() {
    if (SaveLoadControl* tables = SaveLoadControl::FindInstance()) tables->LoadEventData();
}

void StartEvent(int number) {
    if (EventControl* events = EventControl::FindInstance()) events->StartEvent(number);
}

}  // namespace

GameManager::GameManager() = default;

bool GameManager::MapOfScene(const std::string& scene, MapType& map) {
    for (const SceneMap& s : kScenes)
        if (scene == s.scene) {
            map = s.map;
            return true;
        }
    return false;
}

void GameManager::Start() {
    engine::Application::setTargetFrameRate(60);
    setgame = false;
    GameEnd = false;
    engine::DontDestroyOnLoad(gameObject());
}

void GameManager::Update() {
    // The beat runs on scaled time, so it stands still while the game is paused.
    zeroTime += engine::Time::deltaTime();
    if (zeroTime > beatTime) {
        TimePass();
        zeroTime = 0.0f;
    }
    // The battle's timers run only while the player has control of a running fight.
    if (battlestart && setgame && !GameEnd) RunFrameTimers();
}

void GameManager::RunFrameTimers() {
    UiControl* ui = UiControl::FindInstance();
    const PlayerControl* hands = PlayerControl::FindInstance();
    // The lock that holds summons at a battle's start runs out.
    if (NpcSummonCount > 0.0f) NpcSummonCount -= kFrameStep;
    // A doll on the map holds its cool-down and its cover stays full; the doll cool-downs
    // pause with the time scale, the summon lock and the slide do not.
    const bool running = engine::Time::deltaTime() != 0.0f;
    const struct {
        float& cooldown;
        float full;
        bool onMap;
        engine::Ref<engine::ui::Image> UiControl::*cover;
        engine::Ref<engine::ui::Text> UiControl::*seconds;
    } dolls[] = {
        {BearSummonRemainTime, kBearCooldown, hands && hands->Bear, &UiControl::BearShadow,
         &UiControl::BearRemainText},
        {RabbitSummonRemainTime, kRabbitCooldown, hands && hands->rabbit, &UiControl::RabbitShadow,
         &UiControl::RabbitRemainText},
        {FoxSummonRemainTime, kFoxCooldown, hands && hands->fox, &UiControl::FoxShadow,
         &UiControl::FoxRemainText},
    };
    for (const auto& d : dolls) {
        engine::ui::Image* cover = ui ? (ui->*d.cover).get() : nullptr;
        engine::ui::Text* seconds = ui ? (ui->*d.seconds).get() : nullptr;
        if (d.onMap) {
            UiControl::ShowCover(cover, seconds, 1.0f, std::nullopt);
        } else if (d.cooldown > 0.0f) {
            if (running) d.cooldown -= kFrameStep;
            UiControl::ShowCover(cover, seconds, d.cooldown / d.full, d.cooldown);
        } else if (NpcSummonCount > 0.0f) {
            UiControl::ShowCover(cover, seconds, NpcSummonCount, NpcSummonCount);
        } else {
            UiControl::ShowCover(cover, seconds, 0.0f, std::nullopt);
        }
    }
    // The slide's cover and seconds show only while it cools down.
    engine::ui::Image* slideCover = ui ? ui->SlidingShadow.get() : nullptr;
    engine::ui::Text* slideSeconds = ui ? ui->SlidingText.get() : nullptr;
    if (SliddingRemainTime > 0.0f) {
        SliddingRemainTime -= kFrameStep;
        if (slideCover) slideCover->gameObject().SetActive(true);
        UiControl::ShowCover(slideCover, slideSeconds, SliddingRemainTime / kSlideCooldown,
                             SliddingRemainTime);
    } else if (SliddingRemainTime < 0.0f) {
        SliddingRemainTime = 0.0f;
    } else {
        if (slideCover) slideCover->gameObject().SetActive(false);
        if (slideSeconds) slideSeconds->gameObject().SetActive(false);
    }
}

void GameManager::TimePass() {
    // The combatants' cool-downs count only while the battle is undecided.
    if (battlestart && setgame && !GameEnd) {
        if (const PlayerControl* hands = PlayerControl::FindInstance())
            for (const engine::Ref<Character>* doll : {&hands->Bear, &hands->rabbit, &hands->fox})
                if (*doll) (*doll)->TimePass();
        // A reward choice that did not go through may be made again a beat later.
        if (map > MAP_LOBY) BattleReGame::ReleaseChoice();
        if (Enermy) Enermy->TimePass();
        for (const engine::Ref<EnermyArmy>& minion : Armies)
            if (minion) minion->TimePass();
    }
    // The waits before each advertisement can be watched again count down here, in the
    // house as well as in a battle.
    PlayInformation& record = *PlayInformation::Instance();
    if (record.DollAdsTime > 0) record.DollAdsTime -= 1;
    if (record.PlayerAdsTime > 0) record.PlayerAdsTime -= 1;
}

void GameManager::SetLoad(const std::string& scene, bool pass) {
    battlestart = false;
    setgame = false;
    KillAllBaby();
    StartRoutine(LoadScene(scene, pass));
}

void GameManager::GOLoby(bool pass) {
    battlestart = false;
    StartRoutine(LoadScene("Loby_Scene", pass));
}

void GameManager::FastGoLoby() {
    map = MAP_LOBY;
    battlestart = false;
    MainCamera::Instance()->SetLoby();
    KillAllBaby();
    ResetSummons();
    gameObject().world().LoadSceneAsync("Loby_Scene");
    engine::Time::setTimeScale(1.0f);
}

void GameManager::SetNormal() {
    GameEnd = false;
    setgame = true;
    MainCamera::Instance()->SetSize(20.0f);
}

engine::Routine GameManager::LoadScene(std::string scene, bool pass) {
    // 1. A new battle starts with no minions.
    Armies.clear();
    // 2. The loading screen shows and lets the scene in once it is ready.
    auto op = gameObject().world().LoadSceneAsync(scene);
    op->allowSceneActivation = false;
    PopUpControler::Instance()->SetLoadingScene(op);
    // 3. Wait for the activation. A scene that cannot load leaves the current one playing.
    while (!op->isDone()) {
        if (op->failed()) break;
        co_await engine::NextFrame{};
    }
    // 4. Whatever the manager still runs (a result screen) ends with the old scene.
    StopAllRoutines();
    PopUpControler& popups = *PopUpControler::Instance();
    if (popups.LoadingObj) popups.LoadingObj->SetActive(false);
    if (popups.LoadSircle) popups.LoadSircle->SetActive(false);
    if (op->isDone()) OnSceneLoaded(scene, pass);
}

void GameManager::ResetSummons() {
    NpcSummonCount = 1.0f;
    BearSummonRemainTime = RabbitSummonRemainTime = FoxSummonRemainTime = 0.0f;
    // The covers over the summon and slide buttons start from the fresh timers.
    if (UiControl* ui = UiControl::FindInstance()) ui->ResetSelect();
}

void GameManager::OnSceneLoaded(const std::string& scene, bool pass) {
    MapType loaded = MAP_NONE;
    if (!MapOfScene(scene, loaded)) return;  // not a map: only the loading screen goes
    if (loaded == MAP_LOBY) {
        EnterHouse(pass);
    } else if (loaded == MAP_NONE) {
        AudioManager::Instance()->StartAudio(AudioManager::Instance()->Title);
        map = MAP_NONE;
        MainCamera::Instance()->SetLoby();
        engine::Time::setTimeScale(1.0f);
        KillAllBaby();
        GameEnd = false;
        ResetSummons();
    } else {
        EnterBattleMap(loaded, pass);
    }
}

void GameManager::EnterHouse(bool pass) {
    GameEnd = false;
    map = MAP_LOBY;
    MainCamera::Instance()->SetLoby();
    engine::Time::setTimeScale(1.0f);
    KillAllBaby();
    ResetSummons();
    if (LobyManager* house = LobyManager::FindInstance()) house->SettingShelf();
    LoadEventData();
    PlayInformation& record = *PlayInformation::Instance();
    if (record.SaveLevel >= 1 && record.SaveLevel <= 8) {
        const HouseEntry& entry = kHouseByNight[record.SaveLevel][pass ? 1 : 0];
        StartEvent(entry.event);
        AudioManager::Instance()->StartAudioNamed(entry.music);
    }
    LobyManager* house = LobyManager::FindInstance();
    record.midnight = house && house->MidNight ? 0 : 1;
}

void GameManager::EnterBattleMap(MapType loaded, bool pass) {
    map = loaded;
    if (UiControl* ui = UiControl::FindInstance()) ui->DisableUi();
    playerstate = PLAYER_IDLE;
    battlestart = loaded != MAP_ENDING;
    MainCamera::Instance()->SetBattleCamera();
    engine::Time::setTimeScale(1.0f);
    KillAllBaby();
    ResetSummons();
    GameEnd = false;
    LoadEventData();
    // A map is the battle of one night; entered at another story position nothing starts.
    const int night = static_cast<int>(loaded) - 1;
    if (PlayInformation::Instance()->SaveLevel != night) return;
    AudioManager& audio = *AudioManager::Instance();
    if (!pass) {
        audio.StartAudio(audio.CartoonSound);
        StartEvent(1);
        return;
    }
    // A retry skips the introduction: the map's events 3 and 6 are marked spent, and the
    // fight starts at event 3.
    audio.StartAudio(audio.BattleSound);
    if (EventControl* events = EventControl::FindInstance())
        for (int used : {3, 6})
            if (EventStep* step = events->Step(used)) step->DisableEvent = true;
    StartEvent(3);
}

void GameManager::Victory() {
    AudioManager::Instance()->StartAudio(AudioManager::Instance()->win);
    if (UiControl* ui = UiControl::FindInstance()) ui->golobyactive = true;
    StartRoutine(ResultScreen(true));
}

void GameManager::Lose() {
    AudioManager::Instance()->StartAudio(AudioManager::Instance()->lose);
    if (UiControl* ui = UiControl::FindInstance()) ui->golobyactive = true;
    StartRoutine(ResultScreen(false));
}

engine::Routine GameManager::ResultScreen(bool victory) {
    PopUpControler& popups = *PopUpControler::Instance();
    UiControl* ui = UiControl::FindInstance();
    // 1. The banner fades in over the black screen (a victory first raises the story).
    if (victory) LevelUp();
    GameEnd = true;
    if (ui) ui->DisableUi();
    if (victory && Enermy) Enermy->Die = true;
    if (ui && ui->End) {
        ui->End->sprite = victory ? ui->VictorySprite : ui->LoseSprite;
        ui->End->gameObject().SetActive(true);
        if (!victory && ui->EndSupport) ui->EndSupport->sprite = ui->LoseWord;
        if (ui->EndSupport) ui->EndSupport->gameObject().SetActive(true);
        if (ui->EndSupportTwo) ui->EndSupportTwo->gameObject().SetActive(true);
        popups.SetFadeOutA(2.0f, ui->End.get());
    }
    popups.BlackScreenOnOff(true);
    // 2. The strips follow.
    co_await engine::Wait{1.0f};
    if (ui && ui->EndSupport) popups.SetFadeOutA(2.0f, ui->EndSupport.get());
    if (ui && ui->EndSupportTwo) popups.SetFadeOutA(2.0f, ui->EndSupportTwo.get());
    // 3. Then the battle may be left.
    co_await engine::Wait{2.0f};
    if (ui) ui->golobyactive = false;
}

void GameManager::LevelUp() {
    PlayInformation& record = *PlayInformation::Instance();
    if (map >= MAP_PIERROT && map <= MAP_ID && record.SaveLevel == static_cast<int>(map) - 1)
        record.SaveLevel = static_cast<int>(map);
    SaveLoadControl::Instance()->Save();
}

void GameManager::TitleReset() {
    // The new parent does not survive scene loads, so the controllers moved under it end
    // with the old scene; the title scene brings fresh ones that read the save file again.
    engine::GameObject* holder = gameObject().world().CreateObject("TitleReset");
    engine::Component* controllers[] = {this,
                                        CharacterManager::Instance(),
                                        PlayInformation::Instance(),
                                        EventControl::Instance(),
                                        PopUpControler::Instance(),
                                        AudioManager::Instance()};
    for (engine::Component* c : controllers) c->transform().root()->SetParent(&holder->transform());
    SetLoad("TitleScene", false);
}

VEYLA_COMPONENT(GameManager) {
    r.field("country", &GameManager::country);
    r.field("zeroTime", &GameManager::zeroTime);
    r.field("beatTime", &GameManager::beatTime);
    r.field("playerstate", &GameManager::playerstate);
    r.field("NpcSummonCount", &GameManager::NpcSummonCount);
    r.field("BearSummonRemainTime", &GameManager::BearSummonRemainTime);
    r.field("RabbitSummonRemainTime", &GameManager::RabbitSummonRemainTime);
    r.field("FoxSummonRemainTime", &GameManager::FoxSummonRemainTime);
    r.field("SliddingRemainTime", &GameManager::SliddingRemainTime);
    r.field("Debugging", &GameManager::Debugging);
    r.field("battlestart", &GameManager::battlestart);
    r.field("setgame", &GameManager::setgame);
    r.field("Enermy", &GameManager::Enermy);
    r.field("Armies", &GameManager::Armies);
    r.field("map", &GameManager::map);
    r.field("GameEnd", &GameManager::GameEnd);
    r.op("TimePass", &GameManager::TimePass);
    r.op("SetLoad", &GameManager::SetLoad);
    r.op("GOLoby", &GameManager::GOLoby);
    r.op("FastGoLoby", &GameManager::FastGoLoby);
    r.op("SetNormal", &GameManager::SetNormal);
    r.op("Victory", &GameManager::Victory);
    r.op("Lose", &GameManager::Lose);
    r.op("LevelUp", &GameManager::LevelUp);
    r.op("TitleReset", &GameManager::TitleReset);
}
