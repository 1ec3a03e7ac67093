// The mini-games' tuning: the launcher's [minigames] table and one table per game, read and
// checked before anything runs.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <toml++/toml.h>

#include "scenes/CirclePigTuning.h"

namespace wumple {

struct MiniGameTuning {
    // [minigames]: seconds of play before the play timer asks for a game, seconds the play-wish
    // cloud waits after a game, and the launcher's captions (placeholder, then the three games).
    float needGameCloudTime = 0;
    float timeForOpenCloud = 0;
    std::string placeholder;
    std::array<std::string, 3> captions;

    // [apg]: the gift-catching game.
    struct Apg {
        float gameTime = 0, spawnTime = 0, destroyInstTime = 0;
        float randomInsX_a = 0, randomInstX_b = 0;
        float fallSpeed = 0;
        int foodAdCount = 0, bombDamage = 0, healthCount = 0, maxHealthCount = 0;
        float clockTimeAdd = 0, speedMove = 0;
        float MoveXLeftLimit = 0, MoveXRightLimit = 0, startPosY = 0;
        float destroyTimeKlaksa = 0, offsetPartInGroundY = 0;
        // [apg.mix]: how many of the falling templates are food, bombs, hearts and clocks; a
        // drop is chosen evenly among them.
        int food = 0, bomb = 0, heart = 0, clock = 0;
    } apg;

    // [cp]: the jumping game.
    CirclePigTuning cp;
};

// Checks every value; nullopt with error = "FILE:LINE: what is wrong".
std::optional<MiniGameTuning> ReadMiniGameTuning(const toml::table& table, const std::string& source, std::string& error);
// The shipped values (checked by the tests).
MiniGameTuning ShippedMiniGameTuning();

}  // namespace wumple
