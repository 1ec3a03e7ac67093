// Registers every scene builder of the game with the scene manager.
#pragma once

#include <optional>
#include <string>

#include <toml++/toml.h>

namespace wumple::platform {
class SceneManager;
}

namespace wumple {

// Game-wide settings handed to the scene builders.
struct GameConfig {
    // Tuning values loaded from --tuning (or the shipped data files); empty table when none.
    toml::table tuning;
    std::string tuningSource;
};

void RegisterScenes(platform::SceneManager& scenes, const GameConfig& config);

}  // namespace wumple
