/*
 * Redraws the house's market window from the play record and passes its button presses on to the
 * market. Each refresh reads the health totals, the offers' rests and the language afresh and
 * keeps no copy, so a reward or a language change appears the next time it runs. The window writes
 * nothing to the record itself; it only asks the market to act, and closing it depends on the
 * market having no request pending.
 */
#include "game/services/market_loby.hpp"

#include "engine/reflect/registry.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/house/loby_manager.hpp"
#include "game/services/market.hpp"

namespace {

// An element that is not assigned is skipped, so the rest of the window still refreshes.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The rows of kTexts fill these by position, so a member moved here must move in every row too.
struct WindowTexts {
    const char* npcName;
    const char* veylaSecond;
    const char* npcSecond;
    const char* adsText;
};

// By Country: Korean, English, Japanese.
constexpr WindowTexts kTexts[] = {
    {"동물 인형", "Veyla 기본 체력 \n + 8 % 증가", "동물인형 기본 체력 \n + 4 % 증가", "광고보기"},
    {"Doll", "Veyla Basic Health \n +8% Increase", "Doll Basic Health \n +4% Increase", "View AD"},
    {"人形", "Veyla基本たいりょく \n +8%アップ", "人形基本たいりょく \n +4%アップ", "View AD"},
};

}  // namespace

void MarketLoby::Update() {
    ResetMarketUi();
}

// Outside the house map it returns before touching anything, and the window keeps what it last
// showed.
void MarketLoby::ResetMarketUi() {
    if (GameManager::Instance()->map != MAP_LOBY) return;
    const PlayInformation& record = *PlayInformation::Instance();
    // What the market has added so far to her health and the dolls'.
    SetText(PlayerHp, std::to_string(record.PlayerHpUp));
    SetText(NpcHp, std::to_string(record.NpcHpUp));
    // The window's words and pictures in the current language.
    FillTexts();
    // Her offer, then the dolls': sold out past its limit, else its button, or the wait
    // until the next advertisement.
    ShowOffer(record.PlayerHpUp > kPlayerHpLimit, record.PlayerAdsTime, VeylaAdsButton,
              VeylaAdsSoldOut, MoneyTwo);
    // The limit itself still counts as on offer: at 196 the dolls can gain 4 more, and the
    // resulting 200 is past 198 and sells the offer out.
    ShowOffer(record.NpcHpUp > kNpcHpLimit, record.DollAdsTime, NpcAdsButton, NpcAdsSoldOut,
              MoneyFour);
}

void MarketLoby::FillTexts() {
    const Country language = GameManager::Instance()->country;
    const auto row = static_cast<size_t>(language);
    // A negative value turns into a huge size_t, so this one test covers both ends; such a
    // language leaves words and pictures as they were.
    if (row >= std::size(kTexts)) return;
    if (VeylaImage)
        VeylaImage->sprite = language == Country::Korean    ? VeylaKoreanImage
                             : language == Country::EngLand ? VeylaEnglishImage
                                                            : VeylaJapneseImage;
    if (DollImage)
        DollImage->sprite = language == Country::Korean    ? DollKoreanImage
                            : language == Country::EngLand ? DollEnglishImage
                                                           : DollJapneseImage;
    // Her name is the same in every language, so it has no column in the table.
    SetText(VeylaName, "Veyla");
    SetText(NpcName, kTexts[row].npcName);
    SetText(VeylaSecond, kTexts[row].veylaSecond);
    SetText(NpcSecond, kTexts[row].npcSecond);
    SetText(VeylaAdsText, kTexts[row].adsText);
    SetText(DollAdsText, kTexts[row].adsText);
}

// Sold out and resting are independent: a sold-out offer with a rest of 120 shows its marker and
// "2 : 0" together, without the button.
void MarketLoby::ShowOffer(bool soldOut, int rest, const engine::Ref<engine::GameObject>& button,
                           const engine::Ref<engine::GameObject>& soldOutMarker,
                           const engine::Ref<engine::ui::Text>& restText) {
    SetActive(soldOutMarker, soldOut);
    SetActive(button, !soldOut);
    if (rest > 0) {
        // Must come after the button is set from `soldOut`, because a rest hides it even when the
        // offer is still open.
        SetActive(button, false);
        if (restText) {
            restText->gameObject().SetActive(true);
            restText->text = WaitingTime(rest);
        }
    } else if (restText) {
        restText->gameObject().SetActive(false);
    }
}

// The division drops the remainder and the modulo returns it as seconds: 125 gives "2 : 5".
std::string MarketLoby::WaitingTime(int seconds) {
    return std::to_string(seconds / 60) + " : " + std::to_string(seconds % 60);
}

void MarketLoby::SelectAds(int a) {
    Market::Instance()->SelectAds(a);
}

void MarketLoby::AddPlayerHp(int a) {
    Market::Instance()->AddPlayerHp(a);
}

void MarketLoby::AddNpcHp(int a) {
    Market::Instance()->AddNpcHp(a);
}

// The window stays while an advertisement is on its way.
void MarketLoby::CloseMarket() {
    // Nothing below runs in that case, so the heroine also stays silenced.
    if (Market::Instance()->AdLoading) return;
    gameObject().SetActive(false);
    UiControl& ui = *UiControl::Instance();
    ui.ActAudioStart();
    ui.EnableUi();
    LobyManager::SilenceHeroine(false);
}

// The names are plain strings the compiler cannot check against the members, so renaming a member
// leaves its registered name unchanged.
VEYLA_COMPONENT(MarketLoby) {
    r.field("VeylaImage", &MarketLoby::VeylaImage);
    r.field("DollImage", &MarketLoby::DollImage);
    r.field("VeylaKoreanImage", &MarketLoby::VeylaKoreanImage);
    r.field("VeylaJapneseImage", &MarketLoby::VeylaJapneseImage);
    r.field("VeylaEnglishImage", &MarketLoby::VeylaEnglishImage);
    r.field("DollKoreanImage", &MarketLoby::DollKoreanImage);
    r.field("DollJapneseImage", &MarketLoby::DollJapneseImage);
    r.field("DollEnglishImage", &MarketLoby::DollEnglishImage);
    r.field("VeylaName", &MarketLoby::VeylaName);
    r.field("NpcName", &MarketLoby::NpcName);
    r.field("PlayerHp", &MarketLoby::PlayerHp);
    r.field("NpcHp", &MarketLoby::NpcHp);
    r.field("VeylaSecond", &MarketLoby::VeylaSecond);
    r.field("NpcSecond", &MarketLoby::NpcSecond);
    r.field("VeylaAdsButton", &MarketLoby::VeylaAdsButton);
    r.field("NpcAdsButton", &MarketLoby::NpcAdsButton);
    r.field("VeylaAdsSoldOut", &MarketLoby::VeylaAdsSoldOut);
    r.field("NpcAdsSoldOut", &MarketLoby::NpcAdsSoldOut);
    r.field("MoneyTwo", &MarketLoby::MoneyTwo);
    r.field("MoneyFour", &MarketLoby::MoneyFour);
    r.field("VeylaAdsText", &MarketLoby::VeylaAdsText);
    r.field("DollAdsText", &MarketLoby::DollAdsText);
    r.op("SelectAds", &MarketLoby::SelectAds);
    r.op("AddPlayerHp", &MarketLoby::AddPlayerHp);
    r.op("AddNpcHp", &MarketLoby::AddNpcHp);
    r.op("CloseMarket", &MarketLoby::CloseMarket);
    r.op("ResetMarketUi", &MarketLoby::ResetMarketUi);
}
