#include <gtest/gtest.h>

#include "platform/render/DynamicResolution.h"

namespace wumple::platform {
namespace {

// Runs frames of a cost that follows the scale as a software renderer's does (a fixed part and
// a part per pixel) and returns where the scale settles.
float Settle(DynamicResolution& r, double fixedMs, double fullPixelsMs, double budgetMs, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
        const double s = r.scale();
        r.Update(fixedMs + fullPixelsMs * s * s, budgetMs);
    }
    return r.scale();
}

TEST(DynamicResolution, FollowsWhatFramesCostWithinItsBounds) {
    struct Case {
        const char* what;
        double fixedMs, pixelsMs;
        float settles;
    } cases[] = {
        {"cheap frames stay sharp", 2, 6, 1.0f},
        {"a frame past its budget steps down until it fits", 4, 16, 0.8f},
        {"however slow, never below the floor", 20, 40, DynamicResolution::kMin},
    };
    for (const Case& c : cases) {
        DynamicResolution r;
        EXPECT_FLOAT_EQ(Settle(r, c.fixedMs, c.pixelsMs, 1000.0 / 60.0), c.settles) << c.what;
    }
}

TEST(DynamicResolution, ComesBackUpWhenThereIsRoomAndNotAfterOneSlowFrame) {
    DynamicResolution r;
    Settle(r, 20, 40, 1000.0 / 60.0);
    ASSERT_FLOAT_EQ(r.scale(), DynamicResolution::kMin);
    EXPECT_FLOAT_EQ(Settle(r, 1, 4, 1000.0 / 60.0), 1.0f);

    // One long frame among quick ones is a hiccup, not a trend.
    for (int i = 0; i < 200; ++i) r.Update(i == 100 ? 40.0 : 5.0, 1000.0 / 60.0);
    EXPECT_FLOAT_EQ(r.scale(), 1.0f);
}

// A few very long frames in a row (the driver building what a room shows for the first time)
// are a hiccup as well. Where a smaller scale costs more than the full one, a step taken for them
// would look as if it paid, against the long frames, and stay.
TEST(DynamicResolution, AShortRunOfVeryLongFramesIsAHiccupToo) {
    DynamicResolution r;
    for (int i = 0; i < 1000; ++i) {
        const bool building = i >= 100 && i < 106;
        r.Update(building ? 120.0 : r.scale() < 1.0f ? 11.0 : 8.0, 1000.0 / 60.0);
    }
    EXPECT_FLOAT_EQ(r.scale(), 1.0f);
}

// Where the stretch back up costs more than the pixels saved, a smaller scale only blurs: the
// step is undone and the picture stays sharp.
TEST(DynamicResolution, AStepThatDoesNotPayIsUndone) {
    DynamicResolution r;
    for (int i = 0; i < 2000; ++i) r.Update(r.scale() < 1.0f ? 24.0 : 20.0, 1000.0 / 60.0);
    EXPECT_FLOAT_EQ(r.scale(), 1.0f);
}

// Frames that grew long for a while (the host busy) take the scale down, and rightly. Once they
// are quick again, a smaller scale that costs more than the full one (the stretched copy) fits
// the budget without the room a step up waits for; the step is tried anyway, and kept while
// frames fit. Where the step up does not fit, it is undone.
TEST(DynamicResolution, ASmallerScaleThatOnlyFitsStillTriesTheStepUp) {
    const double budget = 1000.0 / 60.0;
    struct Case {
        const char* what;
        double aboveFloorMs, fullMs;  // frames at the floor cost 11 ms
        float settles;
        double shareAtTheEnd;  // of the last 2,000 frames, at `settles`
    } cases[] = {
        {"the larger scales are cheaper: back to the full one", 11, 8, 1.0f, 0.5},
        {"every step up runs long: back down each time", 16, 16, DynamicResolution::kMin, 0.9},
    };
    for (const Case& c : cases) {
        DynamicResolution r;
        for (int i = 0; i < 200; ++i) r.Update(40.0 * r.scale() * r.scale(), budget);
        ASSERT_FLOAT_EQ(r.scale(), DynamicResolution::kMin) << c.what;
        int at = 0;
        for (int i = 0; i < 4000; ++i) {
            const float s = r.scale();
            r.Update(s >= 1.0f ? c.fullMs : s > DynamicResolution::kMin ? c.aboveFloorMs : 11.0, budget);
            at += i >= 2000 && r.scale() == c.settles;
        }
        EXPECT_GT(at, int(2000 * c.shareAtTheEnd)) << c.what;
    }
}

TEST(DynamicResolution, AFixedScaleStaysWhateverFramesCost) {
    DynamicResolution r;
    r.Fix(0.75f);
    EXPECT_TRUE(r.fixed());
    EXPECT_FLOAT_EQ(Settle(r, 30, 30, 1000.0 / 60.0), 0.75f);
    r.Fix(0);
    EXPECT_FALSE(r.fixed());
    EXPECT_FLOAT_EQ(r.scale(), 1.0f);
}

}  // namespace
}  // namespace wumple::platform
