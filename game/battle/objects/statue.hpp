#pragma once

#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "game/battle/map_receptacle.hpp"
#include "game/battle/object.hpp"

class UW;

// A statue of the Idelsutein map. Its own jewel set into it lights a beam from StartLaser to
// EndLaser for three seconds; the beam hurts the boss once and the heroine once, so she
// steps out of its way.
class Statue : public Object, public MapReceptacle {
public:
    bool active = false;  // nothing sets it: a firing statue takes a second jewel and fires anew
    StatueType statuetype = SetDia;
    engine::Ref<engine::Transform> StartLaser, EndLaser;
    engine::Ref<UW> line;  // the beam, on its own object

    void LaserBeam();
    void startFireLaser();
    void StopFireLaser();
    engine::Routine FireLaser();

    bool IsActive() const override { return active; }
    int Accepts() const override { return statuetype; }
    void Receive(bool /*correct*/) override { LaserBeam(); }

private:
    // Lays the beam's object from one marker to the other: at their middle, turned along
    // them, stretched to their distance (the beam's picture is one unit long).
    void LayBeam() const;
    void ShowBeam(bool shown) const;
};
