#include "game/house/main_camera.hpp"

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/story/pop_up_controler.hpp"

namespace {

// The view sits this far in front of the scene, as the cameras were authored.
constexpr float kDepth = -17.0f;

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return a + (b - a) * t;
}

// Below the lower bound gives the lower bound, else above the upper gives the upper: when a
// view is wider than the map the upper bound wins, as in the engine the cameras were tuned in.
float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

template <class Fn>
void MainCamera::ForOthers(Fn fn) {
    CameraRig* others[] = {UiCamera::FindInstance(), PlayerCamera::FindInstance(),
                           EnermyCamera::FindInstance()};
    for (CameraRig* c : others)
        if (c) fn(*c);
}

void MainCamera::SetAllBounds(float minX, float maxX, float minY, float maxY) {
    SetBounds(minX, maxX, minY, maxY);
    ForOthers([&](CameraRig& c) { c.SetBounds(minX, maxX, minY, maxY); });
}

void MainCamera::SetLoby() {
    SetAllBounds(-38.0f, 108.0f, -28.0f, 15.0f);
    FastMove();
}

void MainCamera::SetBattleCamera() {
    SetAllBounds(-57.0f, 57.0f, -32.0f, 32.0f);
}

engine::Vector3 MainCamera::GlideTarget(bool lifted) const {
    UiControl* ui = UiControl::FindInstance();
    engine::Vector3 at =
        ui && ui->TargetAppearTransform ? ui->TargetAppearTransform->position() : position();
    return at + engine::Vector3{0.0f, lifted ? 4.0f : 0.0f, kDepth};
}

void MainCamera::FastMove() {
    // The last night's battle start looks 4 units higher, as the up-view of its glide does.
    const engine::Vector3 at = GlideTarget(PlayInformation::Instance()->SaveLevel == 7);
    setPosition(at);
    setOrthographicSize(MySize);
    ForOthers([&](CameraRig& c) {
        c.setPosition(at);
        c.setOrthographicSize(MySize);
    });
}

void MainCamera::SetSpeed(float speed) {
    MoveSpeed = speed;
    ForOthers([&](CameraRig& c) { c.MoveSpeed = speed; });
}

void MainCamera::SetSize(float size) {
    MySize = size;
    ForOthers([&](CameraRig& c) { c.MySize = size; });
}

void MainCamera::SetSizeSpeed(float speed) {
    SizeChangeSpeed = speed;
    ForOthers([&](CameraRig& c) { c.SizeChangeSpeed = speed; });
}

void MainCamera::FixedUpdate() {
    if (!mycamera) return;
    GameManager& game = *GameManager::Instance();
    PlayerCamera* heroineCam = PlayerCamera::FindInstance();
    EnermyCamera* enemyCam = EnermyCamera::FindInstance();
    UiCamera* uiCam = UiCamera::FindInstance();
    auto placeWorldCameras = [&](engine::Vector3 p) {
        setPosition(p);
        if (heroineCam) heroineCam->setPosition(p);
        if (enemyCam) enemyCam->setPosition(p);
    };

    // 1. The view's corners and half extent.
    const engine::Vector3 topRight = mycamera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    const engine::Vector3 bottomLeft = mycamera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    cam1 = topRight.xy();
    cam2 = bottomLeft.xy();
    cam3 = (cam1 - cam2) / 2.0f;

    // 2. Focus on the heroine while the player has control, else stay.
    engine::Vector3 focus = position();
    if (game.setgame)
        if (engine::GameObject* heroine = gameObject().world().FindWithTag("Player"))
            focus = heroine->transform().position() + engine::Vector3{0.0f, 4.0f, 0.0f};

    // 3. Keep the view inside the map.
    const float x = Clamp(focus.x, MinX + cam3.x, MaxX - cam3.x);
    const float y = Clamp(focus.y, MinY + cam3.y, MaxY - cam3.y);
    placeWorldCameras({x, y, -10.0f});

    // 4. Scripted moments, unless the loading picture covers everything.
    const float step = engine::Time::fixedDeltaTime();
    PopUpControler* popups = PopUpControler::FindInstance();
    const bool loading = popups && popups->LoadingObj && popups->LoadingObj->activeInHierarchy();
    if (!loading) {
        if (game.playerstate == PLAYER_CAMERA_MOVE) {
            const engine::Vector3 target = GlideTarget(MainCameraUpView);
            const engine::Vector3 moved = Lerp(position(), target, step * MoveSpeed);
            setPosition(moved);
            const engine::Vector3 follow = Lerp(moved, target, step * MoveSpeed);
            if (uiCam) uiCam->setPosition(follow);
            if (heroineCam) heroineCam->setPosition(follow);
            if (enemyCam) enemyCam->setPosition(follow);
        } else if (game.playerstate == PLAYER_LOADING) {
            placeWorldCameras({0.0f, 0.0f, 0.0f});
        }
    }

    // 5. Zoom toward the requested size by a fixed fraction per step: it never overshoots.
    const float size =
        orthographicSize() + (MySize - orthographicSize()) * (step * SizeChangeSpeed);
    setOrthographicSize(size);
    if (heroineCam) heroineCam->setOrthographicSize(size);
    if (enemyCam) enemyCam->setOrthographicSize(size);
}

VEYLA_COMPONENT(MainCamera) {
    r.inherits<CameraRig>();
    r.field("MainCameraUpView", &MainCamera::MainCameraUpView);
    r.op("SetLoby", &MainCamera::SetLoby);
    r.op("SetBattleCamera", &MainCamera::SetBattleCamera);
    r.op("FastMove", &MainCamera::FastMove);
    r.op("SetSpeed", &MainCamera::SetSpeed);
    r.op("SetSize", &MainCamera::SetSize);
    r.op("SetSizeSpeed", &MainCamera::SetSizeSpeed);
}
