#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/game_types.hpp"
#include "game/story/event_step.hpp"

namespace engine {
class GameObject;
class World;
namespace reflect {
class DataLoader;
}
}  // namespace engine

// The story as the game loads it, for the tools that read it whole: the data check, the text
// fit and the script's documents.

// Each scene with a story, in the order of play, and the template that holds its steps.
struct StoryScene {
    const char* scene;  // "Loby_Scene"
    const char* steps;  // "StoryLoby", under data/templates/
};
const std::vector<StoryScene>& StoryScenes();

// A step the game's code names: it starts it by itself, or reads its lines without
// starting it (the letters' texts, the taunts, the step a retry marks used up).
struct NamedStep {
    int step;
    const char* use;  // "day 2", "a retry", "the boss's taunts"
    bool started;
};
std::vector<NamedStep> StepsNamedByTheCode(MapType map);

// One story scene, built by the game's loader.
struct LoadedStory {
    const StoryScene& source;
    MapType map;
    std::string stepsFile;  // "data/templates/StoryLoby.json"
    const std::vector<EventStep>& steps;
    const std::vector<engine::GameObject*>& built;
};

// Builds each story scene in turn, hands it to `visit` and discards it. Returns what kept a
// scene out: a scene that cannot be built (only with `reportLoadErrors`: the data check's
// scene check names those already) or that has no EventControl.
std::vector<std::string> ForEachStory(engine::World& world, engine::reflect::DataLoader& loader,
                                      bool reportLoadErrors,
                                      const std::function<void(const LoadedStory&)>& visit);

// The steps as a scene load fills them from the table of `map` in `country`: nothing when
// the table cannot be read. `tableFile` receives "data/dialogue/KoreanLobyText.csv";
// `problem` the first row that could not be written (the rows before it are).
std::optional<std::vector<EventStep>> StepsInLanguage(
    const std::vector<EventStep>& authored, MapType map, Country country,
    std::string* tableFile = nullptr, std::optional<std::string>* problem = nullptr);

const char* LanguageName(Country country);  // "Korean", "English", "Japanese"

// Where a report points: "data/dialogue/KoreanLobyText.csv: step 12", and with the line
// "data/dialogue/KoreanLobyText.csv: step 12, line 3 (Korean)".
std::string StepPlace(const std::string& file, int step);
std::string LinePlace(const std::string& file, int step, size_t line, Country country);
