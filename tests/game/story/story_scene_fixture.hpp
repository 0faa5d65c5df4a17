#pragma once

#include <string>

#include "engine/core/asset.hpp"
#include "support/world_fixture.hpp"

namespace testbed {

// A world that loads one test scene drawn with the baked test art (sprites named in the
// scene must load), putting the content roots back afterwards.
class StorySceneTest : public WorldTest {
protected:
    explicit StorySceneTest(const char* scene)
        : oldData_(engine::ContentRoots::data()), oldBaked_(engine::ContentRoots::baked()) {
        engine::ContentRoots::Set(VEYLA_TEST_DATA, VEYLA_BAKED_DATA);
        world.LoadScene(scene);
        Frames(1);
    }
    ~StorySceneTest() override { engine::ContentRoots::Set(oldData_, oldBaked_); }

private:
    std::string oldData_, oldBaked_;
};

}  // namespace testbed
