#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/input.hpp"
#include "engine/core/vector.hpp"
#include "engine/core/world.hpp"

class Npc;

// Plays the story by itself, the way a player would: it only ever presses keys and taps the
// interface elements that are shown, and reads the game to decide which. It decides at the
// end of a frame, ten times a second, and its input is applied in the next frame, like a
// finger that lands between two frames; so a recorded autoplay run replays to the bit
// without it.
//
// It taps through the title, the language window, dialogue, tutorials, documents and
// panels; in the house it walks with the stick's keys to whatever the day's story needs
// (the bed once sleep is allowed, tonight's document, the figure and the mother's bed whose
// step is still to come, the doors to the other rooms) and uses it with the action key; in
// battle it summons the dolls, carries the map's items to where they are used, and otherwise
// keeps away from the boss.
class Autoplay : public engine::System {
public:
    struct Options {
        int untilDay = 0;             // stop with success in the house on this day; 0: never
        float stuckSeconds = 120.0f;  // of game time without the game moving on
    };

    Autoplay(engine::World& world, Options options);
    void Render() override;

private:
    // One look at the game: what moving on means for the stuck check.
    std::string Progress() const;
    bool ReachedGoalDay() const;

    // The interface first: anything shown that waits for a tap.
    bool TapThrough();
    // The house: walk to the next thing the story needs and use it.
    void PlayHouse();
    // A battle: dolls, items, distance.
    void PlayBattle();

    engine::GameObject* HouseGoal();
    bool StoryWaitsFor(const Npc& npc) const;
    // The shown object tagged `tag` nearest to `at`; none without a tag or such an object.
    engine::GameObject* NearestTagged(const char* tag, engine::Vector2 at) const;
    void WalkTo(engine::Vector2 goal, float near = 0.6f);
    // Walks up to a thing on a battle map so that the target finder sees it.
    void Approach(engine::Vector2 thing);
    void Act();

    void Tap(engine::Vector2 at);
    bool TapShown(const std::string& element);
    void Hold(const std::set<engine::Key>& keys);
    void Press(engine::Key key);

    engine::World& world_;
    Options options_;
    // Input decided this frame, for the next.
    std::set<engine::Key> held_;
    long frame_ = 0;
    int cooldown_ = 0;                      // looks before the next tap or key press
    std::optional<engine::Vector2> tapUp_;  // a tap's finger, lifted next frame
    std::vector<engine::Key> pressedUp_;    // pressed keys, let go next frame
    bool tutorialNext_ = false;
    // The story objects already used, for the story position and time of day they were
    // used at: each is used once a day and once a night.
    std::set<const engine::GameObject*> used_;
    std::string usedFor_;
    // The stuck check.
    std::string lastProgress_;
    double lastProgressAt_ = 0.0;
    // A walk that no longer gets anywhere picks another way.
    engine::Vector2 lastSpot_;
    int still_ = 0;
    int lastBedroom_ = 0;  // LobyState of the bedroom last stood in
    bool done_ = false;
};
