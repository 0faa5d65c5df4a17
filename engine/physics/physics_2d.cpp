/*
 * Answers overlap and ray queries from the Box2D world of the current World, and keeps the gravity
 * and layer matrix that all worlds share. Each query first brings bodies and fixtures up to date
 * through SyncedState, lets Box2D find candidates, filters them by layer and enabled state, then
 * sorts them so that Box2D's tree order does not show in the results. The physics step reads the
 * matrix, its version and gravity back from here.
 */
#include "engine/physics/physics_2d.hpp"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/physics/physics_world_state.hpp"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

struct LayerMatrix {
    std::array<uint32_t, 32> ignored{};  // bit b of row a: layers a and b do not meet
    // Raised by each change to the matrix, so the physics step sees it differ from its stored copy
    // and refilters existing fixtures.
    uint32_t version = 0;
};

LayerMatrix& Matrix() {
    static LayerMatrix matrix;
    return matrix;
}

Vector2& Gravity() {
    static Vector2 gravity{0.0f, -9.81f};
    return gravity;
}

// The physics of the current world, its bodies at their transforms and its fixtures built
// for colliders added or switched on since the last step (a hit test often runs in the
// same frame a missile was made); nullptr if it has none.
PhysicsWorld::State* SyncedState() {
    if (!World::exists()) return nullptr;
    // Find rather than For: a query does not create physics for a world without any.
    PhysicsWorld* physics = PhysicsWorld::Find(World::current());
    if (!physics) return nullptr;
    physics->SyncForQueries();
    return &physics->state();
}

// By the object's layer now: a fixture learns a new layer only at the step.
bool InMask(const ColliderEntry& e, uint32_t mask) {
    // Layer 3 under mask 8 (binary 1000) shifts down to 1, so it passes.
    return (mask >> e.collider->gameObject().layer()) & 1u;
}

// Every collider whose shape overlaps `query` (given in world space), in creation order.
std::vector<Collider*> Overlapping(const b2Shape& query, uint32_t layerMask) {
    std::vector<Collider*> result;
    PhysicsWorld::State* s = SyncedState();
    if (!s) return result;
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    query.ComputeAABB(&box, identity, 0);
    struct Collect : b2QueryCallback {
        std::vector<ColliderEntry*> hits;
        const b2Shape* query = nullptr;
        b2Transform identity;
        uint32_t mask = 0;
        bool ReportFixture(b2Fixture* f) override {
            ColliderEntry* e = EntryOf(*f);
            // Box2D hands over fixtures whose enlarged tree boxes meet the query's box, so the
            // exact shape test, the costliest, comes last and decides.
            if (InMask(*e, mask) && e->collider->isActiveAndEnabled() &&
                ShapesOverlap(*query, identity, *f->GetShape(), f->GetBody()->GetTransform()))
                hits.push_back(e);
            return true;
        }
    } collect;
    collect.query = &query;
    collect.identity = identity;
    collect.mask = layerMask;
    s->world.QueryAABB(&collect, box);
    std::sort(collect.hits.begin(), collect.hits.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->serial < b->serial; });
    result.reserve(collect.hits.size());
    for (ColliderEntry* e : collect.hits) result.push_back(e->collider);
    return result;
}

// Box2D gives polygons a thin skin for its solver; overlap tests leave it out.
const b2Shape& Unskinned(const b2Shape& shape, b2PolygonShape& copy) {
    // A circle's m_radius is its real size, so it passes through unchanged. A polygon is edited in
    // the caller's copy, which outlives the returned reference and leaves the fixture's own shape
    // alone.
    if (shape.GetType() != b2Shape::e_polygon) return shape;
    copy = static_cast<const b2PolygonShape&>(shape);
    copy.m_radius = 0.0f;
    return copy;
}

}  // namespace

bool ShapesOverlap(const b2Shape& a, const b2Transform& ta, const b2Shape& b,
                   const b2Transform& tb) {
    b2PolygonShape ca, cb;
    return b2TestOverlap(&Unskinned(a, ca), 0, &Unskinned(b, cb), 0, ta, tb);
}

// Looks at one row only, which works because IgnoreLayerCollision writes a pair into both; layers
// must be 0 to 31.
bool LayersCollide(int a, int b) {
    return !((Matrix().ignored[static_cast<size_t>(a)] >> b) & 1u);
}

uint32_t LayerMatrixVersion() {
    return Matrix().version;
}

