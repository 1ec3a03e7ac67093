// Touching the pet in the main scene: each pig model's touch component, its touch poses and
// stroke hearts, its kitchen seat, the pet's placement in each room with its basket, and the
// developer's vibration panel. Built last: it places the food drop over the seated pet.
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple {
struct HouseParts;
struct MainTuning;
}  // namespace wumple

namespace wumple::main_scene {

// The stage whose model carries the event-driven touch (the tutorial's hatchling); the later
// pig stages carry TouchWumple.
constexpr int kEventTouchStage = 2;

void BuildTouch(platform::Scene& s, Kit& kit, Core& c, const HouseParts& house, const MainTuning& t);

}  // namespace wumple::main_scene
