#pragma once

#include "engine/core/world.hpp"

namespace engine {

// The single-instance accessor of a controller: `class GameManager : public Component,
// public Singleton<GameManager>`. Instance() returns the cached controller, else the first
// one found in the loaded scenes, else a fresh one on a new object named "오류발생" ("an
// error happened") — a controller that was reached before its scene brought it.
template <class T>
class Singleton {
public:
    static T* Instance() {
        if (T* found = FindInstance()) return found;
        GameObject* holder = World::current().CreateObject("오류발생");
        T* created = holder->AddComponent<T>();
        cached() = created;
        return created;
    }

    // The controller if one exists, never creating one (scripts and tools look with this).
    static T* FindInstance() {
        if (T* t = cached().get()) return t;
        if (!World::exists()) return nullptr;
        T* found = World::current().FindObjectOfType<T>();
        cached() = found;
        return found;
    }

private:
    static Ref<T>& cached() {
        static Ref<T> instance;
        return instance;
    }
};

}  // namespace engine
