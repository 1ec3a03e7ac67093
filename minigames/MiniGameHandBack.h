// The hand-back: how a mini-game leaves its result in the save for the main scene, which picks it
// up when it starts (the wallet pays the score, the needs add the happiness bonus, the missions
// count the visit). Each finish operation of each game is one row of a table, written by one
// routine, so the three games cannot drift apart.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wumple {

class Loading;
namespace platform {
struct Services;
}

// One game's key names: "APG" gives "APG_Score", "APG_isFinishGame", "APG_CountCoinsForWin";
// "apg" gives "apgCountMission".
struct MiniGameKeys {
    std::string_view prefix;
    std::string_view lower;
    std::string ScoreKey() const { return std::string(prefix) + "_Score"; }
    std::string FlagKey() const { return std::string(prefix) + "_isFinishGame"; }
    std::string CountCoinsKey() const { return std::string(prefix) + "_CountCoinsForWin"; }
    std::string MissionKey() const { return std::string(lower) + "CountMission"; }
};

inline constexpr MiniGameKeys kAPGKeys{"APG", "apg"};
inline constexpr MiniGameKeys kHPKeys{"HP", "hp"};
inline constexpr MiniGameKeys kCPKeys{"CP", "cp"};

// What a finish operation writes into one key: nothing, the game's value, 0 or 1.
enum class HandBackWrite : std::uint8_t { Skip, Current, Zero, One };
// Where it goes next: home through the loading screen, home at once, the same game again, or
// nowhere (a save while the game goes on).
enum class HandBackNext : std::uint8_t { Main, MainDirect, Replay, Stay };

struct FinishRow {
    std::string_view operation;
    HandBackWrite score = HandBackWrite::Skip;  // G + "_Score"
    HandBackWrite flag = HandBackWrite::Skip;   // G + "_isFinishGame"
    HandBackWrite mission = HandBackWrite::Skip;  // g + "CountMission"
    bool happiness = false;   // "game_happiness" = 20
    bool countCoins = false;  // the game's own G + "_CountCoinsForWin" goes with the score
    HandBackNext next = HandBackNext::Main;
    bool timeScaleOne = true;
};

namespace finish_tables {
using W = HandBackWrite;
using N = HandBackNext;

// Leaving mid-game pays nothing and never pays twice: the mission key is cleared and neither the
// score nor the flag is touched, in all three games.
inline constexpr FinishRow kAPGFinish[] = {
    {"ClaimCoins", W::Current, W::One, W::One, true, true, N::Main},
    {"ClaimExit", W::Current, W::One, W::One, false, false, N::Main},
    {"Exit", W::Skip, W::Skip, W::Zero, false, false, N::Main},
    {"PlayAgain", W::Current, W::One, W::Skip, false, true, N::Replay},
    {"RestartLoseGame", W::Zero, W::One, W::Skip, false, false, N::Replay},
    {"SaveScoreAPG", W::Current, W::One, W::Skip, false, true, N::Stay, false},
};
inline constexpr FinishRow kHPFinish[] = {
    {"ClaimExit", W::Current, W::One, W::One, true, false, N::Main},
    {"ClaimCoinsWin", W::Current, W::One, W::Skip, false, false, N::Main},
    {"Exit", W::Skip, W::Skip, W::Zero, false, false, N::Main},
    {"SaveScoreHP", W::Current, W::One, W::Skip, false, true, N::Stay},
    {"PlayAgain", W::Skip, W::Skip, W::Skip, false, false, N::Replay},
};
inline constexpr FinishRow kCPFinish[] = {
    {"ClaimCoinsWin", W::Current, W::One, W::One, true, false, N::Main},
    {"ClaimExit", W::Current, W::One, W::Skip, false, false, N::Main},
    {"Exit", W::Skip, W::Skip, W::Zero, false, false, N::Main},
    {"SaveScoreCP", W::Current, W::One, W::Skip, false, false, N::Stay},
    {"PlayAgain", W::Skip, W::Skip, W::Skip, false, false, N::Replay},
    {"ExitCPGame", W::Skip, W::Skip, W::Skip, false, false, N::MainDirect, false},
};
}  // namespace finish_tables
using finish_tables::kAPGFinish;
using finish_tables::kCPFinish;
using finish_tables::kHPFinish;

class MiniGameHandBack {
public:
    static constexpr int kHappiness = 20;
    static constexpr const char* kHappinessKey = "game_happiness";
    static constexpr const char* kMainScene = "Wumple";

    // The row of `operation` in a game's table; null for an unknown one.
    static const FinishRow* Row(std::span<const FinishRow> table, std::string_view operation);

    // Writes the row's keys, flushes, sets time back to running (unless the row says not), then
    // changes scene as the row says. `loading` shows the way home; without one the load is direct.
    static void Finish(platform::Services& s, const MiniGameKeys& game, const FinishRow& row, int score,
                       int countCoinsForWin, Loading* loading);

    // At a game's start: a result written by an earlier finish and not paid yet (the flag is 1)
    // carries over into this game. Clears the flag; false (and nothing read) otherwise. A score
    // below 0 from a damaged save counts as none.
    static bool TakeCarried(platform::Services& s, const MiniGameKeys& game, int& score, int& countCoinsForWin);
};

}  // namespace wumple
