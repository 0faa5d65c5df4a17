#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

class Character;

// One health bar: the heroine's, a doll's or the boss's. The heroine's and the dolls' bars
// are stacks of equal bands, the boss's is one band; a second bar (the fake bar) trails the
// real value down after a hit, so the player sees what the hit took.
class HPUI : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> RealHpBar;  // band 0; the boss's whole bar
    engine::Ref<engine::ui::Slider> RealHpBarOne;
    engine::Ref<engine::ui::Slider> RealHpBarTwo;
    engine::Ref<engine::ui::Slider> RealHpBarThree;
    engine::Ref<engine::ui::Slider> RealHpBarFour;  // the heroine's only
    engine::Ref<engine::ui::Slider> RealHpBarFIve;  // the heroine's only
    engine::Ref<engine::ui::Slider> FakeHpBar;
    std::vector<engine::Ref<engine::GameObject>> Heart;  // the heroine's five hearts
    engine::Ref<engine::ui::Text> Name;                  // the boss's name

    // Band k, 0..5; nullptr for a band the bar does not have.
    engine::ui::Slider* Band(int k) const;
    // Shows `value` on band k.
    void SetBand(int k, float value) const;
    // Hides band k and every band above it up to `top`. A hidden band stays hidden until
    // the scene is loaded again: the stack only ever shrinks in a battle.
    void HideBands(int from, int top) const;

    // A hit: the real bars have jumped already; the fake bar follows a second later.
    void StartingHealth(Character* character);

private:
    // Waits 1 s, then lowers the fake bar by 1/200 of its range every 0.01 s until it is no
    // longer above the health: the whole range in 2 s. Quick hits run several of these at
    // once, each lowering the same bar.
    engine::Routine StartHealth(engine::Ref<Character> character);
};
