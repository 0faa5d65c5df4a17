/*
 * Fills a battle-end panel with its lines in the current language and carries out what its buttons
 * ask. Most operations hand over to the battle controller; those that change the player's record
 * save it before leaving the battle or resetting to the title. The two reward choices share the
 * select latch, so while one is being handled the other is ignored too.
 */
#include "game/battle/battle_re_game.hpp"

#include "engine/core/time.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"
#include "game/services/google_play_support.hpp"
#include "game/services/market.hpp"

namespace {

// Each panel's lines: Korean, English, Japanese; a line the panel does not use is null.
constexpr const char* kRegame[3][4] = {
    {"다시 도전하시겠습니까?", "(생명 1개를 소모합니다.)"},
    {"Would you like to try again?", "(It consumes one life.)"},
    {"またちょうせんしますか？", "(生命1つを消耗します。)"},
};
// Adjacent string literals join into one entry, so each row here still holds two lines and leaves
// the last two null.
constexpr const char* kNonGame[3][4] = {
    {"재도전을 포기하시겠습니까?",
     "(최근 저장된 지점부터 다시 시작하며 생명 1개를 소모합니다. 재시작 하시겠습니까?)"},
    {"Would you like to give up the challenge again?",
     "(Restarts from the last consecutive point and it consumes one life. Do you want to "
     "restart?)"},
    {"再ちょうせんを諦めますか？",
     "(最近保存された地点から再起動し、生命1つを消耗します。 リスタートなさいますか？)"},
};
constexpr const char* kEndBattle[3][4] = {
    {"전투를 종료하시겠습니까?", "(타이틀 화면으로 돌아갑니다. 생명 1개를 소모합니다.)"},
    {"Do you want to end the battle?", "(Return to the title screen.It consumes one life.)"},
    {"戦闘を終了しますか？", "(タイトル画面に戻ります。生命1つを消耗します。)"},
};
constexpr const char* kNoBattle[3][4] = {
    {"재도전이 불가능합니다.", "(현재 남은 생명이 없기 때문에 재도전 하실 수 없습니다.)"},
    {"You can't try again.", "(You can't try again because there is no life left at the moment.)"},
    {"再ちょうせんは不可能です。",
     "(げんざいのこった生命がないため再ちょうせんすることができません。)"},
};
// The third and fourth entries name the two choices. The 2 % is fixed text, not built from
// kPlainReward, so the two must change together in all three languages.
constexpr const char* kReward[3][4] = {
    {"Veyla의 기본 체력이 2% 증가하였습니다. ", "(광고를 보시면 8% 증가합니다.)", "2% 증가",
     "8% 증가 \n (광고보기)"},
    {"Veyla's base health has been increased by 2%.",
     "(If you see the advertisement, it increases by 8%.)", "2% Increase",
     "8% Increase \n (Ad view)"},
    {"Veylaの基本たいりょくが2％ぞう加しました。", "(こうこくを見れば8％ぞう加します。)",
     "2% ぞう加", "8% ぞう加 \n (こうこく)"},
};

// The plain reward of a won battle, in points of base health: 2 % of her base of 100.
constexpr int kPlainReward = 2;

// The map start that retries the current map.
void RetryCurrentMap(UiControl& ui) {
    // A map without a case starts nothing and the press has no effect, so a new battle map needs
    // its own case here.
    switch (GameManager::Instance()->map) {
        case MAP_PIERROT:
            ui.StartPierrotMap(true);
            break;
        case MAP_ICE:
            ui.StartIceMap(true);
            break;
        case MAP_VENGERS:
            ui.StartVengersMap(true);
            break;
        case MAP_IDELSUTEIN:
            ui.StartIdelsutein(true);
            break;
        case MAP_GRED:
            ui.StartGrid(true);
            break;
        case MAP_ENVY:
            ui.StartEnvy(true);
            break;
        case MAP_ID:
            ui.StartId(true);
            break;
        default:
            break;
    }
}

}  // namespace

// The latch opens here whatever value the registered field held before.
void BattleReGame::Start() {
    select = false;
}

// The parameter is a reference to the whole array, so a table with another number of languages or
// lines does not compile.
void BattleReGame::Fill(const char* const (&rows)[3][4]) {
    // The country's number is the row index: 0 Korean, 1 English, 2 Japanese. The unsigned cast
    // turns a negative number into a huge one, so the single test below catches both ends.
    const auto language = static_cast<size_t>(GameManager::Instance()->country);
    if (language >= 3) return;
    const engine::Ref<engine::ui::Text>* lines[] = {&FirstText, &SecondText, &ThirdText, &FourText};
    // A null entry or an unset text is skipped and keeps its old content. With kRegame, i = 0 and
    // 1 are written while 2 and 3 are null, so ThirdText and FourText stay untouched.
    for (size_t i = 0; i < 4; ++i)
        if (rows[language][i] && *lines[i]) (*lines[i])->text = rows[language][i];
}

