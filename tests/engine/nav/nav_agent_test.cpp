/*
 * Walks agents through small arenas and checks where they end, how far they went and that they
 * never entered an obstacle. A test builds a surface with Arena, places a walker with Agent, gives
 * it a destination and runs frames, mostly through WalkToEnd. That method compares the position
 * after each frame with the shapes in the fixture's solid list, a copy kept apart from the
 * surface's own. A test that changes the obstacles some other way must therefore update solid
 * itself, and call Rebuild for the surface to take the change in.
 */
#include "engine/nav/nav_agent.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nav/nav_obstacle.hpp"
#include "engine/nav/nav_surface.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

using engine::NavAgent;
using engine::NavObstacle;
using engine::NavShape;
using engine::NavShapeKind;
using engine::NavSurface;
using engine::Vector2;
using engine::Vector3;

// The size is the full width and height, so a box reaches half of it to each side of its center.
// The radius is left at zero because Inside reads it for circles only.
NavShape Box(Vector2 center, Vector2 size) {
    return {NavShapeKind::Box, center, size, 0.0f};
}

// Strictly inside: an agent may stand on an obstacle's edge, never past it.
bool Inside(const NavShape& shape, Vector2 p) {
    Vector2 d = p - shape.center;
    if (shape.kind == NavShapeKind::Circle) return d.sqrMagnitude() < shape.radius * shape.radius;
    return std::abs(d.x) < shape.size.x * 0.5f && std::abs(d.y) < shape.size.y * 0.5f;
}

// A 20 × 20 arena around the origin, planned at 0.25.
class NavAgentTest : public WorldTest {
protected:
    // Each call creates a new surface and points the fixture at it; an earlier one stays in the
    // world until the test destroys it.
    NavSurface* Arena(std::vector<NavShape> obstacles) {
        surface = Object("Arena")->AddComponent<NavSurface>();
        surface->boundsMin = {-10.0f, -10.0f};
        surface->boundsMax = {10.0f, 10.0f};
        surface->obstacles = obstacles;
        surface->Rebuild();
        // Moved from last, after the surface has taken its copy; the other way round the surface
        // would be built without obstacles.
        solid = std::move(obstacles);
        return surface;
    }

    // The default of 4 units a second is about 0.067 units a frame.
    NavAgent* Agent(Vector2 at, float speed = 4.0f) {
        engine::GameObject* o = Object("Walker");
        o->transform().setPosition(at);
        NavAgent* agent = o->AddComponent<NavAgent>();
        agent->speed = speed;
        return agent;
    }

    static Vector2 At(const NavAgent* agent) { return agent->transform().position().xy(); }

    // Runs frames until the walk ends; returns the length walked, checking every frame that
    // the agent stays out of `solid`.
    float WalkToEnd(NavAgent* agent, int maxFrames = 1200) {
        float walked = 0.0f;
        // The first frame runs even if hasPath is still false; after that the loop ends with the
        // path. The default limit of 1200 frames is 20 s, enough for 80 units at the default
        // speed.
        for (int frame = 0; frame < maxFrames && (agent->hasPath || frame == 0); ++frame) {
            Vector2 before = At(agent);
            Frames(1);
            // Adds the straight distance covered in each frame, so a corner turned within a frame
            // counts slightly short.
            walked += Vector2::Distance(before, At(agent));
            for (const NavShape& shape : solid)
                EXPECT_FALSE(Inside(shape, At(agent)))
                    << "at (" << At(agent).x << ", " << At(agent).y << ") on frame " << frame;
        }
        EXPECT_FALSE(agent->hasPath) << "still walking after " << maxFrames << " frames";
        return walked;
    }

    NavSurface* surface = nullptr;
    std::vector<NavShape> solid;  // what the agent must never enter
};

