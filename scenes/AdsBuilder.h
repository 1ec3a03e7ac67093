// The reward offers in the main scene: the flavour's offer controller and reward handler, the new
// stage's gift offer and the gift panel, wired to the reward wardrobe and the polaroid album when
// the scene shows them.
#pragma once

#include "rewards/AdFlavour.h"
#include "scenes/MainSceneParts.h"

namespace wumple {

void BuildAdOffers(platform::Scene& s, main_scene::Kit& kit, main_scene::Core& c, AdFlavour ads);

}  // namespace wumple
