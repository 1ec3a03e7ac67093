// Registers every scene builder of the game with the scene manager.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "scenes/CreatureTuning.h"
#include "rewards/AdFlavour.h"
#include "scenes/GameAssets.h"
#include "scenes/MainTuning.h"
#include "scenes/MiniGameTuning.h"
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
    // The mini-games' values, checked; empty means the shipped ones.
    std::optional<MiniGameTuning> minigames;
    // The creature mode's values, checked; empty means the shipped ones.
    std::optional<CreatureTuning> creature;
    // The ad flavour of the reward wardrobe and the polaroid album. No ad network is linked, so
    // the game wires the flavour that grants at once; the others are there for a build with one.
    AdFlavour ads = AdFlavour::NOads;
    // Shared by every scene build; made on first use when empty.
    std::shared_ptr<GameAssets> assets;
};

// Reads and checks the tuning (tuningFile, or the shipped tuning when it is empty) and the store's
// catalogue. False with
// error = "FILE:LINE: what is wrong"; the game must not start then.
bool LoadGameConfig(const std::string& tuningFile, GameConfig& config, std::string& error);

void RegisterScenes(platform::SceneManager& scenes, const GameConfig& config);

// The creature mode's scene. Nothing loads it or leaves it: a run starts in it.
inline constexpr const char* kCreatureScene = "Creature";

// The save file a run that starts in `scene` keeps its keys in, inside the save directory. The
// creature mode keeps its own: its needs, clock and coins use the pet's key names, and its new
// game would otherwise give the pet 100 coins and overwrite its needs.
std::string SaveFileFor(std::string_view scene);

}  // namespace wumple
