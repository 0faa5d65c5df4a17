/*
 * Covers the text form of a recording from both sides. A sample is written, read back and written
 * again, and the results must agree; then a table of malformed texts must each make Read throw a
 * RecordingError whose message contains the expected words. Sample supplies the data for the round
 * trip only.
 */
#include "engine/replay/recording.hpp"

#include <gtest/gtest.h>

namespace {

using engine::InputEvent;
using engine::Key;
using engine::PointerPhase;
using engine::replay::Read;
using engine::replay::Recording;
using engine::replay::RecordingError;
using engine::replay::Write;

Recording Sample() {
    Recording r;
    // A save line, and a file whose contents hold a line break and end without one.
    r.files = {{"VeylaSaveData.json", "{\"savelevel\":3}"}, {"notes.txt", "a\nb"}};
    r.scene = "Loby_Scene";
    const float frame = 1.0f / 60.0f;
    // Three equal frames without events can be written as one run. The later frames have another
    // length or carry events, so the text also has to show where a run stops.
    r.frames = {{frame, {}},
                {frame, {}},
                {frame, {}},
                {0.0173f,
                 {{InputEvent::Type::Pointer, PointerPhase::Down, {1080.25f, 300.1f}, Key::Space},
                  {InputEvent::Type::KeyDown, PointerPhase::Down, {}, Key::Num2}}},
                {frame, {{InputEvent::Type::KeyUp, PointerPhase::Down, {}, Key::Escape}}},
                {frame, {}}};
    return r;
}

TEST(RecordingTest, ReadsBackExactlyWhatWasWritten) {
    const Recording original = Sample();
    const std::string text = Write(original);
    // Three quiet frames of one length share a line.
    EXPECT_NE(text.find("f 0x1.111112p-6 3\n"), std::string::npos) << text;

    const Recording back = Read(text);
    EXPECT_EQ(back.scene, "Loby_Scene");
    ASSERT_EQ(back.files.size(), 2u);
    EXPECT_EQ(back.files[1].contents, "a\nb");
    ASSERT_EQ(back.frames.size(), original.frames.size());
    for (size_t i = 0; i < original.frames.size(); ++i) {
        // Compared exactly, not nearly: the hexadecimal form keeps every bit of the float, so even
        // 0.0173 must come back unchanged.
        EXPECT_EQ(back.frames[i].delta, original.frames[i].delta) << "frame " << i;
        ASSERT_EQ(back.frames[i].events.size(), original.frames[i].events.size());
        for (size_t j = 0; j < original.frames[i].events.size(); ++j) {
            const InputEvent& a = original.frames[i].events[j];
            const InputEvent& b = back.frames[i].events[j];
            EXPECT_EQ(a.type, b.type);
            EXPECT_EQ(a.key, b.key);
            EXPECT_EQ(a.position.x, b.position.x);
            EXPECT_EQ(a.position.y, b.position.y);
        }
    }
    // Writing again also covers what the checks above pass over, such as the file names and the
    // first file's contents.
    EXPECT_EQ(Write(back), text);
}

TEST(RecordingTest, RefusesWhatIsNotARecordingNamingTheLine) {
    // Order matters as well as form: a frame before the scene and a pointer event before the first
    // frame are both "unexpected". Lines count from 1, with 0 for an empty text. The file case
    // announces 10 bytes where only 4 follow.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"", "line 0: not a Veyla recording"},
        {"veyla-recording 2\nscene A\n", "line 1: not a Veyla recording"},
        {"veyla-recording 1\nf 0x1p-6\n", "line 2: unexpected"},
        {"veyla-recording 1\nfile ../x 1\n", "line 2: a file line needs a plain name"},
        {"veyla-recording 1\nfile save.json 10\nabc\n", "a file's contents end early"},
        {"veyla-recording 1\nscene A\nf 0x1p-6\nk d tab\n", "line 4: unknown key 'tab'"},
        {"veyla-recording 1\nscene A\nf fast\n", "line 3: 'fast' is not a number"},
        {"veyla-recording 1\nscene A\nf 0x1p-6 0\n", "line 3: '0' is not a frame count"},
        {"veyla-recording 1\nscene A\np d 1 2\n", "line 3: unexpected"},
        {"veyla-recording 1\n", "names no scene"},
    };
    for (const auto& c : cases) {
        try {
            Read(c.text);
            // Reached only when Read returned without throwing.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const RecordingError& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos)
                << "for " << c.text << " got " << e.what();
        }
    }
}

}  // namespace
