// The real game keeps its last frame and draws again only where the pet, the UI or anything
// else changed: after a second of a lively kitchen, the picture is the very one a run that
// draws every frame whole ends with.
#include <string>

#include "DesktopFixture.h"
#include "platform/prefs/TempDir.h"

namespace wumple::platform::testing {
namespace {

// A grown pet past the tutorial, hungry (it cries and its button pulses), in the kitchen.
constexpr const char* kKitchen =
    "set AgePlayer.age 5\nset TutorialWumple.FINISH_tutoial 1\nset Wumple.hunger 15\nrestart\n"
    "call ChangeRoom.ChangeRoomObj 0\nwait 1\n";

TEST(KeptGameFrame, ALivelyRoomEndsOnTheFrameAWholeRedrawGives) {
    TempDir dir;
    Image kept = ShootGame(dir.path, "kept", kKitchen, 60);
    Image whole = ShootGame(dir.path, "whole", kKitchen, 60, "WUMPLE_REDRAW_ALL=1");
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
