/*
 * Checks that the save control turns a save file into the play record and back, using real files
 * in a temporary folder. A table of file texts goes through Load and compares nine record fields,
 * the number of files moved aside and whether anything was reported on stderr. The other tests set
 * the record, save, and compare the text on disk, also after a failed write and after quitting.
 * The record is the shared state: Load fills it and Save reads it.
 */
#include "game/core/save_load_control.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/play_information.hpp"
#include "support/world_fixture.hpp"

namespace {

namespace fs = std::filesystem;

class SaveFileTest : public testbed::WorldTest {
protected:
    SaveFileTest() {
        dir = fs::temp_directory_path() / ("veyla-save-" + std::to_string(::getpid()));
        // A folder left by an earlier run with the same process id would upset the count of files
        // moved aside, so it is emptied first.
        fs::remove_all(dir);
        fs::create_directories(dir);
        world.persistentDataPath = dir.string();
        record = Object("Record")->AddComponent<PlayInformation>();
        control = Object("SaveLoad")->AddComponent<SaveLoadControl>();
    }
    ~SaveFileTest() override { fs::remove_all(dir); }

    // The stream is a temporary, closed at the end of the statement, so the text is written out
    // before Load opens the file.
    void WriteSave(const std::string& text) {
        std::ofstream(dir / SaveLoadControl::kFileName) << text;
    }
    // A missing file gives an empty string, which makes the searches below fail instead of crash.
    std::string ReadSave() {
        std::ifstream in(dir / SaveLoadControl::kFileName);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int AsideCount() {
        int n = 0;
        for (auto& e : fs::directory_iterator(dir))
            n += e.path().filename().string().find(".corrupt-") != std::string::npos;
        return n;
    }

    fs::path dir;
    PlayInformation* record;
    SaveLoadControl* control;
};

struct LoadCase {
    const char* name;
    const char* file;  // nullptr: no file
    // SaveLevel, Heart, midnight, Language, PlayerHpUp, NpcHpUp, PlayerAdsTime, DollAdsTime,
    // PlayTime
    int expected[9];
    bool movedAside;
};

// Each row gets its own fixture, so no row sees the record or the files of another.
class SaveLoadCases : public SaveFileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SaveLoadCases, LoadsAsTheRecordRulesSay) {
    const LoadCase& c = GetParam();
    record->DollAdsTime = 77;  // a value from before the load, kept when the file lacks it
    if (c.file) WriteSave(c.file);
    // The capture spans Load alone, so any text caught is Load's own report.
    testing::internal::CaptureStderr();
    control->Load();
    std::string err = testing::internal::GetCapturedStderr();
    int got[9] = {record->SaveLevel,     record->Heart,       record->midnight,
                  record->Language,      record->PlayerHpUp,  record->NpcHpUp,
                  record->PlayerAdsTime, record->DollAdsTime, record->PlayTime};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(got[i], c.expected[i]) << c.name << " value " << i;
    EXPECT_EQ(AsideCount(), c.movedAside ? 1 : 0) << c.name;
    EXPECT_EQ(err.empty(), !c.movedAside) << c.name << ": " << err;
}

// A savelevel or PlayerHeart of exactly 0 means a new game: level 1, 5 hearts, midnight 0, the
// other values kept. A missing key and a bad value differ: without DollAdsTime the load still
// takes PlayTime 1, but at "4x" it stops, so Language 2 is not taken and the savelevel of 3 ends
// as 1. Both files are moved aside.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveLoadCases,
    ::testing::Values(
        LoadCase{"no file", nullptr, {1, 5, 0, 0, 0, 0, 0, 77, 0}, false},
        LoadCase{
            "canonical",
            R"({"savelevel":3,"PlayerHeart":4,"SetBattle":1,"Language":2,"PlayerHp":30,"NpcHp":20,"PlayerAdsTime":5,"DollAdsTime":6,"PlayTime":1})",
            {3, 4, 1, 2, 30, 20, 5, 6, 1},
            false},
        LoadCase{
            "other order and digit strings",
            R"({"PlayTime":"1","DollAdsTime":6,"PlayerAdsTime":5,"NpcHp":"20","PlayerHp":30,"Language":2,"SetBattle":1,"PlayerHeart":"4","savelevel":3})",
            {3, 4, 1, 2, 30, 20, 5, 6, 1},
            false},
        LoadCase{
            "savelevel 0 is a new game that keeps the rest",
            R"({"savelevel":0,"PlayerHeart":2,"SetBattle":1,"Language":3,"PlayerHp":30,"NpcHp":20,"PlayerAdsTime":5,"DollAdsTime":6,"PlayTime":2})",
            {1, 5, 0, 3, 30, 20, 5, 6, 2},
            false},
        LoadCase{
            "no hearts is a new game",
            R"({"savelevel":4,"PlayerHeart":0,"SetBattle":1,"Language":1,"PlayerHp":0,"NpcHp":0,"PlayerAdsTime":0,"DollAdsTime":0,"PlayTime":0})",
            {1, 5, 0, 1, 0, 0, 0, 0, 0},
            false},
        LoadCase{
            "hearts below zero load unchanged",
            R"({"savelevel":4,"PlayerHeart":-1,"SetBattle":0,"Language":1,"PlayerHp":0,"NpcHp":0,"PlayerAdsTime":0,"DollAdsTime":0,"PlayTime":0})",
            {4, -1, 0, 1, 0, 0, 0, 0, 0},
            false},
        LoadCase{
            "a missing key keeps what was read and moves the file aside",
            R"({"savelevel":3,"PlayerHeart":4,"SetBattle":1,"Language":2,"PlayerHp":30,"NpcHp":20,"PlayerAdsTime":5,"PlayTime":1})",
            {3, 4, 1, 2, 30, 20, 5, 77, 1},
            true},
        LoadCase{"an unparsable file starts a playable game",
                 R"({"savelevel":3,"PlayerHe)",
                 {1, 5, 0, 0, 0, 0, 0, 77, 0},
                 true},
        LoadCase{
            "a non-integer stops the load there",
            R"({"savelevel":3,"PlayerHeart":"4x","SetBattle":1,"Language":2,"PlayerHp":30,"NpcHp":20,"PlayerAdsTime":5,"DollAdsTime":6,"PlayTime":1})",
            {1, 5, 0, 0, 0, 0, 0, 77, 0},
            true}),
    [](const auto& info) {
        // GoogleTest wants only letters, digits and underscores in these names, so "no file"
        // becomes no_file.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Load without a file sets level 1 and 5 hearts, which Save then writes. The whole text is
// compared, so key order and the lack of spaces are part of the format.
TEST_F(SaveFileTest, ANewEnglishGameWritesTheCanonicalLineTheSameEveryTime) {
    control->Load();
    record->Language = 2;
    control->Save();
    const std::string first = ReadSave();
    EXPECT_EQ(
        first,
        R"({"savelevel":1,"PlayerHeart":5,"SetBattle":0,"Language":2,"PlayerHp":0,"NpcHp":0,"PlayerAdsTime":0,"DollAdsTime":0,"PlayTime":0})");
    control->Save();
    EXPECT_EQ(ReadSave(), first);
    EXPECT_FALSE(fs::exists(dir / (std::string(SaveLoadControl::kFileName) + ".tmp")));
}

// Saving goes through the .tmp name first, so a failure there leaves the finished file at level 2
// while the record in memory keeps 5.
TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndTheRecord) {
    record->SaveLevel = 2;
    record->Heart = 3;
    control->Save();
    const std::string before = ReadSave();
    // A folder where the temporary file should go makes every write fail.
    fs::create_directories(dir / (std::string(SaveLoadControl::kFileName) + ".tmp"));
    record->SaveLevel = 5;
    testing::internal::CaptureStderr();
    control->Save();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
    EXPECT_EQ(ReadSave(), before);
    EXPECT_EQ(record->SaveLevel, 5);
}

}  // namespace

namespace {

// Quit only asks for the end: the file appears when the next frame runs. The later change to level
// 5 shows that a further frame does not save again.
TEST_F(SaveFileTest, QuittingTheGameSavesOnceAtTheEndOfThatFrame) {
    Frames(1);
    record->SaveLevel = 4;
    record->Heart = 2;
    engine::Application::Quit(0);
    EXPECT_FALSE(fs::exists(dir / SaveLoadControl::kFileName));
    Frames(1);
    EXPECT_NE(ReadSave().find(R"("savelevel":4,"PlayerHeart":2)"), std::string::npos);
    record->SaveLevel = 5;
    Frames(1);  // told once only
    EXPECT_NE(ReadSave().find(R"("savelevel":4)"), std::string::npos);
}

}  // namespace
