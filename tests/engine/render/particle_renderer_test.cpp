#include "engine/render/particle_renderer.hpp"

#include <gtest/gtest.h>

#include "engine/particles/particle_emitter.hpp"
#include "tests/engine/render/drawing_fixture.hpp"

namespace rendertest {
namespace {

// One still particle, a unit across, at (2, 0): the emitter bursts it at once and sends it
// nowhere; the renderer shows it with the default soft dot.
class ParticleDrawingTest : public DrawingTest {
protected:
    ParticleDrawingTest() {
        engine::GameObject* o = Object("Sparks");
        o->transform().setPosition({2, 0, 0});
        emitter = o->AddComponent<engine::ParticleEmitter>();
        emitter->looping = false;
        emitter->rateOverTime = 0;
        emitter->bursts = {{0.0f, 1}};
        emitter->startSpeed = 0;
        emitter->startSize = emitter->endSize = 1;
        emitter->startColor = emitter->endColor = kSpark;
        drawn = o->AddComponent<engine::ParticleRenderer>();
    }

    static constexpr engine::Color kSpark{0.5f, 0.25f, 0.0f, 1.0f};
    engine::ParticleEmitter* emitter = nullptr;
    engine::ParticleRenderer* drawn = nullptr;
};

TEST_F(ParticleDrawingTest, ADotShowsInItsColourMixedByTheBlendMode) {
    struct Case {
        engine::BlendMode blend;
        engine::Color centre;
    };
    const Case cases[] = {
        {engine::BlendMode::Alpha, kSpark},
        // Added to the background: brighter than either.
        {engine::BlendMode::Additive,
         {kBackground.r + kSpark.r, kBackground.g + kSpark.g, kBackground.b + kSpark.b}},
    };
    Frames(1);
    ASSERT_EQ(emitter->particles().size(), 1u);
    for (const Case& c : cases) {
        drawn->blendMode = c.blend;
        Draw();
        const int blend = static_cast<int>(c.blend);
        EXPECT_TRUE(Near(At({2, 0}), c.centre))
            << "blend " << blend << ": " << Describe(At({2, 0}));
        // The dot is round and soft: its square's corner shows the background.
        EXPECT_TRUE(Near(At({2.45f, 0.45f}), kBackground)) << "blend " << blend;
    }
}

TEST_F(ParticleDrawingTest, AnImageWithNoArtDrawsFlatSquaresAndNoParticleDrawsNothing) {
    drawn->image = "test/no_such_art";
    Frames(1);
    Draw();
    EXPECT_TRUE(Near(At({2.45f, 0.45f}), kSpark)) << Describe(At({2.45f, 0.45f}));

    // Past its lifetime the particle is gone, and so is its square.
    Frames(70);
    ASSERT_TRUE(emitter->particles().empty());
    Draw();
    EXPECT_TRUE(Near(At({2, 0}), kBackground));
}

}  // namespace
}  // namespace rendertest
