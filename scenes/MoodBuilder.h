// The main scene's sound banks and music, the pet's moods and looks, the coin wallet and the
// gift box: built after the pet and the menus, which they wire to.
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple::main_scene {

void BuildSounds(platform::Scene& s, Kit& kit, Core& c);
void BuildMoods(platform::Scene& s, Kit& kit, Core& c);
void BuildWallet(platform::Scene& s, Kit& kit, Core& c);
void BuildGift(platform::Scene& s, Kit& kit, Core& c);

}  // namespace wumple::main_scene
