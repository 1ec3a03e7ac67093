// Hold-to-drag of a food slot inside a scrolling list.
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFixture.h"
#include "rooms/DragAndDropHandler.h"
#include "rooms/FoodButton.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

// Builds a canvas with a 400 px wide scrolling view, a 1200 px row inside it and one food slot, so
// the row has 800 px to scroll.
struct List : UiTest {
    DragAndDropHandler* slot = nullptr;
    FoodButton* stock = nullptr;
    RectTransform* content = nullptr;
    GameObject* layer = nullptr;

    List() {
        Build([&](Scene& s) {
            GameObject* canvas = AddCanvas(s);
            GameObject* view = AddImage(s, canvas, "View", {100, 500, 400, 120});
            auto* scroll = view->AddComponent<ScrollRect>();
            scroll->horizontal = true;
            scroll->vertical = false;
            GameObject* row = s.CreateObject("Content", view);
            content = PlaceAt(row, {0, 0, 1200, 120});
            scroll->content = content;
            GameObject* food = AddImage(s, row, "apple", {10, 10, 100, 100});
            // The icon takes no raycasts, so a press over it lands on the slot's own image.
            AddImage(s, food, "Icon", {0, 0, 80, 80})->GetComponent<Image>()->raycastTarget = false;
            stock = food->AddComponent<FoodButton>();
            slot = food->AddComponent<DragAndDropHandler>();
            slot->scrollRect = scroll;
            slot->foodButton = stock;
            layer = s.CreateObject("Drag", canvas);
            layer->AddComponent<RectTransform>()->Stretch();
            GameObject* icon = AddImage(s, layer, "IconFood", {0, 0, 60, 60});
            // The template stays hidden in the drag layer and counts as a child of it, which is
            // why an untouched layer has one child.
            icon->SetActive(false);
            slot->IconInstantiate = icon;
            slot->foodMenuParent = layer;
        });
        Frames(1);
    }
    // Presses on the slot, waits `hold` seconds, then drags 200 px to the left and lets go.
    void Drag(double hold) {
        Pointer(PointerAction::Down, {160, 560});
        // One frame delivers the press, then the hold is rounded to the nearest whole frame; a
        // hold of 0 leaves just the one frame.
        Frames(1 + static_cast<int>(hold / dt + 0.5));
        for (int k = 1; k <= 4; ++k) {
            // The pointer passes x = 110, 60, 10 and -40, with a frame for each, so the handler
            // sees a moving drag and not one jump.
            Pointer(PointerAction::Move, {160 - 50.0f * float(k), 560});
            Frames(1);
        }
        Pointer(PointerAction::Up, {-40, 560});
        Frames(1);
    }
};

// The hold decides between scrolling and dragging, and the stock decides whether a held drag
// brings out an icon. With no stock a held drag does neither, yet its end point is still recorded.
TEST(DragAndDropHandler, AQuickDragScrollsTheListAndAHeldOneDragsTheFoodOut) {
    struct Case {
        double hold;
        int stock;
        bool iconOut;
    };
    for (Case c : {Case{0, 1, false}, Case{0.3, 1, true}, Case{0.3, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << c.hold << " s, stock " << c.stock);
        List t;
        t.stock->countProduct = c.stock;
        const float before = t.content->ScreenRect().x;
        t.Drag(c.hold);
        const bool scrolled = t.content->ScreenRect().x < before - 1;
        EXPECT_EQ(scrolled, c.hold == 0);
        EXPECT_EQ(t.layer->childCount(), c.iconOut ? 2u : 1u);  // the template, and the icon left where it fell
        EXPECT_FALSE(t.slot->draggingSlot);
        if (c.hold > 0) {
            EXPECT_FLOAT_EQ(t.slot->endPoint.x, -40);
        }
    }
}

}  // namespace
