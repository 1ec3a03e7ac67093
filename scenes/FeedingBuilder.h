// Feeding in the kitchen: the food menu's slots and their drag to the pet, the eating
// cooldown, and the dish on the table. Built after the house; appends its saves last.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/MainSceneParts.h"

namespace wumple {
struct HouseParts;
}

namespace wumple::main_scene {

void BuildFeeding(platform::Scene& s, Kit& kit, Core& c, const HouseParts& house);
// True for the names of the food menu's slots (the store's foods raise their stock).
bool IsFoodSlot(std::string_view name);
// The gift foods' slots, at the end of the row, by name.
const std::vector<std::string>& GiftFoodSlots();

}  // namespace wumple::main_scene
