/*
 * Turns the arguments into an AppOptions in one pass from left to right. The first bad argument
 * ends the parse with a message and no options, except a bad --render-scale, which adds a warning
 * and lets the game start. Values go straight into the result, so a valid repeat of an option
 * overwrites the earlier one. The two number parsers accept a value only if the whole string is a
 * number.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/clock/Clock.h"

namespace wumple::app {

namespace {

// from_chars takes no leading space or plus sign and checks the range of T. The end test refuses
// trailing text: 12x stops at the x. An empty string fails too, and so does -1 for the unsigned
// seed.
template <class T>
bool ParseInt(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// strtod leaves end at the start of an empty string, which would pass the end test, so that case
// is tested apart. It also reads inf and nan, and turns 1e999 into infinity; isfinite refuses all
// three.
bool ParseDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace

std::string UsageText() {
    // The limits in this text are typed by hand: a change to a check in ParseCommandLine, such as
    // 1 to 240 for --fps, must be made here and in its error message too.
    return R"(usage: wumple [options]

  --headless            run without a window, audio device or GL (for scripts and tests)
  --scene NAME          scene to start in (default Wumple; Creature is the creature mode)
  --save-dir DIR        where the save lives (default $XDG_DATA_HOME/wumple or ~/.local/share/wumple)
  --seed N              seed of the random numbers
  --dt SECONDS          fixed frame time of headless runs, 0.0001 to 1 (default 1/60)
  --clock-offset SECS   move the device clock (QA), up to 100 years either way
  --dev                 developer mode: developer keys act
  --tuning FILE         tuning values (TOML) instead of the shipped ones
  --script FILE         run a script (one command per line; '-' reads standard input)
  --screenshot FILE     render --frames N frames, write a PNG of the window and quit
  --frames N            frames to render before the screenshot (at most 10000000)
  --window WxH          window size (default 1280x720)
  --fps N               frames per second of the window, 1 to 240 (default 60)
  --render-scale F      draw the 3D scene at F times the window's size, 0.25 to 1 (the UI
                        stays sharp); without it the scale follows what frames cost, 0.6 to 1
  --help, --version

Script commands:
  frames N | wait S | clock +S | clock -S | pause | resume | blur | focus
  restart [S] | quit | get T.f | set T.f VALUE | call T.Op [ARGS]
  tap NAME | drag FROM TO [STEPS] | pointer down|move|up X Y | key K
  prefs get K | prefs set K int|float|text V | prefs del K | prefs dump
  scene | active NAME | analytics | notifications | sounds
  clock and restart move the clock at most 100 years from the real time in all.
  T is a component type (the first in scene order), T#k the k-th counting from 0,
  or Object/Path:T. frames and wait run at most 10000000 frames each.
  Every line sees a started scene: the script's first line, and the line after
  `restart` or after a command that loads a scene, run once that scene has loaded
  its save and run its first frame.

Preparing a state: set the live fields, then `restart`. A running game saves its
live state when it quits, so values set in the save with `prefs set` are written
over at the next quit; values set on the components are what the restart saves and
loads back. A stage-5 pet asleep in the bedroom at night:
  set AgePlayer.age 5
  set TutorialWumple.FINISH_tutoial 1
  set Wumple.sleep 20          # tired, or it wakes at once
  set Bedroom.IsSleep 1        # asleep: the game opens in the bedroom, lights out
  restart
)";
}

// args must not include the program's name, which would be refused as an unknown option.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    AppOptions o;
    auto fail = [](std::string msg) { return ParseResult{std::nullopt, std::move(msg)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so --clock-offset -3600 works, and
        // advances i so the loop does not read it as an option. At the end of the list out stays
        // unchanged, and messages show an empty value.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
        } else if (a == "--save-dir") {
            // An empty saveDir stands for the default folder, so an empty value is refused rather
            // than silently meaning that.
            if (!value(o.saveDir) || o.saveDir.empty()) return fail("--save-dir needs a directory");
        } else if (a == "--seed") {
            if (!value(v) || !ParseInt(v, o.seed)) return fail("--seed needs a whole number, got '" + v + "'");
            // Keeps 0 usable as a seed: App::Start looks at this flag, not at the number.
            o.seedGiven = true;
        } else if (a == "--dt") {
            if (!value(v) || !ParseDouble(v, o.dt) || o.dt < kMinFrameTime || o.dt > kMaxFrameTime)
                return fail("--dt needs seconds from 0.0001 to 1, got '" + v + "'");
        } else if (a == "--clock-offset") {
            // App::ClockMoveAllowed relies on the starting offset being within this bound.
            if (!value(v) || !ParseInt(v, o.clockOffset) || o.clockOffset < -platform::kMaxClockShiftSeconds ||
                o.clockOffset > platform::kMaxClockShiftSeconds)
                return fail("--clock-offset needs whole seconds within 100 years (" +
                            std::to_string(platform::kMaxClockShiftSeconds) + " either way), got '" + v + "'");
        } else if (a == "--tuning") {
            if (!value(o.tuningFile) || o.tuningFile.empty()) return fail("--tuning needs a file");
        } else if (a == "--script") {
            if (!value(o.scriptFile) || o.scriptFile.empty()) return fail("--script needs a file or -");
            // A directory opens as a stream that reads nothing: the run would pass having done nothing.
            std::error_code ec;
            // The error_code form does not throw; a path that does not exist gives false here and
            // is left to whoever opens the file.
            if (o.scriptFile != "-" && std::filesystem::is_directory(o.scriptFile, ec))
                return fail("--script needs a file, '" + o.scriptFile + "' is a directory");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file");
        } else if (a == "--frames") {
            // 0 is accepted; DesktopMain still renders at least one frame for a screenshot.
            if (!value(v) || !ParseInt(v, o.frames) || o.frames < 0 || o.frames > kMaxFrames)
                return fail("--frames needs a whole number from 0 to 10000000, got '" + v + "'");
        } else if (a == "--render-scale") {
            // Parsed into a local so that a bad value never reaches renderScale, whose default of
            // 0 lets the scale follow the frame cost.
            double scale = 0;
            if (!value(v) || !ParseDouble(v, scale) || !(scale >= 0.25 && scale <= 1.0))
                o.warnings.push_back("--render-scale needs a number from 0.25 to 1, got '" + v +
                                     "'; the 3D scale follows the frame rate instead.");
            else
                o.renderScale = float(scale);
        } else if (a == "--fps") {
            if (!value(v) || !ParseInt(v, o.fps) || o.fps < 1 || o.fps > 240)
                return fail("--fps needs a whole number from 1 to 240, got '" + v + "'");
        } else if (a == "--window") {
            if (!value(v)) return fail("--window needs WxH, e.g. 1280x720");
            // For 1280x720 the x is at index 4, giving 1280 and 720. 1280x720x2 fails because the
            // second part, 720x2, is not a whole number.
            auto x = v.find('x');
            if (x == std::string::npos || !ParseInt(v.substr(0, x), o.windowWidth) ||
                !ParseInt(v.substr(x + 1), o.windowHeight) || o.windowWidth < 64 || o.windowHeight < 64 ||
                o.windowWidth > 16384 || o.windowHeight > 16384)
                return fail("--window needs WxH with sizes from 64 to 16384, got '" + v + "'");
        } else {
            return fail("unknown option '" + a + "' (see --help)");
        }
    }
    // Checked after the loop, so the order of the two flags does not matter.
    if (!o.screenshot.empty() && o.headless) return fail("--screenshot needs a window; drop --headless");
    return {o, {}};
}

}  // namespace wumple::app
