// The toilet corner of the house's bathroom: the droppings that pile up while the player is away,
// their spots on the floor and reward coin, and the plunger's pump. Built after the house.
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple {
struct HouseParts;
}

namespace wumple::main_scene {

// timeToKaka: seconds away per dropping.
void BuildToilet(platform::Scene& s, Kit& kit, Core& c, const HouseParts& house, float timeToKaka);

}  // namespace wumple::main_scene
