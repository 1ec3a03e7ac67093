// The missions in the main scene: their object with the chain, the 24 missions and their save
// (made before the wallet, which pays into the coin goal), the mission line in the main view, and
// the list, detail and reward panels with the fireworks (built after the store, over its panels).
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple {
struct MissionCatalogue;
struct StoreCatalogue;
}  // namespace wumple

namespace wumple::main_scene {

// The shipped data/missions.toml, read against the store's catalogue.
MissionCatalogue ShippedMissionCatalogue(const StoreCatalogue& store);

void BuildMissionsCore(platform::Scene& s, Core& c, const MissionCatalogue& missions, float needMissCloudTime);
void BuildMissionLine(platform::Scene& s, Kit& kit, Core& c);
void BuildMissionPanels(platform::Scene& s, Kit& kit, Core& c, const StoreCatalogue& store);

}  // namespace wumple::main_scene
