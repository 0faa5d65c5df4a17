/*
 * Builds a small battle world by hand and checks what the display makes of it. A test writes
 * health, hearts, map or timers into the game objects, then advances frames or calls a UiControl
 * method directly, and reads back sliders, texts, covers and sorting layers. The fixture runs one
 * frame before it marks the battle as running, so start-up code is over by then. Each test gets a
 * fresh world, but inside a test the state carries over from step to step, so the order of the
 * steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "game/battle/hpui.hpp"
#include "game/battle/player_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

// A running battle reduced to the display: the heroine, the boss and the three dolls, each
// with a bar of full bands.
class BattleDisplayTest : public WorldTest {
protected:
    BattleDisplayTest() {
        game = Object("GameManager")->AddComponent<GameManager>();
        record = Object("PlayInformation")->AddComponent<PlayInformation>();
        record->Heart = 5;
        ui = Object("UiControl")->AddComponent<UiControl>();
        engine::GameObject* veyla = Object("Veyla");
        veyla->setTag("Player");
        heroine = veyla->AddComponent<Character>();
        heroine->mymeshrenderer = veyla->AddComponent<engine::SpriteRenderer>();
        hands = veyla->AddComponent<PlayerControl>();
        boss = Object("Boss")->AddComponent<Enermy>();
        boss->mymeshrenderer = boss->gameObject().AddComponent<engine::SpriteRenderer>();
        // The widths set how much health a bar can show: 6 x 100 = 600 for the heroine, 4 x 100 =
        // 400 for the bear, 4 x 50 = 200 for the rabbit and 4 x 40 = 160 for the fox. The boss has
        // a single band of 1000.
        ui->PlayerHp = Bar("PlayerHp", 6, 100);
        ui->BearHp = Bar("BearHp", 4, 100);
        ui->RabbitHp = Bar("RabbitHp", 4, 50);
        ui->FoxHp = Bar("FoxHp", 4, 40);
        ui->EnermyHpBar = Bar("EnermyHpBar", 1, 1000);
        for (int i = 0; i < 5; ++i) ui->PlayerHp->Heart.push_back(Object("Heart"));
        ui->EnermyHpBar->Name = Object("Name")->AddComponent<engine::ui::Text>();
        // This frame lets the components' start-up run first. The boss and the two flags are set
        // after it, so that start-up cannot overwrite them.
        Frames(1);
        game->Enermy = boss;
        game->battlestart = game->setgame = true;
    }

    // Fills the first `bands` of the six slots and leaves the others unset. `bands` must not
    // exceed 6, the length of the table, and Shows must not be asked for more bands than were made
    // here, because it dereferences each one.
    HPUI* Bar(const char* name, int bands, float width) {
        HPUI* bar = Object(name)->AddComponent<HPUI>();
        // The table holds pointers to the bar's own references, so writing through slots[k] sets
        // the member itself. Its order is the band order: slot 0 is the band that empties last.
        engine::Ref<engine::ui::Slider>* slots[] = {&bar->RealHpBar,     &bar->RealHpBarOne,
                                                    &bar->RealHpBarTwo,  &bar->RealHpBarThree,
                                                    &bar->RealHpBarFour, &bar->RealHpBarFIve};
        for (int k = 0; k < bands; ++k) {
            auto* band = Object("Band")->AddComponent<engine::ui::Slider>();
            band->maxValue = band->value = width;
            *slots[k] = band;
        }
        // The trailing slider gets no range or value here. A test that watches it has to set both
        // itself.
        bar->FakeHpBar = Object("Fake")->AddComponent<engine::ui::Slider>();
        return bar;
    }
    // The doll has no sprite renderer. The layering test adds one, because it reads the doll's
    // sorting order.
    Character* Doll(const char* name, int hp) {
        auto* doll = Object(name)->AddComponent<Character>();
        doll->Hp = hp;
        return doll;
    }
    // What a bar shows, band by band: the value, or -1 for a hidden band.
    static std::vector<float> Shows(const HPUI& bar, int bands) {
        // -1 cannot be mistaken for a real value, since an emptied band reads 0.
        std::vector<float> out;
        for (int k = 0; k < bands; ++k)
            out.push_back(bar.Band(k)->gameObject().activeSelf() ? bar.Band(k)->value : -1.0f);
        return out;
    }
    void Step() { Frames(2); }  // at least one fixed step
    // The covers over the three summon buttons and the slide button, each with its seconds.
    void Covers() {
        // The cover and its text are separate objects, so a test can hide the seconds while the
        // cover stays visible.
        auto cover = [&](const char* name) {
            return Object(name)->AddComponent<engine::ui::Image>();
        };
        auto seconds = [&](const char* name) {
            return Object(name)->AddComponent<engine::ui::Text>();
        };
        ui->BearShadow = cover("BearShadow");
        ui->RabbitShadow = cover("RabbitShadow");
        ui->FoxShadow = cover("FoxShadow");
        ui->SlidingShadow = cover("SlidingShadow");
        ui->BearRemainText = seconds("BearRemainText");
        ui->RabbitRemainText = seconds("RabbitRemainText");
        ui->FoxRemainText = seconds("FoxRemainText");
        ui->SlidingText = seconds("SlidingText");
    }

    GameManager* game;
    PlayInformation* record;
    UiControl* ui;
    Character* heroine;
    PlayerControl* hands;
    Enermy* boss;
};

TEST_F(BattleDisplayTest, HeroinesBandsShowFullBandsAndOnePartialOne) {
    heroine->Hp = 600;
    Step();
    EXPECT_EQ(Shows(*ui->PlayerHp, 6), (std::vector<float>{100, 100, 100, 100, 100, 100}));
    // 501 fills five bands with 500 and leaves 1 for the sixth, the smallest whole amount that
    // still keeps that band visible.
    heroine->Hp = 501;
    Step();
    EXPECT_EQ(Shows(*ui->PlayerHp, 6), (std::vector<float>{100, 100, 100, 100, 100, 1}));
    // At 250 band 2 shows 50; the bands below stay untouched.
    heroine->Hp = 250;
    Step();
    EXPECT_EQ(Shows(*ui->PlayerHp, 6), (std::vector<float>{100, 100, 50, -1, -1, -1}));
    // A hidden band stays hidden when health comes back.
    heroine->Hp = 450;
    // 450 would fall in band 4, which was hidden at 250. Band 2 therefore keeps its old 50 and
    // does not refill.
    Step();
    EXPECT_EQ(Shows(*ui->PlayerHp, 6), (std::vector<float>{100, 100, 50, -1, -1, -1}));
    // Negative health reads as 0, and band 0 stays visible although it is empty.
    heroine->Hp = -30;
    Step();
    EXPECT_EQ(Shows(*ui->PlayerHp, 6), (std::vector<float>{0, -1, -1, -1, -1, -1}));
}

TEST_F(BattleDisplayTest, DollsBandsFollowTheirOwnWidths) {
    struct Case {
        int bearHp, rabbitHp, foxHp;
        std::vector<float> bear, rabbit, fox;
    };
    // In the first row the bear has 3 x 100 + 50, the rabbit 50 + 1 and the fox 3 x 40 + 30. In
    // the second, 300 and 50 end exactly on a band's edge, so the next band is hidden, not shown
    // at 0. Health only falls from row to row, because a hidden band would not come back.
    const Case cases[] = {
        {350, 51, 150, {100, 100, 100, 50}, {50, 1, -1, -1}, {40, 40, 40, 30}},
        {300, 50, 41, {100, 100, 100, -1}, {50, -1, -1, -1}, {40, 1, -1, -1}},
    };
    // The 0 is a placeholder: the loop sets the real health before the first Step, so the display
    // never runs with it.
    hands->Bear = Doll("Bear", 0);
    hands->rabbit = Doll("Rabbit", 0);
    hands->fox = Doll("Fox", 0);
    for (const Case& c : cases) {
        hands->Bear->Hp = c.bearHp;
        hands->rabbit->Hp = c.rabbitHp;
        hands->fox->Hp = c.foxHp;
        Step();
        EXPECT_EQ(Shows(*ui->BearHp, 4), c.bear) << c.bearHp;
        EXPECT_EQ(Shows(*ui->RabbitHp, 4), c.rabbit) << c.rabbitHp;
        EXPECT_EQ(Shows(*ui->FoxHp, 4), c.fox) << c.foxHp;
    }
}

TEST_F(BattleDisplayTest, NothingFollowsOutsideARunningBattle) {
    boss->Hp = 640;
    // Only setgame is lowered and battlestart stays true, so this flag alone is enough to stop the
    // bars.
    game->setgame = false;
    heroine->Hp = 30;
    Step();
    EXPECT_EQ(Shows(*ui->PlayerHp, 6), (std::vector<float>{100, 100, 100, 100, 100, 100}));
    game->setgame = true;
    Step();
    EXPECT_EQ(ui->EnermyHpBar->RealHpBar->value, 640);
    // A hidden boss bar is left alone.
    ui->EnermyHpBar->gameObject().SetActive(false);
    boss->Hp = 10;
    Step();
    EXPECT_EQ(ui->EnermyHpBar->RealHpBar->value, 640);
}

TEST_F(BattleDisplayTest, HeartsShowTheLivesLeft) {
    // A count outside 0 to 5 shows no heart at all: 6 gives none, not five. Going from -1 to 3
    // also checks that hidden hearts come back, unlike the health bands, and going from 5 to 1
    // that surplus ones are hidden again.
    const struct {
        int hearts;
        int shown;
    } cases[] = {{0, 0}, {6, 0}, {-1, 0}, {3, 3}, {5, 5}, {1, 1}};
    for (const auto& c : cases) {
        record->Heart = c.hearts;
        ui->PlayerHpbarSet();
        int shown = 0;
        for (size_t i = 0; i < 5; ++i)
            if (ui->PlayerHp->Heart[i]->activeSelf()) {
                // Requires the visible hearts to be a run from index 0. If heart 1 were hidden and
                // heart 2 shown, i would be 2 while shown is still 1.
                EXPECT_EQ(static_cast<int>(i), shown) << "the first hearts show";
                ++shown;
            }
        EXPECT_EQ(shown, c.shown) << c.hearts;
        EXPECT_TRUE(ui->PlayerHp->gameObject().activeSelf());
    }
}

TEST_F(BattleDisplayTest, BossNameByMapAndLanguage) {
    game->map = MAP_GRED;
    game->country = Country::EngLand;
    ui->EnermyhpBarNameSetting();
    EXPECT_EQ(ui->EnermyHpBar->Name->text, "Greed");
    game->map = MAP_ENVY;
    game->country = Country::Japanese;
    ui->EnermyhpBarNameSetting();
    EXPECT_EQ(ui->EnermyHpBar->Name->text, "エヌビー");
    game->map = MAP_ICE;
    game->country = Country::Korean;
    ui->EnermyhpBarNameSetting();
    EXPECT_EQ(ui->EnermyHpBar->Name->text, "베네디");
    // Another language, or a map without a boss, leaves the name.
    game->country = static_cast<Country>(3);
    ui->EnermyhpBarNameSetting();
    game->country = Country::EngLand;
    game->map = MAP_LOBY;
    ui->EnermyhpBarNameSetting();
    // One check covers both calls above: the unknown language on a boss map and the known language
    // on a map without a boss. Either would have replaced the Korean name if it had written
    // anything.
    EXPECT_EQ(ui->EnermyHpBar->Name->text, "베네디");
}

TEST_F(BattleDisplayTest, DeepMapsLayerFiguresByHeight) {
    engine::Drawable& veyla = *heroine->mymeshrenderer;
    struct Case {
        MapType map;
        float y;
        const char* layer;
    };
    // The higher a figure stands, the lower its layer number. The rows sit at the edges of the
    // steps: on MAP_ICE -20.5 gives Level9 while exactly -20 already gives Level7, and on
    // MAP_VENGERS 11 gives Level5 and 12 gives Level3.
    const Case cases[] = {
        {MAP_ICE, -20.5f, "Level9"},     {MAP_ICE, -20.0f, "Level7"}, {MAP_ICE, 4.9f, "Level5"},
        {MAP_ICE, 9.0f, "Level3"},       {MAP_ICE, 10.0f, "Level1"},  {MAP_VENGERS, -18, "Level9"},
        {MAP_VENGERS, -17, "Level7"},    {MAP_VENGERS, 11, "Level5"}, {MAP_VENGERS, 12, "Level3"},
        {MAP_PIERROT, -25.0f, "Level3"}, {MAP_ENVY, 8.0f, "Level3"},
    };
    // A height of 30 is above every row of the table, so the heroine's order must be 3 in all of
    // them.
    boss->transform().setPosition({0, 30, 0});
    // 7 is neither of the orders expected for the heroine, so finding it again later shows that
    // the display left it alone.
    boss->mymeshrenderer->sortingOrder = 7;
    for (const Case& c : cases) {
        game->map = c.map;
        heroine->transform().setPosition({0, c.y, 0});
        Step();
        EXPECT_EQ(veyla.sortingLayerName, c.layer) << c.map << " at " << c.y;
        EXPECT_EQ(veyla.sortingOrder, 3) << "the boss stands higher: she is in front";
    }
    // The boss's own order is its animation's; its layer follows its height.
    game->map = MAP_ICE;
    Step();
    EXPECT_EQ(boss->mymeshrenderer->sortingLayerName, "Level1");
    EXPECT_EQ(boss->mymeshrenderer->sortingOrder, 7);
    // Below her the boss is in front; a doll always gets order 0.
    hands->Bear = Doll("Bear", 100);
    hands->Bear->mymeshrenderer = hands->Bear->gameObject().AddComponent<engine::SpriteRenderer>();
    hands->Bear->mymeshrenderer->sortingOrder = 5;
    // The heroine still stands at 8 from the last row, so -30 puts the boss below her.
    boss->transform().setPosition({0, -30, 0});
    Step();
    EXPECT_EQ(veyla.sortingOrder, 1);
    EXPECT_EQ(hands->Bear->mymeshrenderer->sortingOrder, 0);
}

TEST_F(BattleDisplayTest, ResetSelectAfterALoad) {
    Covers();
    // Hidden beforehand, so the two resets can be told apart: the first must leave it hidden and
    // the second must show it.
    ui->BearRemainText->gameObject().SetActive(false);
    // With the shared lock running each cover shows its own cool-down's share.
    game->NpcSummonCount = 1.0f;
    game->BearSummonRemainTime = 3.0f;
    game->FoxSummonRemainTime = 7.5f;
    game->SliddingRemainTime = 2.5f;
    ui->ResetSelect();
    // The summon covers show 3 / 15 = 0.2 and 7.5 / 15 = 0.5, and the slide cover 2.5 / 5 = 0.5.
    EXPECT_FLOAT_EQ(ui->BearShadow->fillAmount, 0.2f);
    EXPECT_FLOAT_EQ(ui->FoxShadow->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(ui->RabbitShadow->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(ui->SlidingShadow->fillAmount, 0.5f);
    EXPECT_FALSE(ui->BearRemainText->gameObject().activeSelf());
    // Without it the summon covers clear and read "0초".
    game->NpcSummonCount = 0.0f;
    game->SliddingRemainTime = 0.0f;
    // The bear's remaining time is still 3 here, so its cover clears because the shared lock is 0,
    // not because its own cool-down has ended.
    ui->ResetSelect();
    EXPECT_FLOAT_EQ(ui->BearShadow->fillAmount, 0.0f);
    EXPECT_TRUE(ui->BearRemainText->gameObject().activeSelf());
    EXPECT_EQ(ui->BearRemainText->text, "0초");
    EXPECT_EQ(ui->SlidingText->text, "0초");
    // Before a battle has started nothing is touched.
    game->battlestart = false;
    game->NpcSummonCount = 1.0f;
    ui->ResetSelect();
    // With the lock at 1 and the bear at 3 a reset would give 0.2 again. The cover staying at 0
    // shows that battlestart stopped it.
    EXPECT_FLOAT_EQ(ui->BearShadow->fillAmount, 0.0f);
}

TEST_F(BattleDisplayTest, TheFrameTimersKeepTheCoversAndSeconds) {
    Covers();
    // Right after a load the shared lock runs: every absent doll reads "0초".
    game->NpcSummonCount = 1.0f;
    Frames(10);
    // The timers lose 0.02 a frame, so ten frames bring the lock from 1.0 to 0.8.
    EXPECT_NEAR(ui->RabbitShadow->fillAmount, 0.8f, 1e-4f);
    EXPECT_EQ(ui->RabbitRemainText->text, "0초");
    EXPECT_TRUE(ui->RabbitRemainText->gameObject().activeSelf());
    // 55 frames in all, a few more than the 50 that a lock of 1.0 needs.
    Frames(45);
    EXPECT_EQ(ui->RabbitShadow->fillAmount, 0.0f);
    EXPECT_FALSE(ui->RabbitRemainText->gameObject().activeSelf());
    // A bear on the map holds its cool-down under a full cover; gone, it counts from 19.
    game->BearSummonRemainTime = 20.0f;
    hands->Bear = Doll("Bear", 100);
    Frames(30);
    EXPECT_EQ(game->BearSummonRemainTime, 20.0f);
    EXPECT_EQ(ui->BearShadow->fillAmount, 1.0f);
    EXPECT_FALSE(ui->BearRemainText->gameObject().activeSelf());
    engine::Destroy(&hands->Bear->gameObject());
    Frames(2);
    // The seconds are cut to a whole number, not rounded: just under 20 reads 19, as 4.98 reads 4
    // for the slide below.
    EXPECT_EQ(ui->BearRemainText->text, "19초");
    EXPECT_LT(ui->BearShadow->fillAmount, 1.0f);
    // A slide: its cover and seconds show while it cools and go once it is done.
    game->SliddingRemainTime = 5.0f;
    Frames(1);
    EXPECT_TRUE(ui->SlidingShadow->gameObject().activeSelf());
    EXPECT_EQ(ui->SlidingText->text, "4초");
    // With the frame above this makes 253, past the 250 that 5.0 needs at 0.02 a frame. The
    // remaining time must then be exactly 0, so it may not run below it.
    Frames(252);
    EXPECT_EQ(game->SliddingRemainTime, 0.0f);
    EXPECT_FALSE(ui->SlidingShadow->gameObject().activeSelf());
    EXPECT_FALSE(ui->SlidingText->gameObject().activeSelf());
}

TEST_F(BattleDisplayTest, TheFakeBarTrailsAHitAfterASecond) {
    HPUI& bar = *ui->EnermyHpBar;
    // Bar left this slider without a range. It starts full at 1000, so the hit to 500 leaves a gap
    // for it to close.
    bar.FakeHpBar->maxValue = bar.FakeHpBar->value = 1000;
    boss->Hp = 500;
    bar.StartingHealth(boss);
    Frames(59);
    EXPECT_EQ(bar.FakeHpBar->value, 1000) << "it waits a second";
    // 5 points every 0.01 s wait, a wait resuming once a frame: 5 a frame at 60 frames.
    Frames(31);
    EXPECT_LT(bar.FakeHpBar->value, 1000);
    EXPECT_GT(bar.FakeHpBar->value, 500);
    // The gap of 500 takes 100 frames at 5 a frame. About 150 have passed since the wait ended, so
    // the bar must have stopped at the boss's health.
    Frames(120);
    EXPECT_EQ(bar.FakeHpBar->value, 500);
    // Below 0 it stops at the bottom of its range.
    boss->Hp = -40;
    bar.StartingHealth(boss);
    Frames(240);
    EXPECT_EQ(bar.FakeHpBar->value, 0);
    // Once she is dead the bars no longer trail.
    hands->Die = true;
    // Put back to full, so any trailing during the 240 frames would show as a lower value.
    bar.FakeHpBar->value = 1000;
    bar.StartingHealth(boss);
    Frames(240);
    EXPECT_EQ(bar.FakeHpBar->value, 1000);
}

}  // namespace
}  // namespace testbed
