#pragma once

#include "engine/core/vector.hpp"

// The blasts of the map objects (a present, a container, the main magic circle) find the
// boss by the colliders tagged "Enemy" in a box around them. A boss is hurt once per blast
// however many of its colliders the box holds.
//
// Hurts the boss whose collider lies in the box `size` centred on `centre`, turned by
// `angle` degrees, by `damage` with its hit motion; `triggersOnly` skips solid colliders.
void HitBoss(engine::Vector2 centre, engine::Vector2 size, float angle, int damage,
             bool triggersOnly = false);
