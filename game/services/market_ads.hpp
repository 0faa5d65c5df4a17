#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

// The two rewarded-video advertising services as the market sees them. A store build puts
// the providers' own libraries behind these; until then the market runs on the local
// stand-ins below, so every path of the market can be played and tested on a desktop.

// One rewarded advertisement of the mobile advertising service, made for an ad unit. It
// tells what happens to it through its six notifications, which the market registers.
class RewardedAd {
public:
    struct Notifications {
        std::function<void()> loaded, failedToLoad, failedToShow, opening, closed, earnedReward;
    };

    virtual ~RewardedAd() = default;
    // Asks the service for an advertisement; `loaded` or `failedToLoad` follows.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    // Plays the loaded advertisement: `opening`, then `earnedReward` if it was watched to
    // its end, then `closed`; or `failedToShow`.
    virtual void Show() = 0;

    Notifications notify;
};

// How a showing of the video-ad service ended.
enum class ShowResult { Finished, Skipped, Failed };

// The video-ad service, with named placements ("rewardedVideo") instead of ad units.
class VideoAdService {
public:
    virtual ~VideoAdService() = default;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, std::function<void(ShowResult)> result) = 0;
};

// The local stand-in: always loaded, it "plays" for three seconds of real time on `host`'s
// routines and always pays out. A host that goes (the scene is left) ends the showing
// without a reward, as a real advertisement closed by the system would.
class LocalRewardedAd final : public RewardedAd {
public:
    static constexpr float kPlaySeconds = 3.0f;

    explicit LocalRewardedAd(engine::Component& host) : host_(host) {}
    void Load() override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

private:
    engine::Routine Play();

    engine::Component& host_;
    bool loaded_ = false;
};

class LocalVideoAdService final : public VideoAdService {
public:
    bool IsReady(const std::string& /*placement*/) const override { return true; }
    void Show(const std::string& placement, std::function<void(ShowResult)> result) override;
};

// Makes the rewarded advertisement for an ad unit; the market's default makes stand-ins.
using RewardedAdMaker =
    std::function<std::unique_ptr<RewardedAd>(engine::Component& host, const std::string& unit)>;
