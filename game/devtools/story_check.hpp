#pragma once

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

// The story's part of the data check. Each report names where to look: the file, then the
// step, the line and the language ("data/dialogue/KoreanLobyText.csv: step 12, line 3
// (Korean): speaker '베일라' has no portrait").
std::vector<std::string> CheckStoryData(engine::World& world, engine::reflect::DataLoader& loader);

// The rules one scene's step list must keep, judged without the game running; each is used
// by CheckStoryData and can be tried on a small list of its own.

// Every NextEvent, TargetEvent and DisplaceEvent is a step of the list, and no chain of
// displacements comes back to where it started.
std::vector<std::string> CheckStepLinks(const std::string& file,
                                        const std::vector<EventStep>& steps);

// `numbers` (those the code starts or reads by itself) are steps of the list, and those the
// game starts show something.
std::vector<std::string> CheckNamedSteps(const std::string& file,
                                         const std::vector<EventStep>& steps,
                                         const std::vector<int>& numbers);

// Every line a step of `map` can show, in `steps` as filled from one language's `table`:
// text present, a speaker the portraits know with a picture for the line's face, a colour;
// chapter titles with title and subtitle; captions for pictures and tutorial pages; the
// letters' paragraphs; on battle maps the seven taunts of step 7 and their red marker "a".
std::vector<std::string> CheckStepTexts(const std::string& table, Country country, MapType map,
                                        const std::vector<EventStep>& steps);

// The house's doors, beds and figures have an entry for every night, each a step; the bed
// answers at every midnight, each night's figure speaks on its night, and each letter holds
// the document of its night. `roots` are the house scene's objects.
std::vector<std::string> CheckHouseObjects(const std::string& file,
                                           const std::vector<EventStep>& steps,
                                           const std::vector<engine::GameObject*>& roots);

// The step a story object's entry really shows once displacements are followed, as
// StartEvent does with the authored DisableEvent values; -1 when it shows nothing.
int ShownStep(const std::vector<EventStep>& steps, int number);
