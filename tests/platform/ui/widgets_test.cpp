#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

using PA = PointerAction;

TEST(Widgets, DropdownClampsNotifiesOnChangeAndPicksFromItsList) {
    UiTest t;
    Journal j;
    Dropdown* dd = nullptr;
    std::vector<int> heard;
    t.Build([&](Scene& s) {
        GameObject* canvas = AddCanvas(s);
        AddProbe(AddImage(s, canvas, "beneath", {100, 140, 200, 200}), j, "beneath");
        dd = AddImage(s, canvas, "dd", {100, 100, 200, 40})->AddComponent<Dropdown>();
        dd->options = {"low", "medium", "high"};
        dd->onValueChanged.AddListener([&](int v) { heard.push_back(v); });
    });
    for (int v : {5, 2, -3, 0, 1}) dd->SetValue(v);
    EXPECT_EQ(heard, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(dd->value(), 1);

    heard.clear();
    t.Tap({200, 120});
    ASSERT_TRUE(dd->expanded());
    // Rows stack below the box at its own height: row 2 spans y 220..260, over "beneath".
    t.Tap({200, 240});
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(heard, (std::vector<int>{2}));

    // While open, a press elsewhere only closes the list.
    t.Tap({200, 120});
    t.Tap({200, 330});
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "beneath:Click"), 0);
    t.Tap({200, 330});
    EXPECT_EQ(j.back(), "beneath:Click");
}

TEST(Widgets, SliderClampsRoundsAndFollowsThePointer) {
    UiTest t;
    Slider* slider = nullptr;
    std::vector<float> heard;
    t.Build([&](Scene& s) {
        slider = AddImage(s, AddCanvas(s), "slider", {100, 100, 200, 20})->AddComponent<Slider>();
        slider->maxValue = 10;
        slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    });
    for (float v : {12.0f, 10.0f, -1.0f, 2.5f}) slider->SetValue(v);
    EXPECT_EQ(heard, (std::vector<float>{10, 0, 2.5f}));
    slider->wholeNumbers = true;
    EXPECT_EQ(slider->value(), 3);  // a stored value follows the new rules
    slider->maxValue = 2;
    EXPECT_EQ(slider->value(), 2);

    slider->maxValue = 10;
    heard.clear();
    t.Pointer(PA::Down, {180, 110});  // 40% along
    t.Frames(1);
    t.Pointer(PA::Move, {400, 110});  // past the end
    t.Pointer(PA::Up, {400, 110});
    t.Frames(1);
    EXPECT_EQ(heard, (std::vector<float>{4, 10}));
    slider->interactable = false;
    t.Tap({110, 110});
    EXPECT_EQ(slider->value(), 10);
}

TEST(Widgets, ScrollbarKeepsValueAndSizeInRange) {
    UiTest t;
    Scrollbar* bar = nullptr;
    std::vector<float> heard;
    t.Build([&](Scene& s) {
        bar = AddImage(s, AddCanvas(s), "bar", {100, 100, 20, 200})->AddComponent<Scrollbar>();
        bar->direction = ScrollbarDirection::TopToBottom;
        bar->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    });
    for (float v : {1.5f, 1.0f, -2.0f, 0.25f}) bar->SetValue(v);
    EXPECT_EQ(heard, (std::vector<float>{1, 0, 0.25f}));
    bar->SetSize(3);
    EXPECT_EQ(bar->size(), 1);
    bar->SetSize(0.5f);
    // Handle 100 px on a 200 px track, a quarter of the way down its 100 px of travel.
    Rect h = bar->HandleScreenRect();
    EXPECT_NEAR(h.y, 125, 1e-3f);
    EXPECT_NEAR(h.height, 100, 1e-3f);
    t.Tap({110, 250});  // centres the handle at y 250: as far down as it goes
    EXPECT_EQ(bar->value(), 1);
}