TEST_F(NavAgentTest, WalksAroundAWallAndStopsAtTheDestinationBehindIt) {
    // The wall rises from the bottom edge to y = 6; the shortest way passes its top corners
    // (±1, 6), and the legs there are far from 45°, so an unsmoothed eight-way walk is longer.
    Arena({Box({0.0f, -2.0f}, {2.0f, 16.0f})});
    NavAgent* agent = Agent({-9.0f, -8.0f});
    agent->SetDestination(9.0f, -8.0f);
    EXPECT_TRUE(agent->hasPath);
    EXPECT_FALSE(agent->pathPending);
    // From (-9, -8) to the corner (-1, 6) is 8 across and 14 up, about 16.12. Twice that plus the
    // 2 units along the top gives about 34.25.
    const float shortest = 2.0f * std::hypot(8.0f, 14.0f) + 2.0f;
    EXPECT_NEAR(agent->remainingDistance, shortest, 0.5f);

    const float walked = WalkToEnd(agent);

    EXPECT_NEAR(At(agent).x, 9.0f, 0.01f);
    EXPECT_NEAR(At(agent).y, -8.0f, 0.01f);
    EXPECT_NEAR(walked, shortest, 0.5f);
    EXPECT_FLOAT_EQ(agent->remainingDistance, 0.0f);
    // A second more after arrival must not make the agent drift or set off again.
    Frames(60);
    EXPECT_EQ(At(agent), Vector2(9.0f, -8.0f));
}

TEST_F(NavAgentTest, SpeedIsDistancePerSecondInAnyDirection) {
    Arena({});
    // Each direction has length 1, as 0.6² + 0.8² = 1, so the goal lies 9 units out. Even the
    // fastest agent covers only 3 units in half a second, so none arrives and stops early.
    struct Case {
        float speed;
        Vector2 toward;
    } cases[] = {{1.5f, {1.0f, 0.0f}}, {4.0f, {-0.6f, 0.8f}}, {6.0f, {0.0f, -1.0f}}};
    for (const Case& c : cases) {
        NavAgent* agent = Agent({0.0f, 0.0f}, c.speed);
        agent->SetDestination(c.toward.x * 9.0f, c.toward.y * 9.0f);
        Frames(30);  // half a second
        EXPECT_NEAR(Vector2::Distance(At(agent), {0.0f, 0.0f}), c.speed * 0.5f, 1e-3f)
            << "speed " << c.speed;
        EXPECT_NEAR(Vector2::Dot(At(agent).normalized(), c.toward), 1.0f, 1e-4f);
        engine::Destroy(&agent->gameObject());
        // A destroyed object lives to the end of the frame, so this frame clears it away before
        // the next case.
        Frames(1);
    }
}

TEST_F(NavAgentTest, StoppingDistanceEndsTheWalkShortAlongThePath) {
    Arena({});
    NavAgent* agent = Agent({0.0f, 0.0f});
    agent->stoppingDistance = 1.5f;
    agent->SetDestination(5.0f, 0.0f);
    WalkToEnd(agent);
    // 5 - 1.5 = 3.5 along the straight path.
    EXPECT_NEAR(At(agent).x, 3.5f, 1e-3f);
}

