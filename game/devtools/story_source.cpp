#include "game/devtools/story_source.hpp"

#include "engine/core/world.hpp"
#include "engine/reflect/data_loader.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/save_load_control.hpp"
#include "game/story/event_control.hpp"

const std::vector<StoryScene>& StoryScenes() {
    static const std::vector<StoryScene> scenes = {
        {"Loby_Scene", "StoryLoby"},
        {"PierrotMap", "StoryPierrotMap"},
        {"IceMap", "StoryIceMap"},
        {"VengersMap", "StoryVengersMap"},
        {"Idelsutein", "StoryIdelsutein"},
        {"gred", "StoryGred"},
        {"Envy", "StoryEnvy"},
        {"Id", "StoryId"},
        {"Endding", "StoryEndding"},
    };
    return scenes;
}

std::vector<std::string> ForEachStory(engine::World& world, engine::reflect::DataLoader& loader,
                                      bool reportLoadErrors,
                                      const std::function<void(const LoadedStory&)>& visit) {
    std::vector<std::string> problems;
    engine::Scene scratch("story");
    for (const StoryScene& story : StoryScenes()) {
        std::vector<engine::GameObject*> built;
        try {
            built = loader.BuildScene(story.scene, scratch);
        } catch (const engine::LoadError& e) {
            if (reportLoadErrors) problems.push_back(e.what());
            continue;
        }
        const EventControl* events = nullptr;
        for (engine::GameObject* root : built)
            if (!events) events = root->GetComponentInChildren<EventControl>(true);
        if (events) {
            MapType map = MAP_NONE;
            GameManager::MapOfScene(story.scene, map);
            visit({story, map, std::string("data/templates/") + story.steps + ".json",
                   events->eventstep, built});
        } else {
            problems.push_back(std::string(story.scene) + ": no EventControl");
        }
        world.DiscardDetached(built);
    }
    return problems;
}

std::optional<std::vector<EventStep>> StepsInLanguage(const std::vector<EventStep>& authored,
                                                      MapType map, Country country,
                                                      std::string* tableFile,
                                                      std::optional<std::string>* problem) {
    const SaveLoadControl tables;
    const std::string* table = tables.DialogueTable(map, country);
    if (!table) return std::nullopt;
    const std::string file = SaveLoadControl::DialogueFile(*table);
    if (tableFile) *tableFile = "data/" + file;
    std::optional<TextAsset> text = csvreader::Load(file);
    if (!text) return std::nullopt;
    std::vector<EventStep> steps = authored;
    std::optional<std::string> bad = ApplyDialogueRows(csvreader::Read(*text), steps, *table);
    if (problem) *problem = bad;
    return steps;
}

const char* LanguageName(Country country) {
    switch (country) {
        case Country::Korean:
            return "Korean";
        case Country::EngLand:
            return "English";
        case Country::Japanese:
            return "Japanese";
    }
    return "?";
}
