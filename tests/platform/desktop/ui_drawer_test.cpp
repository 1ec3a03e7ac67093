#include "AllocationCounter.h"
#include "DesktopFixture.h"
#include "platform/backend/gl/UiDrawer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CutoutOverlay.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wumple::platform::testing {
namespace {

using UiImage = ::wumple::platform::Image;

constexpr Color kBackground{0.2f, 0.4f, 0.6f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

bool Near(const unsigned char* p, Color c, int tolerance = 6) {
    return std::abs(p[0] - int(c.r * 255 + 0.5f)) <= tolerance && std::abs(p[1] - int(c.g * 255 + 0.5f)) <= tolerance &&
           std::abs(p[2] - int(c.b * 255 + 0.5f)) <= tolerance;
}

// The drawer on the fixture's 320x240 window; canvases at one unit per pixel so rects read as
// screen pixels.
class UiDrawTest : public DesktopTest {
protected:
    UiDrawer drawer{fe.ui()};

    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        fe.drawUi = [this](Scene& s, int w, int h) { drawer.Draw(s, w, h); };
    }

    static GameObject* MakeCanvas(Scene& s, const char* name = "Canvas", int order = 0) {
        s.renderSettings().backgroundColor = kBackground;
        GameObject* o = s.CreateObject(name);
        auto* c = o->AddComponent<Canvas>();
        c->useFixedScale = true;
        c->scaleFactor = 1;
        c->sortingOrder = order;
        return o;
    }
    // A rect at screen pixels (x, y from the top-left) inside a parent placed the same way.
    static GameObject* Node(Scene& s, GameObject* parent, Rect r, const char* name = "Node") {
        GameObject* o = s.CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->anchoredPosition = {r.x, -r.y};
        rt->sizeDelta = {r.width, r.height};
        return o;
    }
    static UiImage* Fill(GameObject* o, Color c) {
        auto* img = o->AddComponent<UiImage>();
        img->color = c;
        return img;
    }
};

// Later siblings and children draw over earlier ones; a higher sorting order draws over a canvas
// that comes earlier in the hierarchy whatever their order.
TEST_F(UiDrawTest, HierarchyAndSortingOrderDecideWhatIsOnTop) {
    Build([](Scene& s) {
        GameObject* top = MakeCanvas(s, "Top", 5);
        Fill(Node(s, top, {200, 20, 60, 60}), kGreen);
        GameObject* c = MakeCanvas(s, "Bottom", 0);
        GameObject* a = Node(s, c, {20, 20, 100, 100});
        Fill(a, kRed);
        Fill(Node(s, a, {10, 10, 40, 40}), kGreen);                       // child over its parent
        Fill(Node(s, c, {60, 60, 100, 100}), Color(0, 0, 1, 1));          // later sibling over both
        Fill(Node(s, c, {190, 10, 80, 80}), kRed);                        // under the Top canvas
        GameObject* hidden = Node(s, c, {250, 150, 40, 40});
        Fill(hidden, kRed);
        hidden->SetActive(false);
    });
    Image img = Shoot("ui_order");
    EXPECT_TRUE(Near(img.At(25, 25), kRed));
    EXPECT_TRUE(Near(img.At(35, 35), kGreen));
    EXPECT_TRUE(Near(img.At(110, 110), Color(0, 0, 1, 1)));
    EXPECT_TRUE(Near(img.At(230, 50), kGreen));
    EXPECT_TRUE(Near(img.At(195, 15), kRed));
    EXPECT_TRUE(Near(img.At(270, 170), kBackground));
    EXPECT_EQ(drawer.drawnLastFrame(), 5);
}

// Bars keep the part from their origin side; the clock wipe sweeps from its origin in the chosen
// direction. Each case samples the middles of the four quadrants of a 100x100 rect.
TEST_F(UiDrawTest, FillMethodsCoverTheRightPart) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        bool topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.5f, true, false, true, false},
        {FillMethod::Horizontal, 1, true, 0.5f, false, true, false, true},
        {FillMethod::Vertical, 0, true, 0.5f, false, false, true, true},
        {FillMethod::Vertical, 1, true, 0.5f, true, true, false, false},
        {FillMethod::Radial360, 2, true, 0.25f, false, true, false, false},
        {FillMethod::Radial360, 2, false, 0.25f, true, false, false, false},
        {FillMethod::Radial360, 0, true, 0.5f, true, false, true, false},
        {FillMethod::Radial360, 1, true, 0.75f, true, false, true, true},
        {FillMethod::Radial360, 3, true, 1.0f, true, true, true, true},
        {FillMethod::Horizontal, 0, true, 0.0f, false, false, false, false},
    };
    UiImage* img = nullptr;
    Build([&](Scene& s) { img = Fill(Node(s, MakeCanvas(s), {100, 60, 100, 100}), kRed); });
    int i = 0;
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        Image shot = Shoot("ui_fill_" + std::to_string(i));
        const std::pair<bool, std::pair<int, int>> probes[] = {
            {c.topLeft, {125, 85}}, {c.topRight, {175, 85}}, {c.bottomLeft, {125, 135}}, {c.bottomRight, {175, 135}}};
        for (auto& [filled, at] : probes)
            EXPECT_TRUE(Near(shot.At(at.first, at.second), filled ? kRed : kBackground))
                << "case " << i << " at " << at.first << "," << at.second;
        ++i;
    }
}

