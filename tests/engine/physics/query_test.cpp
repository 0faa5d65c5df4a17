/*
 * Checks which colliders the overlap and ray queries of Physics2D return, in what order, and for
 * which state of the world. Names turns the results into object names, so the overlap cases can
 * compare content and order at once. Several cases move, switch or relayer a collider and ask
 * again without a step between, so the query itself has to pick up the change. Others fix the
 * exact reach of a query with probes placed just inside or outside its edge.
 */
#include <gmock/gmock.h>

#include "physics_fixture.hpp"

namespace testbed {
namespace {

using engine::Physics2D;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PhysicsQueries = PhysicsTest;

TEST_F(PhysicsQueries, ResultsComeInCreationOrderTriggersIncluded) {
    // The names differ from the creation order on purpose: "Third" is made before "First" and must
    // be listed before it. The 6 × 6 box covers -3 to 3, which leaves out Far.
    Box("Third", {2, 0}, {1, 1}, Body::Kinematic, true);
    Box("Far", {20, 0}, {1, 1});
    Box("First", {-2, 0}, {1, 1});
    Object("Round")->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
    EXPECT_THAT(Names(Physics2D::OverlapBoxAll({0, 0}, {6, 6}, 0.1f)),
                ElementsAre("Third", "First", "Round"));
    // The circle covers x from 0.5 to 2.5. Round ends exactly at 0.5 and is still listed, so
    // touching counts as overlap; First ends at -1.5 and is not.
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({1.5f, 0}, 1.0f)), ElementsAre("Third", "Round"));
}

// A 6 × 6 box at the origin, as the heroine's target search uses it, against a tiny probe.
struct AngleCase {
    const char* name;
    Vector2 probe;
    // In degrees. At 45 the 6 × 6 box reaches 3 · √2 = 4.24 along x, so it covers a probe at 4.2,
    // while unturned it stops at 3.
    float angle;
    bool hit;
};

class QueryAngles : public PhysicsTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(QueryAngles, TinyAnglesBehaveLikeNone) {
    const AngleCase& c = GetParam();
    Box("Probe", c.probe, {0.001f, 0.001f});
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {6, 6}, c.angle).size(), c.hit ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, QueryAngles,
    ::testing::Values(
        AngleCase{"JustInsideTheEdge", {2.99f, 0}, 0.1f, true},
        AngleCase{"JustInsideTheEdgeUnturned", {2.99f, 0}, 0.0f, true},
        // Box2D's polygon skin would reach 0.02 further; a hit box covers what it says.
        AngleCase{"JustBeyondTheEdge", {3.008f, 0}, 0.1f, false},
        AngleCase{"JustBeyondTheEdgeUnturned", {3.008f, 0}, 0.0f, false},
        // Read as radians, 0.1 would swing this corner of the box over the probe.
        AngleCase{"NearACornerThatDegreesKeepStill", {3.05f, -2.5f}, 0.1f, false},
        AngleCase{"CornerReachOfAQuarterTurnedBox", {4.2f, 0}, 45.0f, true},
        AngleCase{"CornerReachUnturned", {4.2f, 0}, 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueries, LayerMaskPicksLayersButTheMatrixDoesNot) {
    engine::BoxCollider2D* minion = Box("Minion", {0, 0}, {1, 1});
    minion->gameObject().setLayer(15);
    Box("Doll", {0, 0}, {1, 1});
    // Ignoring the pair stops contacts between the two layers but must not hide either from a
    // query. Only the mask argument filters, with bit n standing for layer n.
    Physics2D::IgnoreLayerCollision(0, 15);
    EXPECT_THAT(Names(Physics2D::OverlapBoxAll({0, 0}, {2, 2}, 0.1f)),
                ElementsAre("Minion", "Doll"));
    EXPECT_THAT(Names(Physics2D::OverlapBoxAll({0, 0}, {2, 2}, 0.1f, 1u << 15)),
                ElementsAre("Minion"));
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({0, 0}, 1, ~(1u << 15))), ElementsAre("Doll"));
}

TEST_F(PhysicsQueries, CollidersAreFoundWhereTheirTransformsNowAre) {
    engine::BoxCollider2D* door = Box("Door", {0, 0}, {1, 1});
    engine::GameObject* house = Object("House");
    door->transform().SetParent(&house->transform());
    house->transform().setPosition(Vector2{10, 0});
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({10, 0}, 0.1f)), ElementsAre("Door"));
    EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 0.1f), IsEmpty());
    // The mirrored parent turns the door's offset of 2 into -2, so its collider sits at 10 - 2 =
    // 8.
    house->transform().setLocalScale({-1, 1, 1});  // a figure turned to face left
    door->offset = {2, 0};
    Steps(1);
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({8, 0}, 0.1f)), ElementsAre("Door"));
    door->gameObject().SetActive(false);
    EXPECT_THAT(Physics2D::OverlapCircleAll({8, 0}, 0.1f), IsEmpty());
}

// Queries between steps build only what changed since: each case switches a collider on
// after a step and asks before the next.
TEST_F(PhysicsQueries, CollidersSwitchedOnOrAddedSinceTheStepAreFound) {
    engine::BoxCollider2D* lamp = Box("Lamp", {0, 0}, {1, 1});
    engine::BoxCollider2D* gate = Box("Gate", {0, 0}, {1, 1});
    engine::GameObject* post = Object("Post");
    engine::BoxCollider2D* sign = Box("Sign", {0, 0}, {1, 1});
    sign->transform().SetParent(&post->transform());
    // Three ways of being off: the collider itself, its own object, and a parent. Each must be
    // noticed when undone, along with Missile, which did not exist at the last step.
    lamp->setEnabled(false);
    gate->gameObject().SetActive(false);
    post->SetActive(false);
    Steps(1);
    EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 0.1f), IsEmpty());
    lamp->setEnabled(true);
    gate->gameObject().SetActive(true);
    post->SetActive(true);
    Box("Missile", {0, 0}, {1, 1});
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({0, 0}, 0.1f)),
                ElementsAre("Lamp", "Gate", "Sign", "Missile"));
}

TEST_F(PhysicsQueries, LayerMaskSeesALayerChangedSinceTheStep) {
    engine::BoxCollider2D* minion = Box("Minion", {0, 0}, {1, 1});
    Steps(1);
    minion->gameObject().setLayer(15);
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({0, 0}, 0.1f, 1u << 15)), ElementsAre("Minion"));
    // Mask 1u is layer 0, where the minion was at the last step; a stale layer would still match
    // here.
    EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 0.1f, 1u), IsEmpty());
}

TEST_F(PhysicsQueries, RaycastHitsNearestFirstAndWhatItStartsIn) {
    Box("Start", {0, 0}, {1, 1});
    Box("Far", {8, 0}, {2, 2});
    Box("Near", {4, 0}, {2, 2});
    Box("Beyond", {20, 0}, {2, 2});
    // The direction has length 2, yet distances stay in world units: Near's face at x = 3 gives 3,
    // not 1.5. The limit of 10 is not stretched to 20 either, or Beyond, which starts at 19, would
    // be a fourth hit.
    auto hits = Physics2D::Raycast({0, 0}, {2, 0}, 10);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->name(), "Start");
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].collider->name(), "Near");
    EXPECT_NEAR(hits[1].distance, 3.0f, 1e-4f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hits[2].collider->name(), "Far");
    EXPECT_NEAR(hits[2].point.x, 7.0f, 1e-4f);
    EXPECT_THAT(Physics2D::Raycast({0, 5}, {1, 0}, 100), IsEmpty());
}

}  // namespace
}  // namespace testbed
