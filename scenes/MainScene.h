// Builds the main scene "Wumple": the pet's stage models, its needs and age, the menus, the
// loading screen and the room around it.
#pragma once

namespace wumple::platform {
class Scene;
}

namespace wumple {

struct GameConfig;

void BuildMainScene(platform::Scene& scene, const GameConfig& config);

}  // namespace wumple
