/*
 * Keeps two process-wide tables: the loader and display name for each asset type, and the folders
 * content is read from. Both sit in function statics built on first use, so registration works
 * even during another file's static initialisation.
 */
#include "engine/core/asset.hpp"

#include <filesystem>
#include <unordered_map>

namespace engine {
namespace {

struct Entry {
    std::string name;
    AssetLoaders::Loader loader;
};

std::unordered_map<std::type_index, Entry>& Loaders() {
    static std::unordered_map<std::type_index, Entry> loaders;
    return loaders;
}

struct Roots {
    std::string data = "data";
    std::string baked = "data";
    std::string borrowed;
};

Roots& TheRoots() {
    static Roots roots;
    return roots;
}

}  // namespace

void ContentRoots::Set(std::string data, std::string baked) {
    TheRoots().data = std::move(data);
    TheRoots().baked = std::move(baked);
}
const std::string& ContentRoots::data() {
    return TheRoots().data;
}
const std::string& ContentRoots::baked() {
    return TheRoots().baked;
}
void ContentRoots::SetBorrowed(std::string data) {
    TheRoots().borrowed = std::move(data);
}
const std::string& ContentRoots::borrowed() {
    return TheRoots().borrowed;
}

// With data "data" and borrowed "game", "rigs/a.json" gives data/rigs/a.json if that exists, else
// game/rigs/a.json if that does. Without a borrowed root the disk is not consulted.
std::string ContentRoots::Find(const std::string& relative) {
    std::string own = data() + "/" + relative;
    if (borrowed().empty() || std::filesystem::exists(own)) return own;
    std::string lent = borrowed() + "/" + relative;
    return std::filesystem::exists(lent) ? lent : own;
}

void AssetLoaders::Register(std::type_index kind, std::string kindName, Loader loader) {
    Loaders().insert_or_assign(kind, Entry{std::move(kindName), std::move(loader)});
}

// The pointer leads into the table and stays valid as other kinds are added, because the map does
// not move its elements.
const AssetLoaders::Loader* AssetLoaders::Find(std::type_index kind) {
    auto it = Loaders().find(kind);
    return it == Loaders().end() ? nullptr : &it->second.loader;
}

std::string AssetLoaders::KindName(std::type_index kind) {
    auto it = Loaders().find(kind);
    return it == Loaders().end() ? "asset" : it->second.name;
}

}  // namespace engine
