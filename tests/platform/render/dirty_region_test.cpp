/*
 * Checks which part of a target must be drawn again from one frame to the next. A frame is told as
 * Begin with a view and a size, one Add per thing with its look and rectangle, then End, which
 * hands back a PixelRegion. The last test fills such a region by hand to see when its rectangles
 * join.
 */
#include <gtest/gtest.h>

#include "platform/render/DirtyRegion.h"

namespace wumple::platform {
namespace {

// A frame of two things in a 100x100 target after a first frame that drew everything.
TEST(DirtyRegion, RedrawsTheOldAndNewPlaceOfWhatChanged) {
    // Only the addresses of a and b matter: they tell DirtyRegion which thing is which across
    // frames, so both may hold 0.
    const int a = 0, b = 0;
    const PixelRect all{0, 0, 100, 100};
    struct Case {
        const char* what;
        uint64_t view;
        uint64_t lookA;
        PixelRect rectA;
        bool withB;
        PixelRect want;
    };
    const Case cases[] = {
        {"nothing changed", 1, 7, {10, 10, 20, 20}, true, {}},
        {"a moved", 1, 7, {15, 10, 25, 22}, true, {10, 10, 25, 22}},
        {"a changed its look in place", 1, 8, {10, 10, 20, 20}, true, {10, 10, 20, 20}},
        {"b went away", 1, 7, {10, 10, 20, 20}, false, {50, 50, 60, 60}},
        {"a moved across most of the target", 1, 7, {0, 0, 90, 90}, true, all},
        {"the view changed", 2, 7, {10, 10, 20, 20}, true, all},
        {"out of the target is clipped", 1, 7, {-20, 90, 10, 120}, true, {0, 10, 20, 100}},
    };
    for (const Case& c : cases) {
        DirtyRegion r;
        r.Begin(1, 100, 100);
        r.Add(&a, 7, {10, 10, 20, 20});
        r.Add(&b, 3, {50, 50, 60, 60});
        EXPECT_EQ(r.End().bounds(), all) << c.what;
        r.Begin(c.view, 100, 100);
        r.Add(&a, c.lookA, c.rectA);
        // A thing is removed by not adding it in the next frame, so the place it had in the last
        // one must be redrawn.
        if (c.withB) r.Add(&b, 3, {50, 50, 60, 60});
        const PixelRegion got = r.End();
        EXPECT_EQ(got.bounds(), c.want) << c.what;
    }
}

TEST(DirtyRegion, AForgottenFrameIsDrawnWhole) {
    const int a = 0;
    DirtyRegion r;
    r.Begin(1, 100, 100);
    r.Add(&a, 7, {10, 10, 20, 20});
    r.End();
    r.Forget();
    r.Begin(1, 100, 100);
    r.Add(&a, 7, {10, 10, 20, 20});
    EXPECT_EQ(r.End().bounds(), (PixelRect{0, 0, 100, 100}));
}

// Changes far apart stay apart; near ones, or more than the region holds, join.
TEST(PixelRegion, KeepsFarChangesApartAndJoinsNearOnes) {
    PixelRegion r;
    r.Add(PixelRect{0, 0, 10, 10});
    r.Add(PixelRect{500, 500, 510, 510});
    EXPECT_EQ(r.size(), 2);
    // Two squares of 10 by 10: the empty space between them is not counted, though bounds() spans
    // it.
    EXPECT_EQ(r.area(), 200);
    r.Add(PixelRect{20, 0, 30, 10});  // within kNear of the first
    EXPECT_EQ(r.size(), 2);
    EXPECT_EQ(r.bounds(), (PixelRect{0, 0, 510, 510}));
    for (int i = 0; i < 6; ++i) r.Add(PixelRect{100 * i + 100, 900, 100 * i + 110, 910});
    EXPECT_LE(r.size(), PixelRegion::kMax);
    // Whatever joined, every change is still inside.
    for (PixelRect want : {PixelRect{0, 0, 30, 10}, PixelRect{500, 500, 510, 510}, PixelRect{600, 900, 610, 910}}) {
        bool inside = false;
        // Clipping want to x gives want back only when x holds the whole of it.
        for (const PixelRect& x : r) inside |= x.Clipped(want) == want;
        EXPECT_TRUE(inside) << want.x0 << "," << want.y0;
    }
}

}  // namespace
}  // namespace wumple::platform
