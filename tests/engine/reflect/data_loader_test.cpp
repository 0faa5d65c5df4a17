/*
 * Checks that scene and template JSON turns into objects and components with typed fields, that a
 * component's fields survive a trip to JSON and back, and that bad input fails cleanly. The first
 * two tests load a scene through the fixture's world and reach the loaded Probe through
 * ProbeController and its Watched reference. The broken scenes are instead written one at a time
 * to a temporary folder, each read by a world and loader of its own. The last test needs no scene:
 * it finds a component's record in the registry and calls its operations by name.
 */
#include "engine/reflect/data_loader.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/reflect/load_context.hpp"
#include "engine/reflect/registry.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::reflect::Registry;

class DataLoaderTest : public WorldTest {};

TEST_F(DataLoaderTest, SceneFieldsOfEveryKindLoadAndReferencesResolve) {
    world.LoadScene("HarnessScene");
    ProbeController* c = ProbeController::FindInstance();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Mode, MODE_RUN);
    ASSERT_EQ(c->Steps.size(), 2u);
    // Non-ASCII text must come through the loader unchanged.
    EXPECT_EQ(c->Steps[0].Line, "첫 줄");
    EXPECT_EQ(c->Steps[0].Targets, (std::vector<int>{2, 3}));
    ASSERT_TRUE(c->Watched);
    EXPECT_EQ(c->Watched->gameObject().name(), "Actor");
    EXPECT_EQ(c->Watched->Target.get(), &world.Find("Stage")->transform());
    ASSERT_TRUE(c->Spawn);
    // Spawn names a template, so it points at a prototype and not at an object standing in the
    // scene.
    EXPECT_TRUE(c->Spawn->isPrototype());

    Probe& p = *c->Watched;
    EXPECT_EQ(p.gameObject().tag(), "Player");
    EXPECT_EQ(p.gameObject().layer(), 15);
    EXPECT_FLOAT_EQ(p.transform().position().x, 4.0f);
    EXPECT_FLOAT_EQ(p.Speed, 0.1f);
    EXPECT_FLOAT_EQ(p.Tint.g, 128.0f / 255.0f);
    EXPECT_EQ(p.Numbers, (std::vector<int>{1, 2, 3}));
}

TEST_F(DataLoaderTest, FieldsRoundTripThroughJson) {
    world.LoadScene("HarnessScene");
    ProbeController* c = ProbeController::FindInstance();
    const engine::reflect::Type* type = engine::reflect::RecordTypeOf(typeid(Probe));
    nlohmann::json saved = type->Get(c->Watched.get());
    // Enums are written by name and references as an object's path, the same forms that scene
    // files use.
    EXPECT_EQ(saved["Mode"], "MODE_IDLE");
    EXPECT_EQ(saved["Target"], "Stage");
    // Compared as text because a float 0.1 widened to double would print as 0.10000000149011612.
    EXPECT_EQ(saved["Speed"].dump(), "0.1");

    Probe other;
    engine::reflect::LoadContext context;
    // Stage is already in the world, so the reference can be resolved on the spot. The path check
    // also fails the test if any reference other than Target is deferred.
    context.deferReference = [&](const engine::reflect::Type& t, void* v, const std::string& path) {
        EXPECT_EQ(path, "Stage");
        engine::reflect::SetReferenceFromObject(t, v, world.Find("Stage"));
    };
    context.loadTemplate = [&](const std::string& name) { return loader.Template(name); };
    // Without the key, other keeps its default Spawn, so the comparison below holds only if Get
    // writes both Spawns alike.
    saved.erase("Spawn");
    type->Set(&other, saved, context);
    EXPECT_EQ(type->Get(&other), type->Get(c->Watched.get()));
}

TEST_F(DataLoaderTest, TemplatesPlacedInAScenePointTheirReferencesIntoTheirCopy) {
    world.LoadScene("SecondScene");
    GameObject* placed = world.Find("PlacedSpark");
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->transform().position().x, 5.0f);
    Probe* p = placed->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Label, "spark");
    // Tail is looked up under the placed object itself, so a Target still pointing into the
    // template would fail.
    EXPECT_EQ(p->Target.get(), placed->transform().Find("Tail"));
}

