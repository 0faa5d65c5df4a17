// Writes the whole script of the game, one Markdown file per language, from the dialogue
// tables and the scenes' story steps, read through the game's own loader:
//   veyla_script_doc DATA BAKED OUT   →   OUT/script-ko.md, OUT/script-en.md, OUT/script-ja.md
// Each scene lists its steps by number with what starts them, what they show in that
// language and what ending them does, so a writer reads the story as the player meets it.
// Exits 1, naming the problem, when a scene or a table cannot be read.

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/asset.hpp"
#include "engine/core/world.hpp"
#include "engine/reflect/data_loader.hpp"
#include "game/battle/npc.hpp"
#include "game/devtools/story_source.hpp"
#include "game/story/event_control.hpp"

namespace {

// One output language. `country` picks the text in StepsInLanguage, `code` ends the file name, and
// `name` appears in the page title and in the dialogue table path quoted under it.
struct Language {
    Country country;
    const char* code;
    const char* name;
};
// The files are written in this order, so a failure in the Japanese text comes after the Korean
// and English files are already on disk.
const Language kLanguages[] = {{Country::Korean, "ko", "Korean"},
                               {Country::EngLand, "en", "English"},
                               {Country::Japanese, "ja", "Japanese"}};

const char* PlaceName(MapType map) {
    switch (map) {
        case MAP_LOBY:
            return "The house";
        case MAP_PIERROT:
            return "Night 1: the Pierrot's map";
        case MAP_ICE:
            return "Night 2: the Ice Queen's map";
        case MAP_VENGERS:
            return "Night 3: Krampus's map";
        case MAP_IDELSUTEIN:
            return "Night 4: Idelsutein's map";
        case MAP_GRED:
            return "Night 5: the Greed twins' map";
        case MAP_ENVY:
            return "Night 6: Envy's map";
        case MAP_ID:
            return "Night 7: Id's map";
        case MAP_ENDING:
            return "The ending";
        default:
            return "?";
    }
}

// The step's number is looked at before its type, because the letter and taunt steps are known
// only by their place in the list. WriteLines compares the returned text to choose a layout, so
// rewording "Letter text" or "Taunts" here must be matched there.
const char* Kind(const EventStep& step, MapType map, int n) {
    if (map == MAP_LOBY && n >= EventControl::kFirstLetterStep &&
        n <= EventControl::kLastLetterStep)
        return "Letter text";
    // In the house and the ending this number is an ordinary step, so it falls through to its
    // type.
    if (map != MAP_LOBY && map != MAP_ENDING && n == EventControl::kTauntStep) return "Taunts";
    switch (step.eventcontroltype) {
        case EVENT_TALK:
            return "Conversation";
        case EVENT_IMAGE_VIEW:
        case EVENT_SPEICIALIMAGE_VIEW:
            return "Pictures";
        case EVENT_START_VIEW:
            return "Chapter title";
        case EVENT_EXPLAIN_MONSTER:
            return "Monster introduction";
        case EVENT_TUTORIAL:
            return "Tutorial";
        case EVENT_WAKEUP_TALK:
            return "Waking at midnight";
        case EVENT_MOVE_PLAYER:
            return "The walk";
    }
    return "?";
}

// What ending the step does, in a few words.
std::string Ending(const EventStep& s) {
    auto step = [](int n) { return "step " + std::to_string(n); };
    switch (s.eventactivetype) {
        case EventActiveType::Event_Loby_Player_Appear:
            return "Veyla gets out of bed";
        case EventActiveType::Character_Appear:
            return "the boss enters";
        case EventActiveType::CanSleep:
            return "Veyla may sleep now";
        case EventActiveType::Disable:
            return "used up";
        case EventActiveType::EventActive:
            return "opens " + step(s.TargetEvent);
        case EventActiveType::Event_Battle_Player_Appear:
            return "Veyla appears on the map";
        case EventActiveType::Event_Start_Battle:
            return "the battle begins";
        case EventActiveType::Event_Victory:
            return "the victory screen";
        case EventActiveType::Event_Lose:
            return "the defeat screen";
        case EventActiveType::Event_View_Shelf:
            return "the camera looks at the shelf";
        case EventActiveType::Event_Mom_Sleep:
            return "Mom lies down again; opens " + step(s.TargetEvent);
        case EventActiveType::Event_GradationEffect:
            return "the house slowly darkens";
        case EventActiveType::Event_Ending:
            return "the ending map";
        case EventActiveType::Event_Credit:
            return "the credits";
        case EventActiveType::Event_None:
        case EventActiveType::Event_Prepare_Hallway_Event:
            break;
    }
    // An empty result tells WriteScene to leave the ending out of the closing line.
    return "";
}

// Markdown would read "*" and "_" in a line as emphasis.
std::string Plain(const std::string& text) {
    std::string out;
    for (char c : text) {
        // `<` could open an HTML tag and a backtick a code span, so they are escaped too: `a_b<c`
        // becomes `a\_b\<c`.
        if (c == '*' || c == '_' || c == '<' || c == '`') out += '\\';
        out += c;
    }
    return out;
}

// Who starts each house step by night, from the doors', beds' and figures' lists.
void AddObjectStarts(const std::vector<engine::GameObject*>& built,
                     std::map<int, std::vector<std::string>>& starts) {
    for (engine::GameObject* root : built)
        for (const Npc* npc : root->GetComponentsInChildren<Npc>(true)) {
            if (npc->npctype == NPC_LETTER) continue;
            // The index is the night itself, so entry 0 is passed over.
            for (size_t night = 1; night < npc->InitSpecialEvent.size(); ++night) {
                const InitSpecialEvent& entry = npc->InitSpecialEvent[night];
                // Zero stands for no event that night, which also means step 0 cannot be listed
                // through an object.
                if (entry.eventnum == 0) continue;
                std::string who = npc->gameObject().name() + " on night " + std::to_string(night);
                // Beds are doors by type and are told apart only by "Bed" in the object's name
                // (case matters). Renaming a bed would add a direction to its line.
                if (npc->npctype == NPC_DOOR &&
                    npc->gameObject().name().find("Bed") == std::string::npos)
                    who += entry.Inside ? " (going in)" : " (going out)";
                // Several objects or nights can start the same step; all are kept, in the order
                // they are found.
                starts[entry.eventnum].push_back(who);
            }
        }
}

// Only a conversation can be empty enough to hide, when it has neither lines nor speakers.
// WriteScene still prints such a step if something starts it.
bool Shown(const EventStep& s) {
    return s.eventcontroltype != EVENT_TALK || !s.EventSpeak.empty() || !s.EventSpeakerman.empty();
}

// The two text lists change roles with the kind of step. EventSpeakerman holds the speakers in a
// conversation, but the text itself in letters and picture steps, and a colour mark in taunts.
void WriteLines(std::ostream& md, const EventStep& s, MapType map, int n) {
    const std::string kind = Kind(s, map, n);
    if (kind == "Letter text") {
        for (const std::string& paragraph : s.EventSpeakerman)
            md << "> " << Plain(paragraph) << "\n>\n";
    } else if (kind == "Taunts") {
        // An "a" in the speaker slot marks a red taunt. That list may be shorter than the taunts,
        // hence the bound check before reading it.
        for (size_t j = 0; j < s.EventSpeak.size(); ++j)
            md << "- " << Plain(s.EventSpeak[j])
               << (j < s.EventSpeakerman.size() && s.EventSpeakerman[j] == "a" ? " *(red)*" : "")
               << "\n";
    } else if (s.eventcontroltype == EVENT_START_VIEW) {
        // A chapter title uses only the first entry of each list: the bold line from
        // EventSpeakerman, the italic one from EventSpeak.
        if (!s.EventSpeakerman.empty()) md << "> **" << Plain(s.EventSpeakerman[0]) << "**\n";
        if (!s.EventSpeak.empty()) md << "> *" << Plain(s.EventSpeak[0]) << "*\n";
    } else if (s.eventcontroltype == EVENT_TALK) {
        for (size_t j = 0; j < s.EventSpeak.size(); ++j) {
            const std::string speaker = j < s.EventSpeakerman.size() ? s.EventSpeakerman[j] : "";
            // The two spaces at the end are a Markdown line break; without them the whole
            // conversation would run together as one paragraph.
            md << "**" << Plain(speaker) << "** — " << Plain(s.EventSpeak[j]) << "  \n";
        }
    } else {
        for (size_t j = 0; j < s.EventSpeakerman.size(); ++j)
            md << j + 1 << ". " << Plain(s.EventSpeakerman[j]) << "\n";
    }
}

// The other way round: which steps lead to each one, so the story reads as a path.
std::map<int, std::vector<std::string>> LedFrom(const std::vector<EventStep>& steps) {
    // Keyed by the step arrived at. If step 3 has NextEvent 4 and TargetEvent 7, entry 4 gets
    // "after step 3" and entry 7 gets "opened by step 3". A link of 0 means none, so step 0 gets
    // no entry.
    std::map<int, std::vector<std::string>> from;
    for (int n = 0; n < static_cast<int>(steps.size()); ++n) {
        const EventStep& s = steps[n];
        const std::string name = "step " + std::to_string(n);
        if (s.NextEvent) from[s.NextEvent].push_back("after " + name);
        if (s.TargetEvent) from[s.TargetEvent].push_back("opened by " + name);
        if (s.DisplaceEvent)
            from[s.DisplaceEvent].push_back("instead of " + name + " while that is closed");
    }
    return from;
}

// Ends in a Markdown line break so that "Started by" and "Reached" stay on separate lines. An
// empty list would leave a bare label; WriteScene passes only map entries, which are created by
// adding an item.
void WriteList(std::ostream& md, const char* label, const std::vector<std::string>& items) {
    md << "*" << label << ":* ";
    for (size_t i = 0; i < items.size(); ++i) md << (i ? "; " : "") << items[i];
    md << "  \n";
}

void WriteScene(std::ostream& md, MapType map, const std::vector<EventStep>& steps,
                const std::map<int, std::vector<std::string>>& starts) {
    md << "## " << PlaceName(map) << "\n\n";
    // Built from the full list, before any step is skipped, so a "Reached" line can name a step
    // that has no heading of its own.
    const std::map<int, std::vector<std::string>> from = LedFrom(steps);
    for (int n = 0; n < static_cast<int>(steps.size()); ++n) {
        const EventStep& s = steps[n];
        auto started = starts.find(n);
        // Skipping does not renumber: `n` stays the index in the scene's list, which is what the
        // links refer to.
        if (!Shown(s) && started == starts.end()) continue;
        md << "### " << n << " · " << Kind(s, map, n) << "\n\n";
        auto led = from.find(n);
        if (started != starts.end()) WriteList(md, "Started by", started->second);
        if (led != from.end()) WriteList(md, "Reached", led->second);
        if (started != starts.end() || led != from.end()) md << "\n";
        WriteLines(md, s, map, n);
        // Collected first so the separators come out right. A step that opens step 7 and has
        // NextEvent 4 gives "*opens step 7; then step 4.*".
        std::vector<std::string> after;
        if (s.DisableEvent) after.push_back("closed at first");
        if (s.DisplaceEvent)
            after.push_back("while closed, step " + std::to_string(s.DisplaceEvent) +
                            " plays instead");
        if (!Ending(s).empty()) after.push_back(Ending(s));
        if (s.NextEvent) after.push_back("then step " + std::to_string(s.NextEvent));
        if (!after.empty()) {
            // The leading line break leaves a blank line, which keeps this remark out of the quote
            // or list above it.
            md << "\n*";
            for (size_t i = 0; i < after.size(); ++i) md << (i ? "; " : "") << after[i];
            md << ".*\n";
        }
        md << "\n";
    }
}

}  // namespace

