/*
 * Owns the game's objects and drives them frame by frame. Objects live in owned_, while objects_
 * lists those in play; templates and scenes still being loaded are in the first alone. Attaching
 * files a component in the per-phase lists by its ComponentPhases, waking it queues its Start, and
 * Frame walks those lists in a fixed order with systems and routines in between. Destroy only
 * queues its target: at the end of the frame the callbacks of the dying run, then raw pointers to
 * them are pruned, and only then is their memory freed.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <iostream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/component_kind.hpp"
#include "engine/core/routine_scheduler.hpp"

namespace engine {
namespace {

World* currentWorld = nullptr;

// Fixed steps are due while the fixed clock trails the frame clock; the small slack keeps
// float sums of 1/60 from losing a step now and then.
constexpr double kFixedSlack = 1e-6;

}  // namespace

World::World() : routines_(std::make_unique<RoutineScheduler>(time_)) {
    // The newest world becomes the current one. The destructor clears the pointer only if it still
    // names the world being destroyed, so an older world can go without unseating a newer one.
    currentWorld = this;
}

World::~World() {
    // Routines first: their frames may hold references into components.
    routines_.reset();
    objects_.clear();
    owned_.clear();
    if (currentWorld == this) currentWorld = nullptr;
}

World& World::current() {
    if (!currentWorld) throw std::logic_error("no world is running");
    return *currentWorld;
}

bool World::exists() {
    return currentWorld != nullptr;
}

// The object is owned but not in objects_, so Find, scene changes and the quit callback pass over
// it until a caller lists it.
GameObject* World::CreateDetached(std::string name) {
    owned_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    return owned_.back().get();
}

Scene& World::EnsureActiveScene() {
    // Objects made before any scene was loaded (tests, tools) live in an untitled one.
    if (!activeScene_) {
        scenes_.push_back(std::make_unique<Scene>("Untitled"));
        activeScene_ = scenes_.back().get();
        activeScene_->loaded_ = true;
    }
    return *activeScene_;
}

GameObject* World::CreateObject(std::string name) {
    GameObject* o = CreateDetached(std::move(name));
    // Listed before it is activated, so code run by the activation already finds it among the
    // world's objects. A root has no parent to inherit from, hence the plain true below.
    objects_.push_back(o);
    o->SetSceneInTree(&EnsureActiveScene());
    o->RefreshActiveInHierarchy(true);
    return o;
}

// Frees trees that never came into play, so no OnDisable or OnDestroy runs, unlike DestroyNow. It
// does not touch objects_ or a surviving parent's child list, so the roots must be in neither.
void World::DiscardDetached(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> dying;
    for (GameObject* r : roots) CollectTree(*r, dying);
    std::unordered_set<GameObject*> set(dying.begin(), dying.end());
    for (GameObject* o : dying)
        for (auto& c : o->components_) c->destroyed_ = true;
    // Attached components may already be in the phase lists. The pruning reads destroyed_, so it
    // has to come before owned_ frees them.
    CompactLists();
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                                [&](const auto& o) { return set.count(o.get()) > 0; }),
                 owned_.end());
}

void World::MakePrototype(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // The mark makes DestroyNow ignore a Destroy aimed at the object. CopyTree does not carry it
    // over, so instances can be destroyed as usual.
    for (GameObject* o : tree) o->prototype_ = true;
}

// Copies one object and then its children, depth first, recording each original with its copy in
// `map`. References still point at the originals afterwards; CopyDetached rewrites them once the
// whole tree exists.
GameObject* World::CopyTree(const GameObject& original, Transform* parent,
                            std::vector<std::pair<const Object*, Object*>>& map) {
    GameObject* copy = CreateDetached(original.name_);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    const Transform& from = original.transform();
    Transform& to = copy->transform();
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    map.emplace_back(&original, copy);
    map.emplace_back(&from, &to);
    for (const auto& c : original.components_) {
        // The new object already has its own Transform, filled in above, so cloning this one would
        // give it a second.
        if (c.get() == &from || c->destroyed_) continue;
        const ComponentKind* kind = ComponentKinds::Find(typeid(*c));
        if (!kind)
            throw std::logic_error("cannot copy an unregistered component on '" + original.name_ +
                                   "'");
        auto clone = kind->clone(*c);
        // Component's copy constructor leaves phases_ empty, and OnAttached files a component by
        // them, so they must be set before Attach.
        clone->phases_ = kind->phases;
        map.emplace_back(c.get(), clone.get());
        copy->Attach(std::move(clone));
    }
    if (parent) {
        to.parent_ = parent;
        parent->children_.push_back(&to);
    }
    for (const Transform* child : from.children()) CopyTree(child->gameObject(), &to, map);
    return copy;
}

GameObject* World::CopyDetached(const GameObject& original) {
    std::vector<std::pair<const Object*, Object*>> pairs;
    GameObject* copy = CopyTree(original, nullptr, pairs);
    std::unordered_map<const Object*, Object*> map(pairs.begin(), pairs.end());
    // References inside the copied tree move to the copy; everything else, null included, stays as
    // it is. A turret that refers to its own barrel and to the player gets the new barrel but the
    // same player. This needs a second pass because a reference may point at an object copied
    // later than its holder.
    auto remap = [&](Object* target) -> Object* {
        auto it = map.find(target);
        return it == map.end() ? target : it->second;
    };
    std::vector<GameObject*> tree;
    CollectTree(*copy, tree);
    for (GameObject* o : tree)
        for (auto& c : o->components_)
            if (const ComponentKind* kind = ComponentKinds::Find(typeid(*c));
                kind && kind->remapReferences)
                kind->remapReferences(*c, remap);
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
    GameObject* copy = CopyDetached(original);
    // Only the root is renamed; children keep their names, so lookups by path below the root still
    // work.
    copy->name_ += "(Clone)";
    std::vector<GameObject*> tree;
    CollectTree(*copy, tree);
    objects_.insert(objects_.end(), tree.begin(), tree.end());

    if (parent) {
        copy->transform_->parent_ = parent;
        parent->children_.push_back(copy->transform_);
        copy->SetSceneInTree(parent->gameObject().scene_);
        // The copy is active only if its new parent is, whatever its own activeSelf_ says.
        copy->RefreshActiveInHierarchy(parent->gameObject().activeInHierarchy_);
    } else {
        copy->SetSceneInTree(&EnsureActiveScene());
        copy->RefreshActiveInHierarchy(true);
    }
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, Vector3 position, Vector3 angles) {
    GameObject* copy = Instantiate(original, nullptr);
    // Placement follows activation, so code run by the activation still sees the original's local
    // position and rotation.
    copy->transform().setPosition(position);
    copy->transform().setEulerAngles(angles);
    return copy;
}

void World::Destroy(Object* target, float delay) {
    if (!target) return;
    if (delay > 0.0f) {
        // The deadline is in scaled time, so it stands still while the time scale is 0. Destroy(o,
        // 2) at time 10 takes effect at the end of the first frame whose time has reached 12. The
        // Ref reads as empty if the target dies earlier, and the entry is then dropped.
        delayedDestroy_.push_back({Ref<Object>(target), time_.time + delay});
        return;
    }
    // Find and FindWithTag skip the object from here on, though it stays alive until the queue is
    // processed. Its children are marked only in DestroyNow.
    if (auto* o = dynamic_cast<GameObject*>(target)) o->markedForDestroy_ = true;
    destroyQueue_.emplace_back(target);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, not just this object: Activate decides by the scene of each root, so a
    // child cannot survive apart from its root.
    object.transform().root()->gameObject().SetSceneInTree(&persistent_);
}

GameObject* World::Find(const std::string& name) const {
    for (GameObject* o : objects_)
        if (!o->markedForDestroy_ && o->activeInHierarchy() && o->name() == name) return o;
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (GameObject* o : objects_)
        if (!o->markedForDestroy_ && o->activeInHierarchy() && o->tag() == tag) return o;
    return nullptr;
}

void World::OnAttached(Component& c) {
    // Filed even while the object is inactive; ForEach checks the state at each call, so switching
    // objects on and off never touches these lists.
    if (c.phases_.fixedUpdate) fixedList_.push_back(&c);
    if (c.phases_.update) updateList_.push_back(&c);
    if (c.phases_.lateUpdate) lateList_.push_back(&c);
    if (c.gameObject_->activeInHierarchy()) {
        // Wake just this component: the others on the object are awake already.
        GameObject& o = *c.gameObject_;
        if (!c.awoken_) {
            // Set before the call, so a nested activation from inside Awake does not run Awake
            // again. The same goes for enabledCalled_ and OnEnable.
            c.awoken_ = true;
            c.Awake();
        }
        if (o.activeInHierarchy() && c.enabled_ && !c.enabledCalled_ && !c.destroyed_) {
            c.enabledCalled_ = true;
            c.OnEnable();
        }
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            // Queued even when the component is disabled; RunPendingStarts holds it back until it
            // is switched on.
            pendingStart_.push_back(&c);
        }
    }
}

void World::Wake(GameObject& o) {
    // Walked by index because a callback may add components and reallocate the vector. Those that
    // OnAttached has already woken are passed over by their flags.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.destroyed_) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        if (!o.activeInHierarchy_) return;  // Awake switched its own object off
        if (c.enabled_ && !c.enabledCalled_) {
            c.enabledCalled_ = true;
            c.OnEnable();
        }
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.push_back(&c);
        }
    }
}

void World::Sleep(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.enabledCalled_) {
            // Cleared first, so each OnEnable is matched by one OnDisable even if the callback
            // switches things off again. started_ stays set, so a later Wake does not bring a
            // second Start.
            c.enabledCalled_ = false;
            c.OnDisable();
        }
        // After OnDisable, so routines started in that callback end too.
        c.StopAllRoutines();
    }
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    // Loads are handled one at a time from the front, so one held back by allowSceneActivation
    // also holds up those queued behind it.
    loads_.push_back(op);
    return op;
}

void World::LoadScene(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    scenes_.push_back(std::make_unique<Scene>(name));
    op->scene = scenes_.back().get();
    try {
        // The new scene is built before anything old is destroyed, so if the builder throws, the
        // current scene is left as it was and the caller gets the exception.
        op->staged = sceneBuilder_(name, *op->scene);
    } catch (...) {
        scenes_.pop_back();
        throw;
    }
    Activate(*op);
}

void World::ProcessSceneLoads() {
    if (loads_.empty()) return;
    AsyncOperation& op = *loads_.front();
    if (!op.built_) {
        // Build now and hold: activation comes in a later frame at the earliest, so the
        // loading screen always shows for at least one frame at 0.9.
        scenes_.push_back(std::make_unique<Scene>(op.sceneName_));
        op.scene = scenes_.back().get();
        try {
            op.staged = sceneBuilder_
                            ? sceneBuilder_(op.sceneName_, *op.scene)
                            : throw LoadError("no scene data for '" + op.sceneName_ + "'");
        } catch (const LoadError& e) {
            std::cerr << e.what() << '\n';
            scenes_.pop_back();
            // isDone() stays false for a failed load, so code waiting for it must check failed()
            // as well.
            op.failed_ = true;
            op.error_ = e.what();
            loads_.erase(loads_.begin());
            return;
        }
        op.built_ = true;
        op.builtFrame_ = time_.frameCount;
        op.progress_ = 0.9f;
        return;
    }
    // A scene built in frame 120 goes live in frame 121 at the earliest.
    if (op.allowSceneActivation && time_.frameCount > op.builtFrame_) {
        // Keeps the operation alive past the erase, in case the caller dropped its handle and the
        // queue held the last one.
        auto keep = loads_.front();
        loads_.erase(loads_.begin());
        Activate(*keep);
    }
}

void World::Activate(AsyncOperation& op) {
    // 1. The objects of the scenes loaded so far go, except those marked to survive.
    std::vector<Object*> leaving;
    for (GameObject* o : objects_)
        if (o->scene_ != &persistent_ && !o->transform_->parent()) leaving.push_back(o);
    // Only roots are passed, as DestroyNow takes their children along. The old scenes are erased
    // afterwards because their objects point at them.
    DestroyNow(leaving);
    Scene* incoming = op.scene;
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [&](const auto& s) { return s.get() != incoming; }),
                  scenes_.end());
    // 2. The new scene becomes the active one and its objects wake, in file order.
    activeScene_ = incoming;
    activeScene_->loaded_ = true;
    // Every tree is listed before the first one wakes, so objects created by waking ones come
    // after the scene's own in objects_.
    for (GameObject* root : op.staged) {
        std::vector<GameObject*> tree;
        CollectTree(*root, tree);
        objects_.insert(objects_.end(), tree.begin(), tree.end());
    }
    for (GameObject* root : op.staged) {
        root->SetSceneInTree(activeScene_);
        root->RefreshActiveInHierarchy(true);
    }
    op.staged.clear();
    op.progress_ = 1.0f;
    op.done_ = true;
}

// Runs Start on all that are ready, repeating while Start callbacks queue more. If A's Start
// attaches B while C is disabled, the first round starts A, the second starts B, and C stays
// queued.
void World::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        std::vector<Component*> waiting;
        for (Component* c : batch) {
            if (c->destroyed_ || c->started_) {
                c->startQueued_ = false;
                continue;
            }
            if (!c->isActiveAndEnabled()) {
                waiting.push_back(c);  // starts once it is switched on
                continue;
            }
            c->started_ = true;
            c->startQueued_ = false;
            c->Start();
        }
        // Read before the waiting ones go back in; otherwise a single disabled component would
        // keep the loop running forever.
        bool more = !pendingStart_.empty();
        pendingStart_.insert(pendingStart_.end(), waiting.begin(), waiting.end());
        if (!more) break;
    }
}

template <class Fn>
void World::ForEach(std::vector<Component*>& list, Fn fn) {
    const size_t count = list.size();  // components added meanwhile wait for the next frame
    // The second bound covers a callback that shortens the list by pruning it.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        // A component attached during Update is skipped by this frame's LateUpdate, since its
        // Start has not run yet.
        if (c->started_ && c->isActiveAndEnabled()) fn(*c);
    }
}

void World::RunFixedSteps() {
    // With 0.02 s steps and 1/60 s frames, the first frame (0.0167) runs no step and each of the
    // next five runs one: five steps in 0.1 s.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + kFixedSlack) {
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunPendingStarts();
        ForEach(fixedList_, [](Component& c) { c.FixedUpdate(); });
        for (System* s : systems_) s->FixedStep();
        time_.inFixedStep = false;
    }
}

void World::Frame(float unscaledDelta) {
    for (System* s : systems_) s->FrameStarts(unscaledDelta, input_);
    time_.frameCount++;
    time_.unscaledDeltaTime = unscaledDelta;
    time_.unscaledTime += unscaledDelta;
    // The cap comes before the scale: a 1 s hitch at scale 1 adds 0.3333 s of scaled time, about
    // 17 fixed steps, while unscaledTime gains the full second.
    time_.deltaTime = std::min(unscaledDelta, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    ProcessSceneLoads();
    RunFixedSteps();
    // Input is applied after the fixed steps, so FixedUpdate still reads the state of the previous
    // frame.
    input_.BeginFrame();
    for (System* s : systems_) s->ProcessInput(input_);
    RunPendingStarts();
    ForEach(updateList_, [](Component& c) { c.Update(); });
    routines_->ResumeTimed();
    ForEach(lateList_, [](Component& c) { c.LateUpdate(); });
    for (System* s : systems_) s->Render();
    routines_->ResumeEndOfFrame();
    ProcessDestroyQueue();
    if (quitRequested_ && !quitAnnounced_) {
        quitAnnounced_ = true;
        // A copy, because a callback may create objects and reallocate objects_.
        const std::vector<GameObject*> all = objects_;
        for (GameObject* o : all)
            for (size_t i = 0; i < o->components_.size(); ++i)
                if (o->components_[i]->awoken_) o->components_[i]->OnApplicationQuit();
    }
}

void World::RemoveSystem(System* system) {
    // Only unlists the system, without freeing it; one that is not listed is no error.
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void World::ProcessDestroyQueue() {
    for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
        if (!it->target) {
            it = delayedDestroy_.erase(it);
        } else if (time_.time >= it->at) {
            destroyQueue_.push_back(it->target);
            it = delayedDestroy_.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks of the dying may destroy more; those go in the same frame.
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch;
        for (auto& ref : destroyQueue_)
            if (ref) batch.push_back(ref.get());
        // Emptied before DestroyNow, so whatever its callbacks queue is left for the next round of
        // this loop.
        destroyQueue_.clear();
        DestroyNow(batch);
    }
}

void World::CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    // Parents come before their children, an order that waking and the farewells keep.
    out.push_back(&root);
    for (Transform* child : root.transform_->children()) CollectTree(child->gameObject(), out);
}

void World::DestroyNow(std::vector<Object*> targets) {
    // 1. Sort out what dies: whole trees for objects, single components otherwise. A target
    //    destroyed twice in one frame (or already gone) counts once.
    std::vector<GameObject*> dying;
    std::unordered_set<const Object*> seen;
    std::vector<Component*> lone;
    for (Object* target : targets) {
        if (auto* o = dynamic_cast<GameObject*>(target)) {
            if (o->prototype_ || seen.count(o)) continue;
            std::vector<GameObject*> tree;
            CollectTree(*o, tree);
            for (GameObject* t : tree)
                if (seen.insert(t).second) dying.push_back(t);
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            if (c->destroyed_) continue;
            // An object cannot do without its Transform, so destroying that destroys the whole
            // object.
            if (auto* t = dynamic_cast<Transform*>(c)) {
                if (seen.insert(&t->gameObject()).second) {
                    std::vector<GameObject*> tree;
                    CollectTree(t->gameObject(), tree);
                    for (GameObject* g : tree)
                        if (g == &t->gameObject() || seen.insert(g).second) dying.push_back(g);
                }
            } else {
                lone.push_back(c);
            }
        }
    }
    // These get their farewell with their object, so handling them here too would repeat it.
    lone.erase(std::remove_if(lone.begin(), lone.end(),
                              [&](Component* c) { return seen.count(c->gameObject_) > 0; }),
               lone.end());
    if (dying.empty() && lone.empty()) return;

    // 2. Switch off, then tell each awake component it is going.
    auto farewell = [](Component& c) {
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.OnDisable();
        }
        c.StopAllRoutines();
        if (c.awoken_) c.OnDestroy();
        c.StopAllRoutines();  // and any that OnDestroy started
        c.destroyed_ = true;
    };
    // The whole batch is marked before the first callback, so an OnDestroy cannot look up by name
    // another object that is about to go.
    for (GameObject* o : dying) o->markedForDestroy_ = true;
    for (GameObject* o : dying)
        for (size_t i = 0; i < o->components_.size(); ++i) farewell(*o->components_[i]);
    for (Component* c : lone) farewell(*c);

    // 3. Unlink from the hierarchy and from every list, then free.
    std::unordered_set<GameObject*> dyingSet(dying.begin(), dying.end());
    for (GameObject* o : dying) {
        Transform* parent = o->transform_->parent_;
        // Only links from surviving parents need cutting; a dying parent is freed along with its
        // child list.
        if (parent && !dyingSet.count(&parent->gameObject())) {
            auto& siblings = parent->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o->transform_),
                           siblings.end());
        }
    }
    // Must come after the farewells, which set destroyed_, and before the components are freed.
    CompactLists();
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](GameObject* o) { return dyingSet.count(o) > 0; }),
                   objects_.end());
    for (Component* c : lone) {
        auto& list = c->gameObject_->components_;
        list.erase(
            std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }),
            list.end());
    }
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                                [&](const auto& o) { return dyingSet.count(o.get()) > 0; }),
                 owned_.end());
}

// Drops entries by their destroyed_ flag, so it must run while those components still exist. The
// destroy queues hold Refs, which empty by themselves.
void World::CompactLists() {
    auto prune = [](std::vector<Component*>& list) {
        list.erase(
            std::remove_if(list.begin(), list.end(), [](Component* c) { return c->destroyed_; }),
            list.end());
    };
    prune(fixedList_);
    prune(updateList_);
    prune(lateList_);
    prune(pendingStart_);
}

}  // namespace engine