TEST_F(NavAgentTest, AnUnreachableDestinationEndsAtTheNearestReachablePoint) {
    struct Case {
        const char* what;
        std::vector<NavShape> obstacles;
        Vector2 destination;
        Vector2 reached;
    };
    // The rock spans x 3..7 and y -2..2, so (4, 0.5) is 1 from its left side and 1.5 from its top,
    // and the left side wins. The wall is 21 high in an arena of 20, which leaves no way round
    // either end, so the walk stops at its near face, x = -0.5.
    const Case cases[] = {
        {"inside a rock: its nearest side",
         {Box({5.0f, 0.0f}, {4.0f, 4.0f})},
         {4.0f, 0.5f},
         {3.0f, 0.5f}},
        {"behind a wall across the arena",
         {Box({0.0f, 0.0f}, {1.0f, 21.0f})},
         {5.0f, 2.0f},
         {-0.5f, 2.0f}},
        {"past the bounds", {}, {20.0f, 3.0f}, {10.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arena(c.obstacles);
        NavAgent* agent = Agent({-5.0f, 2.0f});
        agent->SetDestination(c.destination.x, c.destination.y);
        WalkToEnd(agent);
        EXPECT_NEAR(At(agent).x, c.reached.x, 0.01f);
        EXPECT_NEAR(At(agent).y, c.reached.y, 0.01f);
        engine::Destroy(&agent->gameObject());
        // The surface goes too, so that the next case plans on its own arena alone.
        engine::Destroy(&surface->gameObject());
        Frames(1);
    }
}

TEST_F(NavAgentTest, MoveStaysOnTheWalkableArea) {
    const NavShape wall = Box({3.0f, 0.0f}, {2.0f, 4.0f});  // x 2..4, y -2..2
    struct Case {
        const char* what;
        Vector2 offset;
        Vector2 reached;
    };
    // Every case starts at the origin. In the slanted one x is held at the wall's face, 2, while y
    // still gets its full 1.
    const Case cases[] = {
        {"free ground", {1.0f, -1.0f}, {1.0f, -1.0f}},
        {"head-on into the wall", {5.0f, 0.0f}, {2.0f, 0.0f}},
        {"into the wall at an angle slides along it", {5.0f, 1.0f}, {2.0f, 1.0f}},
        {"out of the bounds", {-20.0f, 0.0f}, {-10.0f, 0.0f}},
        {"out of a corner of the bounds", {-30.0f, 30.0f}, {-10.0f, 10.0f}},
    };
    Arena({wall});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavAgent* agent = Agent({0.0f, 0.0f});
        // Move acts at once: the position is checked without running a frame.
        agent->Move({c.offset.x, c.offset.y});
        EXPECT_NEAR(At(agent).x, c.reached.x, 0.01f);
        EXPECT_NEAR(At(agent).y, c.reached.y, 0.01f);
        EXPECT_FALSE(Inside(wall, At(agent)));
        engine::Destroy(&agent->gameObject());
        Frames(1);
    }
}

TEST_F(NavAgentTest, StoppedItHoldsItsPlaceAndWalksOnWhenCleared) {
    Arena({Box({0.0f, 0.0f}, {2.0f, 12.0f})});
    NavAgent* agent = Agent({-5.0f, 0.0f});
    agent->SetDestination(5.0f, 0.0f);
    // About 1.3 units of walking, so the agent is stopped on its way and well short of the wall.
    Frames(20);
    agent->isStopped = true;
    const Vector2 held = At(agent);
    Frames(60);
    EXPECT_EQ(At(agent), held);
    // Stopping keeps the path, so clearing the flag is enough to walk on without a new
    // destination.
    EXPECT_TRUE(agent->hasPath);

    agent->isStopped = false;
    WalkToEnd(agent);
    EXPECT_NEAR(At(agent).x, 5.0f, 0.01f);
    EXPECT_NEAR(At(agent).y, 0.0f, 0.01f);
}

TEST_F(NavAgentTest, NeverTurnsItsObjectNorChangesItsDepth) {
    Arena({Box({0.0f, 0.0f}, {2.0f, 12.0f})});
    NavAgent* agent = Agent({-5.0f, 0.0f});
    agent->transform().setPosition({-5.0f, 0.0f, 2.0f});
    agent->transform().setEulerAngles({0.0f, 0.0f, 30.0f});
    agent->SetDestination(5.0f, 0.0f);
    WalkToEnd(agent);
    // Tries the second way of moving as well, since Move must leave turn and depth alone just as
    // the walk does.
    agent->Move({0.0f, -3.0f});
    EXPECT_EQ(agent->transform().eulerAngles(), Vector3(0.0f, 0.0f, 30.0f));
    EXPECT_FLOAT_EQ(agent->transform().position().z, 2.0f);
}

TEST_F(NavAgentTest, NewOrdersOrAMoveBySomeoneElseArePlannedAgain) {
    Arena({Box({0.0f, 0.0f}, {2.0f, 12.0f})});
    NavAgent* agent = Agent({-5.0f, 0.0f});
    agent->SetDestination(-5.0f, 8.0f);
    // Ten frames cover about 0.67 of the 8 units, so the first order is still being carried out
    // when the next one replaces it.
    Frames(10);
    // A script writing the field counts as new orders.
    agent->destination = {5.0f, 0.0f, 0.0f};
    Frames(30);
    // A charge carries the figure past the wall while its agent is off; switched back on, it
    // must plan from there and not walk its old corners back through the wall.
    agent->setEnabled(false);
    agent->transform().setPosition({3.0f, -8.0f});
    // While switched off, the agent must not write its own idea of the position back over the new
    // one.
    Frames(5);
    EXPECT_EQ(At(agent), Vector2(3.0f, -8.0f));
    agent->setEnabled(true);
    WalkToEnd(agent);
    EXPECT_NEAR(At(agent).x, 5.0f, 0.01f);
    EXPECT_NEAR(At(agent).y, 0.0f, 0.01f);
}

TEST_F(NavAgentTest, ChasingATargetThatSlipsBehindAWallNeverCutsThroughIt) {
    // New orders every frame, as a boss re-targets the heroine: over the wall's top and then
    // down its far side, out of sight of the turn the walk was taking.
    Arena({Box({0.0f, -2.0f}, {2.0f, 16.0f})});
    NavAgent* agent = Agent({-5.0f, -8.0f});
    Vector2 target{-5.0f, 8.0f};
    // The target goes right by 0.1 for 100 frames, from (-5, 8) to (5, 8), then down for 160
    // frames to (5, -8). That is 6 units a second against the agent's 4, so it gets ahead and out
    // of sight behind the wall.
    for (int frame = 0; frame < 260; ++frame) {
        target = frame < 100 ? target + Vector2{0.1f, 0.0f} : target + Vector2{0.0f, -0.1f};
        // The 160 steps down add up to 16 only within rounding; the limit keeps the goal from
        // slipping below -8.
        agent->SetDestination(target.x, std::max(target.y, -8.0f));
        Frames(1);
        ASSERT_FALSE(Inside(solid[0], At(agent))) << "on frame " << frame;
    }
    WalkToEnd(agent);
    EXPECT_NEAR(At(agent).x, 5.0f, 0.01f);
    EXPECT_NEAR(At(agent).y, -8.0f, 0.01f);
}

TEST_F(NavAgentTest, ObstaclesOnChildObjectsCountUntilSwitchedOffAndRebuilt) {
    Arena({});
    engine::GameObject* pillar = Object("Pillar");
    pillar->transform().SetParent(&surface->transform());
    NavObstacle* obstacle = pillar->AddComponent<NavObstacle>();
    obstacle->kind = NavShapeKind::Circle;
    obstacle->radius = 2.0f;
    // Arena built the surface before the pillar existed, so it has to be rebuilt to take the
    // pillar in.
    surface->Rebuild();
    solid = {obstacle->shape()};

    NavAgent* agent = Agent({-6.0f, 0.0f});
    agent->SetDestination(6.0f, 0.0f);
    // Straight across would be 12. Round a circle of radius 2 the shortest way is two tangents of
    // about 5.66 and an arc of about 1.36, some 12.67 in all.
    EXPECT_GT(WalkToEnd(agent), 12.5f);

    pillar->SetActive(false);
    surface->Rebuild();
    // The pillar no longer blocks, so the walk may now pass through where it stood.
    solid.clear();
    agent->SetDestination(-6.0f, 0.0f);
    EXPECT_NEAR(WalkToEnd(agent), 12.0f, 1e-3f);
}

TEST_F(NavAgentTest, ASceneAuthorsTheSurfaceAndItsObstacles) {
    engine::reflect::DataLoader navData(world, VEYLA_TEST_DATA "/../engine/nav/data");
    navData.Install();
    world.LoadScene("NavArena");
    surface = world.FindObjectOfType<NavSurface>();
    ASSERT_NE(surface, nullptr);
    NavAgent* agent = world.Find("Walker")->GetComponent<NavAgent>();
    agent->SetDestination(9.0f, 0.0f);
    // The wall from the surface's list sends the walk over its top; the pillar on the child
    // stands on the straight way down from there, at (5, 3).
    solid = {surface->obstacles.at(0), {NavShapeKind::Circle, {5.0f, 3.0f}, {}, 1.5f}};
    // The last leg, from the wall's top corner (1, 6) to (9, 0), has its middle at (5, 3), right
    // on the pillar. The sum of about 17.83 is thus the length without the pillar, and the real
    // walk must be longer.
    const float overTheWall = std::hypot(5.0f, 3.0f) + 2.0f + std::hypot(8.0f, 6.0f);
    const float walked = WalkToEnd(agent);
    EXPECT_GT(walked, overTheWall + 0.1f);
    EXPECT_NEAR(At(agent).x, 9.0f, 0.01f);
    EXPECT_NEAR(At(agent).y, 0.0f, 0.01f);
}

}  // namespace
}  // namespace testbed
