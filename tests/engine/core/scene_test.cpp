/*
 * Loads scenes into a running world, at once or over several frames, and checks what is replaced,
 * what survives and what a failed load leaves behind. An asynchronous load makes progress only
 * while frames run, so each test starts one, runs frames and then reads the operation and the
 * world. References held from before the load show whether an object outlived it.
 */
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

using engine::GameObject;
using engine::Ref;

class SceneTest : public WorldTest {};

TEST_F(SceneTest, ActivationIsHeldBackAtNineTenthsUntilAllowed) {
    world.LoadScene("HarnessScene");
    // Held as a Ref because the object is destroyed later in the test: the Ref then tests false,
    // where a plain pointer would dangle.
    Ref<ProbeController> first = ProbeController::FindInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Score, 10);

    auto op = world.LoadSceneAsync("SecondScene");
    op->allowSceneActivation = false;
    Frames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(first);  // the old scene still plays
    EXPECT_EQ(world.activeScene()->name(), "HarnessScene");

    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_FALSE(first);  // replaced
    EXPECT_EQ(world.activeScene()->name(), "SecondScene");
    ASSERT_NE(ProbeController::FindInstance(), nullptr);
    EXPECT_EQ(ProbeController::FindInstance()->Score, 99);
}

TEST_F(SceneTest, ObjectsMarkedToSurviveOutliveTheLoad) {
    world.LoadScene("HarnessScene");
    GameObject* keeper = Object("Keeper");
    world.DontDestroyOnLoad(*keeper);
    Ref<GameObject> kept = keeper;
    Ref<GameObject> stage = world.Find("Stage");
    ASSERT_TRUE(stage);
    world.LoadSceneAsync("SecondScene");
    Frames(2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(stage);
    EXPECT_TRUE(kept->activeInHierarchy());
}

TEST_F(SceneTest, AFailedLoadReportsAndLeavesTheCurrentSceneAsItWas) {
    world.LoadScene("HarnessScene");
    size_t before = world.objects().size();
    auto op = world.LoadSceneAsync("NoSuchScene");
    // The error is written while the frames run, not by the call that starts the load, so
    // capturing from here is early enough.
    testing::internal::CaptureStderr();
    Frames(3);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(op->failed());
    // A failed load never counts as done here, so code waiting for the end must ask for failed()
    // as well.
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(err.find("NoSuchScene.json: no such file"), std::string::npos) << err;
    EXPECT_EQ(world.objects().size(), before);
    EXPECT_EQ(world.activeScene()->name(), "HarnessScene");
}

}  // namespace
}  // namespace testbed
