#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/collision.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/physics_world_state.hpp"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Owns the physics of one world from a detached object that no scene load removes; the
// world frees it with its other objects.
class PhysicsHost final : public Component {
public:
    std::unique_ptr<PhysicsWorld> physics;
};

std::vector<std::pair<const World*, PhysicsWorld*>>& Registry() {
    static std::vector<std::pair<const World*, PhysicsWorld*>> registry;
    return registry;
}

b2BodyType BodyTypeOf(const BodyEntry& b) {
    if (!b.rigidbody) return b2_staticBody;
    switch (b.rigidbody->bodyType) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}

Vector2 ToVector(b2Vec2 v) {
    return {v.x, v.y};
}

void BuildFixture(ColliderEntry& e, const ShapeKey& key) {
    if (e.fixture) e.body->body->DestroyFixture(e.fixture);
    b2FixtureDef def;
    def.isSensor = key.isTrigger;
    def.density = 1.0f;
    def.friction = 0.4f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
    b2PolygonShape box;
    b2CircleShape circle;
    if (ShapeKey::IsCircle(*e.collider)) {
        circle.m_p.Set(key.offset.x, key.offset.y);
        circle.m_radius = key.extent.x / 2.0f;
        def.shape = &circle;
    } else {
        box.SetAsBox(key.extent.x / 2.0f, key.extent.y / 2.0f, b2Vec2(key.offset.x, key.offset.y),
                     0.0f);
        def.shape = &box;
    }
    e.fixture = e.body->body->CreateFixture(&def);
    e.built = key;
}

// A dynamic body weighs what its Rigidbody2D says, however large its shapes are.
void ApplyMass(b2Body& body, float mass) {
    b2MassData data;
    body.ResetMassData();
    body.GetMassData(&data);
    float scale = data.mass > 0.0f ? mass / data.mass : 1.0f;
    data.mass = mass;
    data.I *= scale;
    body.SetMassData(&data);
}

}  // namespace

ColliderEntry* EntryOf(b2Fixture& fixture) {
    return reinterpret_cast<ColliderEntry*>(fixture.GetUserData().pointer);
}

bool PhysicsWorld::State::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return LayersCollide(EntryOf(*a)->built.layer, EntryOf(*b)->built.layer);
}

void PhysicsWorld::State::BeginContact(b2Contact* contact) {
    ColliderEntry* a = EntryOf(*contact->GetFixtureA());
    ColliderEntry* b = EntryOf(*contact->GetFixtureB());
    if (a->serial > b->serial) std::swap(a, b);
    impactVelocity[{a->serial, b->serial}] =
        ToVector(b->body->body->GetLinearVelocity() - a->body->body->GetLinearVelocity());
}

PhysicsWorld& PhysicsWorld::For(World& world) {
    if (PhysicsWorld* found = Find(world)) return *found;
    GameObject* holder = world.CreateDetached("Physics");
    auto* host = holder->AddComponent<PhysicsHost>();
    host->physics.reset(new PhysicsWorld(world));
    return *host->physics;
}

PhysicsWorld* PhysicsWorld::Find(const World& world) {
    for (auto& [w, physics] : Registry())
        if (w == &world) return physics;
    return nullptr;
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world), state_(std::make_unique<State>()) {
    Registry().emplace_back(&world, this);
    world_.AddSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
    world_.RemoveSystem(this);
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [&](const auto& e) { return e.second == this; }),
            r.end());
    for (auto& e : state_->colliders) e->collider->physics_ = nullptr;
    for (auto& b : state_->bodies)
        if (b->rigidbody) b->rigidbody->physics_ = nullptr;
}

