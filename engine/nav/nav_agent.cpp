#include "engine/nav/nav_agent.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"

using engine::NavAgent;

VEYLA_COMPONENT(NavAgent) {
    r.field("destination", &NavAgent::destination);
    r.field("speed", &NavAgent::speed);
    r.field("stoppingDistance", &NavAgent::stoppingDistance);
    r.field("isStopped", &NavAgent::isStopped);
    r.field("updateRotation", &NavAgent::updateRotation);
    r.field("updateUpAxis", &NavAgent::updateUpAxis);
    r.field("remainingDistance", &NavAgent::remainingDistance);
    r.field("hasPath", &NavAgent::hasPath);
    r.field("pathPending", &NavAgent::pathPending);
    r.op("SetDestination",
         static_cast<void (NavAgent::*)(float, float)>(&NavAgent::SetDestination));
    r.op("Move", static_cast<void (NavAgent::*)(float, float)>(&NavAgent::Move));
}

namespace engine {
namespace {

// Closer than this along the path counts as there: float steps rarely land exactly.
constexpr float kArrived = 1e-4f;

}  // namespace

NavAgent::NavAgent(const NavAgent& other)
    : Component(other),
      destination(other.destination),
      speed(other.speed),
      stoppingDistance(other.stoppingDistance),
      isStopped(other.isStopped),
      updateRotation(other.updateRotation),
      updateUpAxis(other.updateUpAxis) {}

void NavAgent::Awake() {
    plannedDestination_ = destination;
    walkedTo_ = transform().position().xy();
}

void NavAgent::SetDestination(Vector3 target) {
    destination = target;
    if (NavSurface* surface = Surface()) Plan(*surface);
    Publish();
}

void NavAgent::Move(Vector3 offset) {
    NavSurface* surface = Surface();
    if (!surface || !isActiveAndEnabled()) return;
    Vector3 from = transform().position();
    Vector2 to = surface->grid().Slide(from.xy(), offset.xy());
    transform().setPosition({to.x, to.y, from.z});
    Publish();
}

void NavAgent::Update() {
    NavSurface* surface = Surface();
    if (!surface) return;
    if (NeedsPlan(*surface)) Plan(*surface);
    if (!isStopped) Follow(Time::deltaTime());
    Publish();
}

NavSurface* NavAgent::Surface() {
    if (!surface_) surface_ = gameObject().world().FindObjectOfType<NavSurface>();
    return surface_.get();
}

bool NavAgent::NeedsPlan(const NavSurface& surface) const {
    if (destination != plannedDestination_) return true;
    if (path_.empty()) return false;
    return surface.revision() != plannedRevision_ || transform().position().xy() != walkedTo_;
}

void NavAgent::Plan(NavSurface& surface) {
    const Vector2 here = transform().position().xy();
    const Vector2 target = destination.xy();
    const bool sameWalk = surface.revision() == plannedRevision_ && here == walkedTo_;
    plannedDestination_ = destination;
    plannedRevision_ = surface.revision();
    walkedTo_ = here;
    // A chased figure moves a little each step and mostly stays in sight of the last turn
    // before it; then only the end of the walk moves and no search runs. The walk may keep a
    // turn it no longer needs, but never one that crosses an obstacle.
    if (sameWalk && !path_.empty()) {
        const Vector2 lastTurn = path_.size() > 1 ? path_[path_.size() - 2] : here;
        if (surface.grid().LineOfSight(lastTurn, target)) {
            path_.back() = target;
            return;
        }
    }
    path_ = surface.FindPath(here, target);
}

void NavAgent::Follow(float seconds) {
    Vector3 start = transform().position();
    Vector2 here = start.xy();
    // 1. Walk as far as the speed allows this frame, never past the stopping distance.
    float budget = std::min(speed * seconds, PathLength(here) - stoppingDistance);
    while (budget > 0.0f && !path_.empty()) {
        const Vector2 corner = path_.front();
        const float gap = Vector2::Distance(here, corner);
        if (gap > budget) {
            here += (corner - here) * (budget / gap);
            break;
        }
        here = corner;
        budget -= gap;
        path_.erase(path_.begin());
    }
    // 2. Close enough ends the walk; a hair short of the destination counts as on it.
    const float left = PathLength(here);
    if (left <= kArrived && !path_.empty()) here = path_.back();
    if (left <= stoppingDistance + kArrived) path_.clear();
    // 3. Remember where the walk left the object, as the placement reads it back, so that
    // only someone else's move makes the next update re-plan.
    if (here != start.xy()) transform().setPosition({here.x, here.y, start.z});
    walkedTo_ = transform().position().xy();
}

float NavAgent::PathLength(Vector2 from) const {
    float length = 0.0f;
    for (Vector2 corner : path_) {
        length += Vector2::Distance(from, corner);
        from = corner;
    }
    return length;
}

void NavAgent::Publish() {
    hasPath = !path_.empty();
    remainingDistance = PathLength(transform().position().xy());
    pathPending = false;
}

}  // namespace engine