// Scenes are loaded once, then their steps are put into each language in turn. Returns 2 for wrong
// arguments, 1 for a scene, table or file that fails, and 0 when all the files are written.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: veyla_script_doc DATA BAKED OUT\n";
        return 2;
    }
    const std::string data = argv[1], out = argv[3];
    engine::ContentRoots::Set(data, argv[2]);
    engine::World world;
    engine::reflect::DataLoader loader(world, data);

    // What is kept of a scene after its callback returns. `starts` holds the same English phrases
    // for every language, so it is worked out only once.
    struct SceneStory {
        MapType map;
        std::vector<EventStep> steps;
        std::map<int, std::vector<std::string>> starts;
    };
    std::vector<SceneStory> scenes;
    const std::vector<std::string> problems =
        ForEachStory(world, loader, true, [&](const LoadedStory& story) {
            SceneStory scene{story.map, story.steps, {}};
            // Steps started by the code go in first, so they precede the doors and figures in each
            // "Started by" list.
            for (const NamedStep& named : StepsNamedByTheCode(scene.map))
                if (named.started) scene.starts[named.step].push_back(named.use);
            if (scene.map == MAP_LOBY) AddObjectStarts(story.built, scene.starts);
            scenes.push_back(std::move(scene));
        });
    // Every loading problem is printed before giving up, and no file has been touched by then.
    for (const std::string& p : problems) std::cerr << p << '\n';
    if (!problems.empty()) return 1;

    for (const Language& language : kLanguages) {
        // The page is built in memory, so a table that fails halfway leaves this language's
        // existing file as it was.
        std::ostringstream md;
        md << "# Veyla: the script in " << language.name << "\n\n"
           << "Written by `tools/script_doc` from the dialogue tables (`data/dialogue/"
           << language.name
           << "*.csv`) and each scene's story steps (`data/templates/Story*.json`); the test suite "
              "writes it again on every run, so change those files, not this one.\n\n";
        for (SceneStory& scene : scenes) {
            std::string table;
            std::optional<std::string> problem;
            auto steps =
                StepsInLanguage(scene.steps, scene.map, language.country, &table, &problem);
            // Either a missing result or a reported problem stops the run; without a specific
            // message the table's name is printed instead.
            if (!steps || problem) {
                std::cerr << (problem ? *problem : table + ": cannot read the table") << '\n';
                return 1;
            }
            WriteScene(md, scene.map, *steps, scene.starts);
        }
        const std::string file = out + "/script-" + language.code + ".md";
        // Opening a file does not create its folder, so OUT must already exist. Binary mode keeps
        // the line endings the same on every platform.
        std::ofstream write(file, std::ios::binary | std::ios::trunc);
        write << md.str();
        // A failed open leaves the stream in a failed state too, so this one test covers both
        // opening and writing.
        if (!write) {
            std::cerr << file << ": cannot write\n";
            return 1;
        }
    }
    return 0;
}