TEST(Widgets, ScrollRectDragsItsContentWithinRange) {
    UiTest t;
    Journal j;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vec2> heard;
    int clicks = 0;
    t.Build([&](Scene& s) {
        GameObject* view = AddImage(s, AddCanvas(s), "view", {100, 100, 200, 200});
        scroll = view->AddComponent<ScrollRect>();
        GameObject* c = s.CreateObject("content", view);
        content = PlaceAt(c, {0, 0, 200, 600});
        content->anchoredPosition = {};
        scroll->content = content;
        scroll->onValueChanged.AddListener([&](Vec2 p) { heard.push_back(p); });
        // A button on the content: drags on it go to the scroll view above.
        GameObject* item = AddImage(s, c, "item", {0, 0, 200, 300});
        item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    });
    t.Pointer(PA::Down, {200, 250});
    t.Frames(1);
    t.Pointer(PA::Move, {200, 240});
    t.Pointer(PA::Move, {200, 150});
    t.Pointer(PA::Up, {200, 150});
    t.Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-4f);  // 100 of 400 px of travel
    EXPECT_EQ(heard.size(), 2u);

    // No overscroll either way; horizontal moves are ignored on a vertical list.
    PointerEvent e;
    e.delta = {-50, -1000};
    scroll->OnDrag(e);
    EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 1}));
    EXPECT_NEAR(content->ScreenRect().y, -300, 1e-3f);
    EXPECT_NEAR(content->ScreenRect().x, 100, 1e-3f);
    e.delta = {0, 5000};
    scroll->OnDrag(e);
    EXPECT_NEAR(content->ScreenRect().y, 100, 1e-3f);

    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->ScreenRect().y, -100, 1e-3f);
    scroll->SetNormalizedPosition({0, 7});
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);

    // Content scrolled out of the view takes no presses: the item now lies above the view.
    scroll->SetNormalizedPosition({0, 0.5f});  // the item spans y -100..200, the view 100..300
    t.Tap({200, 50});
    EXPECT_EQ(clicks, 0);
    t.Tap({200, 150});
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST(Widgets, CopiedButtonIsLiveWithoutTheOriginalsListeners) {
    UiTest t;
    GameObject* prefab = nullptr;
    int originalClicks = 0;
    t.Build([&](Scene& s) {
        GameObject* canvas = AddCanvas(s);
        prefab = AddImage(s, canvas, "prefab", {0, 0, 100, 100});
        auto* b = prefab->AddComponent<Button>();
        b->targetGraphic = prefab->GetComponent<Image>();
        b->onClick.AddListener([&] { ++originalClicks; });
    });
    GameObject* copy = t.scene().Instantiate(*prefab, prefab->parent());
    PlaceAt(copy, {200, 0, 100, 100});
    auto* b = copy->GetComponent<Button>();
    EXPECT_EQ(b->targetGraphic, copy->GetComponent<Image>());
    EXPECT_EQ(b->onClick.listenerCount(), 0u);
    int copyClicks = 0;
    b->onClick.AddListener([&] { ++copyClicks; });
    t.Tap({250, 50});
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(originalClicks, 0);
}

}  // namespace

TEST(Widgets, ADropdownWithNothingChosenTakesAnyOptionButAGreyOne) {
    UiTest t;
    Dropdown* dd = nullptr;
    std::vector<int> heard;
    t.Build([&](Scene& s) {
        GameObject* canvas = AddCanvas(s);
        dd = AddImage(s, canvas, "dd", {100, 100, 200, 40})->AddComponent<Dropdown>();
        dd->options = {"first", "grey", "third"};
        dd->optionEnabled = {true, false};
        dd->onValueChanged.AddListener([&](int v) { heard.push_back(v); });
    });
    dd->SetValueWithoutNotify(Dropdown::kNothingChosen);
    EXPECT_EQ(dd->value(), Dropdown::kNothingChosen);
    EXPECT_FALSE(dd->IsOptionEnabled(1));
    EXPECT_TRUE(dd->IsOptionEnabled(2));  // past the list: can be chosen
    t.Tap({200, 120});
    t.Tap({200, 200});  // the grey row closes the list and chooses nothing
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(dd->value(), Dropdown::kNothingChosen);
    t.Tap({200, 120});
    t.Tap({200, 160});  // the first row is a change from nothing
    EXPECT_EQ(dd->value(), 0);
    t.Tap({200, 120});
    t.Tap({200, 160});  // and choosing it again is not
    EXPECT_EQ(heard, (std::vector<int>{0}));
}
