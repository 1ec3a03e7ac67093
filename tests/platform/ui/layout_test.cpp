/*
 * Checks the rect arithmetic of the UI layout against a table of hand-worked screen rects. For
 * every row the test builds a new engine and scene, applies the row's anchors, pivot, position and
 * size to one box, and compares its ScreenRect with the expected one. It then asks the event
 * system what lies at points in and just outside that rect, so drawing position and hit testing
 * cannot drift apart.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

// Anchors, pivot, pos and size are in canvas units with y up; expected is in screen pixels with y
// down from the top.
struct LayoutCase {
    const char* name;
    int screenW, screenH;
    float fixedScale;  // 0: match the reference height
    bool nested;       // inside a parent pinned at screen (100,100) 400x200
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;
};

TEST(Layout, ScreenRectFromAnchorsPivotAndCanvasScale) {
    // Worked example, "in parent, bottom-right": the anchor is the parent's corner (500, 300), pos
    // moves it to (490, 290), and the pivot puts the box's own bottom-right there, giving x 440, y
    // 270. In "double screen" the scale is 1440 / 720 = 2, so every unit becomes two pixels.
    const LayoutCase cases[] = {
        {"centred", 1280, 720, 0, false, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
        {"top-left, y up", 1280, 720, 0, false, {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 20, 100, 50}},
        {"bottom, raised", 1280, 720, 0, false, {.5f, 0}, {.5f, 0}, {.5f, 0}, {0, 30}, {200, 40}, {540, 650, 200, 40}},
        {"stretch with margin", 1280, 720, 0, false, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {10, 10, 1260, 700}},
        {"double screen", 2560, 1440, 0, false, {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {20, 40, 200, 100}},
        {"wide screen shows more units", 1920, 720, 0, false, {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 0}, {0, 100}, {0, 310, 1920, 100}},
        {"fixed scale", 1280, 720, 0.5f, false, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {615, 347.5f, 50, 25}},
        {"in parent, bottom-right", 1280, 720, 0, true, {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 20}, {440, 270, 50, 20}},
        {"pivot within stretched anchors", 1280, 720, 0, false, {0, 0}, {.5f, 1}, {0, .5f}, {10, 0}, {0, -100}, {10, 50, 640, 620}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiTest t;
        t.engine.screen().width = c.screenW;
        t.engine.screen().height = c.screenH;
        GameObject* box = nullptr;
        t.Build([&](Scene& s) {
            GameObject* canvas = AddCanvas(s);
            if (c.fixedScale > 0) {
                canvas->GetComponent<Canvas>()->useFixedScale = true;
                canvas->GetComponent<Canvas>()->scaleFactor = c.fixedScale;
            }
            GameObject* parent = c.nested ? AddImage(s, canvas, "parent", {100, 100, 400, 200}) : canvas;
            // The empty rect is a placeholder: all the fields that PlaceAt sets are overwritten
            // below.
            box = AddImage(s, parent, "box", {});
            auto* rt = box->GetComponent<RectTransform>();
            rt->anchorMin = c.anchorMin;
            rt->anchorMax = c.anchorMax;
            rt->pivot = c.pivot;
            rt->anchoredPosition = c.pos;
            rt->sizeDelta = c.size;
        });
        Rect r = box->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
        // The event system's hit test walks the tree its own way; it must agree.
        EXPECT_EQ(t.events().RaycastUI(r.Center()), box);
        // One pixel left of the box, then one below it. In the nested case these points hit the
        // parent, so the check is for "not the box" and not for null.
        EXPECT_NE(t.events().RaycastUI({r.x - 1, r.y + 1}), box);
        EXPECT_NE(t.events().RaycastUI({r.x + 1, r.y + r.height + 1}), box);
    }
}

}  // namespace
