
#include "DesktopFixture.h"
#include "platform/render/ParticleEffect.h"

namespace wumple::platform::testing {
namespace {

constexpr Color kBackground{0.2f, 0.4f, 0.6f, 1};

TEST_F(DesktopTest, LitBoxIsRedOnTheBackgroundColour) {
    Build([](Scene& s) {
        s.renderSettings().backgroundColor = kBackground;
        AddCameraAndLight(s);
        AddBox(s, "Box", {0, 0, 0}, {1.5f, 1.5f, 1.5f}, Color(1, 0, 0), Shading::Lit);
    });
    Image img = Shoot("lit_box");
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 240);
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const unsigned char* p = img.At(160 + dx, 120 + dy);
            ASSERT_GT(p[0], 150) << dx << "," << dy;
            ASSERT_LT(p[1], p[0] / 3);
            ASSERT_LT(p[2], p[0] / 3);
        }
    for (auto [x, y] : {std::pair{0, 0}, {319, 0}, {0, 239}, {319, 239}}) {
        const unsigned char* p = img.At(x, y);
        EXPECT_NEAR(p[0], 51, 2) << x << "," << y;
        EXPECT_NEAR(p[1], 102, 2);
        EXPECT_NEAR(p[2], 153, 2);
    }
}

// Two half-transparent panes in front of an opaque red box, made nearest first and before the
// box: blending only comes out right if the box is drawn first and the panes back to front.
TEST_F(DesktopTest, TransparentPanesBlendOverOpaqueBackToFront) {
    Build([](Scene& s) {
        s.renderSettings().backgroundColor = kBackground;
        AddCameraAndLight(s);
        AddBox(s, "Near", {0, 0, -2.0f}, {1, 1, 1}, Color(0, 1, 0, 0.5f), Shading::Unlit, true)->mesh = FacingQuad();
        AddBox(s, "Far", {0, 0, -1.5f}, {1, 1, 1}, Color(0, 0, 1, 0.5f), Shading::Unlit, true)->mesh = FacingQuad();
        AddBox(s, "Box", {0, 0, 0}, {1.5f, 1.5f, 1.5f}, Color(1, 0, 0), Shading::Unlit);
    });
    Image img = Shoot("panes");
    const unsigned char* p = img.At(160, 120);
    // green/2 + (blue/2 + red/2)/2
    EXPECT_NEAR(p[0], 64, 8);
    EXPECT_NEAR(p[1], 128, 8);
    EXPECT_NEAR(p[2], 64, 8);
}

TEST_F(DesktopTest, ResizeKeepsTheAspect) {
    Build([](Scene& s) {
        AddCameraAndLight(s);
        AddBox(s, "Box", {0, 0, 0}, {1.5f, 1.5f, 1.5f}, Color(1, 0, 0), Shading::Unlit);
    });
    // 4:3 is narrower than 16:9: the view keeps the width 16:9 would show.
    Image before = Shoot("before_resize");
    int x0, y0, x1, y1;
    ASSERT_TRUE(before.RedBounds(x0, y0, x1, y1));
    const int narrow = y1 - y0;
    EXPECT_NEAR(x1 - x0, narrow, 2);

    // 2:1 and wider keep the vertical angle: the box grows by 16:9 over 4:3, then stays.
    SDL_SetWindowSize(fe.window().sdl(), 480, 240);
    Image after = Shoot("after_resize");
    EXPECT_EQ(t.engine.screen().width, 480);
    EXPECT_EQ(t.engine.screen().height, 240);
    ASSERT_EQ(after.width, 480);
    ASSERT_TRUE(after.RedBounds(x0, y0, x1, y1));
    const int side = y1 - y0;
    EXPECT_NEAR(side, narrow * 4 / 3, 2);
    EXPECT_NEAR(x1 - x0, side, 2);
    EXPECT_NEAR((x0 + x1) / 2, 240, 2);

    SDL_SetWindowSize(fe.window().sdl(), 640, 240);
    Image wider = Shoot("wider_resize");
    ASSERT_TRUE(wider.RedBounds(x0, y0, x1, y1));
    EXPECT_NEAR(y1 - y0, side, 2);
    EXPECT_NEAR((x0 + x1) / 2, 320, 2);
}

// At a lower scale the 3D pass is drawn smaller and stretched over the window: the same picture
// in the same place, only softer.
TEST_F(DesktopTest, AScaledSceneFillsTheWindowInTheSamePlace) {
    Build([](Scene& s) {
        AddCameraAndLight(s);
        AddBox(s, "Box", {0, 0, 0}, {1.5f, 1.5f, 1.5f}, Color(1, 0, 0), Shading::Unlit);
    });
    fe.resolution().Fix(1.0f);
    Image full = Shoot("scale_full");
    fe.resolution().Fix(0.5f);
    Image half = Shoot("scale_half");
    EXPECT_EQ(fe.renderer().sceneWidth(), (full.width + 1) / 2);
    EXPECT_EQ(fe.renderer().sceneHeight(), (full.height + 1) / 2);
    ASSERT_EQ(half.width, full.width);
    int a[4], b[4];
    ASSERT_TRUE(full.RedBounds(a[0], a[1], a[2], a[3]));
    ASSERT_TRUE(half.RedBounds(b[0], b[1], b[2], b[3]));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 3) << i;
}

