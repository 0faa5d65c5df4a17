/*
 * Draws small scenes into a recording renderer and checks the order in which drawables are called.
 * Camera and Figure fill the world, DrawFrame renders it once, and each NamedDrawable adds its
 * name to the shared log when its turn comes. The order is decided first by camera depth, then by
 * sorting layer, then by the order within the layer, and last by creation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/renderer.hpp"
#include "recording_renderer.hpp"
#include "support/world_fixture.hpp"

namespace {

// Writes its object's name to a shared log when drawn.
class NamedDrawable final : public engine::Drawable {
public:
    explicit NamedDrawable(std::vector<std::string>& log) : log_(log) {}
    void Draw(engine::Renderer&, const engine::CameraView&) override { log_.push_back(name()); }

private:
    // Refers to the fixture's vector, which DrawFrame clears in place, so the reference stays good
    // from one draw to the next.
    std::vector<std::string>& log_;
};

class DrawOrderTest : public testbed::WorldTest {
protected:
    void Camera(const char* name, float depth, std::vector<std::string> layers) {
        auto* camera = Object(name)->AddComponent<engine::Camera>();
        camera->depth = depth;
        camera->cullingLayers = std::move(layers);
    }
    void Figure(const char* name, const char* layer, int order) {
        auto* d = Object(name)->AddComponent<NamedDrawable>(log);
        d->sortingLayerName = layer;
        d->sortingOrder = order;
    }
    std::vector<std::string> DrawFrame() {
        Frames(1);
        // Cleared after the world's frame, so the result holds only the calls made by the single
        // DrawFrame below.
        log.clear();
        rendertest::RecordingRenderer renderer;
        engine::RenderSystem::DrawFrame(world, renderer);
        return log;
    }

    std::vector<std::string> log;
};

TEST_F(DrawOrderTest, HigherLevelsDrawInFrontWhateverTheCreationOrder) {
    Camera("Main", 0, {"Default", "Level1", "Level2", "Level9"});
    // The layer outweighs the order within it: nine at -5 is still drawn after one at 100.
    Figure("nine", "Level9", -5);
    Figure("two", "Level2", 0);
    Figure("one", "Level1", 100);
    Figure("default", "Default", 0);
    EXPECT_EQ(DrawFrame(), (std::vector<std::string>{"default", "one", "two", "nine"}));
}

TEST_F(DrawOrderTest, OrderWithinALayerThenCreationOrderBreakTies) {
    Camera("Main", 0, {"Level4"});
    Figure("heroine", "Level4", 3);
    Figure("boss", "Level4", 0);
    // Both minions have order 1, so creation decides between them; heroine is made first but drawn
    // last because of her 3.
    Figure("minion a", "Level4", 1);
    Figure("minion b", "Level4", 1);
    EXPECT_EQ(DrawFrame(), (std::vector<std::string>{"boss", "minion a", "minion b", "heroine"}));
}

TEST_F(DrawOrderTest, EachCameraDrawsOnlyItsLayersInDepthOrder) {
    // Created out of depth order: the interface camera must still draw last.
    Camera("Interface", 3, {"UI"});
    // By depth the cameras run Main, Heroine, Enemies, Interface, which gives room, veyla, boss,
    // button.
    Camera("Main", 0, {"Default"});
    Camera("Enemies", 2, {"Level5"});
    Camera("Heroine", 1, {"Level1"});
    Figure("button", "UI", 0);
    Figure("boss", "Level5", 0);
    Figure("veyla", "Level1", 0);
    Figure("room", "Default", 0);
    Figure("unseen", "Level8", 0);  // no camera culls it in
    EXPECT_EQ(DrawFrame(), (std::vector<std::string>{"room", "veyla", "boss", "button"}));
}

TEST_F(DrawOrderTest, DisabledDrawablesAndCamerasDrawNothing) {
    Camera("Main", 0, {"Default"});
    Figure("shown", "Default", 0);
    Figure("hidden", "Default", 1);
    // A second camera that still drew could list "shown" twice, so the single entry expected below
    // covers cameras as well as drawables.
    Object("Off camera")->AddComponent<engine::Camera>()->setEnabled(false);
    world.Find("hidden")->GetComponent<NamedDrawable>()->setEnabled(false);
    EXPECT_EQ(DrawFrame(), (std::vector<std::string>{"shown"}));
}

}  // namespace
