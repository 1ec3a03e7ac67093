// The gift-catching game "AngryPigGifts": a meadow under a cloud that drops food, bombs, hearts
// and clocks, and the pet that catches them.
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple {
struct GameConfig;
}

namespace wumple::apg_scene {

using main_scene::Kit;

// The components the world and the screen are wired through.
struct Parts;

void BuildAngryPigGiftsScene(platform::Scene& scene, const GameConfig& config);

}  // namespace wumple::apg_scene
