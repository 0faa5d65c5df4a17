#include "game/services/market.hpp"

#include "engine/reflect/registry.hpp"
#include "game/battle/battle_re_game.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"

namespace {

// The video-ad service's one placement.
constexpr const char* kPlacement = "rewardedVideo";
// Rewards of the mobile service's advertisement, and the rest of an offer after one.
constexpr int kPlayerReward = 8;
constexpr int kNpcReward = 4;
constexpr int kOfferRest = 300;
// The video-ad service pays less and rests the heroine's offer longer.
constexpr int kPlayerVideoReward = 4;
constexpr int kPlayerVideoRest = 900;
constexpr int kNpcVideoReward = 2;
constexpr int kNpcVideoRest = 300;
// The plain way home from the battle-end panel.
constexpr int kGoHomeReward = 2;

void Save() {
    SaveLoadControl::Instance()->Save();
}

bool InHouse() {
    return GameManager::Instance()->map == MAP_LOBY;
}

RewardedAdMaker LocalAds() {
    return [](engine::Component& host, const std::string& /*unit*/) {
        return std::unique_ptr<RewardedAd>(std::make_unique<LocalRewardedAd>(host));
    };
}

}  // namespace

Market::Market() : videoService(std::make_unique<LocalVideoAdService>()), MakeAd(LocalAds()) {}

Market::Market(const Market& other)
    : engine::Component(other),
      unitID(other.unitID),
      test_unitID(other.test_unitID),
      test_PDeviceID(other.test_PDeviceID),
      RewardType(other.RewardType),
      videoService(std::make_unique<LocalVideoAdService>()),
      MakeAd(other.MakeAd) {}

Market::~Market() = default;

void Market::Start() {
    // No advertisement is being fetched yet.
    AdLoading = false;
    // The stand-in services need no start-up; a store build's start theirs with the
    // identifiers here.
    // The first advertisement starts loading.
    ReloadAd();
}

void Market::Update() {
    if (!ShowAd) return;
    ShowAd = false;
    Show();
}

void Market::Handle(RewardedAd& ad) {
    ad.notify.loaded = [this] { HandleOnAdLoaded(); };
    ad.notify.failedToLoad = [this] { HandleOnAdFailedToLoad(); };
    ad.notify.failedToShow = [this] { HandleOnAdFailedToShow(); };
    ad.notify.opening = [this] { HandleOnAdOpening(); };
    ad.notify.closed = [this] { HandleOnAdClosed(); };
    ad.notify.earnedReward = [this] { HandleOnUserEarnedReward(); };
}

void Market::Load() {
    if (videoAd) videoAd->Load();
}

// The advertisement replaced is kept until the next replacement: its closing notification
// may still be running when it asks for this one.
void Market::ReloadAd() {
    adFailed_ = false;
    retiredAd_ = std::move(videoAd);
    videoAd = MakeAd ? MakeAd(*this, unitID) : nullptr;
    if (videoAd) Handle(*videoAd);
    Load();
}

void Market::SelectAds(int a) {
    // One request at a time; an advertisement that failed to load is fetched afresh.
    if (AdLoading) return;
    if (adFailed_) ReloadAd();
    AdLoading = true;
    SetShow(a);
}

void Market::SetShow(int a) {
    RewardType = a;
    ShowAd = true;
}

void Market::Show() {
    StartRoutine(ShowRewardAd());
}

// Waits as long as it takes: a stand-in is loaded at once, a real service when it is.
engine::Routine Market::ShowRewardAd() {
    while (!videoAd || !videoAd->IsLoaded()) co_await engine::NextFrame{};
    videoAd->Show();
    AdLoading = false;
}

void Market::AddPlayerHp(int a) {
    PlayInformation::Instance()->PlayerHpUp += a;
    Save();
}

void Market::AddNpcHp(int a) {
    PlayInformation::Instance()->NpcHpUp += a;
    Save();
}

void Market::GolobyForBattle() {
    AddPlayerHp(kGoHomeReward);
    UiControl::Instance()->Goloby();
}

void Market::HandleOnAdLoaded() {}

