#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/rig_data.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/core/asset.hpp"
#include "support/world_fixture.hpp"

namespace testbed {

// tests/data/rigs/puppet.json: a root, a body one unit up, an arm one unit along the body
// and turned 90°, a head two units up; slots body, arm (tinted #ff800080) and eyes.
// Loads through the asset loaders, as a field of a template would; the content roots must
// point at tests/data.
inline engine::Asset<engine::RigData> LoadPuppetRig() {
    const auto* load = engine::AssetLoaders::Find(typeid(engine::RigData));
    if (!load) return {};
    return {"puppet", std::static_pointer_cast<const engine::RigData>((*load)("puppet"))};
}

// A world with one puppet figure on an object at the origin.
class PuppetTest : public WorldTest {
protected:
    PuppetTest() {
        engine::ContentRoots::Set(VEYLA_TEST_DATA, VEYLA_BAKED_DATA);
        figure = Object("Puppet")->AddComponent<engine::SkeletonAnimation>();
        figure->skeletonData = LoadPuppetRig();
        figure->Initialize();
    }
    ~PuppetTest() override { engine::ContentRoots::Set(oldData_, oldBaked_); }

    engine::Skeleton& skeleton() { return *figure->skeleton(); }
    engine::AnimationState& state() { return *figure->state(); }
    // The quad of the slot whose art is `image`.
    engine::SkeletonQuad QuadOf(std::string_view image) {
        for (const engine::SkeletonQuad& q : figure->Quads())
            if (q.image == image) return q;
        ADD_FAILURE() << "no quad shows " << image;
        return {};
    }

    engine::SkeletonAnimation* figure = nullptr;

private:
    std::string oldData_ = engine::ContentRoots::data();
    std::string oldBaked_ = engine::ContentRoots::baked();
};

}  // namespace testbed
