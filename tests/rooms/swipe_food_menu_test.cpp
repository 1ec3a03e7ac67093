// The food row's arrow glide on a scrollbar of its own.
#include <gtest/gtest.h>

#include "platform/scene/TestEngine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Scrollbar.h"
#include "rooms/SwipeFoodMenu.h"

using namespace wumple;
using namespace wumple::platform;

TEST(SwipeFoodMenu, AnArrowGlidesTheScrollbarAStepAndStaysWithinItsRange) {
    platform::testing::TestEngine t;
    t.dt = 0.5;  // exact in binary: at speed 0.05 the glide moves 0.025 a frame
    Scrollbar* bar = nullptr;
    SwipeFoodMenu* swipe = nullptr;
    t.Build([&](Scene& s) {
        GameObject* o = s.CreateObject("Row");
        bar = o->AddComponent<Scrollbar>();
        swipe = o->AddComponent<SwipeFoodMenu>();
        swipe->scrollbar = bar;
    });
    t.Frames(1);
    bar->SetValue(0.5f);
    swipe->ArrowRight();
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);  // the first write is the value at the press
    t.Frames(1);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f + 0.3f * 0.025f);
    t.Frames(40);  // i reaches 1 after 40 frames
    EXPECT_NEAR(bar->value(), 0.8f, 1e-5);
    t.Frames(5);
    EXPECT_NEAR(bar->value(), 0.8f, 1e-5);
    // From 0.1 to the left the target is below 0: the scrollbar keeps the value at 0.
    bar->SetValue(0.1f);
    swipe->ArrowLeft();
    t.Frames(45);
    EXPECT_FLOAT_EQ(bar->value(), 0);
}
