/*
 * Solves a throw once in Aim and then gives positions along it by time. Advance moves the clock
 * and calls At, which works from the start position rather than the last one, so rounding does not
 * build up from step to step. Aim must come first, and calling it again restarts the clock for a
 * new throw.
 */
#include "game/battle/ballistic_arc.hpp"

#include <cmath>

#include "engine/reflect/registry.hpp"

void BallisticArc::Aim(engine::Vector3 startPos, engine::Vector3 endPos, float gravity, float apex,
                       Radicands radicands) {
    const auto root = [radicands](float x) {
        return std::sqrt(radicands == Radicands::Absolute ? std::fabs(x) : x);
    };
    // 1.
    start_pos = startPos;
    end_pos = endPos;
    g = gravity;
    max_height = apex;
    // 2.
    const float h = max_height - start_pos.y;
    ty = root(2.0f * g * h);
    // 3.
    const float dy = end_pos.y - start_pos.y;
    // This is 4 (ty^2 - 2 g dy), so its root over 2 g matches the short formula. From height 4 to
    // 0 with ty^2 = 68.6, D is 274.4 + 313.6 = 588.
    const float D = 4.0f * ty * ty - 8.0f * g * dy;
    // 4.
    elapsed_time = 0.0f;
    dat = (root(D) + 2.0f * ty) / (2.0f * g);
    // 5.
    tx = (end_pos.x - start_pos.x) / dat;
    tz = (end_pos.z - start_pos.z) / dat;
}

engine::Vector3 BallisticArc::At(float t) const {
    return {start_pos.x + tx * t, start_pos.y + ty * t - 0.5f * g * t * t, start_pos.z + tz * t};
}

engine::Vector3 BallisticArc::Advance(float step) {
    elapsed_time += step;
    return At(elapsed_time);
}

VEYLA_RECORD(BallisticArc) {
    r.field("tx", &BallisticArc::tx);
    r.field("ty", &BallisticArc::ty);
    r.field("tz", &BallisticArc::tz);
    r.field("g", &BallisticArc::g);
    r.field("elapsed_time", &BallisticArc::elapsed_time);
    r.field("max_height", &BallisticArc::max_height);
    r.field("start_pos", &BallisticArc::start_pos);
    r.field("end_pos", &BallisticArc::end_pos);
    r.field("dat", &BallisticArc::dat);
}
