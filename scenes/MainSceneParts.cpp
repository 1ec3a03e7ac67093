/*
 * Shared building blocks for the scene builders: the icon assets, the projection of world points
 * onto the canvas, the pig for a given stage, and helpers that create scene and UI objects. The UI
 * helpers are layered: Place sets the rectangle, UiImage and UiText add a graphic, and hints,
 * cards, sliders and text buttons are made from those. They return raw pointers so the caller can
 * go on adjusting the result. Grown turns a stage number into a share from 0 to 1, which drives
 * both the pig's proportions and the basket's width.
 */
#include "scenes/MainSceneParts.h"

#include <algorithm>

#include "content/models/PigModel.h"
#include "content/sprites/SpriteAtlas.h"
#include "core/Loading.h"
#include "content/sprites/IconPainter.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PhysicsRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wumple {

// The sounds are made when first heard (or in the background), so only the icons are painted here.
GameAssets::GameAssets(std::atomic<float>* progress) : icons(content::IconPainter::BuildAtlas(64)) {
    // The atlas is painted in the initialiser list, before this body runs, so progress jumps to 1
    // in a single step once the icons are ready. A null pointer means nobody is watching.
    if (progress) progress->store(1);
}
GameAssets::~GameAssets() = default;

namespace main_scene {

using namespace platform;

// Converts a world point to canvas units measured from the centre, with y pointing up. Screen y
// grows downwards, hence the reversed subtraction: the screen point (960, 180) becomes (320, 180).
// On false, out is left unchanged.
bool CanvasPointOf(Scene& s, Vec3 world, Vec2& out) {
    constexpr int kCanvasWidth = 1280, kCanvasHeight = 720;
    Camera* cam = Camera::Main(s);
    if (!cam) return false;
    const Vec3 p = cam->WorldToScreenPoint(world, kCanvasWidth, kCanvasHeight);
    // A point level with the camera or behind it would still project to some position on the
    // screen, but a meaningless one.
    if (p.z <= 0) return false;
    out = {p.x - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - p.y};
    return true;
}

namespace {
// Stage 2 gives 0 and the last stage, kStageCount - 1, gives 1; stages below 2 are clamped to 0.
// The casts matter, because integer division would stay at 0 until the last stage.
float Grown(int stage) { return std::clamp(float(stage - 2) / float(kStageCount - 3), 0.0f, 1.0f); }
}  // namespace

// Stage 2 is a piglet; each stage after it is a little bigger and a little less round, but stays
// plump: the legs lengthen only a little and the body fills out with them.
GameObject* BuildStagePig(content::ModelBuilder& b, GameObject* parent, int stage, const std::string& name) {
    // From the first pig to the last, the head goes from 1.15 to 1.0, the body from 1.0 to 1.1,
    // the legs from 0.7 to 0.85 and the ear droop from 0.7 to 0.3. Spots do not follow this share;
    // they appear from stage 8 on.
    const float grown = Grown(stage);
    content::PigModel pig;
    pig.headSize = 1.15f - 0.15f * grown;
    pig.bodySize = 1.0f + 0.1f * grown;
    pig.legLength = 0.7f + 0.15f * grown;
    pig.earDroop = 0.7f - 0.4f * grown;
    pig.spots = stage >= 8;
    GameObject* root = pig.Build(b, parent, name);
    // The whole root is scaled evenly, from 0.55 to 1, on top of the proportions above, so
    // anything attached to it shrinks along.
    const float size = 0.55f + 0.45f * grown;
    root->transform().localScale = {size, size, size};
    return root;
}

// The darkest channel decides. The cream 0xfff7f0 has a minimum of about 0.94 and gets
// button_wide, while the red 0xff8a8a has about 0.54 and gets the plain one.
const char* PillSprite(Color tint) {
    return std::min({tint.r, tint.g, tint.b}) > 0.85f ? "button_wide" : "button_wide_plain";
}

// The gift and the egg use a fixed 0.9. The width then starts again at 0.8 for stage 2 and grows
// to 1.3 at the last stage, so it dips once between the egg and the piglet.
float BasketWidth(int stage) { return stage < 2 ? 0.9f : 0.8f + 0.5f * Grown(stage); }

GameObject* MainCamera(Scene& s, Vec3 pos, Vec3 target, float fieldOfView) {
    GameObject* cam = s.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().localPosition = pos;
    // LookAt works from the current position, so the position has to be set first.
    cam->transform().LookAt(target);
    cam->AddComponent<Camera>()->fieldOfView = fieldOfView;
    cam->AddComponent<PhysicsRaycaster>();
    return cam;
}

// Creates a visible part only, with no collider. Position and scale are relative to the parent,
// and the mesh is shared with whoever else uses it.
GameObject* Shape(Scene& s, const std::string& name, GameObject* parent, const MeshPtr& mesh, MaterialPtr mat,
                  Vec3 pos, Vec3 scale) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform().localPosition = pos;
    o->transform().localScale = scale;
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->sharedMaterial = std::move(mat);
    return o;
}

// ---- UI helpers: rects in canvas units (1280 x 720, origin bottom-left)

