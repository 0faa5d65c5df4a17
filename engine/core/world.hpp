#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

namespace engine {

// Bad data: a missing or malformed file, an unknown name, a value of the wrong type. The
// message names the file, the object and the field.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An engine module that takes part in the frame: physics, interface, rendering, sound.
class System {
public:
    virtual ~System() = default;
    // Before anything of a frame runs: its length and the input it is about to apply.
    virtual void FrameStarts(float /*unscaledDelta*/, const InputState& /*input*/) {}
    // After the fixed updates of one fixed step: step the simulation, report contacts.
    virtual void FixedStep() {}
    // After this frame's input events are applied: route the pointer.
    virtual void ProcessInput(const InputState& /*input*/) {}
    // After the late updates.
    virtual void Render() {}
};

// The running game: every object, the scenes, the clock, the input and the frame loop.
// One world is current at a time; the engine's static accessors (Time, Input, Instantiate,
// Destroy, the single instances) read it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool exists();

    // Objects.
    GameObject* CreateObject(std::string name);
    // A deep copy of `original` (a scene object or a template) named "<name>(Clone)",
    // placed under `parent` (none = the scene root) keeping the original's local placement.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Vector3 position, Vector3 eulerAngles);
    // Removes the object (with its children) or the component at the end of this frame, or
    // `delay` seconds of scaled time later.
    void Destroy(Object* target, float delay = 0.0f);
    void DontDestroyOnLoad(GameObject& object);
    // Every live object that is not a template, in creation order.
    const std::vector<GameObject*>& objects() const { return objects_; }
    // Called by the data loader to create an object of a scene or template under build.
    GameObject* CreateDetached(std::string name);
    // A detached deep copy of `original`, its references pointed into the copy; it wakes
    // only when attached to a scene (Instantiate does both).
    GameObject* CopyDetached(const GameObject& original);
    // Destroys detached objects at once, without callbacks (a load that failed half way).
    void DiscardDetached(const std::vector<GameObject*>& roots);
    // Marks a detached tree as a template: kept, never awake, copied by Instantiate.
    void MakePrototype(GameObject& root);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* Find(const std::string& name) const;
    // The first active object with the tag, in creation order.
    GameObject* FindWithTag(const std::string& tag) const;

    // Scenes.
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads and activates at once (start-up and tests).
    void LoadScene(const std::string& name);
    Scene* activeScene() const { return activeScene_; }
    Scene& persistentScene() { return persistent_; }

    // The frame loop.
    void Frame(float unscaledDelta);
    void AddSystem(System* system) { systems_.push_back(system); }
    void RemoveSystem(System* system);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    InputState& input() { return input_; }

    // Ends the frame loop after this frame; every component hears OnApplicationQuit first.
    void RequestQuit(int exitCode) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }
    std::string persistentDataPath;
    // The application's own identifier (its store package name), from data/application.json.
    std::string applicationIdentifier;
    // Opens an address in the platform's browser or store: the window backend sets it.
    // Every address asked for is also kept, newest last, so a headless run can tell.
    std::function<void(const std::string&)> urlOpener;
    std::vector<std::string> openedUrls;

    // Used by GameObject and Component.
    void OnAttached(Component& component);
    void Wake(GameObject& object);
    void Sleep(GameObject& object);
    class RoutineScheduler& routines() {
        return *routines_;
    }

private:
    Scene& EnsureActiveScene();
    void ProcessSceneLoads();
    void RunPendingStarts();
    void RunFixedSteps();
    template <class Fn>
    void ForEach(std::vector<Component*>& list, Fn fn);
    void ProcessDestroyQueue();
    void DestroyNow(std::vector<Object*> targets);
    void CollectTree(GameObject& root, std::vector<GameObject*>& out);
    void CompactLists();
    void Activate(AsyncOperation& op);
    GameObject* CopyTree(const GameObject& original, Transform* parent,
                         std::vector<std::pair<const Object*, Object*>>& map);

    struct DelayedDestroy {
        Ref<Object> target;
        double at;
    };

    TimeState time_;
    InputState input_;
    std::vector<GameObject*> objects_;
    std::vector<std::unique_ptr<GameObject>> owned_;  // every object, templates included
    std::vector<Component*> fixedList_, updateList_, lateList_, pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<System*> systems_;
    std::unique_ptr<class RoutineScheduler> routines_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene persistent_{"DontDestroyOnLoad"};
    Scene* activeScene_ = nullptr;
    SceneBuilder sceneBuilder_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    bool listsDirty_ = false;
    bool quitRequested_ = false;
    bool quitAnnounced_ = false;
    int exitCode_ = 0;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (GameObject* o : objects_) {
        if (o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (GameObject* o : objects_) {
        if (o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
        for (T* t : o->GetComponents<T>()) found.push_back(t);
    }
    return found;
}

// The engine's free functions, on the current world.
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return World::current().Instantiate(original, parent);
}
inline GameObject* Instantiate(const GameObject& original, Vector3 position, Vector3 angles) {
    return World::current().Instantiate(original, position, angles);
}
inline void Destroy(Object* target, float delay = 0.0f) {
    World::current().Destroy(target, delay);
}
inline void DontDestroyOnLoad(GameObject& object) {
    World::current().DontDestroyOnLoad(object);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
