#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/asset.hpp"
#include "engine/core/world.hpp"
#include "engine/reflect/data_loader.hpp"
#include "support/testbed_components.hpp"

namespace testbed {

// A fresh world reading the test data, with helpers to run headless frames.
class WorldTest : public ::testing::Test {
protected:
    // Test scenes may place the game's own templates and rigs: those are borrowed from data/.
    WorldTest() : loader(world, VEYLA_TEST_DATA) {
        loader.Install();
        engine::ContentRoots::SetBorrowed(VEYLA_GAME_DATA);
    }
    ~WorldTest() override { engine::ContentRoots::SetBorrowed(""); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0f / 60.0f);
    }
    engine::GameObject* Object(const char* name) { return world.CreateObject(name); }
    // Runs frames until `done` holds, at most `limit`; returns how many ran.
    template <class Done>
    int FramesUntil(Done done, int limit = 600) {
        int n = 0;
        for (; !done() && n < limit; ++n) Frames(1);
        return n;
    }
    // A tap as the harness makes one: down, one frame, up (seen in the next frame).
    void Tap(engine::Vector2 at = {1080, 540}) {
        Pointer(engine::PointerPhase::Down, at);
        Frames(1);
        Pointer(engine::PointerPhase::Up, at);
    }
    void Pointer(engine::PointerPhase phase, engine::Vector2 at) {
        world.input().Queue({engine::InputEvent::Type::Pointer, phase, at, engine::Key::Space});
    }

    engine::World world;
    engine::reflect::DataLoader loader;
};

}  // namespace testbed