namespace {

BodyEntry& BodyFor(PhysicsWorld::State& s, GameObject& object) {
    for (auto& b : s.bodies)
        if (b->object == &object) return *b;
    auto entry = std::make_unique<BodyEntry>();
    entry->object = &object;
    b2BodyDef def;
    def.type = b2_staticBody;
    Vector3 p = object.transform().position();
    def.position.Set(p.x, p.y);
    def.angle = object.transform().eulerAngles().z * kDegToRad;
    entry->transformPosition = p.xy();
    entry->transformAngle = object.transform().eulerAngles().z;
    entry->body = s.world.CreateBody(&def);
    s.bodies.push_back(std::move(entry));
    return *s.bodies.back();
}

void ReleaseIfEmpty(PhysicsWorld::State& s, BodyEntry& b) {
    if (b.colliders > 0 || b.rigidbody) return;
    s.world.DestroyBody(b.body);
    s.bodies.erase(std::find_if(s.bodies.begin(), s.bodies.end(),
                                [&](const auto& p) { return p.get() == &b; }));
}

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->serial = state_->nextSerial++;
    entry->body = &BodyFor(*state_, collider.gameObject());
    entry->body->colliders++;
    collider.physics_ = this;
    state_->unbuilt.push_back(entry.get());
    state_->colliders.push_back(std::move(entry));
}

void PhysicsWorld::Remove(Collider& collider) {
    State& s = *state_;
    auto it = std::find_if(s.colliders.begin(), s.colliders.end(),
                           [&](const auto& e) { return e->collider == &collider; });
    if (it == s.colliders.end()) return;
    ColliderEntry& e = **it;
    for (auto* pairs : {&s.triggers, &s.collisions})
        std::erase_if(*pairs, [&](const auto& p) {
            return p.first.first == e.serial || p.first.second == e.serial;
        });
    if (e.fixture) e.body->body->DestroyFixture(e.fixture);
    std::erase(s.unbuilt, &e);
    BodyEntry& body = *e.body;
    body.colliders--;
    collider.physics_ = nullptr;
    s.colliders.erase(it);
    ReleaseIfEmpty(s, body);
}

void PhysicsWorld::Add(Rigidbody2D& rigidbody) {
    BodyEntry& b = BodyFor(*state_, rigidbody.gameObject());
    if (b.rigidbody) return;  // one body per object: a second Rigidbody2D is ignored
    b.rigidbody = &rigidbody;
    b.appliedVelocity = rigidbody.velocity;
    rigidbody.physics_ = this;
}

void PhysicsWorld::Remove(Rigidbody2D& rigidbody) {
    for (auto& b : state_->bodies) {
        if (b->rigidbody != &rigidbody) continue;
        b->rigidbody = nullptr;
        rigidbody.physics_ = nullptr;
        b->body->SetType(b2_staticBody);
        ReleaseIfEmpty(*state_, *b);
        return;
    }
}

namespace {

bool HasDynamicBody(const PhysicsWorld::State& s) {
    return std::any_of(s.bodies.begin(), s.bodies.end(), [](const auto& b) {
        return b->rigidbody && b->rigidbody->bodyType == RigidbodyType2D::Dynamic;
    });
}

// Type, switch, pose and scale of one body; true when its scale changed. A body whose
// transform moved since it last matched is teleported there, dynamic ones included.
bool SyncBody(BodyEntry& b) {
    b2Body& body = *b.body;
    if (body.GetType() != BodyTypeOf(b)) body.SetType(BodyTypeOf(b));
    bool active = b.object->activeInHierarchy();
    if (body.IsEnabled() != active) body.SetEnabled(active);
    const Transform& t = b.object->transform();
    Vector2 position = t.position().xy();
    float angle = t.eulerAngles().z;
    if (position != b.transformPosition || angle != b.transformAngle) {
        body.SetTransform(b2Vec2(position.x, position.y), angle * kDegToRad);
        b.teleported = true;
        b.transformPosition = position;
        b.transformAngle = angle;
    }
    b.transformStamp = t.worldStamp();
    Vector2 scale = t.lossyScale().xy();
    if (scale == b.scale) return false;
    b.scale = scale;
    return true;
}

// The fixture of one collider: gone while the collider is off, rebuilt when a field, the
// scale or the layer changed.
void SyncCollider(ColliderEntry& e, bool refilter) {
    Collider& c = *e.collider;
    if (!c.isActiveAndEnabled()) {
        if (e.fixture) e.body->body->DestroyFixture(e.fixture);
        e.fixture = nullptr;
        return;
    }
    ShapeKey key = ShapeKey::Of(c, e.body->scale);
    if (!e.fixture || !(key == e.built)) {
        BuildFixture(e, key);
        if (e.body->rigidbody && e.body->body->GetType() == b2_dynamicBody)
            ApplyMass(*e.body->body, e.body->rigidbody->mass);
    } else if (refilter) {
        e.fixture->Refilter();
    }
    e.hasRigidbody = e.body->rigidbody || (c.transform().parent() && c.attachedRigidbody());
}

}  // namespace

