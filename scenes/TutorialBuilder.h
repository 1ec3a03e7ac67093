// Builds the first-run tutorial into the main scene: its steps on the tutorial object, the
// pointing cursor, the tip box, the speech clouds, the targets over what each step points at,
// and the tutorial's own panels. Built last, so it can reach every menu, and drawn over them.
#pragma once

namespace wumple::platform {
class Scene;
}

namespace wumple {

struct GameAssets;
struct HouseParts;
struct MainTuning;

namespace main_scene {

struct Core;

void BuildTutorial(platform::Scene& s, GameAssets& kit, Core& c, const HouseParts& house, const MainTuning& t);

}  // namespace main_scene
}  // namespace wumple
