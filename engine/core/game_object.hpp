/*
 * Defines the object that owns components and answers typed lookups over itself, its descendants
 * and its ancestors. Components are attached through one of two AddComponent forms, which differ
 * in how they learn the per-step callbacks and then share Attach. Lookups match by dynamic_cast
 * and pass over destroyed components, and the tree walks go through three free functions because
 * Transform may not be complete yet. The Component lookups at the end forward to the owning
 * object.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {

class Component;
class Transform;
class Scene;
class World;

// A named thing in a scene: placement, tag, layer, active flag and components.
class GameObject final : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    World& world() const { return *world_; }

    // The object's own switch, which can be true while activeInHierarchy is false, as when a
    // parent is switched off.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // A template object: never wakes, never updates; only copied by Instantiate.
    bool isPrototype() const { return prototype_; }
    bool isDestroyed() const { return markedForDestroy_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Adds a component made elsewhere (the data loader, Instantiate).
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // The constructor puts the Transform in first. Unlike the lookups, this list does not filter
    // out destroyed components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    // Private, so objects are created by World, which is a friend.
    GameObject(World& world, std::string name);

    void RefreshActiveInHierarchy(bool parentActive);
    // A new parent may bring another scene and another active state.
    void OnParentChanged();
    void SetSceneInTree(Scene* scene);
    Component* Attach(std::unique_ptr<Component> component);

    // Not owned, and set once by the constructor; world() dereferences it without a check.
    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true once the object lives in an active scene
    bool prototype_ = false;
    bool markedForDestroy_ = false;
    Scene* scene_ = nullptr;
    // Points at the Transform held in components_, which owns it, so that element must stay there
    // as long as the object lives.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// The hierarchy as the templates below see it; Transform may still be incomplete here.
const std::vector<Transform*>& ChildrenOf(const Transform& t);
Transform* ParentOf(const Transform& t);
GameObject& ObjectOf(const Transform& t);

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // The type is known here, so the phases are found at compile time and the kind need not be
    // registered, unlike in the form that takes a finished component.
    component->phases_ = PhasesOf<T>();
    return static_cast<T*>(Attach(std::move(component)));
}

// T may be a base class: the first component in attachment order that casts to it wins. Gives null
// when none does.
template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // A prototype is never active in the hierarchy, so without its exception a lookup on a
    // template would find nothing. Other inactive objects end the search of their branch unless
    // includeInactive is set.
    if (!includeInactive && !activeInHierarchy_ && !prototype_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    // Depth first: the whole tree under the first child is searched before the second child is
    // looked at.
    for (Transform* child : ChildrenOf(*transform_))
        if (auto* t = ObjectOf(*child).GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    // Each level builds its own vector and the caller appends it, giving this object's matches
    // first and then each child's tree in order. An inactive branch adds nothing unless asked for.
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_ && !prototype_) return found;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (Transform* child : ChildrenOf(*transform_))
        for (T* t : ObjectOf(*child).GetComponentsInChildren<T>(includeInactive))
            found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // The walk starts at this object, so its own component is found before a parent's. Active
    // state is not considered, and a root's null parent ends the loop.
    for (const Transform* t = transform_; t; t = ParentOf(*t))
        if (auto* found = ObjectOf(*t).GetComponent<T>()) return found;
    return nullptr;
}

// Defined here because it needs GameObject complete. The component must already be attached, as
// gameObject_ is not checked.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine

// Everyone who holds objects reaches their placement.
#include "engine/core/transform.hpp"
