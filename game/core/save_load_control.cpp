/*
 * Moves progress between the shared PlayInformation record and a JSON file, and copies dialogue
 * from CSV tables into the story steps. Loading fills the record key by key, sets an unreadable
 * file aside and ends with a check that can start a new game. Saving gathers the record into a
 * SaveData and writes it whole. For dialogue, GameManager's map and country pick a table through
 * kMapTables, so both must be set before LoadEventData runs. The table checker judges rows by the
 * same rules as the loader.
 */
#include "game/core/save_load_control.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/json_object.hpp"
#include "engine/core/time.hpp"
#include "engine/reflect/registry.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_data.hpp"
#include "game/story/event_control.hpp"

namespace {

// A decimal 32-bit integer and nothing else: "7" and 7 read alike, "7x" or 7.5 do not.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    // Empty text, a leading space or plus sign and a number beyond 32 bits all fail. For "12x" the
    // 12 is already stored in value when false is returned, so callers must test the result first.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end;
}

// A new game, or a saved one that ran out of lives, starts at night 1 with five lives; the
// market's health, the language, the advertisement times and the play-throughs stay.
void ApplyNewGameCheck(PlayInformation& record) {
    // Level 5 with 0 hearts at midnight 1 becomes level 1 with 5 hearts at midnight 0. Either zero
    // is enough, which also catches a record whose level was never read.
    if (record.SaveLevel == 0 || record.Heart == 0) {
        record.SaveLevel = 1;
        record.Heart = 5;
        record.midnight = 0;
    }
}

// Keeps an unreadable save beside the new one instead of losing it:
// VeylaSaveData.json.corrupt-20261223-101500.
std::string MoveAside(const std::string& path) {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string aside = path + ".corrupt-" + stamp;
    std::error_code ec;
    // The error_code form reports a failed rename without throwing. The empty string returned then
    // tells Load to print that the file could not be moved.
    std::filesystem::rename(path, aside, ec);
    return ec ? std::string() : aside;
}

// The dialogue table of each map, in Korean, English and Japanese.
struct MapTables {
    MapType map;
    std::string SaveLoadControl::*korean;
    std::string SaveLoadControl::*english;
    std::string SaveLoadControl::*japanese;
};
// Map names and table names differ in places, as with MAP_GRED and the Twin texts, so this list is
// what links them. Lookup, checking and field registration all walk it; a new map with dialogue
// needs a row here. MAP_NONE has none, which is why the title finds no table.
constexpr MapTables kMapTables[] = {
    {MAP_LOBY, &SaveLoadControl::KoreanLobyText, &SaveLoadControl::EnglishLobyText,
     &SaveLoadControl::JapaneseLobyText},
    {MAP_PIERROT, &SaveLoadControl::KoreanPierrotText, &SaveLoadControl::EnglishPierrotText,
     &SaveLoadControl::JapanesePierrotText},
    {MAP_ICE, &SaveLoadControl::KoreanIceText, &SaveLoadControl::EnglishIceText,
     &SaveLoadControl::JapaneseIceText},
    {MAP_VENGERS, &SaveLoadControl::KoreanKrampusText, &SaveLoadControl::EnglishKrampusText,
     &SaveLoadControl::JapaneseKrampusText},
    {MAP_IDELSUTEIN, &SaveLoadControl::KoreanSneakText, &SaveLoadControl::EnglishSneakText,
     &SaveLoadControl::JapaneseSneakText},
    {MAP_GRED, &SaveLoadControl::KoreanTwinText, &SaveLoadControl::EnglishTwinText,
     &SaveLoadControl::JapaneseTwinText},
    {MAP_ENVY, &SaveLoadControl::KoreanMisterText, &SaveLoadControl::EnglishMisterText,
     &SaveLoadControl::JapaneseMisterText},
    {MAP_ID, &SaveLoadControl::KoreanIdText, &SaveLoadControl::EnglishIdText,
     &SaveLoadControl::JapaneseIdText},
    {MAP_ENDING, &SaveLoadControl::KoreanEndingText, &SaveLoadControl::EnglishEndingText,
     &SaveLoadControl::JapaneseEndingText},
};
constexpr Country kCountries[] = {Country::Korean, Country::EngLand, Country::Japanese};

// The cell of `column` as an integer, or the reason it is none.
std::optional<std::string> IntegerCell(const CsvRow& row, const char* column, int& value) {
    auto cell = row.cells.find(column);
    if (cell == row.cells.end()) return std::string("no \"") + column + "\" cell";
    // A cell holding text is refused, and value is written only on success.
    if (const int* i = std::get_if<int>(&cell->second)) {
        value = *i;
        return std::nullopt;
    }
    return std::string("\"") + column + "\" is not an integer";
}