void BattleReGame::SetTextForRegame() {
    Fill(kRegame);
}
void BattleReGame::SetTextForNonGame() {
    Fill(kNonGame);
}
// Despite its name this asks whether to end the battle; the retry question is SetTextForRegame.
void BattleReGame::SetTextDoyouwantregame() {
    Fill(kEndBattle);
}
void BattleReGame::SetTextNoBattle() {
    Fill(kNoBattle);
}
void BattleReGame::SetShowReward() {
    Fill(kReward);
}

void BattleReGame::gameend() {
    UiControl::Instance()->GameEnd(true);
}

void BattleReGame::startbattle() {
    RetryCurrentMap(*UiControl::Instance());
}

void BattleReGame::Viewperfectlosespeak() {
    UiControl::Instance()->ViewPerfectLoseSpeak();
}

// With Heart at 1 this leaves 0 and reports nothing; the next call finds 0, reports the
// achievement and takes nothing more, so this path never goes below 0.
void BattleReGame::IamLose() {
    PlayInformation& record = *PlayInformation::Instance();
    // The last heart is gone: the game is over, and the service hears of the comfort.
    if (record.Heart <= 0)
        GooglePlaySupport::Instance()->ReportAchievement(Achievement::ISendComfort);
    else
        record.Heart -= 1;
    // The spent heart is saved before the title reset, and this panel goes.
    SaveLoadControl::Instance()->Save();
    UiControl::Instance()->IamLose();
    gameObject().SetActive(false);
}

void BattleReGame::CloseGame() {
    GameManager& game = *GameManager::Instance();
    UiControl& ui = *UiControl::Instance();
    // The time scale is global, so it returns to 1 here; otherwise the title would inherit a
    // stopped or slowed clock.
    engine::Time::setTimeScale(1.0f);
    game.setgame = false;
    game.battlestart = false;
    ui.gameObject().SetActive(false);
    // Ending a battle always costs a heart, even the last one: the record may go below 0.
    PlayInformation::Instance()->Heart -= 1;
    // Saving comes after the deduction and before TitleReset, so the stored record already carries
    // the cost when the reset runs.
    SaveLoadControl::Instance()->Save();
    game.TitleReset();
    gameObject().SetActive(false);
}

// Unlike CloseGame, this neither takes a heart nor saves; it asks for the title scene and restores
// the clock.
void BattleReGame::GoTitle() {
    GameManager::Instance()->SetLoad("TitleScene", false);
    engine::Time::setTimeScale(1.0f);
    // The controller is looked up without assuming it exists, and the question is closed only if
    // both are there.
    if (UiControl* ui = UiControl::FindInstance(); ui && ui->Regamespeak)
        ui->Regamespeak->SetActive(false);
}

void BattleReGame::OpenPause() {
    UiControl::Instance()->OpenPause();
}

// The latch is set before anything is paid, so a second tap while it holds returns without adding.
// From PlayerHpUp 4 one accepted tap gives 6, which is saved before she leaves for the house.
void BattleReGame::GolobyForBattle() {
    if (select) return;
    select = true;
    PlayInformation::Instance()->PlayerHpUp += kPlainReward;
    SaveLoadControl::Instance()->Save();
    UiControl::Instance()->LeaveForHouse(false);
}

void BattleReGame::SelectAds(int a) {
    if (select) return;
    // Set before the market is called: if the advertisement fails within that call, ReleaseChoice
    // clears the latch and nothing afterwards sets it again.
    select = true;
    Market::Instance()->SelectAds(a);
}

// Static, because its callers need not hold the panel: it goes through the controller's
// Battlequest and quietly does nothing when the controller, the panel or its component is absent.
void BattleReGame::ReleaseChoice() {
    const UiControl* ui = UiControl::FindInstance();
    if (ui && ui->Battlequest)
        if (auto* panel = ui->Battlequest->GetComponent<BattleReGame>()) panel->select = false;
}

VEYLA_COMPONENT(BattleReGame) {
    r.field("FirstText", &BattleReGame::FirstText);
    r.field("SecondText", &BattleReGame::SecondText);
    r.field("ThirdText", &BattleReGame::ThirdText);
    r.field("FourText", &BattleReGame::FourText);
    r.field("select", &BattleReGame::select);
    // Operations are registered under these strings, so a name changed here must change wherever
    // it is used to call one.
    r.op("gameend", &BattleReGame::gameend);
    r.op("startbattle", &BattleReGame::startbattle);
    r.op("Viewperfectlosespeak", &BattleReGame::Viewperfectlosespeak);
    r.op("IamLose", &BattleReGame::IamLose);
    r.op("CloseGame", &BattleReGame::CloseGame);
    r.op("GoTitle", &BattleReGame::GoTitle);
    r.op("OpenPause", &BattleReGame::OpenPause);
    r.op("GolobyForBattle", &BattleReGame::GolobyForBattle);
    r.op("SelectAds", &BattleReGame::SelectAds);
    r.op("SetTextForRegame", &BattleReGame::SetTextForRegame);
    r.op("SetTextForNonGame", &BattleReGame::SetTextForNonGame);
    r.op("SetTextDoyouwantregame", &BattleReGame::SetTextDoyouwantregame);
    r.op("SetTextNoBattle", &BattleReGame::SetTextNoBattle);
    r.op("SetShowReward", &BattleReGame::SetShowReward);
}
