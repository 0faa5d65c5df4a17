/*
 * Drives the advertisement shop with a hand-operated advertisement in place of a real one. A
 * request made through Market stays pending while frames run, until the advertisement loads and is
 * shown or one of its callbacks reports failure. Rewards raise health and start a rest in
 * PlayInformation, and MarketLoby turns those same fields into buttons, sold-out marks and waiting
 * times on the next frame. The current map decides who is rewarded and what is released, so the
 * tests set it before they raise a callback. Reward handlers are also called directly, without any
 * advertisement having been shown.
 */
#include "game/services/market.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/battle/battle_re_game.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"
#include "game/services/market_loby.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

namespace fs = std::filesystem;

// An advertisement the test loads, fails and plays by hand.
class FakeAd final : public RewardedAd {
public:
    // Tests flip this by hand. While it is false a request stays pending however many frames run,
    // because Load does nothing here.
    bool loaded = false;
    int shown = 0;
    void Load() override {}
    bool IsLoaded() const override { return loaded; }
    void Show() override { ++shown; }
};

// Builds a house scene with the record, the save control, the shop and its window, and keeps a
// pointer to each so that tests can set state and read results directly.
class MarketTest : public WorldTest {
protected:
    MarketTest() {
        // The process id keeps test processes running at the same time out of each other's saves.
        // The folder is emptied first, so a save left under a reused id cannot be read as this
        // test's record.
        dir = fs::temp_directory_path() / ("veyla-market-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        world.persistentDataPath = dir.string();
        game = Object("GameManager")->AddComponent<GameManager>();
        record = Object("PlayInformation")->AddComponent<PlayInformation>();
        Object("SaveLoadControl")->AddComponent<SaveLoadControl>();
        ui = Object("UiControl")->AddComponent<UiControl>();
        market = Object("Market")->AddComponent<Market>();
        // The factory is replaced before the first frame runs, so advertisements asked for from
        // then on are fakes. The raw pointer is noted before the move, since made is empty
        // afterwards. Market owns the advertisement, and the list only observes it.
        market->MakeAd = [this](engine::Component&, const std::string&) {
            auto made = std::make_unique<FakeAd>();
            ads.push_back(made.get());
            return std::unique_ptr<RewardedAd>(std::move(made));
        };
        window = Object("RealMarket");
        loby = window->AddComponent<MarketLoby>();
        loby->VeylaAdsButton = Part("VeylaAdsButton");
        loby->VeylaAdsSoldOut = Part("VeylaAdsSoldOut");
        loby->NpcAdsButton = Part("NpcAdsButton");
        loby->NpcAdsSoldOut = Part("NpcAdsSoldOut");
        loby->MoneyTwo = Part("MoneyTwo")->AddComponent<engine::ui::Text>();
        loby->MoneyFour = Part("MoneyFour")->AddComponent<engine::ui::Text>();
        loby->NpcSecond = Part("NpcSecond")->AddComponent<engine::ui::Text>();
        // The house is the default map here; tests about battles change it later. The one frame
        // lets the components start before a test touches them.
        game->map = MAP_LOBY;
        Frames(1);
    }
    ~MarketTest() override { fs::remove_all(dir); }

    // Makes a named object under the shop window, so the window's parts sit in its hierarchy as
    // children.
    engine::GameObject* Part(const char* name) {
        engine::GameObject* part = Object(name);
        part->transform().SetParent(&window->transform(), false);
        return part;
    }
    // The newest advertisement is the one Market is working with. At least one must have been
    // made, since back() on an empty vector is undefined, and older entries must not be
    // dereferenced because Market may have released them.
    FakeAd& Current() { return *ads.back(); }
    // Returns the whole save as text, or an empty string when no save has been written yet, so a
    // failed search also covers a missing file.
    std::string SaveFile() {
        std::ifstream in(dir / SaveLoadControl::kFileName);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    GameManager* game = nullptr;
    PlayInformation* record = nullptr;
    UiControl* ui = nullptr;
    Market* market = nullptr;
    engine::GameObject* window = nullptr;
    MarketLoby* loby = nullptr;
    std::vector<FakeAd*> ads;
};

// The seconds split into whole minutes and a remainder: 61 is 1 minute and 1 second, and 900 is 15
// minutes and 0. Neither part is padded to two digits.
TEST(MarketWaitingTime, MinutesAndSecondsWithoutLeadingZeros) {
    EXPECT_EQ(MarketLoby::WaitingTime(61), "1 : 1");
    EXPECT_EQ(MarketLoby::WaitingTime(300), "5 : 0");
    EXPECT_EQ(MarketLoby::WaitingTime(59), "0 : 59");
    EXPECT_EQ(MarketLoby::WaitingTime(900), "15 : 0");
}

// An offer is sold out past its limit and rests after a reward; the window shows which.
TEST_F(MarketTest, TheWindowShowsEachOfferByItsLimitAndItsRest) {
    // restText is compared only when restShown is true, so the rows without a rest leave it empty.
    struct Case {
        int hpUp, rest;
        bool button, soldOut, restShown;
        const char* restText;
    };
    // Each row shows exactly one of the three: the button, the sold-out mark or the waiting time.
    // A resting offer hides its button even though its limit is far away.
    const Case cases[] = {
        {398, 0, true, false, false, ""},  // 398 still offers 8 more
        {406, 0, false, true, false, ""},  // the reward made it 406: sold out
        {0, 61, false, false, true, "1 : 1"},  {0, 300, false, false, true, "5 : 0"},
        {0, 59, false, false, true, "0 : 59"},
    };
    for (const Case& c : cases) {
        record->PlayerHpUp = c.hpUp;
        record->PlayerAdsTime = c.rest;
        // The window reads the record during a frame, so the new values show only after one has
        // run.
        Frames(1);
        EXPECT_EQ(loby->VeylaAdsButton->activeSelf(), c.button) << c.hpUp << " / " << c.rest;
        EXPECT_EQ(loby->VeylaAdsSoldOut->activeSelf(), c.soldOut) << c.hpUp;
        EXPECT_EQ(loby->MoneyTwo->gameObject().activeSelf(), c.restShown) << c.rest;
        if (c.restShown) {
            EXPECT_EQ(loby->MoneyTwo->text, c.restText);
        }
    }
    // The dolls' limit is checked at two neighbouring values: 198 still offers the button and 199
    // is sold out.
    record->NpcHpUp = 198;
    Frames(1);
    EXPECT_TRUE(loby->NpcAdsButton->activeSelf());
    record->NpcHpUp = 199;
    Frames(1);
    EXPECT_TRUE(loby->NpcAdsSoldOut->activeSelf());
    EXPECT_FALSE(loby->NpcAdsButton->activeSelf());

    // The window's texts follow the language while it is open, so one frame after the change is
    // enough.
    game->country = Country::Japanese;
    Frames(1);
    EXPECT_EQ(loby->NpcSecond->text, "人形基本たいりょく \n +4%アップ");
}

TEST_F(MarketTest, AWatchedAdvertisementRewardsByTypeInTheHouseAndRestsTheOffer) {
    // Type 0 is Veyla's offer and type 1 the dolls'. Each has its own rest, and the checks on the
    // other total show that a reward does not spill over.
    market->RewardType = 0;
    market->HandleOnUserEarnedReward();
    EXPECT_EQ(record->PlayerHpUp, 8);
    EXPECT_EQ(record->PlayerAdsTime, 300);
    EXPECT_EQ(record->NpcHpUp, 0);
    market->RewardType = 1;
    market->HandleOnUserEarnedReward();
    EXPECT_EQ(record->NpcHpUp, 4);
    EXPECT_EQ(record->DollAdsTime, 300);
    EXPECT_EQ(record->PlayerHpUp, 8);
    // Nothing here asks for a save, so finding both totals in the file shows that the reward
    // handler wrote them itself.
    EXPECT_NE(SaveFile().find("\"PlayerHp\":8,\"NpcHp\":4"), std::string::npos) << SaveFile();

    // The video-ad service: 4 and 900 s for her, 2 for the dolls; an unfinished showing
    // grants nothing but ends the request.
    market->AdLoading = true;
    market->ResultAdsPlayerHp(ShowResult::Skipped);
    EXPECT_FALSE(market->AdLoading);
    EXPECT_EQ(record->PlayerHpUp, 8);
    market->ResultAdsPlayerHp(ShowResult::Finished);
    EXPECT_EQ(record->PlayerHpUp, 12);
    // The longer rest replaces the 300 seconds left by the first reward; it is not added to them,
    // which would give 1200.
    EXPECT_EQ(record->PlayerAdsTime, 900);
    market->ResultAdsNpcHp(ShowResult::Finished);
    EXPECT_EQ(record->NpcHpUp, 6);
    // Asked through the service, whose local stand-in finishes every showing, each offer
    // reaches its own reward.
    market->RewardPlayerHp();
    EXPECT_EQ(record->PlayerHpUp, 16);
    EXPECT_EQ(record->NpcHpUp, 6);
    market->RewardNpcHp();
    EXPECT_EQ(record->NpcHpUp, 8);
    EXPECT_EQ(record->PlayerHpUp, 16);
}

// After a battle the reward is Veyla's whatever the panel asked for, and she goes home.
TEST_F(MarketTest, ARewardAfterABattleRaisesVeylasHealthAndLeavesForTheHouse) {
    // The flags start out true so that finding them false at the end proves the reward path
    // cleared them.
    game->map = MAP_PIERROT;
    game->setgame = game->battlestart = true;
    ui->golobyactive = true;
    // In the house this type would raise the dolls' health; after a battle it must not.
    market->RewardType = 1;
    market->HandleOnUserEarnedReward();
    EXPECT_EQ(record->PlayerHpUp, 8);
    EXPECT_EQ(record->NpcHpUp, 0);
    EXPECT_FALSE(ui->golobyactive);
    // The reward has just cleared this flag, so seeing it true again means the trip home set it in
    // a later frame.
    FramesUntil([&] { return ui->golobyactive; }, 30);
    EXPECT_TRUE(ui->golobyactive) << "the way home has begun";
    EXPECT_FALSE(game->setgame);
    EXPECT_FALSE(game->battlestart);
}

TEST_F(MarketTest, APendingRequestHoldsTheWindowAndIgnoresASecond) {
    window->SetActive(true);
    // The second call asks for the other offer, so RewardType tells which of the two requests was
    // kept.
    market->SelectAds(0);
    market->SelectAds(1);
    Frames(3);
    EXPECT_TRUE(market->AdLoading);
    EXPECT_EQ(market->RewardType, 0) << "the second request is ignored";
    EXPECT_EQ(Current().shown, 0) << "nothing has loaded yet";
    loby->CloseMarket();
    EXPECT_TRUE(window->activeSelf()) << "the window waits for the advertisement";

    // Loading alone shows nothing; the next frame notices it, shows the advertisement once and
    // ends the request, which lets the window close.
    Current().loaded = true;
    Frames(1);
    EXPECT_EQ(Current().shown, 1);
    EXPECT_FALSE(market->AdLoading);
    loby->CloseMarket();
    EXPECT_FALSE(window->activeSelf());
}

// A failure ends the request, so the window can be closed, and the next request asks for a
// fresh advertisement; on a battle map it frees the reward panel's buttons.
TEST_F(MarketTest, AFailedAdvertisementEndsTheRequestAndFreesTheBattlePanel) {
    market->SelectAds(0);
    Frames(2);
    Current().notify.failedToLoad();
    EXPECT_FALSE(market->AdLoading);
    // Counted after the failure, so the later checks measure only what the following steps create.
    const size_t made = ads.size();
    market->SelectAds(0);
    EXPECT_EQ(ads.size(), made + 1) << "a fresh advertisement is asked for";

    game->map = MAP_PIERROT;
    engine::GameObject* panel = Object("RewardPanel");
    // Battlequest and the reward choices share one object, which is the link this test gives from
    // UiControl to the panel whose select flag must be released.
    ui->Battlequest = panel->AddComponent<engine::ui::Image>();
    auto* choices = panel->AddComponent<BattleReGame>();
    choices->select = true;
    Current().notify.failedToShow();
    EXPECT_FALSE(choices->select);
    choices->select = true;
    // The flag is set again first, so this callback has to release it on its own. Only one new
    // advertisement appears across the two callbacks.
    Current().notify.closed();
    EXPECT_FALSE(choices->select);
    EXPECT_EQ(ads.size(), made + 2) << "a closed advertisement is replaced";
}

}  // namespace
}  // namespace testbed
