// Builds the creature scene "Creature": the singing toilet creature in its room, its needs,
// clock and save, its three levels and experience, its reactions, the parasite, and the screen
// around them. A run starts in it; nothing loads or leaves it.
#pragma once

namespace wumple::platform {
class Scene;
}

namespace wumple {

struct GameConfig;

void BuildCreatureScene(platform::Scene& scene, const GameConfig& config);

}  // namespace wumple