void PhysicsWorld::SyncTransforms() {
    State& s = *state_;
    // Every body, stamps or not: a scenario script's `set` writes a transform unstamped.
    //
    // A sleeping body keeps its old contacts until something wakes it, so a teleported body
    // is woken, but only in a world with dynamic bodies: a kinematic or static body touches
    // nothing else, and sleep takes nothing from a sleeping body (its velocity is zero, or
    // setting one woke it). So a battle's figures, walked by their agents, sleep between
    // steps, and Box2D skips solving each of them as an island of its own (with the timers
    // it reads per island: a third of a battle step).
    const bool dynamics = HasDynamicBody(s);
    for (auto& b : s.bodies) {
        SyncBody(*b);
        if (b->teleported && dynamics && b->body->GetType() != b2_staticBody)
            b->body->SetAwake(true);
        b->teleported = false;
    }
    s.syncedStamp = Transform::newestStamp();
}

void PhysicsWorld::SyncColliders() {
    State& s = *state_;
    bool refilter = s.matrixVersion != LayerMatrixVersion();
    s.matrixVersion = LayerMatrixVersion();
    s.unbuilt.clear();
    for (auto& e : s.colliders) {
        SyncCollider(*e, refilter);
        if (!e->fixture) s.unbuilt.push_back(e.get());
    }
}

void PhysicsWorld::SyncForQueries() {
    State& s = *state_;
    // 1. The bodies whose transform, or a parent's, changed; their colliders if it scaled.
    if (s.syncedStamp != Transform::newestStamp()) {
        bool rescaled = false;
        for (auto& b : s.bodies)
            if (b->object->transform().worldStamp() != b->transformStamp) rescaled |= SyncBody(*b);
        s.syncedStamp = Transform::newestStamp();
        if (rescaled)
            for (auto& e : s.colliders)
                if (e->fixture && !(ShapeKey::Of(*e->collider, e->body->scale) == e->built))
                    SyncCollider(*e, false);
    }
    // 2. The colliders switched on, or added, since the last sync.
    std::erase_if(s.unbuilt, [&](ColliderEntry* e) {
        if (!e->collider->isActiveAndEnabled()) return false;
        SyncBody(*e->body);
        SyncCollider(*e, false);
        return true;
    });
}

// Settings, forces and moves of each rigid body, just before the step.
void PhysicsWorld::ApplyRigidbodies(float dt) {
    State& s = *state_;
    for (auto& bp : s.bodies) {
        BodyEntry& b = *bp;
        Rigidbody2D* rb = b.rigidbody;
        if (!rb) continue;
        b2Body& body = *b.body;
        body.SetLinearDamping(rb->linearDrag);
        body.SetAngularDamping(rb->angularDrag);
        body.SetGravityScale(rb->gravityScale);
        body.SetFixedRotation(rb->freezeRotation);
        if (body.GetType() == b2_dynamicBody && body.GetMass() != rb->mass)
            ApplyMass(body, rb->mass);
        if (rb->velocity != b.appliedVelocity)
            body.SetLinearVelocity(b2Vec2(rb->velocity.x, rb->velocity.y));
        if (rb->pendingForce_ != Vector2{}) {
            body.ApplyForceToCenter(b2Vec2(rb->pendingForce_.x, rb->pendingForce_.y), true);
            rb->pendingForce_ = {};
        }
        if (rb->hasMoveTarget_) {
            Vector2 to = rb->moveTarget_;
            b2Vec2 from = body.GetPosition();
            body.SetLinearVelocity(b2Vec2((to.x - from.x) / dt, (to.y - from.y) / dt));
            body.SetAwake(true);
        }
    }
}

