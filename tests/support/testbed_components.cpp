/*
 * Registers the test components, with the enum and record their fields use, so that members can be
 * reached by name. Fields go in as member pointers and callable methods as operations. A member
 * with no line here stays out of reach by name, though C++ tests can still read it.
 */
#include "support/testbed_components.hpp"

#include "engine/reflect/registry.hpp"

using namespace testbed;

VEYLA_ENUM(ProbeMode, MODE_IDLE, MODE_RUN, MODE_HIDE);

VEYLA_RECORD(ProbeStep) {
    r.field("Number", &ProbeStep::Number);
    r.field("Line", &ProbeStep::Line);
    r.field("Targets", &ProbeStep::Targets);
}

// Four of the eight callback counters are registered; enableCount, fixedCount, lateCount and
// disableCount can be read from C++ only.
VEYLA_COMPONENT(Probe) {
    r.field("awakeCount", &Probe::awakeCount);
    r.field("startCount", &Probe::startCount);
    r.field("updateCount", &Probe::updateCount);
    r.field("destroyCount", &Probe::destroyCount);
    r.field("Flag", &Probe::Flag);
    r.field("Count", &Probe::Count);
    r.field("Speed", &Probe::Speed);
    r.field("Label", &Probe::Label);
    r.field("Mode", &Probe::Mode);
    r.field("Offset", &Probe::Offset);
    r.field("Tint", &Probe::Tint);
    r.field("Numbers", &Probe::Numbers);
    r.field("Steps", &Probe::Steps);
    r.field("Target", &Probe::Target);
    r.field("Partner", &Probe::Partner);
    r.field("Spawn", &Probe::Spawn);
}

VEYLA_COMPONENT(ProbeController) {
    r.field("Score", &ProbeController::Score);
    r.field("Mode", &ProbeController::Mode);
    r.field("Elapsed", &ProbeController::Elapsed);
    r.field("Frames", &ProbeController::Frames);
    r.field("Steps", &ProbeController::Steps);
    r.field("Watched", &ProbeController::Watched);
    r.field("Spawn", &ProbeController::Spawn);
    r.field("Spawned", &ProbeController::Spawned);
    // SpawnOne returns without adding to Spawned when Spawn is unset, so a script that calls it
    // must set Spawn first.
    r.op("AddScore", &ProbeController::AddScore);
    r.op("SetMode", &ProbeController::SetMode);
    r.op("SpawnOne", &ProbeController::SpawnOne);
    r.op("QuitGame", &ProbeController::QuitGame);
}

VEYLA_COMPONENT(Ticker) {
    r.field("Speed", &Ticker::Speed);
    r.field("Phase", &Ticker::Phase);
    r.field("Steps", &Ticker::Steps);
}
