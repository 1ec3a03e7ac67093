// The missions' catalogue (data/missions.toml, built into the game): each mission's goal targets
// and reward, read and checked against the store's catalogue before anything runs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "missions/MissionGoals.h"
#include "scenes/StoreCatalogue.h"

namespace wumple {

struct MissionData {
    std::array<int, kMissionGoals> targets{};  // by goal, 0 where the mission does not ask for it
    int rewardCoins = 0;
    int line = 0;
};

struct MissionCatalogue {
    std::vector<MissionData> missions;  // mission k at index k - 1
};

// Checks every mission; nullopt with error = "FILE:LINE: what is wrong".
std::optional<MissionCatalogue> ReadMissionCatalogue(const toml::table& table, const std::string& source,
                                                     const StoreCatalogue& store, std::string& error);

// The shipped data/missions.toml, as built into the game.
std::string_view ShippedMissionsText();
inline constexpr const char* kShippedMissionsName = "data/missions.toml";

}  // namespace wumple
