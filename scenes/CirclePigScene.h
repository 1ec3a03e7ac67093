// The jumping game "CirclePig": the pet runs round the inside of a ring and jumps in for the
// donuts that float in bubbles round the centre, while a fly hops from donut to donut.
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple {
struct GameConfig;
}

namespace wumple::cp_scene {

void BuildCirclePigScene(platform::Scene& scene, const GameConfig& config);

}  // namespace wumple::cp_scene
