#include "DesktopFixture.h"

namespace wumple::platform::testing {
namespace {

constexpr Color kBackground{0.2f, 0.4f, 0.6f, 1};

// Every material kind in one frame, side by side: each is drawn by its own shader program, so
// a program that missed the frame's camera or light would show up as a missing or black box.
TEST_F(DesktopTest, EveryShadingKindDrawsInTheSameFrame) {
    auto tex = std::make_shared<Texture>("green", 2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) tex->SetPixel(x, y, Color(0, 1, 0, 1));
    Build([&](Scene& s) {
        s.renderSettings().backgroundColor = kBackground;
        AddCameraAndLight(s);
        // The camera looks along +Z, so world +X is on the left of the picture.
        AddBox(s, "Unlit", {1.5f, 0.8f, 0}, {0.8f, 0.8f, 0.8f}, Color(1, 0, 0), Shading::Unlit);
        AddBox(s, "Lit", {0, 0.8f, 0}, {0.8f, 0.8f, 0.8f}, Color(1, 0, 0), Shading::Lit);
        AddBox(s, "Toon", {-1.5f, 0.8f, 0}, {0.8f, 0.8f, 0.8f}, Color(1, 0, 0), Shading::Toon);
        auto* textured = AddBox(s, "Textured", {1.5f, -0.8f, 0}, {0.8f, 0.8f, 0.8f}, Color::White(), Shading::Unlit);
        textured->sharedMaterial->mainTexture = tex;
        AddBox(s, "Rim", {0, -0.8f, 0}, {0.8f, 0.8f, 0.8f}, Color(1, 0, 0), Shading::Lit)->sharedMaterial->rim = 0.5f;
    });
    fe.renderer().cullBackFaces = true;
    Image img = Shoot("variants");
    auto at = [&](Vec3 world) {
        Vec3 p = Camera::Main(t.scene())->WorldToScreenPoint(world, img.width, img.height);
        return img.At(int(p.x), int(p.y));
    };
    const unsigned char* unlit = at({1.5f, 0.8f, -0.4f});
    EXPECT_EQ(unlit[0], 255);
    EXPECT_EQ(unlit[1], 0);
    for (Vec3 w : {Vec3{0, 0.8f, -0.4f}, Vec3{-1.5f, 0.8f, -0.4f}, Vec3{0, -0.8f, -0.4f}}) {
        const unsigned char* p = at(w);
        EXPECT_GT(p[0], 100) << w.x << "," << w.y;
        EXPECT_LT(p[1], p[0] / 2) << w.x << "," << w.y;
    }
    const unsigned char* green = at({1.5f, -0.8f, -0.4f});
    EXPECT_EQ(green[0], 0);
    EXPECT_EQ(green[1], 255);

    // Thick fog hides everything behind its colour.
    t.scene().renderSettings().fog = true;
    t.scene().renderSettings().fogDensity = 5;
    t.scene().renderSettings().fogColor = Color(1, 1, 1);
    Image foggy = Shoot("variants_fog");
    Vec3 p = Camera::Main(t.scene())->WorldToScreenPoint({0, 0.8f, -0.4f}, foggy.width, foggy.height);
    const unsigned char* f = foggy.At(int(p.x), int(p.y));
    EXPECT_GT(f[0], 245);
    EXPECT_GT(f[1], 245);
    EXPECT_GT(f[2], 245);
}

// Drawn straight into the window there is no frame kept to read back; turned on again, the
// next frame can be saved.
TEST_F(DesktopTest, FramesAreKeptForScreenshotsOnlyWhenAsked) {
    Build([](Scene& s) { AddCameraAndLight(s); });
    fe.captureFrames = false;
    fe.Render(t.engine);
    std::string error;
    EXPECT_FALSE(fe.SaveScreenshot(::testing::TempDir() + "uncaptured.png", error));
    EXPECT_EQ(error, "nothing rendered yet");
    fe.captureFrames = true;
    fe.Render(t.engine);
    EXPECT_TRUE(fe.SaveScreenshot(::testing::TempDir() + "captured.png", error)) << error;
}

}  // namespace
}  // namespace wumple::platform::testing
