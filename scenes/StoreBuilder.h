// The room stores in the main scene: the store icon, a panel per room with its tabs and buttons,
// the stores, their save components and what they change in the rooms. Built after the house,
// the bedroom and the food menu, whose pieces it sells.
#pragma once

#include "scenes/MainSceneParts.h"
#include "scenes/StoreCatalogue.h"

namespace wumple {
struct HouseParts;
}

namespace wumple::main_scene {

// The store's controller and save components, early enough for the save order.
void BuildStoreCore(platform::Scene& s, Core& c);
// Everything else, once the rest of the scene stands; its panels draw over all of it.
void BuildStore(platform::Scene& s, Kit& kit, Core& c, const HouseParts& house, const StoreCatalogue& catalogue);
// The names the shipped catalogue may use: store textures and models, icons, food slots.
CatalogueNames CatalogueNamesOfTheGame();
// The shipped catalogue (checked by the tests and at start, so failing here is a build fault).
StoreCatalogue ShippedStoreCatalogue();

}  // namespace wumple::main_scene
