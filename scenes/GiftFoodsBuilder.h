// The gift foods' reactions in the main scene: the no-ads flavour over the food row's gift slots,
// its fart cloud and delight flowers, and the overlay an ad flavour would cover a slot with.
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple {
struct HouseParts;
struct MainTuning;
}  // namespace wumple

namespace wumple::main_scene {

// After the feeding: it finds the gift slots in the food row.
void BuildGiftFoods(platform::Scene& s, Kit& kit, Core& c, const HouseParts& house, const MainTuning& t);

}  // namespace wumple::main_scene
