/*
 * Exercises the world's objects: how placements combine, when component callbacks run, when
 * destruction takes effect, how components are searched for and what a copy shares with its
 * original. The probes count their callbacks, and the tests step the world with Frames() to
 * separate what happens within a call from what waits for a frame. Waking and enabling happen at
 * once on an active object, whereas starting, updating and destroying need a frame to run.
 */
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

class ObjectTest : public WorldTest {};

TEST_F(ObjectTest, PlacementComposesThroughTheHierarchy) {
    GameObject* parent = Object("parent");
    GameObject* child = Object("child");
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 0, 90});
    parent->transform().setLocalScale({2, 2, 1});
    child->transform().SetParent(&parent->transform(), false);
    child->transform().setLocalPosition({1, 0, 0});
    // The child's (1, 0) is scaled by 2 to (2, 0), turned 90° to (0, 2) and moved by 10 to (10,
    // 2).
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(child->transform().eulerAngles().z, 90.0f);

    // Re-parenting keeps the world placement by default.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().localPosition().x, 10.0f, 1e-5f);
    EXPECT_NEAR(child->transform().localPosition().y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(child->transform().localScale().x, 2.0f);
}

TEST_F(ObjectTest, LifecycleCallbacksFollowTheActiveFlags) {
    GameObject* parent = Object("parent");
    GameObject* child = Object("child");
    child->transform().SetParent(&parent->transform());
    Probe* p = child->AddComponent<Probe>();
    EXPECT_EQ(p->awakeCount, 1);
    EXPECT_EQ(p->enableCount, 1);
    EXPECT_EQ(p->startCount, 0);  // before its first update
    Frames(1);
    EXPECT_EQ(p->startCount, 1);
    EXPECT_EQ(p->updateCount, 1);
    EXPECT_EQ(p->lateCount, 1);

    // Switching the parent off leaves the child's own flag alone but still disables its
    // components. Switching it on again enables them a second time without a second awake or
    // start.
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(p->disableCount, 1);
    Frames(2);
    EXPECT_EQ(p->updateCount, 1);
    parent->SetActive(true);
    EXPECT_EQ(p->enableCount, 2);
    EXPECT_EQ(p->awakeCount, 1);
    Frames(1);
    EXPECT_EQ(p->updateCount, 2);
    EXPECT_EQ(p->startCount, 1);

    p->setEnabled(false);
    Frames(1);
    EXPECT_EQ(p->updateCount, 2);
    EXPECT_EQ(p->disableCount, 2);
}

TEST_F(ObjectTest, ObjectsCreatedInactiveWakeWhenFirstActivated) {
    GameObject* o = Object("o");
    // Must come before AddComponent, which would otherwise wake the probe at once.
    o->SetActive(false);
    Probe* p = o->AddComponent<Probe>();
    EXPECT_EQ(p->awakeCount, 0);
    Frames(1);
    EXPECT_EQ(p->startCount, 0);
    o->SetActive(true);
    EXPECT_EQ(p->awakeCount, 1);
    Frames(1);
    EXPECT_EQ(p->startCount, 1);
}

TEST_F(ObjectTest, DestroyTakesEffectAtTheEndOfTheFrameOrAfterTheDelay) {
    GameObject* a = Object("a");
    GameObject* b = Object("b");
    GameObject* child = Object("child");
    child->transform().SetParent(&b->transform());
    // The raw pointers are no use once their objects are destroyed; a Ref can still be tested and
    // turns false.
    Ref<GameObject> ra = a, rb = b, rc = child;
    world.Destroy(a);
    EXPECT_TRUE(ra);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(ra);

    world.Destroy(b, 0.5f);
    // Frames last 1/60 s, so 29 of them make about 0.483 s and the 30th reaches the 0.5 s delay.
    Frames(29);
    EXPECT_TRUE(rb);
    Frames(1);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rc);  // children go with their parent
}

