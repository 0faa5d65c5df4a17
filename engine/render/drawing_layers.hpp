#pragma once

#include <string>

namespace engine {

// The scene's drawing layers, back to front: "Background", "Default", "Level1" … "Level9"
// (battle figures: a higher number in front), "Effect", "UI". A name not in the list draws
// with "Default", so a typo in data shows the sprite instead of hiding it.
int DrawingLayerIndex(const std::string& name);

}  // namespace engine
