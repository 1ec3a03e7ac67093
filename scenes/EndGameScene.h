// "EndGame": the end story, a page at a time, and the new game that takes the player back to
// the main scene with the pet in its gift box.
#pragma once

namespace wumple::platform {
class Scene;
}

namespace wumple {

struct GameConfig;

inline constexpr const char* kEndGameScene = "EndGame";

void BuildEndGameScene(platform::Scene& s, const GameConfig& config);

}  // namespace wumple
