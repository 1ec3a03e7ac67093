// A show-room of the engine and the content kit: the pig posing in a cosy room corner under a
// UI with buttons, fills, a slider and a drop-down. Not part of the game; "--scene Demo".
#pragma once

namespace wumple::platform {
class Scene;
}

namespace wumple {

void BuildDemoScene(platform::Scene& scene);

}  // namespace wumple