// Dynamic and kinematic bodies that moved write their pose to their transform.
void PhysicsWorld::WriteBack() {
    State& s = *state_;
    for (auto& bp : s.bodies) {
        BodyEntry& b = *bp;
        Rigidbody2D* rb = b.rigidbody;
        if (!rb || !b.body->IsEnabled()) continue;
        b2Body& body = *b.body;
        if (rb->hasMoveTarget_) {
            // Land exactly on the target and give back the velocity the move borrowed.
            rb->hasMoveTarget_ = false;
            body.SetTransform(b2Vec2(rb->moveTarget_.x, rb->moveTarget_.y), body.GetAngle());
            body.SetLinearVelocity(b2Vec2(b.appliedVelocity.x, b.appliedVelocity.y));
        }
        if (body.GetType() != b2_staticBody) rb->velocity = ToVector(body.GetLinearVelocity());
        b.appliedVelocity = rb->velocity;
        Vector2 position = ToVector(body.GetPosition());
        float angle = body.GetAngle() / kDegToRad;
        bool moved = position != b.transformPosition || std::fabs(angle - b.transformAngle) > 1e-4f;
        if (!moved) continue;
        Transform& t = b.object->transform();
        t.setPosition({position.x, position.y, t.position().z});
        Vector3 euler = t.eulerAngles();
        if (!body.IsFixedRotation()) t.setEulerAngles({euler.x, euler.y, angle});
        b.transformPosition = t.position().xy();
        b.transformAngle = t.eulerAngles().z;
    }
}