void Market::HandleOnAdOpening() {}

// A failed advertisement ends the request: the window can be closed and a new request
// asks the service again.
void Market::HandleOnAdFailedToLoad() {
    adFailed_ = true;
    StopAllRoutines();
    AdLoading = false;
    ReleaseBattlePanel();
}

void Market::HandleOnAdFailedToShow() {
    HandleOnAdFailedToLoad();
}

void Market::HandleOnAdClosed() {
    ReloadAd();
    ReleaseBattlePanel();
}

void Market::HandleOnUserEarnedReward() {
    PlayInformation& record = *PlayInformation::Instance();
    if (InHouse()) {
        if (RewardType == 0) {
            record.PlayerHpUp += kPlayerReward;
            record.PlayerAdsTime = kOfferRest;
        } else {
            record.NpcHpUp += kNpcReward;
            record.DollAdsTime = kOfferRest;
        }
        Save();
        return;
    }
    // After a battle Veyla's health is raised, whatever was asked for, and she goes home.
    UiControl::Instance()->golobyactive = false;
    record.PlayerHpUp += kPlayerReward;
    Save();
    StartRoutine(GOLoby());
}

engine::Routine Market::GOLoby() {
    co_await engine::Wait{0.1f};
    UiControl::Instance()->Goloby();
}

// After a failed or closed advertisement the battle-end panel's buttons work again.
void Market::ReleaseBattlePanel() {
    if (!InHouse()) BattleReGame::ReleaseChoice();
}

void Market::RewardPlayerHp() {
    ShowVideo(&Market::ResultAdsPlayerHp);
}

void Market::RewardNpcHp() {
    ShowVideo(&Market::ResultAdsNpcHp);
}

void Market::ShowVideo(void (Market::*result)(ShowResult)) {
    if (videoService && videoService->IsReady(kPlacement))
        videoService->Show(kPlacement,
                           [this, result](ShowResult shown) { (this->*result)(shown); });
    Save();
}

void Market::ResultAdsPlayerHp(ShowResult result) {
    PlayInformation& record = *PlayInformation::Instance();
    GrantVideoReward(result, record.PlayerHpUp, kPlayerVideoReward, record.PlayerAdsTime,
                     kPlayerVideoRest);
}

void Market::ResultAdsNpcHp(ShowResult result) {
    PlayInformation& record = *PlayInformation::Instance();
    GrantVideoReward(result, record.NpcHpUp, kNpcVideoReward, record.DollAdsTime, kNpcVideoRest);
}

void Market::GrantVideoReward(ShowResult result, int& hpUp, int reward, int& offerRest, int rest) {
    if (result == ShowResult::Finished) {
        hpUp += reward;
        offerRest = rest;
    }
    AdLoading = false;
    Save();
}

VEYLA_COMPONENT(Market) {
    r.field("unitID", &Market::unitID);
    r.field("test_unitID", &Market::test_unitID);
    r.field("test_PDeviceID", &Market::test_PDeviceID);
    r.field("AdLoading", &Market::AdLoading);
    r.field("RewardType", &Market::RewardType);
    r.op("SelectAds", &Market::SelectAds);
    r.op("SetShow", &Market::SetShow);
    r.op("Show", &Market::Show);
    r.op("AddPlayerHp", &Market::AddPlayerHp);
    r.op("AddNpcHp", &Market::AddNpcHp);
    r.op("GolobyForBattle", &Market::GolobyForBattle);
    r.op("RewardPlayerHp", &Market::RewardPlayerHp);
    r.op("RewardNpcHp", &Market::RewardNpcHp);
    r.op("HandleOnAdLoaded", &Market::HandleOnAdLoaded);
    r.op("HandleOnAdFailedToLoad", &Market::HandleOnAdFailedToLoad);
    r.op("HandleOnAdFailedToShow", &Market::HandleOnAdFailedToShow);
    r.op("HandleOnAdOpening", &Market::HandleOnAdOpening);
    r.op("HandleOnAdClosed", &Market::HandleOnAdClosed);
    r.op("HandleOnUserEarnedReward", &Market::HandleOnUserEarnedReward);
}
