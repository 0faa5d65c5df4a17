#pragma once

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "game/services/market_ads.hpp"

// The market: rewarded advertisements that raise the heroine's and the dolls' base health
// for good. The house's market window and the battle-end panel ask it for an advertisement;
// it waits for one to load, shows it and grants the reward when the service says it was
// watched: in the house 8 for Veyla or 4 for the dolls, each offer then resting 300 beats;
// after a battle 8 for Veyla, and the way home.
class Market : public engine::Component, public engine::Singleton<Market> {
public:
    // The advertising services' identifiers, opaque strings they issue; a setting in the
    // scene. The test unit and device are kept for a store build's test runs.
    std::string unitID, test_unitID, test_PDeviceID;
    // A request to show the advertisement, served on the next frame by whichever market
    // runs then; shared by every instance.
    static inline bool ShowAd = false;
    // A request is pending: further requests are ignored and the market window stays open.
    bool AdLoading = false;
    // What the house's advertisement rewards: 0 Veyla, anything else the dolls.
    int RewardType = 0;
    std::unique_ptr<RewardedAd> videoAd;
    std::unique_ptr<VideoAdService> videoService;
    // How rewarded advertisements are made; a store build or a test puts its own here
    // before the market starts.
    RewardedAdMaker MakeAd;

    Market();
    // A copy (from a template) carries the settings; it makes its own services at start.
    Market(const Market& other);
    ~Market() override;
    void Start() override;
    void Update() override;

    void SelectAds(int a);
    void SetShow(int a);
    void Show();
    void AddPlayerHp(int a);
    void AddNpcHp(int a);
    // The battle-end panel's plain way home: 2 for Veyla, then the house.
    void GolobyForBattle();
    // The video-ad service's path.
    void RewardPlayerHp();
    void RewardNpcHp();
    void ResultAdsPlayerHp(ShowResult result);
    void ResultAdsNpcHp(ShowResult result);

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad();
    void HandleOnAdFailedToShow();
    void HandleOnAdOpening();
    void HandleOnAdClosed();
    void HandleOnUserEarnedReward();

private:
    // Registers the six notifications on `ad`.
    void Handle(RewardedAd& ad);
    void Load();
    void ReloadAd();
    engine::Routine ShowRewardAd();
    engine::Routine GOLoby();
    void ReleaseBattlePanel();
    // The video-ad service's path: shows its placement when it is ready, `result` hearing
    // how the showing ended; the record is saved either way.
    void ShowVideo(void (Market::*result)(ShowResult));
    // A video watched to its end raises `hpUp` by `reward` and rests its offer `rest` beats;
    // any end frees the market for the next request.
    void GrantVideoReward(ShowResult result, int& hpUp, int reward, int& offerRest, int rest);

    // The current advertisement failed to load or to show: the next request asks for a
    // fresh one instead of waiting on it for ever.
    bool adFailed_ = false;
    std::unique_ptr<RewardedAd> retiredAd_;
};