// A sprite shows its own part of the texture, tinted; with a border the edges keep their pixels
// instead of stretching with the rect.
TEST_F(UiDrawTest, SpritesUseTheirUvRectTintAndNineSliceBorder) {
    auto tex = std::make_shared<Texture>("t", 16, 8);
    tex->smooth = false;
    tex->repeat = false;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            // Left half: an 8x8 panel, red 2-pixel edge round a white middle. Right half: green.
            bool edge = x < 2 || x >= 6 || y < 2 || y >= 6;
            tex->SetPixel(x, y, x >= 8 ? kGreen : edge ? kRed : Color::White());
        }
    auto panel = std::make_shared<Sprite>();
    panel->texture = tex;
    panel->uvMax = {0.5f, 1};
    auto sliced = std::make_shared<Sprite>(*panel);
    sliced->border = 2;
    auto green = std::make_shared<Sprite>();
    green->texture = tex;
    green->uvMin = {0.5f, 0};
    Build([&](Scene& s) {
        GameObject* c = MakeCanvas(s);
        Fill(Node(s, c, {10, 10, 120, 40}), Color::White())->sprite = panel;
        Fill(Node(s, c, {10, 80, 120, 40}), Color::White())->sprite = sliced;
        Fill(Node(s, c, {200, 10, 40, 40}), Color(1, 1, 1, 1))->sprite = green;
        Fill(Node(s, c, {200, 80, 40, 40}), Color(0.5f, 0.5f, 0.5f, 1))->sprite = green;
    });
    Image img = Shoot("ui_sprites");
    // Stretched, each texel is 15 x 5 pixels: 20 pixels in is still the red edge.
    EXPECT_TRUE(Near(img.At(30, 30), kRed));
    EXPECT_TRUE(Near(img.At(70, 30), Color::White()));
    // Sliced, the edge stays 2 pixels wide and the middle stretches.
    EXPECT_TRUE(Near(img.At(11, 100), kRed));
    EXPECT_TRUE(Near(img.At(30, 100), Color::White()));
    EXPECT_TRUE(Near(img.At(128, 100), kRed));
    EXPECT_TRUE(Near(img.At(70, 81), kRed));
    EXPECT_TRUE(Near(img.At(70, 90), Color::White()));
    EXPECT_TRUE(Near(img.At(220, 30), kGreen));
    EXPECT_TRUE(Near(img.At(220, 100), Color(0, 0.5f, 0, 1), 8));
}

// The state colour of a button tints its target: pressed darker, switched off faded together
// with what is on it.
TEST_F(UiDrawTest, ButtonsShowPressedAndDisabledLooks) {
    Button* button = nullptr;
    Build([&](Scene& s) {
        GameObject* b = Node(s, MakeCanvas(s), {50, 50, 100, 60});
        UiImage* face = Fill(b, Color::White());
        button = b->AddComponent<Button>();
        button->targetGraphic = face;
        button->pressedColor = Color(1, 0, 0, 1);
        button->disabledColor = Color(1, 1, 1, 0.5f);
        Fill(Node(s, b, {10, 10, 20, 20}), kGreen);  // an icon on the face
    });
    EXPECT_TRUE(Near(Shoot("ui_button_normal").At(100, 100), Color::White()));
    button->OnPointerDown(PointerEvent{});
    EXPECT_TRUE(Near(Shoot("ui_button_pressed").At(100, 100), kRed));
    button->OnPointerUp(PointerEvent{});
    button->interactable = false;
    Image off = Shoot("ui_button_disabled");
    EXPECT_TRUE(Near(off.At(100, 100), Lerp(kBackground, Color::White(), 0.5f)));
    EXPECT_TRUE(Near(off.At(70, 70), Lerp(Lerp(kBackground, Color::White(), 0.5f), kGreen, 0.5f)));
}

