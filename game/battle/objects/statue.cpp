/*
 * Runs a timed beam as one routine: lay it between the markers, show and arm it, wait, then hide
 * it. The beam object does the hurting itself; this code only places it, switches it and renews
 * its hits.
 */
#include "game/battle/objects/statue.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/flight.hpp"
#include "game/battle/objects/uw.hpp"

namespace {
constexpr float kBeamTime = 3.0f;
}

void Statue::LaserBeam() {
    // A new jewel starts the beam afresh, even while one still shines.
    StopAllRoutines();
    // Were the old routine left running, a beam relit at second 2 would go dark one second later,
    // when the first wait ended.
    StartRoutine(FireLaser());
}

engine::Routine Statue::FireLaser() {
    startFireLaser();
    // The beam shines three seconds.
    co_await engine::Wait{kBeamTime};
    StopFireLaser();
}

void Statue::startFireLaser() {
    LayBeam();
    ShowBeam(true);
    if (line) line->SettingUse();
}

void Statue::StopFireLaser() {
    StopAllRoutines();
    ShowBeam(false);
}

void Statue::LayBeam() const {
    // Markers and beam need the same parent frame, since local positions are copied across. From
    // (0, 0) to (6, 8) the middle is (3, 4) and the x scale 10; thickness is kept.
    if (!line || !StartLaser || !EndLaser) return;
    const engine::Vector3 from = StartLaser->localPosition();
    const engine::Vector3 to = EndLaser->localPosition();
    const engine::Vector3 along = to - from;
    engine::Transform& beam = line->transform();
    beam.setLocalPosition((from + to) * 0.5f);
    beam.setLocalEulerAngles({0.0f, 0.0f, DegreesToward(from, to)});
    const engine::Vector3 size = beam.localScale();
    beam.setLocalScale({along.magnitude(), size.y, size.z});
}

void Statue::ShowBeam(bool shown) const {
    if (!line) return;
    line->gameObject().SetActive(shown);
    if (line->renderer) line->renderer->setEnabled(shown);
    line->setEnabled(shown);
    if (auto* strip = line->GetComponent<engine::Collider>()) strip->setEnabled(shown);
}

VEYLA_ENUM(StatueType, SetDia, SetEmerald, SetLuby);

VEYLA_COMPONENT(Statue) {
    r.inherits<Object>();
    r.field("active", &Statue::active);
    r.field("statuetype", &Statue::statuetype);
    r.field("StartLaser", &Statue::StartLaser);
    r.field("EndLaser", &Statue::EndLaser);
    r.field("line", &Statue::line);
    r.op("LaserBeam", &Statue::LaserBeam);
    r.op("startFireLaser", &Statue::startFireLaser);
    r.op("StopFireLaser", &Statue::StopFireLaser);
}
