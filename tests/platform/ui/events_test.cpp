/*
 * Checks how pointer input turns into events on scene objects: clicks, hover, drags, stacking, 2D
 * triggers and selection. A test builds a scene, queues pointer actions and runs frames; queued
 * input takes effect as a frame runs, so expectations come after a Frames or Tap call. Probes on
 * the objects write to a shared journal, and comparing it whole pins the order of events as well
 * as their presence. The journal keeps growing across steps, so it is cleared before a phase that
 * must be judged alone.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CutoutOverlay.h"
#include "platform/ui/Text.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

using PA = PointerAction;

TEST(Events, ClickFiresOnceOnlyWhenReleasedOverThePressedTarget) {
    UiTest t;
    Journal j;
    Button* button = nullptr;
    int clicks = 0;
    t.Build([&](Scene& s) {
        GameObject* canvas = AddCanvas(s);
        GameObject* a = AddImage(s, canvas, "A", {100, 100, 100, 50});
        button = a->AddComponent<Button>();
        button->onClick.AddListener([&] { ++clicks; });
        AddProbe(a, j, "A");
        // B starts 2 px right of A's edge at x 200, so the pointer can cross from one to the other
        // in a very short move.
        AddProbe(AddImage(s, canvas, "B", {202, 100, 100, 50}), j, "B");
    });
    t.Tap({150, 125});
    // Idle frames after the tap would bring to light a click that is delivered more than once.
    t.Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(j, (Journal{"A:Enter", "A:Down", "A:Up", "A:Click"}));

    // Pressed on A, released on B without moving past the drag threshold: no click anywhere.
    j.clear();
    // x 198 lies in A, which spans 100..200. No second Enter is expected, because the hover on A
    // has lasted since the first tap.
    t.Pointer(PA::Down, {198, 125});
    t.Frames(1);
    // No Move is queued: the release carries its own position, so hover passes from A to B first.
    // Up still goes to A, where the press began.
    t.Pointer(PA::Up, {203, 125});
    t.Frames(1);
    EXPECT_EQ(j, (Journal{"A:Down", "A:Exit", "B:Enter", "A:Up"}));
    EXPECT_EQ(clicks, 1);

    // A button that is not interactable takes the press but does nothing, from code either.
    button->interactable = false;
    t.Tap({150, 125});
    // Click() returns whether the click went through, so the switch is checked for direct calls as
    // well as for the pointer.
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 2);
}

// Touch pointers 0 and 1 each keep their own pressed and hovered object, so lifting finger 1
// leaves A's press intact. Lifting a finger also ends its hover, hence Exit after Click; a tap
// without the touch flag leaves the pointer resting on its target.
TEST(Events, FingersAreTrackedApart) {
    UiTest t;
    Journal j;
    t.Build([&](Scene& s) {
        GameObject* canvas = AddCanvas(s);
        AddProbe(AddImage(s, canvas, "A", {0, 0, 100, 100}), j, "A");
        AddProbe(AddImage(s, canvas, "B", {200, 0, 100, 100}), j, "B");
    });
    t.Pointer(PA::Down, {50, 50}, 0, true);
    t.Pointer(PA::Down, {250, 50}, 1, true);
    t.Frames(1);
    t.Pointer(PA::Up, {250, 50}, 1, true);
    t.Pointer(PA::Up, {50, 50}, 0, true);
    t.Frames(1);
    EXPECT_EQ(j, (Journal{"A:Enter", "A:Down", "B:Enter", "B:Down", "B:Up", "B:Click", "B:Exit", "A:Up", "A:Click",
                          "A:Exit"}));
}

TEST(Events, TopMostTargetWinsAndBlockersStopThePointer) {
    UiTest t;
    Journal j;
    GameObject* blocker = nullptr;
    t.Build([&](Scene& s) {
        // The front canvas comes first in the hierarchy but sorts above the other one.
        GameObject* front = AddCanvas(s, "Front", 5);
        GameObject* back = AddCanvas(s, "Back", 0);
        AddProbe(AddImage(s, front, "front", {0, 0, 100, 100}), j, "front");
        AddProbe(AddImage(s, back, "behind", {0, 0, 100, 100}), j, "behind");
        // Later siblings draw on top.
        AddProbe(AddImage(s, back, "first", {200, 0, 100, 100}), j, "first");
        AddProbe(AddImage(s, back, "second", {200, 0, 100, 100}), j, "second");
        // A child image without a handler hands the click to its parent's handler.
        GameObject* parent = AddImage(s, back, "parent", {400, 0, 100, 100});
        AddProbe(parent, j, "parent");
        // Placed relative to its parent, so it covers x 400..450, y 0..50 on screen. The tap at
        // (425, 25) therefore hits the icon and not the bare parent.
        AddImage(s, parent, "icon", {0, 0, 50, 50});
        // A later sibling image without a handler blocks the button beneath.
        AddProbe(AddImage(s, back, "under", {600, 0, 100, 100}), j, "under");
        blocker = AddImage(s, back, "blocker", {600, 0, 100, 100});
        GameObject* label = s.CreateObject("label", back);
        PlaceAt(label, {600, 0, 100, 100});
        // The label is the last sibling and so the topmost one here. If text took the pointer,
        // "under" could not be clicked even with the blocker out of the way.
        label->AddComponent<Text>()->text = "labels let the pointer through";
    });
    // Taps at p and returns the ids of the probes that were clicked. The move to an empty corner
    // ends the hover, so the next tap starts afresh; the Exit events it causes are dropped by the
    // ":Click" filter.
    auto clicked = [&](Vec2 p) {
        j.clear();
        t.Tap(p);
        t.Pointer(PA::Move, {1000, 700});
        t.Frames(1);
        std::vector<std::string> who;
        for (auto& e : j)
            if (e.ends_with(":Click")) who.push_back(e.substr(0, e.find(':')));
        return who;
    };
    EXPECT_EQ(clicked({50, 50}), (std::vector<std::string>{"front"}));
    EXPECT_EQ(clicked({250, 50}), (std::vector<std::string>{"second"}));
    EXPECT_EQ(clicked({425, 25}), (std::vector<std::string>{"parent"}));
    EXPECT_TRUE(clicked({650, 50}).empty());
    blocker->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(clicked({650, 50}), (std::vector<std::string>{"under"}));
    // Restored so that the next check depends on SetActive alone.
    blocker->GetComponent<Image>()->raycastTarget = true;
    blocker->SetActive(false);
    EXPECT_EQ(clicked({650, 50}), (std::vector<std::string>{"under"}));
}

TEST(Events, CutoutOverlayLetsThePointerThroughOnlyInsideTheHole) {
    UiTest t;
    Journal j;
    t.Build([&](Scene& s) {
        GameObject* canvas = AddCanvas(s);
        AddProbe(AddImage(s, canvas, "button", {100, 100, 200, 100}), j, "button");
        // Only a rect with no graphic: it marks the hole at x 150..200, y 120..170 and takes no
        // pointer itself.
        GameObject* spot = s.CreateObject("spot", canvas);
        PlaceAt(spot, {150, 120, 50, 50});
        // No rect of its own: the overlay covers the screen anyway.
        GameObject* dim = s.CreateObject("dim", canvas);
        // Created last, so the overlay lies above the button and would take its presses but for
        // the hole.
        dim->AddComponent<CutoutOverlay>()->holeTarget = spot->GetComponent<RectTransform>();
    });
    t.Tap({175, 145});
    EXPECT_EQ(j, (Journal{"button:Enter", "button:Down", "button:Up", "button:Click"}));
    j.clear();
    t.Tap({120, 110});  // on the button, outside the hole
    t.Tap({900, 600});  // nothing but the overlay
    // Moving from the hole to (120, 110) puts the overlay under the pointer, so the button hears
    // that the pointer left and nothing of either press.
    EXPECT_EQ(j, (Journal{"button:Exit"}));
    EXPECT_TRUE(t.events().IsPointerOverGameObject());
    EXPECT_EQ(t.events().currentSelectedGameObject(), t.scene().Find("Canvas/dim"));
}

TEST(Events, DragBeginsPastTheThresholdAndSuppressesTheClick) {
    UiTest t;
    Journal j;
    PointerProbe* p = nullptr;
    t.Build([&](Scene& s) {
        p = AddProbe(AddImage(s, AddCanvas(s), "card", {100, 100, 300, 300}), j, "card");
        p->drags = true;
    });
    t.Pointer(PA::Down, {150, 150});
    t.Frames(1);
    t.Pointer(PA::Move, {153, 150});  // within the threshold
    t.Frames(1);
    EXPECT_EQ(j, (Journal{"card:Enter", "card:Down"}));
    // 10 px from the press, so the drag begins, and BeginDrag and the first Drag come in the same
    // frame.
    t.Pointer(PA::Move, {160, 150});
    t.Frames(1);
    t.Pointer(PA::Move, {170, 155});
    t.Pointer(PA::Up, {172, 155});  // a last move comes with the release
    t.Frames(1);
    EXPECT_EQ(j, (Journal{"card:Enter", "card:Down", "card:BeginDrag", "card:Drag", "card:Drag", "card:Drag",
                          "card:Up", "card:EndDrag"}));
    // Each delta is measured from the previous pointer position, not from the press: 160 - 153 =
    // 7, then (10, 5), then 172 - 170 = 2 from the release. The 3 px moved within the threshold
    // are never reported, so the deltas add up to 19 px of the 22 travelled.
    EXPECT_EQ(p->dragDeltas, (std::vector<Vec2>{{7, 0}, {10, 5}, {2, 0}}));
}

// Journals trigger events as "owner:event:other". Set journal before an overlap can occur: unlike
// in PointerProbe, it is used without a null check.
class TriggerProbe : public Component {
    WUMPLE_COMPONENT(TriggerProbe)
public:
    Journal* journal = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
        journal->push_back(gameObject()->name() + ":Enter2D:" + other.gameObject()->name());
    }
    void OnTriggerExit2D(Collider2D& other) override {
        journal->push_back(gameObject()->name() + ":Exit2D:" + other.gameObject()->name());
    }
};

TEST(Events, DraggedIconEntersAndLeavesATriggerOnce) {
    UiTest t;
    Journal j, triggers;
    GameObject* food = nullptr;
    t.Build([&](Scene& s) {
        GameObject* canvas = AddCanvas(s);
        GameObject* pet = AddImage(s, canvas, "pet", {600, 100, 200, 200});
        // Only the pet's collider is a trigger; food has an ordinary one. That is enough for both
        // objects to be told of the overlap.
        pet->AddComponent<BoxCollider2D>()->isTrigger = true;
        pet->AddComponent<TriggerProbe>()->journal = &triggers;
        food = AddImage(s, canvas, "food", {100, 100, 50, 50});
        auto* probe = AddProbe(food, j, "food");
        probe->drags = probe->moveOnDrag = true;
        food->AddComponent<BoxCollider2D>();
        food->AddComponent<TriggerProbe>()->journal = &triggers;
    });
    t.Pointer(PA::Down, {125, 125});
    t.Frames(1);
    // The pointer holds food by its centre, so food spans x - 25 to x + 25. It is well inside the
    // pet's 600..800 at x 675 and 725, and staying there for several frames must not repeat Enter.
    for (float x = 175; x <= 725; x += 50) {
        t.Pointer(PA::Move, {x, 125});
        t.Frames(1);
    }
    EXPECT_EQ(triggers, (Journal{"pet:Enter2D:food", "food:Enter2D:pet"}));
    for (float x = 675; x >= 125; x -= 50) {
        t.Pointer(PA::Move, {x, 125});
        t.Frames(1);
    }
    t.Pointer(PA::Up, {125, 125});
    t.Frames(3);
    EXPECT_EQ(triggers,
              (Journal{"pet:Enter2D:food", "food:Enter2D:pet", "pet:Exit2D:food", "food:Exit2D:pet"}));
    // Twelve steps of +50 and twelve of -50 cancel out. The first step starts at the press point
    // and is past the threshold at once, so no part of it is lost.
    EXPECT_NEAR(food->GetComponent<RectTransform>()->ScreenRect().x, 100, 1e-3f);
}

TEST(Events, PointerOverUiAndSelectedObject) {
    UiTest t;
    GameObject* panel = nullptr;
    t.Build([&](Scene& s) { panel = AddImage(s, AddCanvas(s), "panel", {100, 100, 200, 200}); });
    EventSystem& es = t.events();
    t.Pointer(PA::Move, {150, 150});
    t.Frames(1);
    EXPECT_TRUE(es.IsPointerOverGameObject());
    EXPECT_EQ(es.currentSelectedGameObject(), nullptr);  // hovering selects nothing
    t.Pointer(PA::Down, {150, 150});
    t.Frames(1);
    EXPECT_EQ(es.currentSelectedGameObject(), panel);
    // Hover follows the pointer, while selection is set by a press: leaving the panel with the
    // button held ends the first and keeps the second.
    t.Pointer(PA::Move, {900, 500});
    t.Pointer(PA::Up, {900, 500});
    t.Frames(1);
    EXPECT_FALSE(es.IsPointerOverGameObject());
    EXPECT_EQ(es.currentSelectedGameObject(), panel);
    // A press on empty space clears the selection.
    t.Tap({900, 500});
    EXPECT_EQ(es.currentSelectedGameObject(), nullptr);
    // A second finger on the panel selects it but says nothing about the primary pointer.
    t.Pointer(PA::Down, {150, 150}, 1, true);
    t.Frames(1);
    EXPECT_EQ(es.currentSelectedGameObject(), panel);
    EXPECT_FALSE(es.IsPointerOverGameObject());
}

TEST(Events, HandlersThatDestroyOrHideTheirObjectMidDispatchAreSafe) {
    UiTest t;
    Journal j;
    t.Build([&](Scene& s) {
        GameObject* canvas = AddCanvas(s);
        GameObject* doomed = AddImage(s, canvas, "doomed", {0, 0, 100, 100});
        auto* p = AddProbe(doomed, j, "doomed");
        p->drags = true;
        // The probe journals before it calls onEvent, so the Down that triggers the destruction is
        // still recorded.
        p->onEvent = [&s, doomed](const char* what) {
            if (std::string_view(what) == "Down") s.Destroy(doomed);
        };
        AddProbe(doomed, j, "doomed2");  // a second handler on the same object
        GameObject* shy = AddImage(s, canvas, "shy", {200, 0, 100, 100});
        // SetActive(false) works at once, unlike Destroy, so shy2 misses the very Down that
        // doomed2 still gets.
        AddProbe(shy, j, "shy")->onEvent = [shy](const char* what) {
            if (std::string_view(what) == "Down") shy->SetActive(false);
        };
        AddProbe(shy, j, "shy2");
    });
    // Destroyed at the end of the frame: the rest of this frame still reaches it.
    t.Pointer(PA::Down, {50, 50});
    t.Frames(1);
    EXPECT_EQ(t.events().currentSelectedGameObject(), nullptr);
    // Press, drag and hover all pointed at the freed object.
    t.Pointer(PA::Move, {80, 50});
    // Had the object lived, 30 px of movement and a release outside its rect would have journaled
    // drag events, Up and Exit.
    t.Pointer(PA::Up, {150, 50});
    t.Frames(1);
    EXPECT_EQ(j, (Journal{"doomed:Enter", "doomed2:Enter", "doomed:Down", "doomed2:Down"}));

    // Hidden by its own handler: the second handler and the release no longer reach it.
    j.clear();
    t.Tap({250, 50});
    t.Tap({250, 50});
    EXPECT_EQ(j, (Journal{"shy:Enter", "shy2:Enter", "shy:Down"}));
}

}  // namespace
