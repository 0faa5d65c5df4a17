/*
 * Builds each scene in a fixed list, copies the story steps of its EventControl and collects every
 * mismatch as a line of text. The dialogue tables are checked only after the loop, because a table
 * row is looked up by map and the step lists must all be gathered first. A scene that fails to
 * load or has no EventControl leaves no entry in `steps`, and the lookup then answers null for its
 * map.
 */
#include "game/devtools/story_check.hpp"

#include <map>

#include "engine/core/world.hpp"
#include "engine/reflect/data_loader.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/save_load_control.hpp"
#include "game/story/event_control.hpp"

namespace {

// The events the game manager starts on its own: the house table, and a battle's first
// entry (1) and retry (3, with 3 and 6 used up).
std::vector<int> EventsStartedByTheGame(MapType map) {
    // These are indexes into eventstep, so a house with 91 steps (0 to 90) passes for 90 and is
    // reported for 93.
    if (map == MAP_LOBY) return {63, 67, 70, 71, 73, 75, 77, 79, 90, 93};
    if (map == MAP_ENDING) return {1};
    // The range test relies on the battle maps standing together in MapType, from MAP_PIERROT to
    // MAP_ID.
    if (map >= MAP_PIERROT && map <= MAP_ID) return {1, 3, 6};
    return {};
}

const char* const kScenes[] = {"Loby_Scene", "PierrotMap", "IceMap", "VengersMap", "Idelsutein",
                               "gred",       "Envy",       "Id",     "Endding"};

}  // namespace

std::vector<std::string> CheckStoryData(engine::World& world, engine::reflect::DataLoader& loader) {
    std::vector<std::string> problems;
    std::map<MapType, std::vector<EventStep>> steps;
    engine::Scene scratch("check");
    for (const char* scene : kScenes) {
        MapType map = MAP_NONE;
        GameManager::MapOfScene(scene, map);
        std::vector<engine::GameObject*> built;
        try {
            built = loader.BuildScene(scene, scratch);
        } catch (const engine::LoadError&) {
            continue;  // the scene's own problem is reported by the scene check
        }
        const EventControl* events = nullptr;
        for (engine::GameObject* root : built)
            if (!events) events = root->GetComponentInChildren<EventControl>(true);
        if (!events) {
            problems.push_back(std::string(scene) + ": no EventControl");
        } else {
            // This has to be a copy: the EventControl belongs to the built objects, which are
            // discarded at the end of this pass.
            steps[map] = events->eventstep;
            for (int n : EventsStartedByTheGame(map))
                if (n >= static_cast<int>(events->eventstep.size()))
                    problems.push_back(std::string(scene) + ": no story step " + std::to_string(n) +
                                       ", which the game starts by itself");
        }
        world.DiscardDetached(built);
    }
    // The pointer handed out leads into `steps`, which no longer changes, so it holds for the
    // whole check.
    for (std::string& p : CheckDialogueTables([&](MapType map) -> const std::vector<EventStep>* {
             auto it = steps.find(map);
             return it == steps.end() ? nullptr : &it->second;
         }))
        problems.push_back(std::move(p));
    return problems;
}
