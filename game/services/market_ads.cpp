#include "game/services/market_ads.hpp"

void LocalRewardedAd::Load() {
    loaded_ = true;
    if (notify.loaded) notify.loaded();
}

void LocalRewardedAd::Show() {
    if (!loaded_) {
        if (notify.failedToShow) notify.failedToShow();
        return;
    }
    // A shown advertisement is used up; the market asks for a fresh one when it closes.
    loaded_ = false;
    host_.StartRoutine(Play());
}

// The notifications are copied first: the market replaces this advertisement with a fresh
// one when it closes, so the routine must not read the object once it has said so.
engine::Routine LocalRewardedAd::Play() {
    const Notifications told = notify;
    if (told.opening) told.opening();
    co_await engine::WaitRealtime{kPlaySeconds};
    if (told.earnedReward) told.earnedReward();
    if (told.closed) told.closed();
}

void LocalVideoAdService::Show(const std::string& /*placement*/,
                               std::function<void(ShowResult)> result) {
    if (result) result(ShowResult::Finished);
}