// Each broken file must fail with one message naming the file, the object and the field,
// and leave nothing behind.
struct BrokenCase {
    const char* scene;  // the file's text; nullptr for a missing file
    // The text expected after the file's path and ": "; the real message may run on past it.
    const char* message;
};

class BadDataTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BadDataTest, FailsWithOneMessageAndKeepsNothing) {
    // The process id keeps test processes running at once out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("veyla-bad-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "templates");
    std::ofstream(root / "templates" / "Good.json") << R"({"name": "Good"})";
    if (GetParam().scene) std::ofstream(root / "scenes" / "Broken.json") << GetParam().scene;

    engine::World world;
    engine::reflect::DataLoader loader(world, root.string());
    loader.Install();
    // Stays empty if the load does not throw, which then fails the comparison below.
    std::string message;
    try {
        world.LoadScene("Broken");
    } catch (const engine::LoadError& e) {
        message = e.what();
    }
    const std::string expected =
        (root / "scenes" / "Broken.json").string() + ": " + GetParam().message;
    EXPECT_EQ(message.substr(0, expected.size()), expected) << message;
    EXPECT_TRUE(world.objects().empty());
    // An empty object list would not show a component that outlived its object, so Probe is looked
    // for separately.
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), nullptr);
    fs::remove_all(root);
}

// Nested places are spelled out in the message: object 'A/B' is B under A, and "[1]: Number" is
// the second entry of Steps, counted from 0, where 2.5 stands in for an integer.
INSTANTIATE_TEST_SUITE_P(
    Table, BadDataTest,
    ::testing::Values(
        BrokenCase{nullptr, "no such file"},
        BrokenCase{R"({"objects": [ {"name": "A",, } ]})",
                   "malformed JSON: [json.exception.parse_error.101] parse error at line 1"},
        BrokenCase{R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                   "object 'A': unknown component 'Nope'"},
        BrokenCase{R"({"objects": [{"name": "A", "components": [{"type": "Probe", "Cuont": 1}]}]})",
                   "object 'A': field 'Cuont': unknown field of Probe"},
        BrokenCase{R"({"objects": [{"name": "A", "children": [{"name": "B",
                     "components": [{"type": "Probe", "Target": "A/C"}]}]}]})",
                   "object 'A/B': field 'Target': unresolved reference 'A/C'"},
        BrokenCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "Count": "7"}]}]})",
            "object 'A': field 'Count': expected an integer, found \"7\""},
        BrokenCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "Mode": "MODE_FLY"}]}]})",
            "object 'A': field 'Mode': expected a value of ProbeMode, found \"MODE_FLY\""},
        BrokenCase{R"({"objects": [{"name": "A", "components": [{"type": "Probe",
                     "Steps": [{"Number": 1}, {"Number": 2.5}]}]}]})",
                   "object 'A': field 'Steps': [1]: Number: expected an integer, found 2.5"},
        BrokenCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "Spawn": "Gone"}]}]})",
            "object 'A': field 'Spawn': no such template 'Gone'"},
        BrokenCase{R"({"objects": [{"name": "A", "components": [{"type": "Probe"},
                     {"type": "Probe", "Count": 2}]}]})",
                   "object 'A': field 'components': a second Probe: an object holds one "
                   "component of each kind"},
        BrokenCase{R"({"objects": [{"name": "A", "layer": 40}]})",
                   "object 'A': field 'layer': a layer is 0 to 31, found 40"}));

TEST(RegistryTest, OperationsTakePlainArgumentsByName) {
    engine::World world;
    ProbeController* c = world.CreateObject("c")->AddComponent<ProbeController>();
    const engine::reflect::Record* r = Registry::FindComponent("ProbeController");
    ASSERT_NE(r, nullptr);
    r->FindOperation("AddScore")->invoke(c, {5});
    // The enum goes in as a plain integer, although scene files give it by name.
    r->FindOperation("SetMode")->invoke(c, {static_cast<int>(MODE_HIDE)});
    EXPECT_EQ(c->Score, 5);
    EXPECT_EQ(c->Mode, MODE_HIDE);
    std::vector<const engine::reflect::Record*> singles = Registry::Singletons();
    EXPECT_NE(std::find(singles.begin(), singles.end(), r), singles.end());
}

}  // namespace
}  // namespace testbed
