// The end of the story in the main scene: the end cloud over the last-stage pig with its
// confirmation, the new game's request that survives the change of scene and the reset it runs,
// and the tears kept off where crying makes no sense.
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple {

struct HouseParts;

void BuildEndStory(platform::Scene& s, main_scene::Kit& kit, main_scene::Core& c, const HouseParts& house);

}  // namespace wumple
