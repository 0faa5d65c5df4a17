#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
namespace reflect {
class DataLoader;
}
}  // namespace engine

// The story's part of the data check: every dialogue table row against the step list of
// its map's scene, and every event number the game starts by itself present in its scene.
std::vector<std::string> CheckStoryData(engine::World& world, engine::reflect::DataLoader& loader);
