/*
 * Builds a complete demo scene in code: camera, light, a room made of simple meshes, an animated
 * pig and a UI laid over them. BuildDemoScene runs from the world to the interface, because the UI
 * handlers and the DemoDirector need the pig's Animator and the light to exist already. The
 * director sits on the pig and is handed its label, bar and clock as each of them is made. The
 * handlers keep plain pointers to components and a reference to the scene, so these must live as
 * long as the widgets do.
 */
#include "scenes/DemoScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/models/ModelBuilder.h"
#include "content/models/PigModel.h"
#include "content/poses/PoseAnimator.h"
#include "content/poses/Poses.h"
#include "content/sound/SoundBank.h"
#include "content/sprites/IconPainter.h"
#include "content/textures/TexturePatterns.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/PhysicsRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/DemoDirector.h"

namespace wumple {

using namespace wumple::platform;
using content::ModelBuilder;
using content::TexturePatterns;

namespace {

constexpr Color kInk = Color::Hex(0x5b3b4c);
constexpr Color kCream = Color::Hex(0xfff8f1, 0.93f);

// A white rounded square with soft edges, 9-sliced and tinted into every panel of the demo.
SpritePtr PanelSprite() {
    constexpr int kSize = 64;
    constexpr float kRadius = 22;
    auto tex = std::make_shared<Texture>("demo_panel", kSize, kSize);
    tex->repeat = false;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance outside the rounded square (negative inside), one pixel of anti-aliasing.
            float px = std::fabs(float(x) + 0.5f - kSize * 0.5f) - (kSize * 0.5f - kRadius);
            float py = std::fabs(float(y) + 0.5f - kSize * 0.5f) - (kSize * 0.5f - kRadius);
            // The three terms are the distance to the corner circle, less its radius, plus a
            // negative part for points well inside. The pixel at (0, 0) has px = py = 21.5, so d
            // is about 30.4 - 22 = 8.4 and alpha is 0. Halfway down the left edge px is 21.5 and
            // py is negative, so d = -0.5 and alpha is 1.
            float d = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) - kRadius + std::min(std::max(px, py), 0.0f);
            tex->SetPixel(x, y, Color(1, 1, 1, Clamp01(0.5f - d)));
        }
    auto s = std::make_shared<Sprite>();
    s->name = "demo_panel";
    s->texture = tex;
    // Two pixels more than the radius keep the whole curve in the unstretched corners. With 24 on
    // each side, 64 - 48 = 16 pixels are left in the middle to stretch.
    s->border = kRadius + 2;
    return s;
}

// Both anchors are the same point, so sizeDelta is the full size of the node and does not grow
// with the parent. The position is the offset from that anchor to the node's pivot, in a space
// where y points up: a node hung from the top edge has a negative y.
GameObject* UiNode(Scene& s, GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
                   Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* o = s.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return o;
}

Image* AddImage(GameObject* o, SpritePtr sprite, Color color = Color::White()) {
    auto* img = o->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    return img;
}

// The text gets an object of its own, stretched over the parent, so the parent's size decides the
// text box and one parent can carry both an image and a label.
Text* AddText(Scene& s, GameObject* parent, const char* name, std::string text, int size, Color color,
              TextAlignH h = TextAlignH::Center, bool bold = false) {
    GameObject* o = s.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Stretch();
    auto* t = o->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->color = color;
    t->alignH = h;
    t->alignV = TextAlignV::Middle;
    t->bold = bold;
    return t;
}

MeshRenderer* AddMesh(Scene& s, const char* name, MeshPtr mesh, MaterialPtr material, Vec3 pos, Quat rot = {}) {
    GameObject* o = s.CreateObject(name);
    o->transform().localPosition = pos;
    o->transform().localRotation = rot;
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->sharedMaterial = std::move(material);
    return r;
}

