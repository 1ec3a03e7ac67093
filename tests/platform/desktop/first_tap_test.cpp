// The real game in an offscreen window: a new player's first tap on the gift box shows on the
// screen within 0.3 s, against the same run without the tap.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "DesktopFixture.h"
#include "platform/prefs/TempDir.h"

namespace wumple::platform::testing {
namespace {

// The game from a fresh save for 1 + `frames` frames of 1/60 s, a tap on the box after the first.
Image RunGame(const TempDir& dir, const std::string& name, bool tap, int frames) {
    const char* bin = std::getenv("WUMPLE_BINARY_DIR");
    EXPECT_NE(bin, nullptr) << "run through ctest";
    WriteFile(dir / (name + ".script"), tap ? "frames 1\ntap Stage0\n" : "frames 1\n");
    const std::string png = dir / (name + ".png");
    // The GL driver's caches read as leaks to the sanitizer's leak check; the smoke run skips it too.
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(bin ? bin : ".") +
                            "/app/wumple --window 640x360 --save-dir " + (dir / name) + " --script " +
                            (dir / (name + ".script")) + " --screenshot " + png + " --frames " +
                            std::to_string(frames) + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    Image img;
    EXPECT_TRUE(img.Load(png)) << png;
    return img;
}

TEST(FirstTap, TheGiftBoxAnswersWithinAFewFrames) {
    TempDir dir;
    constexpr int kFrames = 18;  // 0.3 s
    Image still = RunGame(dir, "still", false, kFrames);
    Image tapped = RunGame(dir, "tapped", true, kFrames);
    if (still.width == 0 || tapped.width == 0) GTEST_SKIP() << "no OpenGL window here";
    ASSERT_EQ(still.width, tapped.width);

    // The box sits in the middle of the room; count the pixels there that moved.
    int changed = 0, total = 0;
    for (int y = still.height * 3 / 10; y < still.height * 7 / 10; ++y)
        for (int x = still.width * 2 / 5; x < still.width * 3 / 5; ++x, ++total) {
            const unsigned char *a = still.At(x, y), *b = tapped.At(x, y);
            changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40;
        }
    EXPECT_GT(changed, total / 50) << changed << " of " << total << " pixels of the box changed";
}

}  // namespace
}  // namespace wumple::platform::testing