// A scrolling view shows its content only inside its own rect; the overlay dims everything but
// its hole.
TEST_F(UiDrawTest, ScrollViewsClipAndOverlaysDimAroundTheHole) {
    Build([](Scene& s) {
        GameObject* c = MakeCanvas(s);
        GameObject* view = Node(s, c, {40, 40, 100, 100});
        auto* scroll = view->AddComponent<ScrollRect>();
        GameObject* content = Node(s, view, {-30, -30, 300, 300});
        scroll->content = content->GetComponent<RectTransform>();
        Fill(content, kRed);
        Fill(Node(s, c, {200, 40, 100, 100}), kGreen);
        GameObject* dim = Node(s, c, {0, 0, 10, 10});
        auto* overlay = dim->AddComponent<CutoutOverlay>();
        overlay->color = Color(0, 0, 0, 0.5f);
        overlay->holeRect = {220, 60, 60, 60};
    });
    Image img = Shoot("ui_clip");
    EXPECT_TRUE(Near(img.At(45, 45), kRed * 0.5f + Color(0, 0, 0, 0.5f)));
    EXPECT_TRUE(Near(img.At(30, 30), kBackground * 0.5f + Color(0, 0, 0, 0.5f)));
    EXPECT_TRUE(Near(img.At(150, 150), kBackground * 0.5f + Color(0, 0, 0, 0.5f)));
    EXPECT_TRUE(Near(img.At(250, 90), kGreen));                                     // in the hole
    EXPECT_TRUE(Near(img.At(210, 50), kGreen * 0.5f + Color(0, 0, 0, 0.5f)));       // outside it
}

// Ink of text inside a rect, by its bounding box.
struct Ink {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    static Ink In(const Image& img, Rect r, Color background) {
        Ink k;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x)
                if (!Near(img.At(x, y), background, 40)) {
                    k.x0 = std::min(k.x0, x), k.y0 = std::min(k.y0, y);
                    k.x1 = std::max(k.x1, x), k.y1 = std::max(k.y1, y);
                }
        return k;
    }
    bool any() const { return x1 >= 0; }
    float cx() const { return (x0 + x1) * 0.5f; }
};

TEST_F(UiDrawTest, TextAlignsAndWrapsInsideItsRect) {
    Text* text = nullptr;
    Build([&](Scene& s) {
        GameObject* o = Node(s, MakeCanvas(s), {20, 20, 280, 200});
        text = o->AddComponent<Text>();
        text->color = Color::White();
        text->fontSize = 22;
    });
    const Rect box{20, 20, 280, 200};
    const Rect whole{0, 0, 320, 240};
    struct Case {
        TextAlignH h;
        TextAlignV v;
        float cx, cy;  // where the ink's centre should be
    };
    const Case cases[] = {
        {TextAlignH::Left, TextAlignV::Top, 20 + 30, 20 + 11},
        {TextAlignH::Center, TextAlignV::Middle, 160, 120},
        {TextAlignH::Right, TextAlignV::Bottom, 300 - 30, 220 - 11},
    };
    text->text = "Oink!";
    for (const Case& c : cases) {
        text->alignH = c.h;
        text->alignV = c.v;
        Ink k = Ink::In(Shoot("ui_text_align"), whole, kBackground);
        ASSERT_TRUE(k.any());
        EXPECT_NEAR(k.cx(), c.cx, 12) << int(c.h);
        EXPECT_NEAR((k.y0 + k.y1) * 0.5f, c.cy, 8) << int(c.v);
    }

    // Long text breaks between words and stays inside the rect; a newline always breaks.
    text->alignH = TextAlignH::Left;
    text->alignV = TextAlignV::Top;
    text->text = "The little pig ate every apple in the kitchen and then, very happy, fell asleep.";
    Ink wrapped = Ink::In(Shoot("ui_text_wrap"), whole, kBackground);
    EXPECT_GE(wrapped.x0, int(box.x));
    EXPECT_LE(wrapped.x1, int(box.x + box.width) + 2);
    EXPECT_GT(wrapped.y1 - wrapped.y0, 22 * 2);
    text->text = "Zz\nZz";
    Ink two = Ink::In(Shoot("ui_text_lines"), whole, kBackground);
    EXPECT_NEAR(two.y1 - two.y0, 22 + 16, 6);
    text->text = "Ünïcødé Жук ♥";
    EXPECT_TRUE(Ink::In(Shoot("ui_text_utf8"), whole, kBackground).any());
}

