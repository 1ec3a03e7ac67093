// Registers every scene builder of the game with the scene manager.
#pragma once

#include <optional>
#include <string>

#include <toml++/toml.h>

#include "scenes/GameAssets.h"
#include "scenes/MainTuning.h"
#include "scenes/MissionCatalogue.h"
#include "scenes/StoreCatalogue.h"

namespace wumple::platform {
class SceneManager;
}

namespace wumple {

// Game-wide settings handed to the scene builders.
struct GameConfig {
    // Tuning values loaded from --tuning (or the shipped data files); empty table when none.
    toml::table tuning;
    std::string tuningSource;
    // The main scene's values, checked; empty means the shipped ones.
    std::optional<MainTuning> main;
    // The store's catalogue, checked; empty means the shipped one.
    std::optional<StoreCatalogue> store;
    // The missions' catalogue, checked against the store's; empty means the shipped one.
    std::optional<MissionCatalogue> missions;
    // Shared by every scene build; made on first use when empty.
    std::shared_ptr<GameAssets> assets;
};

// Reads and checks the tuning (tuningFile, or the shipped tuning when it is empty) and the store's
// catalogue. False with
// error = "FILE:LINE: what is wrong"; the game must not start then.
bool LoadGameConfig(const std::string& tuningFile, GameConfig& config, std::string& error);

void RegisterScenes(platform::SceneManager& scenes, const GameConfig& config);

}  // namespace wumple
