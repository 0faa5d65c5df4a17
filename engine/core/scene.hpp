#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene. Objects know their scene; the world keeps them all in creation order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }

private:
    friend class World;
    std::string name_;
    bool loaded_ = false;
};

// A scene load in progress. Progress stops at 0.9 while activation is held back; activation
// then replaces the current scene and sets isDone.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    // The load found bad data; the message has already been reported.
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class World;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    bool built_ = false;
    int builtFrame_ = 0;
    std::string error_;
    std::vector<GameObject*> staged;  // built, not yet active
    Scene* scene = nullptr;
};

// Builds the objects of a named scene into `scene`, left inactive until the world activates
// them. Throws LoadError on bad data, having destroyed whatever it built.
using SceneBuilder = std::function<std::vector<GameObject*>(const std::string& name, Scene& scene)>;

}  // namespace engine