// An open list covers widgets drawn after its drop-down; a slider's fill follows its value.
TEST_F(UiDrawTest, OpenDropdownListIsOnTopAndSliderFillFollowsValue) {
    Dropdown* dd = nullptr;
    Slider* slider = nullptr;
    Build([&](Scene& s) {
        GameObject* c = MakeCanvas(s);
        GameObject* box = Node(s, c, {20, 20, 120, 30});
        Fill(box, Color::White());
        dd = box->AddComponent<Dropdown>();
        dd->options = {"One", "Two", "Three"};
        Fill(Node(s, c, {20, 60, 120, 100}), kRed);  // later, so above the box, but under its list
        GameObject* bar = Node(s, c, {170, 150, 120, 20});
        slider = bar->AddComponent<Slider>();
        slider->SetValueWithoutNotify(0.25f);
    });
    drawer.style.panel = Color(1, 1, 0, 1);
    drawer.style.highlight = Color(1, 1, 0, 1);
    drawer.style.accent = Color(0, 0, 1, 1);
    drawer.style.track = kGreen;
    EXPECT_TRUE(Near(Shoot("ui_closed").At(130, 90), kRed));
    dd->Show();
    ASSERT_TRUE(dd->expanded());
    Image open = Shoot("ui_open");
    Rect row = dd->OptionScreenRect(2);
    EXPECT_TRUE(Near(open.At(int(row.x + row.width) - 8, int(row.y + row.height * 0.5f)), Color(1, 1, 0, 1)));
    EXPECT_TRUE(Near(open.At(130, 150), kRed));  // below the last row
    // Track green right of the knob, fill blue left of it.
    EXPECT_TRUE(Near(open.At(176, 160), Color(0, 0, 1, 1)));
    EXPECT_TRUE(Near(open.At(280, 160), kGreen));
    slider->SetValueWithoutNotify(1.0f);
    EXPECT_TRUE(Near(Shoot("ui_slider_full").At(260, 160), Color(0, 0, 1, 1)));
}

TEST_F(UiDrawTest, SteadyFramesAllocateNothing) {
    if (!CanCountAllocations()) GTEST_SKIP() << "this build keeps the sanitizer's operator new";
    long during = 0;
    Build([](Scene& s) {
        GameObject* c = MakeCanvas(s);
        GameObject* panel = Node(s, c, {10, 10, 300, 220});
        Fill(panel, Color::White())->fillMethod = FillMethod::Radial360;
        panel->GetComponent<UiImage>()->SetFillAmount(0.6f);
        auto* label = Node(s, panel, {10, 10, 280, 100})->AddComponent<Text>();
        label->text = "A long enough line of text to wrap over a few lines, and \xC3\xA9 too.";
        label->bold = true;
        GameObject* box = Node(s, panel, {10, 120, 150, 30});
        auto* dd = box->AddComponent<Dropdown>();
        dd->options = {"A", "B"};
        Node(s, panel, {10, 170, 150, 20})->AddComponent<Slider>();
        Node(s, panel, {200, 120, 80, 80})->AddComponent<ScrollRect>();
    });
    t.scene().FindComponent<Dropdown>()->Show();
    fe.drawUi = [&](Scene& s, int w, int h) {
        CountAllocations(true);
        long before = AllocationCount();
        drawer.Draw(s, w, h);
        during += AllocationCount() - before;
        CountAllocations(false);
    };
    for (int i = 0; i < 3; ++i) fe.Render(t.engine);  // first frames size the drawer's lists
    during = 0;
    for (int i = 0; i < 10; ++i) fe.Render(t.engine);
    EXPECT_EQ(during, 0);
    EXPECT_GT(drawer.drawnLastFrame(), 3);
}

}  // namespace
}  // namespace wumple::platform::testing
