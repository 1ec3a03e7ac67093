// Feeding in the kitchen: the food menu's slots and their drag to the pet, the eating
// cooldown, and the dish on the table. Built after the house; appends its saves last.
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple {
struct HouseParts;
}

namespace wumple::main_scene {

void BuildFeeding(platform::Scene& s, Kit& kit, Core& c, const HouseParts& house);

}  // namespace wumple::main_scene
