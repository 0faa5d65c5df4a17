#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Which per-step callbacks a component kind overrides; the frame loop calls only those.
struct ComponentPhases {
    bool fixedUpdate = false;
    bool update = false;
    bool lateUpdate = false;
};

// Behaviour attached to a game object. Override the callbacks you need; the engine calls
// them in the frame order of World::Frame.
class Component : public Object {
public:
    Component() = default;
    // A copy (Instantiate) takes the fields of its original but none of its run-time state:
    // it belongs to no object yet, has no routines and has not started.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Routines run until their first wait right away, then resume between frames.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Lifecycle callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The game is about to end (its one quit path): the last chance to save.
    virtual void OnApplicationQuit() {}

    // Contacts, reported after the physics step to the components of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // A particle of an emitter on this object touched `other`.
    virtual void OnParticleCollision(GameObject& /*other*/) {}

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    ComponentPhases phases_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

// The callbacks a kind overrides, found at compile time: `&T::Update` names Component's own
// method unless T or one of its bases between declares one.
template <class T>
constexpr ComponentPhases PhasesOf() {
    return {
        !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>,
        !std::is_same_v<decltype(&T::Update), void (Component::*)()>,
        !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>,
    };
}

}  // namespace engine

// Users of Component need GameObject for its lookups.
#include "engine/core/game_object.hpp"
