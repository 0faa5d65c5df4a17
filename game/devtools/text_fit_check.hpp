#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
namespace reflect {
class DataLoader;
}
}  // namespace engine

// The data check's text fit: every line the story shows, in each language, laid out with
// the game's own renderer and font at the size of the box that shows it (the dialogue
// box and its name plate, chapter titles, documents, tutorial pages, picture captions and
// the bosses' taunt bubbles). Reports each that needs more rows than its box shows, or, for
// a box of one unbroken row, more width:
//   "data/dialogue/JapaneseLobyText.csv: step 12, line 4 (Japanese): needs 3 rows, the
//    dialogue box shows 2"
std::vector<std::string> CheckTextFit(engine::World& world, engine::reflect::DataLoader& loader);
