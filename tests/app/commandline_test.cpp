/*
 * Pins down how ParseCommandLine turns arguments into either options or one error, and how
 * SplitWords cuts a script line into words. A rejected flag leaves options empty and fills error,
 * while a bad --render-scale keeps the options and adds a warning. Messages are compared whole, so
 * rewording one in the parser fails its case here.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"

using namespace wumple::app;

namespace {

TEST(CommandLine, ParsesEveryOption) {
    // Two values here begin with a dash, -3600 and the lone - for --script, and must be taken as
    // values, not as options.
    auto r = ParseCommandLine({"--headless", "--scene", "Demo", "--save-dir", "/tmp/s", "--seed", "7", "--dt", "0.5",
                               "--clock-offset", "-3600", "--dev", "--tuning", "t.toml", "--script", "-", "--window",
                               "800x600", "--fps", "15"});
    // An ASSERT, because the next line dereferences options.
    ASSERT_TRUE(r.options) << r.error;
    const AppOptions& o = *r.options;
    EXPECT_TRUE(o.headless && o.dev && o.seedGiven);
    EXPECT_EQ(o.scene, "Demo");
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_DOUBLE_EQ(o.dt, 0.5);
    EXPECT_EQ(o.clockOffset, -3600);
    EXPECT_EQ(o.tuningFile, "t.toml");
    EXPECT_EQ(o.scriptFile, "-");
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_EQ(o.fps, 15);
    // 100 years of 365.2425 days are 36524.25 days, times 86400 gives 3155695200 seconds. The
    // limit itself passes in both directions; one second more is refused in the cases below.
    for (const char* edge : {"3155695200", "-3155695200"})
        EXPECT_TRUE(ParseCommandLine({"--clock-offset", edge}).options) << "100 years is still allowed: " << edge;
}

TEST(CommandLine, WrongFlagsGiveAClearMessage) {
    // A flag with its value left out reports an empty value or a message of its own. NaN is listed
    // because it compares false with both bounds, so a plain "below or above" test would let it
    // through. The last offset is the lowest 64-bit integer, which has no positive counterpart, so
    // a check that negates it first would overflow.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--seed"}, "--seed needs a whole number, got ''"},
        {{"--seed", "-1"}, "--seed needs a whole number, got '-1'"},
        {{"--dt", "0"}, "--dt needs seconds from 0.0001 to 1, got '0'"},
        {{"--dt", "0.00009"}, "--dt needs seconds from 0.0001 to 1, got '0.00009'"},
        {{"--dt", "1.5"}, "--dt needs seconds from 0.0001 to 1, got '1.5'"},
        {{"--dt", "nan"}, "--dt needs seconds from 0.0001 to 1, got 'nan'"},
        {{"--dt", "fast"}, "--dt needs seconds from 0.0001 to 1, got 'fast'"},
        {{"--script", "/"}, "--script needs a file, '/' is a directory"},
        {{"--script"}, "--script needs a file or -"},
        {{"--window", "big"}, "--window needs WxH with sizes from 64 to 16384, got 'big'"},
        {{"--window", "10x10"}, "--window needs WxH with sizes from 64 to 16384, got '10x10'"},
        {{"--frames", "-2"}, "--frames needs a whole number from 0 to 10000000, got '-2'"},
        {{"--frames", "10000001"}, "--frames needs a whole number from 0 to 10000000, got '10000001'"},
        {{"--scene"}, "--scene needs a scene name"},
        {{"--fps", "0"}, "--fps needs a whole number from 1 to 240, got '0'"},
        {{"--fps", "500"}, "--fps needs a whole number from 1 to 240, got '500'"},
        {{"--headless", "--screenshot", "x.png"}, "--screenshot needs a window; drop --headless"},
        {{"--clock-offset", "soon"}, "--clock-offset needs whole seconds within 100 years (3155695200 either way), got 'soon'"},
        {{"--clock-offset", "3155695201"},
         "--clock-offset needs whole seconds within 100 years (3155695200 either way), got '3155695201'"},
        {{"--clock-offset", "-9223372036854775808"},
         "--clock-offset needs whole seconds within 100 years (3155695200 either way), got '-9223372036854775808'"},
    };
    for (auto& [args, message] : cases) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.error, message);
    }
    // The bounds themselves are fine.
    for (const char* dt : {"0.0001", "1"}) EXPECT_TRUE(ParseCommandLine({"--dt", dt}).options) << dt;
}

// A wrong 3D scale costs nothing to ignore: the game starts, says why, and follows the frames.
TEST(CommandLine, AWrongRenderScaleIsToldAndTheGameStarts) {
    auto good = ParseCommandLine({"--render-scale", "0.6"});
    ASSERT_TRUE(good.options);
    EXPECT_FLOAT_EQ(good.options->renderScale, 0.6f);
    EXPECT_TRUE(good.options->warnings.empty());
    for (const char* bad : {"0", "x", "1.5", "0.2", "nan", ""}) {
        auto r = ParseCommandLine({"--render-scale", bad});
        ASSERT_TRUE(r.options) << bad;
        // Zero is what remains after a refused value, the same for text, NaN and numbers out of
        // range.
        EXPECT_EQ(r.options->renderScale, 0.0f);
        EXPECT_EQ(r.options->warnings, std::vector<std::string>{std::string("--render-scale needs a number from 0.25 to 1, got '") +
                                                                 bad + "'; the 3D scale follows the frame rate instead."});
    }
}

TEST(ScriptWords, QuotesKeepSpaces) {
    // Leading, doubled and trailing spaces yield no empty words. The extra parentheses stop the
    // macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(SplitWords("  set  T.name \"a b\"  c "), (std::vector<std::string>{"set", "T.name", "a b", "c"}));
    // A quoted empty string still counts as a word, so a command can be given an empty text.
    EXPECT_EQ(SplitWords("prefs set k text \"\""), (std::vector<std::string>{"prefs", "set", "k", "text", ""}));
}

}  // namespace
