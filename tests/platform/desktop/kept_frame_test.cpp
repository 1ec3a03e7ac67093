// The 3D pass keeps its last frame and draws again only where something changed: a frame drawn
// that way must be the very frame a whole redraw gives.
#include "DesktopFixture.h"
#include "platform/render/ParticleEffect.h"

namespace wumple::platform::testing {
namespace {

int DifferentPixels(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        n += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
    return n;
}

struct Change {
    const char* what;
    std::function<void()> apply;
};

// Each change in turn: the frame drawn again only where it changed must be the very frame a
// whole redraw gives. Returns the share of the 3D pass each partial frame drew again.
std::vector<float> EachKeptFrameIsTheWholeOne(DesktopFrontEnd& fe, const std::function<Image(const std::string&)>& shoot,
                                              const std::string& name, const std::vector<Change>& changes) {
    std::vector<float> redrawn;
    for (const Change& c : changes) {
        c.apply();
        Image part = shoot(name + "_part");
        redrawn.push_back(fe.renderer().stats().redrawn);
        EXPECT_LT(redrawn.back(), 0.5f) << c.what;
        fe.RedrawAll();
        Image whole = shoot(name + "_whole");
        EXPECT_FLOAT_EQ(fe.renderer().stats().redrawn, 1.0f) << c.what;
        EXPECT_EQ(DifferentPixels(part, whole), 0) << c.what;
    }
    return redrawn;
}

TEST_F(DesktopTest, OnlyWhatChangedIsDrawnAgainAndTheFrameIsTheSame) {
    MeshRenderer *mover = nullptr, *tinted = nullptr, *hidden = nullptr, *pane = nullptr;
    Build([&](Scene& s) {
        s.renderSettings().backgroundColor = Color(0.2f, 0.4f, 0.6f);
        AddCameraAndLight(s);
        AddBox(s, "Wall", {0, 0, 3}, {8, 6, 0.2f}, Color(0.9f, 0.8f, 0.7f), Shading::Lit);
        mover = AddBox(s, "Mover", {-1, 0, 0}, {0.6f, 0.6f, 0.6f}, Color(1, 0, 0), Shading::Lit);
        tinted = AddBox(s, "Tinted", {1, 0.8f, 0}, {0.5f, 0.5f, 0.5f}, Color(0, 1, 0), Shading::Toon);
        hidden = AddBox(s, "Hidden", {1, -0.8f, 0}, {0.5f, 0.5f, 0.5f}, Color(0, 0, 1), Shading::Unlit);
        pane = AddBox(s, "Pane", {0, 0, -1}, {0.8f, 0.8f, 0.05f}, Color(1, 1, 1, 0.4f), Shading::Unlit, true);
    });
    fe.resolution().Fix(1);  // a scale that follows the frames' cost would redraw all when it moves
    Shoot("kept_first");  // straight into the window
    Shoot("kept_first");  // the first frame kept
    EXPECT_FLOAT_EQ(fe.renderer().stats().redrawn, 1.0f);

    // Nothing changed: nothing is drawn, and the picture stays.
    Shoot("kept_still");
    EXPECT_FLOAT_EQ(fe.renderer().stats().redrawn, 0.0f);

    const std::vector<Change> changes = {
        {"moved behind the see-through pane", [&] { mover->gameObject()->transform().localPosition = {-0.2f, 0.1f, 0}; }},
        {"tinted", [&] { tinted->sharedMaterial->color = Color(1, 1, 0); }},
        {"switched off", [&] { hidden->gameObject()->SetActive(false); }},
        {"the pane faded", [&] { pane->sharedMaterial->color.a = 0.8f; }},
    };
    const std::vector<float> redrawn =
        EachKeptFrameIsTheWholeOne(fe, [&](const std::string& n) { return Shoot(n); }, "kept", changes);
    for (std::size_t i = 0; i < redrawn.size(); ++i) EXPECT_GT(redrawn[i], 0.0f) << changes[i].what;

    // A moved camera sees everything anew.
    Camera::Main(t.scene())->gameObject()->transform().localPosition = {0.1f, 0, -4};
    Shoot("kept_camera");
    EXPECT_FLOAT_EQ(fe.renderer().stats().redrawn, 1.0f);
}

// The UI goes into the kept frame too: a shape that moves, fades or goes, over a still room and
// over a moving box, leaves the frame a whole redraw gives.
TEST_F(DesktopTest, TheUiIsDrawnAgainOnlyWhereItChangedAndTheFrameIsTheSame) {
    MeshRenderer* box = nullptr;
    Build([&](Scene& s) {
        s.renderSettings().backgroundColor = Color(0.2f, 0.4f, 0.6f);
        AddCameraAndLight(s);
        box = AddBox(s, "Box", {0, 0, 0}, {1, 1, 1}, Color(1, 0, 0), Shading::Lit);
    });
    fe.resolution().Fix(1);
    float x = 20, alpha = 0.5f;
    bool card = true;
    fe.drawUi = [&](Scene&, int, int) {
        fe.ui().RectFilled({x, 20}, {x + 40, 60}, PackColor(Color(1, 1, 0), alpha), 8);
        if (card) fe.ui().RectFilled({200, 150}, {300, 220}, PackColor(Color(1, 1, 1), 0.6f), 12);
        fe.ui().RectFilled({150, 100}, {170, 120}, PackColor(Color(0, 1, 0), 0.7f));  // over the box
    };
    Shoot("ui_kept_first");
    Shoot("ui_kept_first");
    Shoot("ui_kept_still");
    EXPECT_FLOAT_EQ(fe.renderer().stats().redrawn, 0.0f);

    const std::vector<Change> changes = {
        {"a shape moved", [&] { x = 60; }},
        {"a shape faded", [&] { alpha = 0.9f; }},
        {"a card went away", [&] { card = false; }},
        {"the box under a shape turned", [&] {
             box->gameObject()->transform().localRotation = Quat::Euler({0, 30, 0});
         }},
    };
    EachKeptFrameIsTheWholeOne(fe, [&](const std::string& n) { return Shoot(n); }, "ui_kept", changes);
    fe.drawUi = nullptr;
}

}  // namespace
}  // namespace wumple::platform::testing
