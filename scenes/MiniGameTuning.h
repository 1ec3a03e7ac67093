// The mini-games' tuning: the launcher's [minigames] table and one table per game, read and
// checked before anything runs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

    // [hp]: the pop-up tapping game.
    struct Hp {
        float gameTime = 0;
        int countInstPlayers = 0, countBombs = 0, holes = 0;
        float min_time_change_pos = 0, max_time_change_pos = 0, min_time_new_pos = 0, max_time_new_pos = 0;
        float time_puzuri = 0;
        float speedZelud = 0;
        int clickScoreAdd = 0, healthCount = 0;
        // the clock: the longest wait before one appears, its wait before it sets off, its speed
        // along the path, and the path's wave
        float maxDelayTime = 0, clockStartDelay = 0, clockSpeed = 0, freq = 0, waveScale = 0;
        // the ducks
        float time_inst_duck = 0, destroy_time = 0, startRepeatDelay = 0, speed_move = 0;
        // the looks drawn for the pigs and the bombs (0xRRGGBB)
        std::vector<std::uint32_t> pigLooks, bombLooks;
    } hp;
};

// Checks every value; nullopt with error = "FILE:LINE: what is wrong".
std::optional<MiniGameTuning> ReadMiniGameTuning(const toml::table& table, const std::string& source, std::string& error);
// The shipped values (checked by the tests).
MiniGameTuning ShippedMiniGameTuning();

}  // namespace wumple
