#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

// A reference to a loaded asset (a sprite, a clip, a rig, a table) by its name under data/.
template <class T>
struct Asset {
    std::string name;
    std::shared_ptr<const T> data;

    const T* get() const { return data.get(); }
    const T* operator->() const { return data.get(); }
    explicit operator bool() const { return data != nullptr; }
};

// Where content lives: the authored sources (scenes, templates, rigs, tables) and what the
// build baked from them (art as PNG, sound as WAV), each folder mirroring data/.
class ContentRoots {
public:
    static void Set(std::string data, std::string baked);
    static const std::string& data();
    static const std::string& baked();
    // A second authored root that content is borrowed from when data() lacks a file: the
    // test build reads its own small scenes and tables, and the game's rigs and templates.
    static void SetBorrowed(std::string data);
    static const std::string& borrowed();
    // The path of an authored file, "rigs/veyla.json": under data(), else under the
    // borrowed root where it is found there, else under data() (for the error message).
    static std::string Find(const std::string& relative);
};

// Where assets of one kind come from. Each module that defines a kind (sprites, clips, rigs)
// registers its loader; a name it cannot find loads as nullptr and fails the data load.
class AssetLoaders {
public:
    using Loader = std::function<std::shared_ptr<const void>(const std::string& name)>;
    static void Register(std::type_index kind, std::string kindName, Loader loader);
    static const Loader* Find(std::type_index kind);
    static std::string KindName(std::type_index kind);
};

}  // namespace engine
