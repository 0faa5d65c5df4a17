#include "game/house/main_camera.hpp"

#include "engine/render/camera.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "support/world_fixture.hpp"

namespace {

class MainCameraTest : public testbed::WorldTest {
protected:
    MainCameraTest() {
        engine::GameObject* manager = Object("GameManager");
        game = manager->AddComponent<GameManager>();
        manager->AddComponent<PlayInformation>();
        engine::GameObject* cam = Object("Main Camera");
        view = cam->AddComponent<engine::Camera>();
        camera = cam->AddComponent<MainCamera>();
        heroine = Object("Veyla");
        heroine->setTag("Player");
        Frames(1);
    }

    GameManager* game;
    engine::Camera* view;
    MainCamera* camera;
    engine::GameObject* heroine;
};

// The house is 146 units wide; a view 40 units wide (size 10 on the 2:1 screen) keeps its
// centre between -18 and 88, whatever the heroine does.
TEST_F(MainCameraTest, TheViewStaysInsideTheHouse) {
    camera->SetLoby();
    view->orthographicSize = 10.0f;
    camera->MySize = 10.0f;
    game->setgame = true;
    const struct {
        float heroineX, cameraX;
    } cases[] = {{-100.0f, -18.0f}, {0.0f, 0.0f}, {50.0f, 50.0f}, {200.0f, 88.0f}};
    for (auto c : cases) {
        heroine->transform().setPosition({c.heroineX, 0.0f});
        Frames(2);
        EXPECT_NEAR(camera->transform().position().x, c.cameraX, 1e-3f) << c.heroineX;
        // It looks 4 units above her, inside the house's height.
        EXPECT_NEAR(camera->transform().position().y, 4.0f, 1e-3f);
    }
}

TEST_F(MainCameraTest, WithoutControlItKeepsItsPlaceClampedIntoTheBounds) {
    camera->SetBattleCamera();
    view->orthographicSize = 20.0f;
    game->setgame = false;
    camera->transform().setPosition({100.0f, 3.0f, -10.0f});
    Frames(2);
    // A 40-high view is 80 wide: the battle map's 114 units leave the centre -17..17.
    EXPECT_NEAR(camera->transform().position().x, 17.0f, 1e-3f);
    EXPECT_NEAR(camera->transform().position().y, 3.0f, 1e-3f);
}

TEST_F(MainCameraTest, ZoomApproachesTheRequestedSizeWithoutOvershooting) {
    view->orthographicSize = 10.0f;
    camera->SetSize(20.0f);
    float last = view->orthographicSize;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        ASSERT_GE(view->orthographicSize, last);
        ASSERT_LE(view->orthographicSize, 20.0f);
        last = view->orthographicSize;
    }
    // Each step closes 1% of the gap (0.02 s x 0.5): after 166 steps about 81% is gone.
    EXPECT_GT(last, 17.5f);
}

TEST_F(MainCameraTest, DuringAGlideItMovesTowardThePointAndFastMoveJumps) {
    engine::GameObject* bed = Object("Bed");
    bed->transform().setPosition({30.0f, 5.0f});
    auto* ui = Object("UiControl")->AddComponent<UiControl>();
    ui->TargetAppearTransform = &bed->transform();
    camera->SetLoby();  // snaps to the point at once
    EXPECT_NEAR(camera->transform().position().x, 30.0f, 1e-4f);
    EXPECT_NEAR(camera->transform().position().z, -17.0f, 1e-4f);
    bed->transform().setPosition({60.0f, 5.0f});
    game->playerstate = PLAYER_CAMERA_MOVE;
    Frames(3);
    const float x = camera->transform().position().x;
    EXPECT_GT(x, 30.0f);
    EXPECT_LT(x, 60.0f);
}

}  // namespace
