// The wash on the house's bathroom: the pet models' bath places, the close-up camera, the sponge,
// the shower head, the wash hints, and the shelf bottles. Built after the house.
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple::main_scene {

void BuildBath(platform::Scene& s, Kit& kit, Core& c);

}  // namespace wumple::main_scene
