/*
 * Runs particle emitters frame by frame and checks how many particles are alive, how they move and
 * fade, and which contacts they report. The fixture supplies an emitter with its steady stream
 * turned off, and each test sets only what it needs before running frames. A particle emitted in
 * the first frame has age zero at its end, so after n frames it is n - 1 frames old. Collisions go
 * through one global query function, which the tests replace with a fake and the fixture takes out
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/particles/particle_collision_query.hpp"
#include "engine/particles/particle_emitter.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

using engine::ParticleEmitter;

// Hears the particle contacts of the emitter beside it.
class ContactLog : public engine::Component {
public:
    void OnParticleCollision(engine::GameObject& other) override {
        // Stores one entry for each call, repeats included, so the tests can count reports.
        touched.push_back(other.name());
    }
    std::vector<std::string> touched;
};

class ParticleEmitterTest : public WorldTest {
protected:
    ParticleEmitterTest() {
        // Seeds the shared generator so that each test starts from the same random sequence.
        engine::Random::InitState(1);
        emitterObject = Object("Sparks");
        emitter = emitterObject->AddComponent<ParticleEmitter>();
        // With no steady stream and a life of 10 s, the count changes only through what a test
        // sets up.
        emitter->rateOverTime = 0;
        emitter->startLifetime = 10;
    }
    // The query is global and the tests' lambdas hold references to their locals, so it must not
    // outlive the test.
    ~ParticleEmitterTest() override { engine::SetParticleCollisionQuery(nullptr); }

    size_t Live() const { return emitter->particles().size(); }

    engine::GameObject* emitterObject;
    ParticleEmitter* emitter;
};

TEST_F(ParticleEmitterTest, BurstsFireAtTheirTimesOncePerCycle) {
    emitter->bursts = {{0.0f, 5}, {0.5f, 3}};
    emitter->duration = 1;
    struct Case {
        bool looping;
        int frames;
        size_t live;
        bool playing;
    };
    // Frame 30 reaches 0.5 s, frame 60 ends the first cycle, frame 90 reaches the next 0.5 s.
    const Case cases[] = {
        {false, 1, 5, true},   {false, 29, 5, true}, {false, 32, 8, true},
        {false, 90, 8, false}, {true, 61, 13, true}, {true, 91, 16, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.looping << " " << c.frames);
        // A fresh emitter for each case, so its frames count from its own start; the fixture's
        // emitter only lends its bursts.
        auto* e = Object("Burst")->AddComponent<ParticleEmitter>();
        e->rateOverTime = 0;
        e->startLifetime = 10;
        e->duration = 1;
        e->bursts = emitter->bursts;
        e->looping = c.looping;
        Frames(c.frames);
        EXPECT_EQ(e->particles().size(), c.live);
        EXPECT_EQ(e->isPlaying(), c.playing);
    }
}

TEST_F(ParticleEmitterTest, RateCarriesFractionsAndMaxCountCaps) {
    emitter->rateOverTime = 30;  // half a particle a frame
    Frames(3);
    // Three frames make 1.5 particles: one comes out and the half is carried over. Losing it would
    // leave the count after 60 frames short of 30.
    EXPECT_EQ(Live(), 1u);
    Frames(57);
    EXPECT_EQ(Live(), 30u);
    emitter->maxParticles = 32;
    Frames(60);
    // Another 60 frames would bring 60, but emission halts at the cap.
    EXPECT_EQ(Live(), 32u);
}

TEST_F(ParticleEmitterTest, ParticlesExpireAtTheEndOfTheirLifetime) {
    emitter->startLifetime = 0.5f;
    emitter->bursts = {{0.0f, 4}};
    emitter->looping = false;
    // After 29 frames the particles are 28 frames old, about 0.47 s. Two more bring them to 30
    // frames, their full 0.5 s.
    Frames(29);
    EXPECT_EQ(Live(), 4u);
    Frames(2);
    EXPECT_EQ(Live(), 0u);
}

TEST_F(ParticleEmitterTest, MotionSizeAndColourFollowTheSettings) {
    emitterObject->transform().setPosition({3, 1, 0});
    emitter->bursts = {{0.0f, 1}};
    emitter->angle = 0;
    emitter->spread = 0;
    emitter->startSpeed = 2;
    emitter->gravity = 0;
    emitter->startLifetime = 1;
    emitter->startSize = 1;
    emitter->endSize = 0;
    emitter->startColor = engine::Color::white();
    emitter->endColor = engine::Color::black();
    Frames(31);  // the particle is 30 frames old: half its life
    ASSERT_EQ(Live(), 1u);
    const engine::ParticleState& p = emitter->particles()[0];
    // Half a second at 2 units a second is 1 unit, added to the emitter's own x of 3: particle
    // positions are in world space.
    EXPECT_NEAR(p.position.x, 4.0f, 1e-3f);
    EXPECT_NEAR(p.position.y, 1.0f, 1e-5f);
    EXPECT_NEAR(p.size, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-3f);
    // White and black are both opaque, so only the colour fades.
    EXPECT_FLOAT_EQ(p.color.a, 1.0f);
}

TEST_F(ParticleEmitterTest, GravityBendsThePathDown) {
    emitter->bursts = {{0.0f, 1}};
    emitter->spread = 0;
    emitter->startSpeed = 0;
    emitter->gravity = 10;
    Frames(61);
    // After one second the fall is half of 10 · 1², or 5 units; the margin on both sides allows
    // for motion in steps of a frame.
    EXPECT_LT(emitter->particles()[0].position.y, -4.5f);
    EXPECT_GT(emitter->particles()[0].position.y, -5.5f);
}

TEST_F(ParticleEmitterTest, StopEndsEmissionButNotTheParticlesOut) {
    emitter->rateOverTime = 60;
    Frames(10);
    emitter->Stop();
    Frames(10);
    EXPECT_FALSE(emitter->isPlaying());
    EXPECT_EQ(Live(), 10u);
    emitter->Play();
    Frames(1);
    // Playing again adds one particle a frame at this rate, on top of the ten still out.
    EXPECT_EQ(Live(), 11u);
}

TEST_F(ParticleEmitterTest, SameSeedSameParticles) {
    auto run = [&](int seed) {
        engine::Random::InitState(seed);
        auto* e = Object("Run")->AddComponent<ParticleEmitter>();
        // A full circle of directions makes the sideways velocity depend on the random draws,
        // which is what the runs compare.
        e->spread = 360;
        e->rateOverTime = 60;
        std::vector<float> xs;
        for (int i = 0; i < 20; ++i) {
            Frames(1);
            xs.push_back(e->particles().back().velocity.x);
        }
        e->Stop();  // draws nothing more in the next run
        return xs;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

TEST_F(ParticleEmitterTest, CollisionsReachTheEmittersComponentsThroughTheQuery) {
    auto* log = emitterObject->AddComponent<ContactLog>();
    engine::GameObject* wall = Object("Wall");
    wall->transform().setPosition({1, 0, 0});
    // A fake physics: the wall is a circle of radius 0.25 at x = 1; the emitter's own
    // collider is everywhere, and must never be reported.
    engine::SetParticleCollisionQuery([&](engine::Vector2 centre, float radius, uint32_t,
                                          std::vector<engine::GameObject*>& hits) {
        // Reported on every call, so the emitter has to leave its own object out, both as a
        // contact and as a cause of death.
        hits.push_back(emitterObject);
        if (engine::Vector2::Distance(centre, {1, 0}) <= radius + 0.25f) hits.push_back(wall);
    });
    emitter->collides = true;
    emitter->bursts = {{0.0f, 3}};
    emitter->looping = false;
    emitter->angle = 0;
    emitter->spread = 0;
    emitter->startSpeed = 6;  // 0.1 unit a frame: the burst reaches the wall on frame 8
    emitter->startSize = 0.2f;

    // Six frames old, the particles are at x = 0.6, which is 0.4 from the wall's centre and still
    // too far. The next frame brings them to 0.3, where the wall's 0.25 and their own radius meet.
    Frames(7);
    EXPECT_TRUE(log->touched.empty());
    EXPECT_EQ(Live(), 3u);
    Frames(1);
    EXPECT_EQ(log->touched, std::vector<std::string>{"Wall"});  // once for three particles
    EXPECT_EQ(Live(), 0u);                                      // they die of it
}

TEST_F(ParticleEmitterTest, ParticlesThatDoNotDieReportEveryFrameTheyTouch) {
    auto* log = emitterObject->AddComponent<ContactLog>();
    engine::GameObject* cloud = Object("Cloud");
    engine::SetParticleCollisionQuery(
        [&](engine::Vector2, float, uint32_t, std::vector<engine::GameObject*>& hits) {
            hits.push_back(cloud);
        });
    emitter->bursts = {{0.0f, 2}};
    emitter->collides = true;
    emitter->dieOnCollision = false;
    Frames(3);
    // One report a frame, not one for each particle: three frames with two particles give 3, not
    // 6.
    EXPECT_EQ(log->touched.size(), 3u);
    EXPECT_EQ(Live(), 2u);
    // The query is still installed, but with this flag off the contacts stop.
    emitter->collides = false;
    Frames(3);
    EXPECT_EQ(log->touched.size(), 3u);
}

}  // namespace
}  // namespace testbed
