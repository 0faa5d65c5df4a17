/*
 * Gives a layer name its place in a back-to-front table, so "Level3" yields 4, by a linear search.
 */
#include "engine/render/drawing_layers.hpp"

#include <array>
#include <string_view>

namespace engine {

namespace {

constexpr std::array<std::string_view, 13> kLayers = {
    "Background", "Default", "Level1", "Level2", "Level3", "Level4", "Level5",
    "Level6",     "Level7",  "Level8", "Level9", "Effect", "UI",
};
// Must stay the position of "Default" in kLayers if names are inserted before it.
constexpr int kDefault = 1;

}  // namespace

int DrawingLayerIndex(const std::string& name) {
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == name) return static_cast<int>(i);
    return kDefault;
}

}  // namespace engine
