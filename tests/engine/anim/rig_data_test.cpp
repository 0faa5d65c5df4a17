/*
 * Checks three ways a rig can be read: the puppet through the asset loaders, a file that does not
 * exist, and files with bad content. A missing file gives a null result, whereas bad content
 * throws engine::LoadError, so a caller has two kinds of failure to handle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/puppet_fixture.hpp"
#include "engine/core/world.hpp"

namespace testbed {
namespace {

TEST_F(PuppetTest, RigLoadsThroughTheAssetLoaders) {
    const engine::RigData& rig = skeleton().data();
    EXPECT_EQ(rig.name, "puppet");
    EXPECT_EQ(rig.bones.size(), 4u);
    // A bone stores its parent as an index into the same list, the kind of number FindBone
    // returns.
    EXPECT_EQ(rig.bones[static_cast<size_t>(rig.FindBone("arm"))].parent, rig.FindBone("body"));
    EXPECT_EQ(rig.defaultSkin().name, "default");
    EXPECT_FLOAT_EQ(rig.FindAnimation("blink")->duration, 0.5f);
    EXPECT_EQ(engine::AssetLoaders::KindName(typeid(engine::RigData)), "rig");
}

TEST(RigData, MissingFileLoadsAsNothing) {
    EXPECT_EQ(engine::ReadRig("nobody", "/nonexistent/nobody.json"), nullptr);
}

TEST(RigData, MalformedRigsNameTheirFault) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"([1, 2])", "not a JSON object"},
        {R"({"bones": []})", "at least one bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "bone \"a\"): no bone \"b\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "no bone \"x\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
         "#rrggbb"},
        {R"({"bones": [{"name": "a"}], "skins": {"default": {"s": {}}}})", "no slot \"s\""},
        {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [
             {"time": 1}, {"time": 0.5}]}}}}})",
         "keys out of time order"},
    };
    const auto path = std::filesystem::temp_directory_path() / "veyla_bad_rig.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The temporary stream closes at the end of this statement, so the text is written out
        // before ReadRig opens the file. Each case overwrites the last.
        std::ofstream(path) << c.json;
        try {
            engine::ReadRig("bad", path.string());
            // Reached only if ReadRig did not throw. The failure is non-fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos);
        }
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace testbed
