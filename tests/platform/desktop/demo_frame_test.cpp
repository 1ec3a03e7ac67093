#include <set>

#include "DesktopFixture.h"
#include "platform/backend/gl/UiDrawer.h"
#include "platform/ui/Text.h"
#include "scenes/SceneRegistry.h"

namespace wumple::platform::testing {
namespace {

int CountIn(const Image& img, Rect r, const std::function<bool(const unsigned char*)>& pred) {
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x) n += pred(img.At(x, y)) ? 1 : 0;
    return n;
}

// The demo room through the real scene builder, the front end and the UI drawer, as the app
// shows it: the pig in the middle, the UI text inked over its panels, a picture full of colours.
TEST_F(DesktopTest, DemoSceneShowsThePigAndReadableUi) {
    SDL_SetWindowSize(fe.window().sdl(), 640, 360);
    UiDrawer drawer(fe.ui());
    fe.drawUi = [&](Scene& s, int w, int h) { drawer.Draw(s, w, h); };
    RegisterScenes(t.engine.scenes(), GameConfig{});
    ASSERT_TRUE(t.engine.scenes().LoadNow("Demo"));
    for (int i = 0; i < 10; ++i) Shoot("demo_warmup");
    Image img = Shoot("demo");
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 360);

    const Rect middle{640 * 0.4f, 360 * 0.35f, 640 * 0.2f, 360 * 0.4f};
    int pink = CountIn(img, middle, [](const unsigned char* p) {
        return p[0] > 170 && p[0] - p[1] > 35 && p[2] > p[1] && p[0] > p[2];
    });
    EXPECT_GT(pink, int(middle.width * middle.height * 0.2f)) << "no pig in the middle";

    std::set<int> colours;
    for (int y = 0; y < img.height; y += 2)
        for (int x = 0; x < img.width; x += 2) {
            const unsigned char* p = img.At(x, y);
            colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    EXPECT_GT(colours.size(), 150u) << "a flat picture";

    // Both labels against the same frame without them: the white title and the dark pose line
    // must leave plenty of their own pixels on their panels.
    Text* title = t.scene().Find("Canvas/Title/Label")->GetComponent<Text>();
    Text* pose = t.scene().Find("Canvas/Pose/Label")->GetComponent<Text>();
    ASSERT_TRUE(title && pose);
    const Rect titleRect = title->ScreenRect(), poseRect = pose->ScreenRect();
    const std::string titleText = title->text, poseText = pose->text;
    title->text.clear();
    pose->text.clear();
    Image bare = Shoot("demo_bare");
    auto inked = [&](const Rect& r, bool light) {
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                const unsigned char *a = img.At(x, y), *b = bare.At(x, y);
                int la = a[0] + a[1] + a[2], lb = b[0] + b[1] + b[2];
                n += (light ? la - lb : lb - la) > 90 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(inked(titleRect, true), int(titleRect.width * titleRect.height * 0.04f)) << titleText;
    EXPECT_GT(inked(poseRect, false), int(poseRect.width * poseRect.height * 0.03f)) << poseText;
}

}  // namespace
}  // namespace wumple::platform::testing
