#include "game/battle/objects/special_ball.hpp"

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/ui/slider.hpp"
#include "game/battle/hpui.hpp"
#include "game/battle/objects/effect_obj.hpp"
#include "game/battle/objects/lying_item.hpp"
#include "game/battle/ui_control.hpp"
#include "game/enemies/enermy.hpp"

namespace {

constexpr int kLifeOnMap = 13;
constexpr float kSpinTime = 2.0f;
constexpr int kRightElement = 500;
constexpr int kWrongElement = 100;
constexpr engine::Vector3 kHealAbove{0.0f, 10.0f, 0.0f};

// The bar jumps to the healed health at once, the trailing bar with it.
void ShowHealed(const Enermy& boss) {
    UiControl* ui = UiControl::FindInstance();
    HPUI* bar = ui ? ui->EnermyHpBar.get() : nullptr;
    if (!bar) return;
    for (engine::ui::Slider* slider : {bar->FakeHpBar.get(), bar->RealHpBar.get()})
        if (slider) slider->value = static_cast<float>(boss.Hp);
}

}  // namespace

void SpecialBall::Awake() {
    // A new ball lies for 13 beats and spins for its first two seconds.
    remainTime = kLifeOnMap;
    Rotate = true;
    StartRoutine(StopRotate());
}

engine::Routine SpecialBall::StopRotate() {
    co_await engine::Wait{kSpinTime};
    Rotate = false;
}

void SpecialBall::FixedUpdate() {
    // It spins while it may and counts its beats; a lying ball goes when they run out.
    const float dt = engine::Time::fixedDeltaTime();
    if (Rotate) SpinItem(transform(), dt);
    if (CountBeats(dt) && !Active) DestroyThis();
}

void SpecialBall::OnTriggerEnter(engine::Collider& other) {
    // Only a thrown ball meeting the twins does anything.
    if (!Active || !other.gameObject().CompareTag("Enemy")) return;
    Enermy* boss = other.gameObject().GetComponent<Enermy>();
    if (!boss) return;
    const bool rightElement = (Balltype == BALL_WATER) == boss->Fire;
    if (rightElement) {
        boss->IamDamage(kRightElement, true);
        ShowEffect(InitObj, transform().position());
    } else {
        boss->Hp += kWrongElement;
        ShowHealed(*boss);
        ShowEffect(InitHealObj, boss->transform().position() + kHealAbove, &boss->transform());
    }
    Active = false;  // one boss, one hit
    DestroyThis();
}

void SpecialBall::DestroyThis() {
    engine::Destroy(&gameObject());
}

VEYLA_ENUM(BallType, BALL_FIRE, BALL_WATER);

VEYLA_COMPONENT(SpecialBall) {
    r.field("InitObj", &SpecialBall::InitObj);
    r.field("InitHealObj", &SpecialBall::InitHealObj);
    r.field("Active", &SpecialBall::Active);
    r.field("Balltype", &SpecialBall::Balltype);
    r.inherits<ItemLife>();
    r.field("Rotate", &SpecialBall::Rotate);
    r.op("StopAllCorutine", &SpecialBall::StopAllCorutine);
    r.op("DestroyThis", &SpecialBall::DestroyThis);
}
