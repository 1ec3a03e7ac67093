#include "scenes/SceneRegistry.h"

#include "platform/scene/SceneManager.h"
#include "scenes/DemoScene.h"

namespace wumple {

void RegisterScenes(platform::SceneManager& scenes, const GameConfig& config) {
    (void)config;
    // The main scene is still empty: it stands in until the pet moves in.
    scenes.Register("Wumple", [](platform::Scene&) {});
    scenes.Register("Demo", BuildDemoScene);
}

}  // namespace wumple