TEST_F(DesktopTest, ScreenshotErrors) {
    std::string error;
    EXPECT_FALSE(fe.SaveScreenshot(::testing::TempDir() + "none.png", error));
    EXPECT_EQ(error, "nothing rendered yet");
    Build([](Scene& s) { AddCameraAndLight(s); });
    fe.Render(t.engine);
    EXPECT_FALSE(fe.SaveScreenshot("/nonexistent-dir/shot.png", error));
    EXPECT_EQ(error, "could not write /nonexistent-dir/shot.png");
}

// The UI hook draws through the UI batch after the 3D pass and lands in the screenshot; the
// inspector opens on F1 only in developer mode and draws over the top-left corner.
TEST_F(DesktopTest, UiHookAndInspectorDrawOverTheScene) {
    Build([](Scene& s) {
        s.renderSettings().backgroundColor = kBackground;
        AddCameraAndLight(s);
        AddBox(s, "Box", {0, 0, 0}, {1.5f, 1.5f, 1.5f}, Color(1, 0, 0), Shading::Lit);
    });
    int calls = 0, seenW = 0;
    fe.drawUi = [&](Scene&, int w, int) {
        ++calls;
        seenW = w;
        fe.ui().RectFilled({280, 200}, {310, 230}, PackColor(Color(1, 1, 0)));
    };
    Image img = Shoot("ui_hook");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenW, 320);
    const unsigned char* p = img.At(295, 215);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[2], 0);
    fe.drawUi = nullptr;

    SDL_Event f1{};
    f1.type = SDL_KEYDOWN;
    f1.key.keysym.sym = SDLK_F1;
    fe.HandleEvent(f1, t.engine);
    EXPECT_FALSE(fe.inspectorOpen());
    t.services.devMode = true;
    fe.HandleEvent(f1, t.engine);
    ASSERT_TRUE(fe.inspectorOpen());
    fe.inspector().Select(t.scene().Find("Box"));
    Image withInspector = Shoot("inspector");
    const unsigned char* q = withInspector.At(40, 40);
    EXPECT_FALSE(q[0] == 51 && q[1] == 102 && q[2] == 153) << "inspector window not drawn";
}

TEST_F(DesktopTest, FontsCoverLatinExtendedAndCyrillic) {
    Build([](Scene& s) { AddCameraAndLight(s); });
    for (uint32_t c : {uint32_t('W'), 0x00E9u, 0x0142u, 0x0416u, 0x2665u})
        EXPECT_TRUE(fe.ui().HasGlyph(c)) << std::hex << c;
    // Text at any size takes its own glyphs: twice the size is twice as wide.
    const char* word = "Wumple";
    const float small = fe.ui().TextWidth(16, word, word + 6), big = fe.ui().TextWidth(32, word, word + 6);
    EXPECT_GT(small, 16 * 2);
    EXPECT_NEAR(big, small * 2, 2);
}

}  // namespace
}  // namespace wumple::platform::testing

#if defined(WUMPLE_HAS_PARTICLES)
namespace wumple::platform::testing {
namespace {

// A burst of big slow yellow dots in front of the camera shows up as soft billboards.
TEST_F(DesktopTest, ParticlesDrawAsSoftDots) {
    ParticleEffect* fx = nullptr;
    Build([&](Scene& s) {
        s.renderSettings().backgroundColor = kBackground;
        AddCameraAndLight(s);
        GameObject* o = s.CreateObject("Sparkles");
        fx = o->AddComponent<ParticleEffect>();
        fx->burst = 30;
        fx->rate = 0;
        fx->lifetime = 100;
        fx->speed = 0;
        fx->spreadDegrees = 0;
        fx->size = 1.5f;
        fx->loop = false;
        fx->startColor = fx->endColor = Color(1, 1, 0, 1);
    });
    fx->Play();
    Image img = Shoot("particles");
    EXPECT_GT(fe.renderer().stats().particles, 0);
    const unsigned char* centre = img.At(160, 120);
    EXPECT_GT(centre[0], 200);
    EXPECT_GT(centre[1], 200);
    EXPECT_LT(centre[2], 100);
    const unsigned char* corner = img.At(5, 5);
    EXPECT_NEAR(corner[2], 153, 2);
}

}  // namespace
}  // namespace wumple::platform::testing
#endif
