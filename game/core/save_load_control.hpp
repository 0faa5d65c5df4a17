#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"
#include "game/core/game_types.hpp"
#include "game/story/csv_reader.hpp"

class PlayInformation;
struct EventStep;

// Copies the progress record to and from "VeylaSaveData.json" in the persistent data
// folder, and fills the story steps of the loaded scene with the words of the dialogue
// table of the current language and map.
class SaveLoadControl : public engine::Component, public engine::Singleton<SaveLoadControl> {
public:
    static constexpr const char* kFileName = "VeylaSaveData.json";

    // The 27 dialogue tables, each the name of a plain text file data/dialogue/<name>.csv
    // (read on every load, so a writer's edit shows at the next scene change).
    std::string KoreanLobyText = "KoreanLobyText", KoreanPierrotText = "KoreanPierrotText",
                KoreanIceText = "KoreanIceText", KoreanKrampusText = "KoreanKrampusText",
                KoreanSneakText = "KoreanSneakText", KoreanTwinText = "KoreanTwinText",
                KoreanMisterText = "KoreanMisterText", KoreanIdText = "KoreanIdText",
                KoreanEndingText = "KoreanEndingText";
    std::string EnglishLobyText = "EnglishLobyText", EnglishPierrotText = "EnglishPierrotText",
                EnglishIceText = "EnglishIceText", EnglishKrampusText = "EnglishKrampusText",
                EnglishSneakText = "EnglishSneakText", EnglishTwinText = "EnglishTwinText",
                EnglishMisterText = "EnglishMisterText", EnglishIdText = "EnglishIdText",
                EnglishEndingText = "EnglishEndingText";
    std::string JapaneseLobyText = "JapaneseLobyText", JapanesePierrotText = "JapanesePierrotText",
                JapaneseIceText = "JapaneseIceText", JapaneseKrampusText = "JapaneseKrampusText",
                JapaneseSneakText = "JapaneseSneakText", JapaneseTwinText = "JapaneseTwinText",
                JapaneseMisterText = "JapaneseMisterText", JapaneseIdText = "JapaneseIdText",
                JapaneseEndingText = "JapaneseEndingText";

    void Start() override;
    // Every way out of the game (the window closed, the in-game exit, an interrupt) saves.
    void OnApplicationQuit() override { Save(); }
    void Load();
    void Save();
    // Writes the table of GameManager's map and country over the current EventControl's
    // steps. A bad row stops the loading there, reported on standard error; the rows before
    // it stay written.
    void LoadEventData();
    // The table field of `map` in `country`; nullptr for the title or a value that is no map.
    const std::string* DialogueTable(MapType map, Country country) const;

    static std::string SavePath();
    // Where a table's file lives under the content root: "dialogue/KoreanLobyText.csv".
    static std::string DialogueFile(const std::string& table);
};

// Writes each row's "Speaker" and "Speak" into its step's slot, in order, stopping at the
// first row that cannot be written. Returns that row's problem as "<table>:<line>: <what>".
std::optional<std::string> ApplyDialogueRows(const std::vector<CsvRow>& rows,
                                             std::vector<EventStep>& steps,
                                             const std::string& table);
// What is wrong with one row, or nothing. Without `steps` only the row's own form is judged.
std::optional<std::string> DialogueRowProblem(const CsvRow& row,
                                              const std::vector<EventStep>* steps);
// Every problem of every row of all 27 tables, and every table file that cannot be read.
// `stepsOf` gives the authored step list of a map's scene, or nullptr where none is known;
// then only the form of that map's rows is judged.
std::vector<std::string> CheckDialogueTables(
    const std::function<const std::vector<EventStep>*(MapType)>& stepsOf);

// The load algorithm on a file's text, for the controller and its tests. Reads the keys in
// the fixed order into `record`, stopping at the first problem; returns the problem or an
// empty string.
std::string ReadSaveText(const std::string& text, PlayInformation& record);
