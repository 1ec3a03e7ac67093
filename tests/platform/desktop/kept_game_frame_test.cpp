// The real game keeps its last frame and draws again only where the pet, the UI or anything
// else changed: after a second of a lively kitchen, the picture is the very one a run that
// draws every frame whole ends with.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "DesktopFixture.h"
#include "platform/prefs/TempDir.h"

namespace wumple::platform::testing {
namespace {

Image RunKitchen(const TempDir& dir, const std::string& name, bool whole) {
    const char* bin = std::getenv("WUMPLE_BINARY_DIR");
    EXPECT_NE(bin, nullptr) << "run through ctest";
    // A grown pet past the tutorial, hungry (its button pulses), in the kitchen.
    WriteFile(dir / (name + ".script"),
              "set AgePlayer.age 5\nset TutorialWumple.FINISH_tutoial 1\nset Wumple.hunger 15\nrestart\n"
              "call ChangeRoom.ChangeRoomObj 0\nwait 1\n");
    const std::string png = dir / (name + ".png");
    const std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                            (whole ? "WUMPLE_REDRAW_ALL=1 " : "") + (bin ? bin : ".") +
                            "/app/wumple --seed 7 --window 640x360 --save-dir " + (dir / name) + " --script " +
                            (dir / (name + ".script")) + " --screenshot " + png + " --frames 60 >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    Image img;
    EXPECT_TRUE(img.Load(png)) << png;
    return img;
}

TEST(KeptGameFrame, ALivelyRoomEndsOnTheFrameAWholeRedrawGives) {
    TempDir dir;
    Image kept = RunKitchen(dir, "kept", false);
    Image whole = RunKitchen(dir, "whole", true);
    if (kept.width == 0 || whole.width == 0) GTEST_SKIP() << "no OpenGL window here";
    ASSERT_EQ(kept.width, whole.width);
    ASSERT_EQ(kept.height, whole.height);
    int different = 0;
    for (std::size_t i = 0; i < kept.rgba.size(); i += 4)
        different += kept.rgba[i] != whole.rgba[i] || kept.rgba[i + 1] != whole.rgba[i + 1] ||
                     kept.rgba[i + 2] != whole.rgba[i + 2];
    EXPECT_EQ(different, 0);
}

}  // namespace
}  // namespace wumple::platform::testing
