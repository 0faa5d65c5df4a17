/*
 * Gathers the story's step lists for the tools that judge them. ForEachStory walks the fixed scene
 * list, builds each scene into a scratch scene, passes the steps of its EventControl to a visitor
 * and discards the objects before the next scene is built. A visitor can hand those authored steps
 * to StepsInLanguage, which returns a copy filled from one language's dialogue table, so one built
 * scene serves several languages. StepPlace and LinePlace give the reports their common wording.
 */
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

std::vector<NamedStep> StepsNamedByTheCode(MapType map) {
    if (map == MAP_LOBY) {
        std::vector<NamedStep> named = {{63, "a new game", true},
                                        {67, "day 1", true},
                                        {71, "day 2", true},
                                        {73, "day 3", true},
                                        {75, "day 4", true},
                                        {77, "day 5", true},
                                        {79, "day 6", true},
                                        {90, "day 7", true},
                                        {93, "the last day", true},
                                        {70, "every midnight after a battle", true},
                                        {88, "any door at midnight", true},
                                        {8, "any door on day 7", true},
                                        {89, "Veyla's bed by day, before she may sleep", true},
                                        {98, "Veyla's bed on the last day", true}};
        // Both ends belong to the range, so the step at kLastLetterStep is listed too.
        for (int letter = EventControl::kFirstLetterStep; letter <= EventControl::kLastLetterStep;
             ++letter)
            named.push_back({letter, "a document's text", false});
        return named;
    }
    if (map == MAP_ENDING) return {{1, "the ending map's arrival", true}};
    // A range test over the enum: it holds for every value from MAP_PIERROT through MAP_ID. A map
    // outside it that is neither the lobby nor the ending gets an empty list.
    if (map >= MAP_PIERROT && map <= MAP_ID)
        return {{1, "the night's first arrival", true},
                {3, "a retry", true},
                {8, "victory", true},
                {9, "defeat", true},
                {6, "used up before a retry", false},
                {EventControl::kTauntStep, "the boss's taunts", false}};
    return {};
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
            // The scene is skipped either way; the flag decides only whether its message is
            // returned.
            if (reportLoadErrors) problems.push_back(e.what());
            continue;
        }
        const EventControl* events = nullptr;
        // The first root in build order that yields an EventControl wins; later ones are not
        // searched.
        for (engine::GameObject* root : built)
            if (!events) events = root->GetComponentInChildren<EventControl>(true);
        if (events) {
            // Set beforehand, so the visitor gets MAP_NONE if the lookup assigns nothing.
            MapType map = MAP_NONE;
            GameManager::MapOfScene(story.scene, map);
            // The visitor receives references to steps and objects that are discarded right after
            // the call, so it must copy whatever it wants to keep.
            visit({story, map, std::string("data/templates/") + story.steps + ".json",
                   events->eventstep, built});
        } else {
            problems.push_back(std::string(story.scene) + ": no EventControl");
        }
        // Must follow the visit, which still reads the steps; a scene without an EventControl is
        // discarded here as well.
        world.DiscardDetached(built);
    }
    return problems;
}

// Returns nothing in two cases: the map has no table for this language, which leaves tableFile
// untouched, or the file cannot be loaded, by which time tableFile already names it. A row that
// cannot be applied is not such a case: the partly filled steps are still returned.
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
    // The rows are written into a copy, so the authored list can be filled again for the next
    // language.
    std::vector<EventStep> steps = authored;
    std::optional<std::string> bad = ApplyDialogueRows(csvreader::Read(*text), steps, *table);
    // Assigned even when no row failed, which clears an earlier message in the caller's variable.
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
    // Reached only by a value outside the three cases above.
    return "?";
}

std::string StepPlace(const std::string& file, int step) {
    return file + ": step " + std::to_string(step);
}

std::string LinePlace(const std::string& file, int step, size_t line, Country country) {
    return StepPlace(file, step) + ", line " + std::to_string(line) + " (" + LanguageName(country) +
           ")";
}
