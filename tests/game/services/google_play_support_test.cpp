#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "game/services/games_service.hpp"
#include "game/services/google_play_support.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

// A service that refuses the first sign-in, as a phone without a connection does.
class FlakyService : public GamesService {
public:
    int refusals = 1;
    bool signedIn = false;
    std::vector<std::string> reported;

    bool IsAuthenticated() const override { return signedIn; }
    void Authenticate(SignInDone done) override {
        signedIn = refusals-- <= 0;
        done(signedIn, signedIn ? "Mina" : "");
    }
    void SignOut() override { signedIn = false; }
    void ReportProgress(const std::string& id, double progress, ReportDone done) override {
        reported.push_back(id + "@" + std::to_string(static_cast<int>(progress)));
        done(signedIn);
    }
    void ShowAchievementsUI() override {}
};

// Captures what the games service writes to the log.
class GamesServiceTest : public WorldTest {
protected:
    GamesServiceTest() : old(std::clog.rdbuf(log.rdbuf())) {}
    ~GamesServiceTest() override {
        std::clog.rdbuf(old);
        GooglePlaySupport::UseService(nullptr);
    }
    GooglePlaySupport* Placed() {
        auto* support = engine::Instantiate(*loader.Template("GooglePlaySupport"))
                            ->GetComponent<GooglePlaySupport>();
        Frames(1);
        return support;
    }
    std::string Lines() {
        std::string s = log.str();
        log.str("");
        return s;
    }

    std::ostringstream log;
    std::streambuf* old;
};

TEST_F(GamesServiceTest, TheBuildsIdentifiersAreThirteenDistinctSettings) {
    GooglePlaySupport* support = Placed();
    std::set<std::string> ids;
    for (int n = 1; n <= 13; ++n) ids.insert(support->Ids.Of(static_cast<Achievement>(n)));
    EXPECT_EQ(ids.size(), 13u);
    EXPECT_FALSE(ids.contains(""));
    EXPECT_EQ(support->Ids.Of(Achievement::YouCompleteMe),
              support->Ids.achievement____you_complete_me);
    EXPECT_EQ(support->Ids.Of(Achievement::YouCannotJudgeMe),
              support->Ids.achievement____you_cannot_judge_me);
}

TEST_F(GamesServiceTest, SignsInOnceAndLogsEachReport) {
    GooglePlaySupport* support = Placed();
    const std::string first = Lines();
    // The stand-in keeps its sign-in for the whole run, so a scene started earlier in this
    // process may have signed in already.
    EXPECT_TRUE(first.empty() || first == "Success : Veyla\n") << first;
    support->ReportAchievement(Achievement::TakeTheBomb);
    EXPECT_EQ(Lines(), "AddAchievement Success\n");
    // An identifier the service never issued fails, and the game goes on.
    support->Ids.achievement___under_the_sea = "";
    support->ReportAchievement(Achievement::UnderTheSea);
    EXPECT_EQ(Lines(), "AddAchievement Fall\n");
}

TEST_F(GamesServiceTest, AFailedSignInIsLoggedAndTheNextReportTriesAgain) {
    FlakyService flaky;
    GooglePlaySupport::UseService(&flaky);
    GooglePlaySupport* support = Placed();
    EXPECT_EQ(Lines(), "Fall\n");
    support->ReportAchievement(Achievement::YouCompleteMe);
    EXPECT_EQ(Lines(), "Success : Mina\nAddAchievement Success\n");
    ASSERT_EQ(flaky.reported.size(), 1u);
    EXPECT_EQ(flaky.reported[0], support->Ids.achievement____you_complete_me + "@100");
    // Signed in: the list opens without a second sign-in.
    support->OnShowLeaderBoard();
    EXPECT_EQ(Lines(), "");
}

}  // namespace
}  // namespace testbed
