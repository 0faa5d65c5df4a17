/*
 * Answers sign-ins and reports at once, running the callback before the call returns.
 */
#include "game/services/local_games_service.hpp"

void LocalGamesService::Authenticate(SignInDone done) {
    signedIn_ = true;
    if (done) done(true, kPlayerName);
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double progress,
                                       ReportDone done) {
    const bool known = signedIn_ && known_.contains(achievementId);
    // A known identifier at 50 percent answers true but unlocks nothing.
    if (known && progress >= 100.0) unlocked_.insert(achievementId);
    if (done) done(known);
}
