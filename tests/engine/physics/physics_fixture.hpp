/*
 * Builds small physics scenes for tests and turns their contact callbacks into strings that can be
 * compared in order. Box creates an object whose ContactLog writes to the fixture's log, Steps
 * advances the world so that callbacks run, and Take hands back the lines and clears them. The
 * objects Box makes share that one log, so the order of its lines is the order in which their
 * callbacks ran.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "support/world_fixture.hpp"

namespace testbed {

// Writes every contact callback of its object to a shared log: "A enter B"; particles of
// an emitter beside it: "A sparks B".
class ContactLog : public engine::Component {
public:
    explicit ContactLog(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter(engine::Collider& other) override { Write("enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Write("stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Write("exit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Write("hit", *c.collider);
        // Overwritten by each new hit, so a test reads the latest impact only.
        lastImpact = c.relativeVelocity;
    }
    void OnCollisionExit(const engine::Collision& c) override { Write("part", *c.collider); }
    void OnParticleCollision(engine::GameObject& other) override {
        log_->push_back(name() + " sparks " + other.name());
    }

    engine::Vector2 lastImpact;

private:
    void Write(const char* what, engine::Collider& other) {
        log_->push_back(name() + " " + what + " " + other.name());
    }
    // Borrowed, and written through without a null check: the vector must be alive whenever a
    // callback runs.
    std::vector<std::string>* log_;
};

enum class Body { None, Static, Kinematic, Dynamic };

// Worlds with physics: each Step() is one frame holding exactly one fixed step.
class PhysicsTest : public WorldTest {
protected:
    // The ignored layer pairs are static state that outlives the world; without this reset they
    // would carry over into the next test.
    ~PhysicsTest() override { engine::Physics2D::ResetLayerCollisions(); }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Frame(world.time().fixedDeltaTime);
    }

    engine::BoxCollider2D* Box(const char* name, engine::Vector2 at, engine::Vector2 size,
                               Body body = Body::None, bool trigger = false) {
        engine::GameObject* o = Object(name);
        o->transform().setPosition(at);
        o->AddComponent<ContactLog>(&log);
        // Body::None adds no Rigidbody2D at all, whereas Body::Static adds one of static type.
        // Gravity is off so that a dynamic box stays where it was put unless a test asks
        // otherwise.
        if (body != Body::None) {
            auto* rb = o->AddComponent<engine::Rigidbody2D>();
            rb->gravityScale = 0.0f;
            rb->bodyType = body == Body::Static      ? engine::RigidbodyType2D::Static
                           : body == Body::Kinematic ? engine::RigidbodyType2D::Kinematic
                                                     : engine::RigidbodyType2D::Dynamic;
        }
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }

    static std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders) {
        std::vector<std::string> names;
        for (auto* c : colliders) names.push_back(c->name());
        return names;
    }

    // The log since the last call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

}  // namespace testbed
