// Hats and the new stage's rewards in the main scene: the hat templates and the hat point on
// every stage model, the wardrobe the tuning picks (the stage wardrobe or the reward wardrobe in
// the configured ad flavour), and the reward panel with its opened gift.
#pragma once

#include "rewards/AdFlavour.h"
#include "scenes/MainSceneParts.h"

namespace wumple {

struct HouseParts;
struct MainTuning;

void BuildRewards(platform::Scene& s, main_scene::Kit& kit, main_scene::Core& c, const HouseParts& house,
                  const MainTuning& t, AdFlavour ads);

}  // namespace wumple
