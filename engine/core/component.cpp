/*
 * Carries out the parts of a component that need its object or world: name, tag and placement are
 * read from the object, and routines go to the world's scheduler. Two flags track enabling,
 * enabled_ for the wanted state and enabledCalled_ for whether OnEnable has run.
 */
#include "engine/core/component.hpp"

#include "engine/core/routine_scheduler.hpp"
#include "engine/core/world.hpp"

namespace engine {

Component::~Component() = default;

// Needs an attached component, as do the three lookups below: gameObject_ is null until then.
Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // enabled_ is already stored here, so a component switched on under an inactive object keeps
    // the wish without OnEnable running.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
    // Switching a component off does not stop its routines; switching its object off does.
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Like the engines we follow, an inactive object cannot start routines: the routine is
    // dropped unstarted.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return {};
    return RoutineHandle(gameObject_->world().routines().Start(*this, std::move(routine)));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (routine.state() && routine.state()->owner == this)
        gameObject_->world().routines().Stop(routine.state());
}

void Component::StopAllRoutines() {
    if (!gameObject_) return;
    // Loops over a copy, so the loop stays valid if stopping a routine changes routines_.
    auto routines = routines_;
    for (auto& r : routines) gameObject_->world().routines().Stop(r);
}

}  // namespace engine
