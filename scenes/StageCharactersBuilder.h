// The grown stage models' own behaviour in the main scene: where each places itself in each room
// (the walkers strolling on their start point), the last stage's touch reactions and eyes; and the
// extras: the growth sparkles that follow the model shown, the developer's wand, the drawn pointer.
#pragma once

#include "scenes/MainSceneParts.h"

namespace wumple {
struct HouseParts;
struct MainTuning;
}  // namespace wumple

namespace wumple::main_scene {

// The stages that stroll, and those that stand; the earlier ones keep MoveToChair's placing.
constexpr int kFirstWalkingStage = 5, kFirstStandingStage = 10;

void BuildStageCharacters(platform::Scene& s, Kit& kit, Core& c, const HouseParts& house, const MainTuning& t);

}  // namespace wumple::main_scene
