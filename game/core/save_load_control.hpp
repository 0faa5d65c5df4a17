#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"

class PlayInformation;

// Copies the progress record to and from "VeylaSaveData.json" in the persistent data
// folder. (The dialogue tables it also owns arrive with the story engine.)
class SaveLoadControl : public engine::Component, public engine::Singleton<SaveLoadControl> {
public:
    static constexpr const char* kFileName = "VeylaSaveData.json";

    void Start() override;
    void Load();
    void Save();

    static std::string SavePath();
};

// The load algorithm on a file's text, for the controller and its tests. Reads the keys in
// the fixed order into `record`, stopping at the first problem; returns the problem or an
// empty string.
std::string ReadSaveText(const std::string& text, PlayInformation& record);