// The cell of `column` as text, or the reason it is none: a line of digits only arrives as
// a number and cannot be spoken.
std::optional<std::string> TextCell(const CsvRow& row, const char* column,
                                    const std::string*& value) {
    auto cell = row.cells.find(column);
    if (cell == row.cells.end()) return std::string("no \"") + column + "\" cell";
    // The pointer leads into the row's own cell, so the row must outlive its use.
    value = std::get_if<std::string>(&cell->second);
    if (!value) return std::string("\"") + column + "\" reads as a number, not as text";
    return std::nullopt;
}

// A row's four cells once they have been judged.
struct DialogueLine {
    int step = 0;
    int slot = 0;
    const std::string* speaker = nullptr;
    const std::string* speak = nullptr;
};

// Judges the form of all four cells first, then the ranges if a step list is given.
// ApplyDialogueRows indexes the steps without further tests, so the range checks here are what
// keep its writes in bounds.
std::optional<std::string> ReadDialogueLine(const CsvRow& row, const std::vector<EventStep>* steps,
                                            DialogueLine& line) {
    if (auto problem = IntegerCell(row, "EventNum", line.step)) return problem;
    if (auto problem = IntegerCell(row, "SpeakNum", line.slot)) return problem;
    if (auto problem = TextCell(row, "Speaker", line.speaker)) return problem;
    if (auto problem = TextCell(row, "Speak", line.speak)) return problem;
    if (!steps) return std::nullopt;
    // The size is cast to int so that both tests are signed; compared with an unsigned size, -1
    // would turn into a huge number.
    if (line.step < 0 || line.step >= static_cast<int>(steps->size()))
        return "no step " + std::to_string(line.step) + " in the event list of " +
               std::to_string(steps->size());
    const EventStep& step = (*steps)[line.step];
    // A slot needs a place in both lists. With 3 speakers and 2 lines there are 2 slots, so slot 1
    // passes and slot 2 is reported.
    const int slots =
        static_cast<int>(std::min(step.EventSpeakerman.size(), step.EventSpeak.size()));
    if (line.slot < 0 || line.slot >= slots)
        return "step " + std::to_string(line.step) + " has no line slot " +
               std::to_string(line.slot) + " (it has " + std::to_string(slots) + ")";
    return std::nullopt;
}

std::string RowReport(const std::string& table, const CsvRow& row, const std::string& problem) {
    return table + ":" + std::to_string(row.line) + ": " + problem;
}

}  // namespace

// Runs the same judgement as the loader and drops the cells it read, leaving only the verdict.
std::optional<std::string> DialogueRowProblem(const CsvRow& row,
                                              const std::vector<EventStep>* steps) {
    DialogueLine line;
    return ReadDialogueLine(row, steps, line);
}

std::optional<std::string> ApplyDialogueRows(const std::vector<CsvRow>& rows,
                                             std::vector<EventStep>& steps,
                                             const std::string& table) {
    for (const CsvRow& row : rows) {
        DialogueLine line;
        if (auto problem = ReadDialogueLine(row, &steps, line))
            return RowReport(table, row, *problem);
        // Rows overwrite existing slots and never add any, so the scene must already hold enough
        // steps and slots. If two rows name the same step and slot, the later one wins.
        steps[line.step].EventSpeakerman[line.slot] = *line.speaker;
        steps[line.step].EventSpeak[line.slot] = *line.speak;
    }
    return std::nullopt;
}

std::vector<std::string> CheckDialogueTables(
    const std::function<const std::vector<EventStep>*(MapType)>& stepsOf) {
    // A fresh instance supplies the default table names, whatever names the running component
    // holds.
    const SaveLoadControl authored;
    std::vector<std::string> problems;
    for (const MapTables& tables : kMapTables) {
        const std::vector<EventStep>* steps = stepsOf(tables.map);
        for (Country country : kCountries) {
            // The lookup cannot return null here, because map and country come from the same lists
            // it searches.
            const std::string& table = *authored.DialogueTable(tables.map, country);
            std::optional<TextAsset> text = csvreader::Load(SaveLoadControl::DialogueFile(table));
            if (!text) {
                problems.push_back(table + ": cannot read " + SaveLoadControl::DialogueFile(table));
                continue;
            }
            // A bad row does not end the pass, so one run lists the faults of a whole table. Each
            // row yields at most its first problem.
            for (const CsvRow& row : csvreader::Read(*text))
                if (auto problem = DialogueRowProblem(row, steps))
                    problems.push_back(RowReport(table, row, *problem));
        }
    }
    return problems;
}

