#pragma once

#include <string>
#include <vector>

#include "game/services/games_service.hpp"

namespace testbed {

// A games service that signs in at once and writes down what the game asks of it.
class FakeGamesService final : public GamesService {
public:
    std::vector<std::string> reported;  // achievement identifiers, in order
    int shown = 0;                      // times the achievement list was opened

    bool IsAuthenticated() const override { return true; }
    void Authenticate(SignInDone done) override {
        if (done) done(true, "Veyla");
    }
    void SignOut() override {}
    void ReportProgress(const std::string& id, double, ReportDone done) override {
        reported.push_back(id);
        if (done) done(true);
    }
    void ShowAchievementsUI() override { ++shown; }
};

}  // namespace testbed
