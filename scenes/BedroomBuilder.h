// The bedroom's behaviour on the house's bedroom furniture: going to bed, the night lights, the
// lamp, flower, door, drawer, books, painting, chandelier and coin pillows, the pet models'
// sleep, and the paid shortcut on the main canvas. Built after the house.
#pragma once

#include "scenes/MainSceneParts.h"
#include "scenes/MainTuning.h"

namespace wumple::main_scene {

void BuildBedroom(platform::Scene& s, Kit& kit, Core& c, const MainTuning& t);

}  // namespace wumple::main_scene
