// The game's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wumple::app {

// Bounds of the headless frame time, and of the frames one flag or script command may run
// (10 million frames is about 46 hours at 60 per second).
inline constexpr double kMinFrameTime = 1e-4;
inline constexpr double kMaxFrameTime = 1;
inline constexpr int64_t kMaxFrames = 10'000'000;

struct AppOptions {
    bool headless = false;
    std::string scene = "Wumple";
    std::string saveDir;  // empty: the default save directory
    uint64_t seed = 0;
    bool seedGiven = false;
    double dt = 1.0 / 60.0;  // fixed frame time of headless runs
    int64_t clockOffset = 0;
    bool dev = false;
    std::string tuningFile;
    std::string scriptFile;  // "-" for standard input
    std::string screenshot;
    int frames = 0;  // with --screenshot: frames to render first
    int windowWidth = 1280, windowHeight = 720;
    int fps = 60;  // the window's frame cap (vsync may hold it lower)
    float renderScale = 0;  // the 3D pass's fixed scale; 0 follows what frames cost
    // Flags that were wrong but cost nothing to ignore: told to the player, and the game plays on.
    std::vector<std::string> warnings;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    std::optional<AppOptions> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace wumple::app