namespace {

bool Reports(const ColliderEntry& a, const ColliderEntry& b) {
    return (a.hasRigidbody || b.hasRigidbody) && LayersCollide(a.built.layer, b.built.layer);
}

// Every trigger pair overlapping now. Found here rather than from Box2D, which reports
// nothing between two bodies that are not dynamic: a kinematic hazard over a static door.
std::map<PairKey, ContactPair> FindTriggerOverlaps(PhysicsWorld::State& s) {
    std::map<PairKey, ContactPair> found;
    std::vector<b2Fixture*> candidates;
    struct Collect : b2QueryCallback {
        std::vector<b2Fixture*>* out;
        bool ReportFixture(b2Fixture* f) override {
            out->push_back(f);
            return true;
        }
    } collect;
    collect.out = &candidates;
    for (auto& ep : s.colliders) {
        ColliderEntry& t = *ep;
        if (!t.fixture || !t.built.isTrigger) continue;
        candidates.clear();
        s.world.QueryAABB(&collect, t.fixture->GetAABB(0));
        for (b2Fixture* f : candidates) {
            ColliderEntry& o = *EntryOf(*f);
            if (o.body == t.body || !Reports(t, o)) continue;
            if (!ShapesOverlap(*t.fixture->GetShape(), t.body->body->GetTransform(), *f->GetShape(),
                               o.body->body->GetTransform()))
                continue;
            auto [first, second] = t.serial < o.serial ? std::pair{&t, &o} : std::pair{&o, &t};
            found[{first->serial, second->serial}] = {first, second};
        }
    }
    return found;
}

std::map<PairKey, ContactPair> FindTouchingSolids(PhysicsWorld::State& s) {
    std::map<PairKey, ContactPair> found;
    for (b2Contact* c = s.world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        ColliderEntry* a = EntryOf(*fa);
        ColliderEntry* b = EntryOf(*fb);
        if (a->serial > b->serial) std::swap(a, b);
        found[{a->serial, b->serial}] = {a, b};
    }
    return found;
}

enum class Contact { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

struct ContactEvent {
    Contact kind;
    Ref<Collider> first, second;
    Vector2 relativeVelocity;  // second's minus first's
};

// Exits for pairs that ended, enters for new ones, stays for the rest, in pair order.
void Compare(const std::map<PairKey, ContactPair>& before,
             const std::map<PairKey, ContactPair>& now, Contact enter, Contact exit,
             const Contact* stay, const std::map<PairKey, Vector2>& velocities,
             std::vector<ContactEvent>& out) {
    auto velocity = [&](const PairKey& key) {
        auto it = velocities.find(key);
        return it == velocities.end() ? Vector2{} : it->second;
    };
    auto b = before.begin();
    auto n = now.begin();
    while (b != before.end() || n != now.end()) {
        if (n == now.end() || (b != before.end() && b->first < n->first)) {
            out.push_back({exit, b->second.first->collider, b->second.second->collider, {}});
            ++b;
        } else if (b == before.end() || n->first < b->first) {
            out.push_back(
                {enter, n->second.first->collider, n->second.second->collider, velocity(n->first)});
            ++n;
        } else {
            if (stay)
                out.push_back({*stay, n->second.first->collider, n->second.second->collider, {}});
            ++b;
            ++n;
        }
    }
}

// The components of `receiver`'s object, switched-off ones included (so a component can
// switch itself on when something arrives), as long as the object is active.
void Tell(Collider& receiver, Collider& other, Contact kind, Vector2 otherVelocity) {
    GameObject& object = receiver.gameObject();
    // Only solid contacts carry a Collision; its body lookup would cost every trigger stay.
    const bool solid = kind == Contact::CollisionEnter || kind == Contact::CollisionExit;
    Collision collision{&other, &receiver, &other.gameObject(),
                        solid ? other.attachedRigidbody() : nullptr, otherVelocity};
    const auto& components = object.components();
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        if (!object.activeInHierarchy()) return;
        Component& c = *components[i];
        switch (kind) {
            case Contact::TriggerEnter:
                c.OnTriggerEnter(other);
                break;
            case Contact::TriggerStay:
                c.OnTriggerStay(other);
                break;
            case Contact::TriggerExit:
                c.OnTriggerExit(other);
                break;
            case Contact::CollisionEnter:
                c.OnCollisionEnter(collision);
                break;
            case Contact::CollisionExit:
                c.OnCollisionExit(collision);
                break;
        }
    }
}

}  // namespace

void PhysicsWorld::FixedStep() {
    State& s = *state_;
    const float dt = world_.time().fixedDeltaTime;
    // 1. Transforms and fields into Box2D; then the step.
    SyncTransforms();
    SyncColliders();
    ApplyRigidbodies(dt);
    s.impactVelocity.clear();
    s.world.SetGravity(b2Vec2(Physics2D::gravity().x, Physics2D::gravity().y));
    s.world.Step(dt, 8, 3);
    WriteBack();
    // 2. What touches now against what touched before.
    std::vector<ContactEvent> events;
    auto triggers = FindTriggerOverlaps(s);
    auto collisions = FindTouchingSolids(s);
    const Contact stay = Contact::TriggerStay;
    Compare(s.triggers, triggers, Contact::TriggerEnter, Contact::TriggerExit, &stay, {}, events);
    Compare(s.collisions, collisions, Contact::CollisionEnter, Contact::CollisionExit, nullptr,
            s.impactVelocity, events);
    s.triggers = std::move(triggers);
    s.collisions = std::move(collisions);
    // 3. Tell both sides, the older collider's object first. A callback may load a scene and
    //    take colliders of later events with it; those events are skipped.
    for (const ContactEvent& e : events) {
        if (!e.first || !e.second) continue;
        Tell(*e.first, *e.second, e.kind, e.relativeVelocity);
        if (!e.first || !e.second) continue;
        Tell(*e.second, *e.first, e.kind, -e.relativeVelocity);
    }
}

}  // namespace engine
