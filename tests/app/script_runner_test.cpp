// Script lines that once crashed the game, run against the real main scene: each is now an error
// message or a harmless change, and the game goes on.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/App.h"
#include "app/ScriptRunner.h"
#include "platform/prefs/TempDir.h"

using namespace wumple::app;
using wumple::platform::testing::TempDir;

namespace {

TEST(ScriptRunner, LinesThatCrashedAreErrorsOrHarmless) {
    struct Case {
        const char* script;
        const char* errors;  // every error, one per line
        const char* out;
    };
    const Case cases[] = {
        // Operations written inline used to index their arguments unchecked.
        {"call Animator.SetBool", "line 1: Animator.SetBool: expects 2 argument(s), got 0\n", ""},
        {"call Kitchen.TableWare", "line 1: Kitchen.TableWare: expects 1 argument(s), got 0\n", ""},
        // The first KakaRemove is on the droppings' template: removing it freed what Kaka copies from.
        {"call KakaRemove.KakaRemoveA\nframes 2\nget Kaka.kakaModel",
         "line 1: KakaRemove on 'Kaka/KakaTemplate/KakaDropping' is a template\n",
         "Kaka.kakaModel = Kaka/KakaTemplate/KakaDropping\n"},
        // Counts set out of range: a read before the texture list, overflows on the next step.
        {"set ChangeEggText.i -1\ncall ChangeEggText.ChangeTexture\nget ChangeEggText.i", "",
         "ChangeEggText.i = 1\n"},
        {"set Stage01.PickCount -2147483648\ncall Stage01.PickEgg\nget Stage01.PickCount", "",
         "Stage01.PickCount = 0\n"},
        {"set Gift.pickCount 2147483647\ncall Gift.Pick\nget Gift.pickCount", "", "Gift.pickCount = 2147483647\n"},
        // Runs too long to finish (and a wait too long to convert to frames at all).
        {"frames 10000001", "line 1: frames 10000001: at most 10000000 frames\n", ""},
        {"wait 1e300", "line 1: wait 1e300: at most 10000000 frames, 166666.67 seconds at this frame time\n", ""},
        {"drag 10,10 20,20 99999999999", "line 1: usage: drag FROM TO [STEPS]\n", ""},
    };

    TempDir dir;
    AppOptions options;
    options.headless = true;
    options.saveDir = dir.path + "/save";
    options.seed = 1;
    options.seedGiven = true;
    App app(options, /*simulatedClock=*/true);
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::ostringstream out;
        ScriptRunner runner(app, out);
        std::istringstream lines(c.script);
        std::string errors;
        int n = 0;
        for (std::string line; std::getline(lines, line);)
            if (runner.RunLine(line, ++n) == ScriptRunner::Status::Error) errors += runner.error() + "\n";
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(out.str(), c.out);
        ASSERT_TRUE(app.running());
    }
    app.RunFrames(2);
}

}  // namespace