RectTransform* Place(GameObject* o, Vec2 anchor, Vec2 pos, Vec2 size) {
    // One value serves as both anchors and the pivot, so pos is the distance from a point of the
    // parent to the same point of the object. On the full canvas, anchor (1, 1), pos (-20, -16)
    // and size (220, 96) cover x from 1040 to 1260 and y from 608 to 704.
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

GameObject* UiImage(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                    Color color) {
    GameObject* o = s.CreateObject(name, parent);
    Place(o, anchor, pos, size);
    o->AddComponent<Image>()->color = color;
    return o;
}

// A white tint leaves the sprite's own colours unchanged, and the picture keeps its proportions
// inside the given size.
Image* UiIcon(Scene& s, Kit& kit, const std::string& name, GameObject* parent, const std::string& sprite, Vec2 anchor,
              Vec2 pos, Vec2 size) {
    auto* img = UiImage(s, name, parent, anchor, pos, size, Color::White())->GetComponent<Image>();
    img->sprite = kit.icons->Get(sprite);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// The object should already have its Image, since that becomes the button's target graphic;
// without one the pointer is null.
Button* UiButton(GameObject* o, std::function<void()> onClick) {
    auto* b = o->AddComponent<Button>();
    b->targetGraphic = o->GetComponent<Image>();
    b->onClick.AddListener(std::move(onClick));
    return b;
}

Text* UiText(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
             const std::string& text, int fontSize) {
    GameObject* o = s.CreateObject(name, parent);
    Place(o, anchor, pos, size);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignH = TextAlignH::Center;
    t->alignV = TextAlignV::Middle;
    return t;
}

// Creates the hint hidden, so the caller has to activate it. Neither the plate nor the text takes
// touches, so a visible hint does not block what lies beneath it.
GameObject* UiHint(Scene& s, Kit& kit, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                   const std::string& text, int fontSize) {
    GameObject* o = UiImage(s, name, parent, anchor, pos, size, Color::Hex(0xfff7f0, 0.97f));
    auto* back = o->GetComponent<Image>();
    back->sprite = kit.icons->Get("button_wide");
    back->raycastTarget = false;
    Text* t = UiText(s, "Text", o, {0.5f, 0.5f}, {0, 2}, {size.x - 24, size.y - 8}, text, fontSize);
    t->color = Color::Hex(0x6b4a3b);
    t->bold = true;
    t->raycastTarget = false;
    o->SetActive(false);
    return o;
}

Slider* UiSlider(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = UiImage(s, name, parent, anchor, pos, size, Color(0.2f, 0.2f, 0.25f, 0.8f));
    auto* slider = o->AddComponent<Slider>();
    slider->interactable = false;  // shows progress; the player cannot drag it
    slider->targetGraphic = o->GetComponent<Image>();
    return slider;
}

// Anchored to the top centre of the parent, so a negative y moves the text down.
Text* InkText(Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& text,
              int fontSize, bool bold) {
    Text* t = UiText(s, name, parent, {0.5f, 1}, pos, size, text, fontSize);
    t->color = kInk;
    t->bold = bold;
    t->raycastTarget = false;
    return t;
}

GameObject* CardPanel(Scene& s, Kit& kit, const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* o = UiImage(s, name, parent, {0.5f, 0.5f}, {0, 0}, size, Color::Hex(0xfff7f0, 0.98f));
    o->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    return o;
}

// The size is fixed at 220 by 76, so a caption has to fit into 200 by 70. The label ignores
// touches, leaving them to the image that the button uses.
Button* TextButton(Scene& s, Kit& kit, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos,
                   const std::string& caption, Color color, std::function<void()> onClick) {
    GameObject* o = UiImage(s, name, parent, anchor, pos, {220, 76}, color);
    o->GetComponent<Image>()->sprite = kit.icons->Get(PillSprite(color));
    Text* t = UiText(s, "Label", o, {0.5f, 0.5f}, {0, 0}, {200, 70}, caption, 32);
    t->color = Color::White();
    t->bold = true;
    t->raycastTarget = false;
    return UiButton(o, std::move(onClick));
}

Loading* BuildLoadingScreen(Scene& s, GameObject* canvas) {
    GameObject* bar = UiImage(s, "ProgressBar", canvas, {0.5f, 0}, {0, 60}, {800, 40}, Color(0.1f, 0.1f, 0.15f, 0.9f));
    // The fill is a sibling of the bar, not its child: it is created second to be drawn on top,
    // and hiding the bar alone would leave it visible. Being 8 units smaller each way and 4
    // higher, it keeps an even rim of 4.
    GameObject* fillObj = UiImage(s, "Progress", canvas, {0.5f, 0}, {0, 64}, {792, 32}, Color(0.4f, 0.8f, 0.5f));
    auto* fill = fillObj->GetComponent<Image>();
    fill->fillMethod = FillMethod::Horizontal;
    fill->SetFillAmount(0);
    auto* loading = canvas->AddComponent<Loading>();
    loading->progressImage = fill;
    loading->progressBar = bar;
    return loading;
}

}  // namespace main_scene
}  // namespace wumple
