#include <gtest/gtest.h>

#include "platform/render/DirtyRegion.h"

namespace wumple::platform {
namespace {

// A frame of two things in a 100x100 target after a first frame that drew everything.
TEST(DirtyRegion, RedrawsTheOldAndNewPlaceOfWhatChanged) {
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
        EXPECT_EQ(r.End(), all) << c.what;
        r.Begin(c.view, 100, 100);
        r.Add(&a, c.lookA, c.rectA);
        if (c.withB) r.Add(&b, 3, {50, 50, 60, 60});
        EXPECT_EQ(r.End(), c.want) << c.what;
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
    EXPECT_EQ(r.End(), (PixelRect{0, 0, 100, 100}));
}

}  // namespace
}  // namespace wumple::platform