std::string ReadSaveText(const std::string& text, PlayInformation& record) {
    engine::JsonObject json;
    if (auto problem = json.Parse(text)) return *problem;
    struct Key {
        const char* name;
        int PlayInformation::*field;
    };
    // The order decides what survives a damaged file. If "Language" is bad, hearts, level and
    // midnight are already in the record and the progress stays; if "PlayerHeart" is bad, nothing
    // has been read, and a fresh record's zeros lead Load to a new game.
    static constexpr Key kReadOrder[] = {
        {"PlayerHeart", &PlayInformation::Heart},
        {"savelevel", &PlayInformation::SaveLevel},
        {"SetBattle", &PlayInformation::midnight},
        {"Language", &PlayInformation::Language},
        {"PlayerHp", &PlayInformation::PlayerHpUp},
        {"NpcHp", &PlayInformation::NpcHpUp},
        {"PlayTime", &PlayInformation::PlayTime},
        {"PlayerAdsTime", &PlayInformation::PlayerAdsTime},
        {"DollAdsTime", &PlayInformation::DollAdsTime},
    };
    for (const Key& key : kReadOrder) {
        auto value = json.TextOf(key.name);
        if (!value) return std::string("no key \"") + key.name + "\"";
        // Parsing goes into a local, so a bad value leaves the record's field untouched.
        int parsed = 0;
        if (!ParseInt(*value, parsed))
            return std::string("\"") + key.name + "\" is not an integer: " + *value;
        record.*key.field = parsed;
    }
    return {};
}

std::string SaveLoadControl::SavePath() {
    return std::string(engine::Application::persistentDataPath()) + "/" + kFileName;
}

std::string SaveLoadControl::DialogueFile(const std::string& table) {
    return "dialogue/" + table + ".csv";
}

const std::string* SaveLoadControl::DialogueTable(MapType map, Country country) const {
    for (const MapTables& tables : kMapTables) {
        if (tables.map != map) continue;
        // ByCountry returns a pointer to a table entry, itself a pointer to a member.
        // Dereferencing it and applying it to this object yields the live field, so a changed
        // table name is honoured. An unknown country gives null and the search ends in nullptr.
        if (const auto* field = ByCountry(country, tables.korean, tables.english, tables.japanese))
            return &(this->**field);
    }
    return nullptr;
}

void SaveLoadControl::LoadEventData() {
    const GameManager& manager = *GameManager::Instance();
    const std::string* table = DialogueTable(manager.map, manager.country);
    if (!table) return;  // the title has no words of its own
    std::optional<TextAsset> text = csvreader::Load(DialogueFile(*table));
    if (!text) {
        std::cerr << *table << ": cannot read " << DialogueFile(*table) << '\n';
        return;
    }
    std::vector<CsvRow> rows = csvreader::Read(*text);
    // An empty table leaves the steps as they are and returns before EventControl is needed.
    if (rows.empty()) return;
    if (auto problem = ApplyDialogueRows(rows, EventControl::Instance()->eventstep, *table))
        std::cerr << *problem << '\n';
}

void SaveLoadControl::Start() {
    Load();
}

void SaveLoadControl::Load() {
    PlayInformation& record = *PlayInformation::Instance();
    const std::string path = SavePath();
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        // The stream is closed before MoveAside may rename the file.
        in.close();
        std::string problem = ReadSaveText(text.str(), record);
        if (!problem.empty()) {
            // The fields read before the problem keep the file's values; the file itself is
            // kept aside and the game starts playable rather than at story position 0.
            std::string aside = MoveAside(path);
            std::cerr << path << ": " << problem << "; "
                      << (aside.empty() ? "could not move it aside" : "moved to " + aside) << '\n';
        }
        // The display language follows the saved code once the game manager exists.
    } else {
        // The record outlives scenes and may hold earlier progress, so a missing file must reset
        // these fields explicitly; the check below would act only on a zero.
        record.SaveLevel = 1;
        record.Heart = 5;
        record.midnight = 0;
    }
    ApplyNewGameCheck(record);
}

void SaveLoadControl::Save() {
    const PlayInformation& r = *PlayInformation::Instance();
    // All nine arguments are ints, so a swapped pair would still compile and save wrong values.
    // The order is the constructor's, with PlayTime ahead of the two advertisement times.
    SaveData data(r.SaveLevel, r.Heart, r.midnight, r.Language, r.PlayerHpUp, r.NpcHpUp, r.PlayTime,
                  r.PlayerAdsTime, r.DollAdsTime);
    if (auto problem = WriteFileAtomically(SavePath(), data.ToJson()))
        std::cerr << *problem << '\n';  // the record in memory stays as it was
}

VEYLA_COMPONENT(SaveLoadControl) {
    r.op("Load", &SaveLoadControl::Load);
    r.op("Save", &SaveLoadControl::Save);
    r.op("LoadEventData", &SaveLoadControl::LoadEventData);
    // Each table field is named after its file, which is also the field's first value.
    const SaveLoadControl authored;
    // The nine Korean fields are registered first, then the English and the Japanese. Changing a
    // default table name in the class also changes the name its field is registered under.
    for (Country country : kCountries)
        for (const MapTables& tables : kMapTables) {
            auto field = *ByCountry(country, tables.korean, tables.english, tables.japanese);
            r.field(authored.*field, field);
        }
}
