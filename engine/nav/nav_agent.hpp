#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/nav/nav_surface.hpp"

namespace engine {

// Walks its object over the walkable area toward a destination: the figures of a battle
// chase their targets with one. It plans around the obstacles of the first NavSurface of the
// loaded scenes and moves the object's placement every frame at `speed`, in the plane only;
// z and the rotation are left as they are. An agent switched off (its enabled flag, or its
// object) stands still and keeps its orders.
//
// An agent walks only when told to: by SetDestination, or by a script writing `destination`.
// The value `destination` holds when it wakes is taken as already reached, so an authored or
// default (0, 0, 0) does not send a new figure walking to the middle of the map.
class NavAgent : public Component {
public:
    NavAgent() = default;
    // A copy (Instantiate) takes the settings, not the walk in progress: like any new agent it
    // stands until told to go.
    NavAgent(const NavAgent& other);

    Vector3 destination;
    float speed = 3.5f;  // units per second of scaled time
    // Ends the walk this far from the destination, measured along the path.
    float stoppingDistance = 0.0f;
    // Holds the agent where it is; the walk goes on from there when cleared.
    bool isStopped = false;
    // Kept for the data of the engines we follow, where a flat game switches these off. This
    // agent never turns its object, whatever they say.
    bool updateRotation = false;
    bool updateUpAxis = false;

    // What the agent is doing, kept by the agent for C++ and scripts to read; writing them
    // changes nothing. `remainingDistance` is the length of the walk left, 0 without one.
    // Paths are planned at once, so `pathPending` is always false.
    float remainingDistance = 0.0f;
    bool hasPath = false;
    bool pathPending = false;

    // Plans the walk at once; a destination that cannot be reached becomes the nearest point
    // that can.
    void SetDestination(Vector3 target);
    void SetDestination(float x, float y) { SetDestination(Vector3{x, y, destination.z}); }
    // Displaces the object directly, as a stick steers the heroine, kept on the walkable area:
    // pushed into a wall it slides along it, and it never leaves the bounds. A walk in
    // progress is planned again from the new place.
    void Move(Vector3 offset);
    void Move(float dx, float dy) { Move(Vector3{dx, dy}); }

    void Awake() override;
    void Update() override;

private:
    NavSurface* Surface();
    // Whether the walk must be planned again: new orders, a rebuilt surface, or the object
    // moved by someone else (a boss's charge moves it while the agent is off).
    bool NeedsPlan(const NavSurface& surface) const;
    void Plan(NavSurface& surface);
    void Follow(float seconds);
    float PathLength(Vector2 from) const;
    void Publish();

    Ref<NavSurface> surface_;
    // The orders, surface build and position the walk below was planned for.
    Vector3 plannedDestination_;
    int plannedRevision_ = 0;
    Vector2 walkedTo_;
    std::vector<Vector2> path_;  // the corners still ahead, the destination last
};

}  // namespace engine
