// The real game in an offscreen window: a new player's first tap on the gift box shows on the
// screen within 0.3 s, against the same run without the tap.
#include <cstdlib>
#include <string>

#include "DesktopFixture.h"
#include "platform/prefs/TempDir.h"

namespace wumple::platform::testing {
namespace {

TEST(FirstTap, TheGiftBoxAnswersWithinAFewFrames) {
    TempDir dir;
    constexpr int kFrames = 18;  // 0.3 s
    // A fresh save for 1 + kFrames frames, a tap on the box after the first.
    Image still = ShootGame(dir.path, "still", "frames 1\n", kFrames);
    Image tapped = ShootGame(dir.path, "tapped", "frames 1\ntap Stage0\n", kFrames);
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
