/*
 * Shows health on numbered bands and lets a fake bar trail behind: callers set or hide bands
 * through Band, and StartingHealth launches a routine that lowers the fake bar toward the
 * character's health.
 */
#include "game/battle/hpui.hpp"

#include <algorithm>

#include "engine/reflect/registry.hpp"
#include "game/battle/character.hpp"
#include "game/battle/player_control.hpp"

engine::ui::Slider* HPUI::Band(int k) const {
    const engine::Ref<engine::ui::Slider>* bands[] = {
        &RealHpBar, &RealHpBarOne, &RealHpBarTwo, &RealHpBarThree, &RealHpBarFour, &RealHpBarFIve};
    return k >= 0 && k < 6 ? bands[k]->get() : nullptr;
}

void HPUI::SetBand(int k, float value) const {
    // A number out of range or an unset slider is passed over, so callers may name a band this bar
    // lacks.
    if (engine::ui::Slider* band = Band(k)) band->value = value;
}

void HPUI::HideBands(int from, int top) const {
    for (int k = from; k <= top; ++k)
        if (engine::ui::Slider* band = Band(k)) band->gameObject().SetActive(false);
}

void HPUI::StartingHealth(Character* character) {
    const PlayerControl* hands = PlayerControl::FindInstance();
    if (hands && hands->Die) return;
    if (character) StartRoutine(StartHealth(character));
}

engine::Routine HPUI::StartHealth(engine::Ref<Character> character) {
    co_await engine::Wait{1.0f};
    // It stops at the bottom of the bar's range as well: a hit may take the health below 0,
    // where the bar cannot follow it.
    auto above = [&] {
        const float floor = std::max(static_cast<float>(character->Hp), FakeHpBar->minValue);
        return FakeHpBar->value > floor;
    };
    // Either may be destroyed during a wait, so both are tested again before above() uses them.
    while (FakeHpBar && character && above()) {
        // With a maxValue of 100 each step takes 0.5, so a hit of 20 trails for 40 steps, about
        // 0.4 s.
        FakeHpBar->value -= FakeHpBar->maxValue / 200.0f;
        co_await engine::Wait{0.01f};
    }
}

VEYLA_COMPONENT(HPUI) {
    r.field("RealHpBar", &HPUI::RealHpBar);
    r.field("RealHpBarOne", &HPUI::RealHpBarOne);
    r.field("RealHpBarTwo", &HPUI::RealHpBarTwo);
    r.field("RealHpBarThree", &HPUI::RealHpBarThree);
    r.field("RealHpBarFour", &HPUI::RealHpBarFour);
    r.field("RealHpBarFIve", &HPUI::RealHpBarFIve);
    r.field("FakeHpBar", &HPUI::FakeHpBar);
    r.field("Heart", &HPUI::Heart);
    r.field("Name", &HPUI::Name);
}