std::vector<Collider*> Physics2D::OverlapBoxAll(Vector2 centre, Vector2 size, float angleDegrees,
                                                uint32_t layerMask) {
    b2PolygonShape box;
    // SetAsBox takes half sizes: a size of (4, 2) passes 2 and 1.
    box.SetAsBox(size.x / 2.0f, size.y / 2.0f, b2Vec2(centre.x, centre.y),
                 angleDegrees * kDegToRad);
    return Overlapping(box, layerMask);
}

std::vector<Collider*> Physics2D::OverlapCircleAll(Vector2 centre, float radius,
                                                   uint32_t layerMask) {
    b2CircleShape circle;
    circle.m_p.Set(centre.x, centre.y);
    circle.m_radius = radius;
    return Overlapping(circle, layerMask);
}

std::vector<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                             uint32_t layerMask) {
    std::vector<std::pair<RaycastHit2D, uint64_t>> hits;
    PhysicsWorld::State* s = SyncedState();
    Vector2 dir = direction.normalized();
    // A direction that normalises to zero, a negative distance or a world without physics finds
    // nothing.
    if (!s || dir == Vector2{} || distance < 0.0f) return {};
    // 1. Colliders the ray starts in: Box2D's ray cast does not see them.
    struct Inside : b2QueryCallback {
        b2Vec2 point;
        uint32_t mask = 0;
        std::vector<ColliderEntry*> found;
        bool ReportFixture(b2Fixture* f) override {
            ColliderEntry* e = EntryOf(*f);
            if (InMask(*e, mask) && e->collider->isActiveAndEnabled() && f->TestPoint(point))
                found.push_back(e);
            return true;
        }
    } inside;
    inside.point.Set(origin.x, origin.y);
    inside.mask = layerMask;
    b2AABB at{inside.point, inside.point};
    s->world.QueryAABB(&inside, at);
    // The normal faces back along the ray, as there is no surface crossing to take one from.
    for (ColliderEntry* e : inside.found)
        hits.push_back({{e->collider, origin, -dir, 0.0f}, e->serial});
    // 2. The crossings along the ray.
    struct Cross : b2RayCastCallback {
        Vector2 origin;
        uint32_t mask = 0;
        std::vector<ColliderEntry*>* skip = nullptr;
        std::vector<std::pair<RaycastHit2D, uint64_t>>* out = nullptr;
        float length = 0.0f;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n,
                            float fraction) override {
            ColliderEntry* e = EntryOf(*f);
            if (!InMask(*e, mask) || !e->collider->isActiveAndEnabled() ||
                std::count(skip->begin(), skip->end(), e))
                return -1.0f;
            // `fraction` runs from 0 to 1 along the ray: 0.25 of a length of 8 is distance 2.
            out->push_back({{e->collider, {p.x, p.y}, {n.x, n.y}, fraction * length}, e->serial});
            // 1 keeps the ray at full length, so farther crossings are still reported; returning
            // `fraction` would clip it to this hit.
            return 1.0f;
        }
    } cross;
    cross.origin = origin;
    cross.mask = layerMask;
    cross.skip = &inside.found;
    cross.out = &hits;
    cross.length = distance;
    Vector2 end = origin + dir * distance;
    // Box2D asserts on a ray of zero length, so distance 0 reports just the colliders around the
    // origin.
    if (distance > 0.0f) s->world.RayCast(&cross, inside.point, b2Vec2(end.x, end.y));
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        return a.first.distance != b.first.distance ? a.first.distance < b.first.distance
                                                    : a.second < b.second;
    });
    std::vector<RaycastHit2D> result;
    for (auto& [hit, serial] : hits) result.push_back(hit);
    return result;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Out-of-range layers are dropped before they can index the array or shift too far.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    LayerMatrix& m = Matrix();
    // A pair goes into both rows: ignoring 2 and 5 sets bit 5 of row 2 and bit 2 of row 5.
    auto set = [&](int row, int bit) {
        uint32_t mask = 1u << bit;
        auto& r = m.ignored[static_cast<size_t>(row)];
        r = ignore ? (r | mask) : (r & ~mask);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    m.version++;
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !LayersCollide(layerA, layerB);
}

void Physics2D::ResetLayerCollisions() {
    Matrix().ignored.fill(0);
    // Counts on rather than restarting, so a physics world holding an earlier version sees a
    // change.
    Matrix().version++;
}

Vector2 Physics2D::gravity() {
    return Gravity();
}

void Physics2D::setGravity(Vector2 gravity) {
    // Takes effect at the next step, which hands gravity to Box2D afresh.
    Gravity() = gravity;
}

}  // namespace engine
