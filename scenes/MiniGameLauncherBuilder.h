// The mini-games in the main scene: the play timer and the play-wish cloud (made before the
// save order is wired, for their places in it), and the launcher's drop-down on the main menu
// (after the food slots, whose saves it runs).
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple {
struct MiniGameTuning;
}

namespace wumple::main_scene {

void BuildMiniGamesCore(platform::Scene& s, Kit& kit, Core& c, const MiniGameTuning& t);
void BuildMiniGameLauncher(platform::Scene& s, Kit& kit, Core& c, const MiniGameTuning& t);

}  // namespace wumple::main_scene
