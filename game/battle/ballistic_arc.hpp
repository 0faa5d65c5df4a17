#pragma once

#include "engine/core/vector.hpp"

// A throw along a parabola from `start_pos` toward `end_pos` whose apex stands at the world
// height `max_height`, under gravity `g`. Every thrower of the game (the heroine's drops and
// slide, her fire and water balls, the bosses' and minions' throws) keeps one of these as its
// own set of arc fields and advances `elapsed_time` by its own time factor.
//
// Aim solves the flight in the game's way, quirks kept:
//   ty  = sqrt(2 g h)                 with h = max_height - start.y
//   dat = (ty + sqrt(ty^2 - 2 g dy)) / g   with dy = end.y - start.y
// The forgiving throwers take both radicands as absolute values, so an apex given below the
// start (the ball throws give it 3.5 below) still rises |h| above the start, and an end
// above the apex lands at the height mirrored about it. The strict stand-alone thrower takes
// no absolute value and gets NaN instead. For example, from (1, 4, 0) to (21, 0, 0) with
// g 9.8 and apex 0.5: ty = sqrt(68.6) ~ 8.28, dat ~ 2.08, tx ~ 9.60, and the ball peaks at
// y = 7.5 and comes down at y = 0 above x = 21.
struct BallisticArc {
    enum class Radicands { Absolute, AsGiven };

    float tx = 0.0f;  // horizontal speed, units per arc second
    float ty = 0.0f;  // initial upward speed
    float tz = 0.0f;  // depth speed
    float g = 9.8f;
    float elapsed_time = 0.0f;
    float max_height = 0.0f;
    engine::Vector3 start_pos;
    engine::Vector3 end_pos;
    float dat = 0.0f;  // flight time in arc seconds

    // Stores the throw and solves its speeds and flight time; the clock starts at 0.
    void Aim(engine::Vector3 startPos, engine::Vector3 endPos, float gravity, float apex,
             Radicands radicands = Radicands::Absolute);
    // Where the thrown object stands `t` arc seconds after the start.
    engine::Vector3 At(float t) const;
    // Advances the clock by `step` arc seconds and returns the new position.
    engine::Vector3 Advance(float step);
    // The clock has reached the flight time. The object is never snapped onto end_pos: it
    // stays where the last step put it, up to one step past the end.
    bool Landed() const { return elapsed_time >= dat; }
};
