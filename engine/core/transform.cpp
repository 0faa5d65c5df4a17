/*
 * Keeps the placement tree: each transform stores local values, and world values are worked out on
 * demand by walking the parents. World setters turn their argument into local values through the
 * parent, then stamp the change. SetParent relies on both directions, reading the world placement
 * under the old parent and writing it back under the new one. The parent pointers must never form
 * a loop, since the walks here end only at a null parent.
 */
#include "engine/core/transform.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

uint64_t newest = 0;  // 64 bits: a frame of animation stamps thousands, and it never wraps

Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

}  // namespace

const std::vector<Transform*>& ChildrenOf(const Transform& t) {
    return t.children();
}
Transform* ParentOf(const Transform& t) {
    return t.parent();
}
GameObject& ObjectOf(const Transform& t) {
    return t.gameObject();
}

// Scale, then rotate, then move, and so on up the parents. With scale 2, rotation 90 and position
// (5, 0), the local point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = Rotate(Scale(local, localScale_), localRotation_.z) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, outermost parent first.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localRotation_.z);
    // An axis scaled to 0 has lost its value, so it is divided by 1 to keep the result finite.
    auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
    return {p.x / safe(localScale_.x), p.y / safe(localScale_.y), p.z / safe(localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Stamp();
}

// Angles about z simply add up and are not wrapped: 200 under a parent at 200 reads 400.
Vector3 Transform::eulerAngles() const {
    float z = localRotation_.z;
    for (const Transform* p = parent_; p; p = p->parent_) z += p->localRotation_.z;
    return {localRotation_.x, localRotation_.y, z};
}

// Only z is taken relative to the parent: world 90 under a parent at 30 is stored as 60.
void Transform::setEulerAngles(Vector3 world) {
    float parentZ = parent_ ? parent_->eulerAngles().z : 0.0f;
    localRotation_ = {world.x, world.y, world.z - parentZ};
    Stamp();
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // Refuses itself or a descendant as parent, which would close a loop.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Must be read before parent_ changes, as all three depend on the old chain.
    Vector3 worldPos = position();
    Vector3 worldRot = eulerAngles();
    Vector3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Needed even when the local values stay, because a new parent alone can move the object.
    Stamp();
    if (keepWorld) {
        setPosition(worldPos);
        setEulerAngles(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // Divides out the new parent's scale: world scale 2 under a parent of 4 gives local 0.5. A
        // parent scale of 0 leaves the world value as the local one.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    gameObject().OnParentChanged();
}

// Rotating keeps the order of the others: A in [A, B, C] gives [B, C, A]. No stamp, since the
// placement is unchanged.
void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto at = std::find(siblings.begin(), siblings.end(), this);
    std::rotate(at, at + 1, siblings.end());
}

void Transform::Stamp() {
    stamp_ = ++newest;
}

// A parent's move does not touch its children's stamps, hence the walk: own stamp 7 under a parent
// stamped 12 gives 12.
uint64_t Transform::worldStamp() const {
    uint64_t stamp = stamp_;
    for (const Transform* p = parent_; p; p = p->parent_) stamp = std::max(stamp, p->stamp_);
    return stamp;
}

uint64_t Transform::newestStamp() {
    return newest;
}

// Goes down one name per turn: "Body/Head" looks for "Body", then for "Head" among its children.
// The first child of that name is taken without going back, so a second "Body" is not searched.
Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t begin = 0;
    while (at && begin <= path.size()) {
        size_t end = path.find('/', begin);
        std::string part = path.substr(begin, end == std::string::npos ? end : end - begin);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        at = next;
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as its own child here, as the walk starts at itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine
