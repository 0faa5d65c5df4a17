#include "engine/core/asset.hpp"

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

}  // namespace

void AssetLoaders::Register(std::type_index kind, std::string kindName, Loader loader) {
    Loaders().insert_or_assign(kind, Entry{std::move(kindName), std::move(loader)});
}

const AssetLoaders::Loader* AssetLoaders::Find(std::type_index kind) {
    auto it = Loaders().find(kind);
    return it == Loaders().end() ? nullptr : &it->second.loader;
}

std::string AssetLoaders::KindName(std::type_index kind) {
    auto it = Loaders().find(kind);
    return it == Loaders().end() ? "asset" : it->second.name;
}

}  // namespace engine
