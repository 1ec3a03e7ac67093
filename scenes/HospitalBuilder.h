// Sickness and the hospital: the sickness button by the health gauge (and the tutorial's button
// in its place), the price panel, the stay in the hospital room with the pet in bed, and the
// stay's progress card. Built after the house and the bedroom (it uses their day lights).
#pragma once

#include "scenes/HouseBuilder.h"
#include "scenes/MainSceneParts.h"
#include "scenes/MainTuning.h"

namespace wumple::main_scene {

void BuildHospitalStay(platform::Scene& s, Kit& kit, Core& c, const HouseParts& house, const MainTuning& t);

}  // namespace wumple::main_scene
