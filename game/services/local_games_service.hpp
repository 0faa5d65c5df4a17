#pragma once

#include <set>
#include <string>

#include "game/services/games_service.hpp"

// The games service of a build that has no store account behind it (the desktop game, the
// tests): the local player is always signed in, and an achievement is known when its
// identifier is one the build was given. A report of an unknown or empty identifier fails,
// as the real service refuses an identifier it never issued.
class LocalGamesService : public GamesService {
public:
    static constexpr const char* kPlayerName = "Veyla";

    bool IsAuthenticated() const override { return signedIn_; }
    void Authenticate(SignInDone done) override;
    void SignOut() override { signedIn_ = false; }
    void ReportProgress(const std::string& achievementId, double progress,
                        ReportDone done) override;
    void ShowAchievementsUI() override { ++listShown_; }

    // The identifiers the build was given; set by GooglePlaySupport from its settings.
    void SetKnown(std::set<std::string> ids) { known_ = std::move(ids); }
    const std::set<std::string>& Unlocked() const { return unlocked_; }
    int ListShown() const { return listShown_; }

private:
    bool signedIn_ = false;
    std::set<std::string> known_;
    std::set<std::string> unlocked_;
    int listShown_ = 0;
};
