// The pop-up tapping game "HamsterPig": a field of holes where pigs and bombs pop up, a
// scarecrow in the middle, ducks walking past and a clock floating over it all.
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple {
struct GameConfig;
}

namespace wumple::hp_scene {

using main_scene::Kit;

void BuildHamsterPigScene(platform::Scene& scene, const GameConfig& config);

}  // namespace wumple::hp_scene