// Sizes and positions are worked out together so that the parts meet without gaps. When a wall
// moves, its skirting and whatever hangs on it must move by the same amount, as each position is
// written out on its own.
void BuildRoom(Scene& s, content::MeshFactory& meshes) {
    auto paper = TexturePatterns::Stripes(Color::Hex(0xfde4ec), Color::Hex(0xfff3f6), 10, 128);
    auto dots = TexturePatterns::Dots(Color::Hex(0xe5f3ef), Color::Hex(0xffffff), 6, 0.2f, 128);
    auto wood = TexturePatterns::WoodPlanks(Color::Hex(0xe9c9a4), Color::Hex(0xcfa57d), 6, 256);
    auto sky = TexturePatterns::Gradient(Color::Hex(0x9fd3f5), Color::Hex(0xe6f6ff), 64);
    auto rug = TexturePatterns::Checks(Color::Hex(0xcfe8dc), Color::Hex(0xbfe0d2), 8, 64);

    auto wallMat = ModelBuilder::MakeMaterial("Wallpaper", Color::White(), Shading::Lit, 0.0f, paper);
    // The pattern repeats 4.5 times along the wall and 1.6 times up it, so a small texture covers
    // 12 by 4 units without being stretched out.
    wallMat->textureScale = {4.5f, 1.6f};
    auto sideMat = ModelBuilder::MakeMaterial("SideWall", Color::White(), Shading::Lit, 0.0f, dots);
    sideMat->textureScale = {3, 2};
    auto floorMat = ModelBuilder::MakeMaterial("Floor", Color::White(), Shading::Lit, 0.0f, wood);
    auto trim = ModelBuilder::MakeMaterial("Trim", Color::Hex(0xfffaf4), Shading::Lit, 0.1f);
    auto frame = ModelBuilder::MakeMaterial("Frame", Color::Hex(0xf4c7a1), Shading::Lit, 0.15f);
    auto skyMat = ModelBuilder::MakeMaterial("Sky", Color::White(), Shading::Unlit, 0.0f, sky);
    auto rugMat = ModelBuilder::MakeMaterial("Rug", Color::White(), Shading::Lit, 0.0f, rug);
    auto pot = ModelBuilder::MakeMaterial("Pot", Color::Hex(0xf6a98f), Shading::Lit, 0.25f);
    auto leaf = ModelBuilder::MakeMaterial("Leaf", Color::Hex(0x9ad3a8), Shading::Lit, 0.3f);

    // Back wall at z = -2, the side wall at x = -3.2 (left of the picture), floor at y = 0.
    AddMesh(s, "BackWall", meshes.Quad(12, 4), wallMat, {2.8f, 2, -2});
    AddMesh(s, "SideWall", meshes.Quad(6, 4), sideMat, {-3.2f, 2, 1}, Quat::AngleAxis(90, {0, 1, 0}));
    // Centred on x = 2.8 and 12 wide, the floor runs from -3.2 to 8.8, so it starts exactly at the
    // side wall. It is 6 deep around z = 1, which gives -2 to 4 and meets the back wall.
    AddMesh(s, "Floor", meshes.Plane(12, 6, 4.5f), floorMat, {2.8f, 0, 1});
    // The box is 0.06 deep and centred 0.03 in front of the wall, so its back touches the wall and
    // its front stands at z = -1.94. Half its height, 0.08, puts its lower edge on the floor.
    AddMesh(s, "Skirting", meshes.Box({12, 0.16f, 0.06f}, 0.02f, 2), trim, {2.8f, 0.08f, -1.97f});
    AddMesh(s, "SideSkirting", meshes.Box({0.06f, 0.16f, 6}, 0.02f, 2), trim, {-3.17f, 0.08f, 1});

    // A window on the back wall: sky behind a frame with a cross of bars, all standing proud of
    // the wall by a few centimetres so nothing shares a depth.
    const Vec3 win{1.7f, 1.95f, -2};
    // The sky is 1.3 by 1.1, which leaves its edges at 0.65 and 0.55 from the centre. The side
    // posts, centred at 0.7 and 0.1 wide, begin at 0.65, and the top bar, centred at 0.6, begins
    // at 0.55, so no wall shows between sky and frame.
    AddMesh(s, "WindowSky", meshes.Quad(1.3f, 1.1f), skyMat, win + Vec3{0, 0, 0.01f});
    AddMesh(s, "WindowTop", meshes.Box({1.5f, 0.1f, 0.08f}, 0.02f, 2), frame, win + Vec3{0, 0.6f, 0.04f});
    AddMesh(s, "WindowBottom", meshes.Box({1.6f, 0.12f, 0.16f}, 0.03f, 2), frame, win + Vec3{0, -0.6f, 0.08f});
    AddMesh(s, "WindowLeft", meshes.Box({0.1f, 1.3f, 0.08f}, 0.02f, 2), frame, win + Vec3{-0.7f, 0, 0.04f});
    AddMesh(s, "WindowRight", meshes.Box({0.1f, 1.3f, 0.08f}, 0.02f, 2), frame, win + Vec3{0.7f, 0, 0.04f});
    AddMesh(s, "WindowBarV", meshes.Box({0.05f, 1.1f, 0.04f}, 0.01f, 1), frame, win + Vec3{0, 0, 0.03f});
    AddMesh(s, "WindowBarH", meshes.Box({1.3f, 0.05f, 0.04f}, 0.01f, 1), frame, win + Vec3{0, 0, 0.03f});

    // A picture on the side wall.
    AddMesh(s, "PictureFrame", meshes.Box({0.05f, 0.8f, 1.0f}, 0.02f, 2), frame, {-3.17f, 2.0f, 0.2f});
    // The frame's front face lies at -3.17 + 0.025 = -3.145, and the picture sits 0.015 in front
    // of it. The quarter turn about Y is the same one the side wall has, so the picture faces into
    // the room.
    AddMesh(s, "Picture", meshes.Quad(0.8f, 0.6f), rugMat, {-3.13f, 2.0f, 0.2f}, Quat::AngleAxis(90, {0, 1, 0}));

    // A round rug under the pig and a potted plant in the corner.
    AddMesh(s, "Rug", meshes.Cylinder(1.05f, 0.02f, 40), rugMat, {0, 0.011f, 0.1f});
    const Vec3 plant{-1.4f, 0, -1.5f};
    AddMesh(s, "Pot", meshes.Cylinder(0.2f, 0.32f, 20), pot, plant + Vec3{0, 0.16f, 0});
    AddMesh(s, "Plant", meshes.Sphere(0.3f, 16, 10), leaf, plant + Vec3{0, 0.55f, 0});
    AddMesh(s, "Plant2", meshes.Sphere(0.2f, 14, 8), leaf, plant + Vec3{0.15f, 0.8f, 0.08f});
}

