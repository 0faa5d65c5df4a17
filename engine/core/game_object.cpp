/*
 * Creates game objects and keeps their effective active state in step with the tree. SetActive and
 * OnParentChanged both work out whether the level above is active and hand that to
 * RefreshActiveInHierarchy, which wakes or puts to sleep this object and then its children.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/component_kind.hpp"
#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    // The Transform is wired in by hand rather than through Attach, so the world gets no
    // OnAttached call for it.
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    // Looked up by the dynamic type, since the caller holds only a base pointer. The phases are
    // set before Attach tells the world.
    const ComponentKind* kind = ComponentKinds::Find(typeid(*component));
    if (!kind) throw std::logic_error("adding a component of an unregistered kind");
    component->phases_ = kind->phases;
    return Attach(std::move(component));
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    world_->OnAttached(*c);
    return c;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    // A root has no parent to ask, so being in a scene stands in for an active parent.
    bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : scene_ != nullptr;
    RefreshActiveInHierarchy(parentActive);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && scene_ != nullptr && !prototype_;
    if (now == activeInHierarchy_) {
        // Nothing changes here, so nothing changes below either.
        return;
    }
    // Stored before Wake or Sleep, so code they run reads the new state. Children follow their
    // parent, each with its own activeSelf_ still counting.
    activeInHierarchy_ = now;
    if (now)
        world_->Wake(*this);
    else
        world_->Sleep(*this);
    for (Transform* child : transform_->children())
        child->gameObject().RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetSceneInTree(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children()) child->gameObject().SetSceneInTree(scene);
}

void GameObject::OnParentChanged() {
    Transform* parent = transform_->parent();
    // The scene is brought up to date first, because the refresh below treats an object without a
    // scene as inactive.
    if (parent && parent->gameObject().scene_ != scene_)
        SetSceneInTree(parent->gameObject().scene_);
    bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : scene_ != nullptr;
    RefreshActiveInHierarchy(parentActive);
}

}  // namespace engine
