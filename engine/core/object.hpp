#pragma once

#include <memory>

namespace engine {

class Object;

// Shared by an object and every reference to it. Cleared when the object is destroyed, so a
// reference kept by a component reads as empty afterwards instead of dangling: a boss's
// target that died last frame is simply "no target".
struct LifeToken {
    Object* object;
};

// Base of game objects and components: anything a reference can point at.
class Object {
public:
    Object() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { token_->object = nullptr; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

private:
    std::shared_ptr<LifeToken> token_;
};

// A non-owning reference that becomes empty when its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a pointer
    Ref(T* target) : token_(target ? target->lifeToken() : nullptr) {}  // NOLINT

    T* get() const { return token_ && token_->object ? static_cast<T*>(token_->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