TEST_F(ObjectTest, DestroyCallsDisableThenDestroyOnceEvenWhenAskedTwice) {
    GameObject* o = Object("o");
    Probe* p = o->AddComponent<Probe>();
    // Starting at -1 tells a callback that never ran from one that saw a count of 0.
    int disabled = -1, destroyed = -1;
    // Copies the probe's counts out to the test's locals while the probe can still be read,
    // because both components are gone by the time the counts are compared. A destroyCount of 1
    // also means the probe, added first, was told before the watch.
    struct Watch : engine::Component {
        Probe* probe;
        int* disabled;
        int* destroyed;
        void OnDestroy() override {
            *disabled = probe->disableCount;
            *destroyed = probe->destroyCount;
        }
    };
    Watch* w = o->AddComponent<Watch>();
    w->probe = p;
    w->disabled = &disabled;
    w->destroyed = &destroyed;
    world.Destroy(o);
    world.Destroy(o);
    Frames(1);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ObjectTest, ComponentsAreFoundOnTheObjectInChildrenAndAcrossScenes) {
    GameObject* root = Object("root");
    GameObject* child = Object("child");
    child->transform().SetParent(&root->transform());
    Probe* p = child->AddComponent<Probe>();
    EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), p);
    EXPECT_EQ(child->GetComponentInParent<engine::Transform>(), &child->transform());
    EXPECT_EQ(world.FindObjectOfType<Probe>(), p);
    child->SetActive(false);
    // Searches pass over inactive objects unless given true. Transform's Find, below, returns the
    // child although it is inactive.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), p);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), p);
    EXPECT_EQ(root->transform().Find("child"), &child->transform());
}

TEST_F(ObjectTest, InstanceFindsTheLiveControllerElseCreatesOneOnAnErrorObject) {
    // FindInstance only looks, while Instance creates a controller when it finds none.
    EXPECT_EQ(ProbeController::FindInstance(), nullptr);
    ProbeController* made = ProbeController::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "오류발생");
    EXPECT_EQ(ProbeController::Instance(), made);  // cached

    world.Destroy(&made->gameObject());
    // The frame carries out the destruction, so the next Instance() call meets a cache whose
    // controller is gone.
    Frames(1);
    ProbeController* placed = Object("Controller")->AddComponent<ProbeController>();
    EXPECT_EQ(ProbeController::Instance(), placed);  // the cache let go of the dead one
}

TEST_F(ObjectTest, InstantiateDeepCopiesAndPointsInnerReferencesIntoTheCopy) {
    GameObject* original = Object("Spark");
    GameObject* tail = Object("Tail");
    tail->transform().SetParent(&original->transform());
    GameObject* outside = Object("Outside");
    Probe* p = original->AddComponent<Probe>();
    p->Count = 4;
    p->Target = &tail->transform();
    p->Partner = outside->AddComponent<Probe>();
    Frames(1);
    // Taken before copying, because the copy inherits these numbers and its own callbacks count on
    // from them.
    const int awakeBefore = p->awakeCount, startBefore = p->startCount;

    GameObject* copy = world.Instantiate(*original);
    EXPECT_EQ(copy->name(), "Spark(Clone)");
    Probe* q = copy->GetComponent<Probe>();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Count, 4);
    // Target pointed at the original's tail, inside the copied tree, so the copy's must point at
    // its own tail.
    EXPECT_EQ(q->Target.get(), copy->transform().Find("Tail"));
    EXPECT_EQ(q->Partner.get(), p->Partner.get());  // outside the tree: shared
    // Fields are copied (the counters too), then the copy lives a life of its own: it
    // wakes at once and starts before its first update.
    EXPECT_EQ(q->awakeCount, awakeBefore + 1);
    EXPECT_EQ(q->startCount, startBefore);
    Frames(1);
    EXPECT_EQ(q->startCount, startBefore + 1);
    // Only the copy starts in this frame; the original had its start before it was copied.
    EXPECT_EQ(p->startCount, startBefore);
}

}  // namespace
}  // namespace testbed