// The model is built first, then an Animator with one state for each pose clip, and last the
// PoseAnimator that is pointed at this Animator. BuildDemoScene gets the Animator back with
// GetComponent, so it must stay on the returned object itself and not on a child.
GameObject* BuildPig(Scene& s, content::MeshFactory& meshes) {
    ModelBuilder b(s, meshes);
    GameObject* pig = content::PigModel{}.Build(b, nullptr, "Pig");
    pig->transform().localScale = {1.35f, 1.35f, 1.35f};
    pig->transform().localRotation = Quat::AngleAxis(12, {0, 1, 0});
    auto* anim = pig->AddComponent<Animator>();
    for (const content::PoseClip& clip : content::PoseClips()) {
        Animator::State st;
        st.name = std::string(clip.state);
        // DemoDirector asks the same function for the length when it times a pose, so the state
        // and the show agree on how long a clip runs.
        st.length = content::DefaultClipLength(clip.state);
        st.loop = clip.loop;
        anim->AddState(std::move(st));
    }
    pig->AddComponent<content::PoseAnimator>()->animator = anim;
    return pig;
}

}  // namespace

void BuildDemoScene(Scene& s) {
    RenderSettings& rs = s.renderSettings();
    rs.backgroundColor = Color::Hex(0xf6e7ee);
    rs.ambientColor = Color::Hex(0xb9a9b8);
    rs.skyColor = Color::Hex(0xfbe6ef);
    rs.groundColor = Color::Hex(0xd9c3a8);
    rs.ambientIntensity = 0.9f;

    GameObject* cam = s.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    // The pig faces +Z, so the camera stands on that side looking back towards -Z.
    cam->transform().localPosition = {0, 1.45f, 4.3f};
    // The direction is target minus position, here (0, -0.7, -4.3): a view tilted about 9 degrees
    // down at a point 0.75 above the floor. If the camera moves, its position has to be changed in
    // both lines.
    cam->transform().localRotation = Quat::LookRotation(Vec3{0, 0.75f, 0} - Vec3{0, 1.45f, 4.3f});
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 42;
    camera->nearClip = 0.3f;
    camera->farClip = 30;
    cam->AddComponent<PhysicsRaycaster>();

    GameObject* sun = s.CreateObject("Light");
    // The light points down and towards -X and -Z, so it comes from the camera's side and falls on
    // the pig's front and on both walls.
    sun->transform().localRotation = Quat::LookRotation(Vec3{-0.45f, -0.8f, -0.55f});
    auto* light = sun->AddComponent<Light>();
    light->color = Color::Hex(0xfff1e4);
    light->intensity = 0.95f;

    content::MeshFactory meshes;
    BuildRoom(s, meshes);
    GameObject* pig = BuildPig(s, meshes);
    auto* anim = pig->GetComponent<Animator>();

    // The UI, laid out on a 1280 x 720 canvas that scales with the window height.
    // Only the icons shown here, painted at twice the design size so they stay crisp on big
    // windows; painting the whole set would double the start-up time.
    content::SpriteAtlas atlas("demo_icons", 1024, 512);
    for (const char* name : {"button_wide", "button_round", "heart", "sleep", "hunger", "happiness", "toilet", "health",
                             "coin", "kitchen", "bathroom", "bedroom"}) {
        Vec2 size = content::IconPainter::DesignSize(name);
        // The pixel size is doubled while the design width goes in undoubled, so a layout still
        // works in design units.
        auto sprite = atlas.Add(name, int(size.x * 2), int(size.y * 2), size.x,
                                [&](content::VectorCanvas& c) { content::IconPainter::Paint(name, c); });
        // The border is measured in painted pixels, so it is doubled along with the icon. The
        // string_view compares the letters, where two char pointers would compare addresses. A
        // null sprite is passed over.
        if (sprite && std::string_view(name) == "button_wide")
            sprite->border = (4 + content::IconPainter::kWideButtonBorder) * 2;
    }
    SpritePtr panel = PanelSprite();
    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();

    GameObject* title = UiNode(s, canvas, "Title", {0.5f, 1}, {0, -20}, {380, 84}, {0.5f, 1});
    AddImage(title, atlas.Get("button_wide"));
    AddText(s, title, "Label", "Wumple Demo", 42, Color::White(), TextAlignH::Center, true);

    // The title hangs 20 below the top edge and is 84 high, so -114 leaves a gap of 10 beneath it.
    GameObject* pose = UiNode(s, canvas, "Pose", {0.5f, 1}, {0, -114}, {240, 44}, {0.5f, 1});
    AddImage(pose, panel, kCream);
    // This text is only a start value: the director's Start enters the first pose and writes that
    // pose's name here.
    Text* poseLabel = AddText(s, pose, "Label", "Pose: Idle", 24, kInk);

    auto* director = pig->AddComponent<DemoDirector>();
    director->animator = anim;
    director->poseLabel = poseLabel;
    // The names come from the same clip list as the Animator's states, so each name the director
    // plays has a state to match, in the same order.
    for (const content::PoseClip& clip : content::PoseClips()) director->poses.emplace_back(clip.state);

    // Left: the needs panel with a bar fill and a clock fill.
    GameObject* needs = UiNode(s, canvas, "Needs", {0, 0.5f}, {28, 40}, {300, 250}, {0, 0.5f});
    AddImage(needs, panel, kCream);
    GameObject* moodHead = UiNode(s, needs, "MoodTitle", {0.5f, 1}, {0, -34}, {256, 36});
    AddText(s, moodHead, "Label", "Happiness", 24, kInk, TextAlignH::Left, true);
    GameObject* track = UiNode(s, needs, "MoodTrack", {0.5f, 1}, {0, -80}, {256, 36});
    AddImage(track, panel, Color::Hex(0xf0dbe3));
    // The fill has the size of its track, so the fill amount alone decides how much of the track
    // is covered. The director moves it between 0.15 and 0.95, so the bar is never quite empty or
    // full.
    GameObject* fill = UiNode(s, track, "Fill", {0.5f, 0.5f}, {0, 0}, {256, 36});
    Image* bar = AddImage(fill, atlas.Get("button_wide"));
    bar->fillMethod = FillMethod::Horizontal;
    // Centred on the left end of the track and 12 taller than it, the heart stands out by 6 above
    // and below. It is added after the fill so that it is drawn over it.
    GameObject* heart = UiNode(s, track, "Heart", {0, 0.5f}, {0, 0}, {48, 48});
    AddImage(heart, atlas.Get("heart"))->preserveAspect = true;
    director->fillBar = bar;

    GameObject* restHead = UiNode(s, needs, "RestTitle", {0.5f, 1}, {0, -134}, {256, 36});
    AddText(s, restHead, "Label", "Rest", 24, kInk, TextAlignH::Left, true);
    // The same icon is used twice: a faint copy at 28 percent alpha stays whole, and the solid
    // copy on top is uncovered round the circle, so the part still to come remains visible.
    GameObject* clockBack = UiNode(s, needs, "RestIcon", {0, 0}, {78, 60}, {84, 84});
    AddImage(clockBack, atlas.Get("sleep"), Color(1, 1, 1, 0.28f))->preserveAspect = true;
    GameObject* clock = UiNode(s, clockBack, "Fill", {0.5f, 0.5f}, {0, 0}, {84, 84});
    Image* radial = AddImage(clock, atlas.Get("sleep"));
    radial->preserveAspect = true;
    radial->fillMethod = FillMethod::Radial360;
    radial->fillOrigin = 2;
    director->radial = radial;
    GameObject* restValue = UiNode(s, needs, "RestValue", {0, 0}, {200, 60}, {120, 50});
    director->radialLabel = AddText(s, restValue, "Label", "0%", 32, kInk, TextAlignH::Left, true);

    // Right: the animation speed slider and the light drop-down.
    GameObject* settings = UiNode(s, canvas, "Settings", {1, 0.5f}, {-28, 40}, {300, 250}, {1, 0.5f});
    AddImage(settings, panel, kCream);
    GameObject* speedHead = UiNode(s, settings, "SpeedTitle", {0.5f, 1}, {0, -34}, {256, 36});
    AddText(s, speedHead, "Label", "Animation speed", 24, kInk, TextAlignH::Left, true);
    GameObject* speed = UiNode(s, settings, "Speed", {0.5f, 1}, {0, -82}, {236, 34});
    auto* slider = speed->AddComponent<Slider>();
    // The lower end is above zero, so the slider can't stop the show: the director multiplies its
    // held time by this speed, and at zero no pose would ever run out.
    slider->minValue = 0.25f;
    slider->maxValue = 2.0f;
    slider->SetValueWithoutNotify(1.0f);
    slider->onValueChanged.AddListener([anim](float v) { anim->speed = v; });

    GameObject* lightHead = UiNode(s, settings, "LightTitle", {0.5f, 1}, {0, -134}, {256, 36});
    AddText(s, lightHead, "Label", "Room light", 24, kInk, TextAlignH::Left, true);
    GameObject* mood = UiNode(s, settings, "Light", {0.5f, 1}, {0, -186}, {256, 48});
    Image* moodBox = AddImage(mood, panel, Color::White());
    auto* dropdown = mood->AddComponent<Dropdown>();
    dropdown->targetGraphic = moodBox;
    dropdown->options = {"Morning", "Afternoon", "Evening"};
    // Index 1, Afternoon, has the same colours and intensity that the light and the render
    // settings were given above, so no change needs to be sent. If those start values change, the
    // second entries of the tables below must follow.
    dropdown->SetValueWithoutNotify(1);
    // The value is used directly as an index, so both tables need one entry for each option, in
    // the same order. Evening, 2, gives the light 0xffd2b0 at intensity 0.75 with ambient
    // 0x9f8598.
    dropdown->onValueChanged.AddListener([&s, light](int v) {
        static constexpr uint32_t kLight[] = {0xfff6ea, 0xfff1e4, 0xffd2b0};
        static constexpr uint32_t kAmbient[] = {0xc4c0cf, 0xb9a9b8, 0x9f8598};
        light->color = Color::Hex(kLight[v]);
        light->intensity = v == 2 ? 0.75f : 0.95f;
        s.renderSettings().ambientColor = Color::Hex(kAmbient[v]);
    });

    // Bottom: round buttons, each with its own sound.
    struct Pick {
        const char* icon;
        const char* sound;
    };
    // The icon name is also the key into the atlas, so an icon added here must be in the list
    // painted above as well.
    static constexpr Pick kButtons[] = {
        {"hunger", "EatAudio"},        {"happiness", "Happy1"},      {"toilet", "ToiletAudio"},
        {"sleep", "SleepHrap"},        {"health", "hru_hru_hru"},    {"coin", "kassa"},
        {"kitchen", "SaucepanAudio"},  {"bathroom", "KupanieAudio"}, {"bedroom", "DoorOpenAudio"},
    };
    // Clips are made on the first press, not while the room is being built.
    auto sounds = std::make_shared<content::SoundBank>();
    constexpr float kSize = 88, kGap = 14;
    const int n = int(std::size(kButtons));
    // Nine buttons of 88 and eight gaps of 14 make the row 904 wide. The first centre is at 44 and
    // each next one is 102 further, so the last is at 860 and its button ends exactly at 904.
    GameObject* row = UiNode(s, canvas, "Buttons", {0.5f, 0}, {0, 30}, {n * kSize + (n - 1) * kGap, kSize}, {0.5f, 0});
    for (int i = 0; i < n; ++i) {
        GameObject* b = UiNode(s, row, kButtons[i].icon, {0, 0.5f}, {kSize * 0.5f + float(i) * (kSize + kGap), 0},
                               {kSize, kSize});
        Image* face = AddImage(b, atlas.Get("button_round"));
        auto* button = b->AddComponent<Button>();
        button->targetGraphic = face;
        auto* source = b->AddComponent<AudioSource>();
        const char* sound = kButtons[i].sound;
        button->onClick.AddListener([source, sounds, sound] {
            // The clip is stored on the button's own source, so later presses skip the bank. The
            // sound name can be captured as a bare pointer because it points to a string literal.
            if (!source->clip) source->clip = sounds->Get(sound);
            source->PlayOneShot(source->clip);
        });
        GameObject* icon = UiNode(s, b, "Icon", {0.5f, 0.5f}, {0, 3}, {56, 56});
        Image* iconImg = AddImage(icon, atlas.Get(kButtons[i].icon));
        iconImg->preserveAspect = true;
        // The icon covers the middle of the button, so it must let the pointer through to the face
        // below, which is the button's target.
        iconImg->raycastTarget = false;
    }
}

}  // namespace wumple
