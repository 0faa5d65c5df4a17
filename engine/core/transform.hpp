#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/vector.hpp"

namespace engine {

// Placement of an object: local position, Euler rotation in degrees and scale, relative to
// the parent. The game is flat, so only the rotation about z turns children; x and y angles
// are kept for the data but move nothing.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        Stamp();
    }
    Vector3 localEulerAngles() const { return localRotation_; }
    void setLocalEulerAngles(Vector3 r) {
        localRotation_ = r;
        Stamp();
    }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        Stamp();
    }

    Vector3 position() const;
    void setPosition(Vector3 world);
    // World rotation about z, in degrees, with the x and y angles of this object.
    Vector3 eulerAngles() const;
    void setEulerAngles(Vector3 world);
    // Product of the scales up the hierarchy.
    Vector3 lossyScale() const;

    void Translate(Vector3 offset) { setPosition(position() + offset); }

    Transform* parent() const { return parent_; }
    // Keeps the world placement when keepWorld is true, else the local one.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    // Moves this to the end of its parent's children: interface siblings draw in order, so
    // the last one lands on top.
    void SetAsLastSibling();
    // A descendant by slash-separated names, "Body/Head"; nullptr if none.
    Transform* Find(const std::string& path) const;
    Transform* root();
    bool IsChildOf(const Transform& ancestor) const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Change stamps, so a system that mirrors placements (the physics) can pass over objects
    // that did not move instead of recomputing 500 world poses before every hit test. Every
    // setter above and SetParent give this transform a stamp newer than any before it;
    // worldStamp() is the newest up the parent chain, so it changes whenever the world
    // placement may have: a door moves when its house does. Writes through reflection
    // (scene data, a scenario script's `set`) bypass the stamps.
    uint64_t worldStamp() const;
    // The newest stamp of any transform: unchanged means nothing anywhere moved.
    static uint64_t newestStamp();

private:
    friend class GameObject;
    friend class World;
    friend struct TransformReflection;

    Vector3 localPosition_;
    Vector3 localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t stamp_ = 0;

    void Stamp();
};

}  // namespace engine
