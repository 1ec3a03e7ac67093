/*
 * Supplies the shared toolkit for building rooms, from single meshes up to windows, rugs and
 * doors. Block, Cyl and Ball choose a mesh and hand it to Part, which poses the object through
 * Group and gives it a renderer; the larger fittings are put together from these. Other helpers
 * add behaviour to an object that already exists and link its components by pointer. For the
 * store, one table maps model names to builder methods, and StoreSlot and StoreRoomLook record in
 * `parts` what can be swapped. Positions are local to the parent, and in the shell and the windows
 * "Left" means the +x side.
 */
#include "scenes/HouseKit.h"

#include <algorithm>
#include <cmath>

#include "content/meshes/MeshFactory.h"
#include "content/models/ModelBuilder.h"
#include "content/textures/TexturePatterns.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "content/sound/SoundBank.h"
#include "pet/LusterBedroom.h"
#include "platform/audio/AudioSource.h"
#include "rooms/ClipPath.h"
#include "rooms/ClipWobble.h"
#include "rooms/DoorsTransform.h"
#include "rooms/TapArea.h"
#include "scenes/StoreCatalogue.h"
#include "store/CoinPool.h"
#include "content/sprites/SpriteAtlas.h"
#include "platform/render/ParticleEffect.h"

namespace wumple::house {

using namespace platform;
using content::TexturePatterns;

MaterialPtr House::Mat(const std::string& name, Color c, float rim, TexturePtr tex, Vec2 texScale) {
    auto mat = content::ModelBuilder::MakeMaterial(name, c, Shading::Lit, rim, std::move(tex));
    mat->textureScale = texScale;
    return mat;
}
// Takes a fixed rim of 0.1; the emission is added on top of the lit colour, so callers pass a
// dimmed one, such as 15% of the toy's colour.
MaterialPtr House::Glow(const std::string& name, Color c, Color emission) {
    auto mat = Mat(name, c, 0.1f);
    mat->emissionColor = emission;
    return mat;
}
// Unlit and without a rim, so the window view and the hallway behind a door keep their colours
// whatever the lights do.
MaterialPtr House::Flat(const std::string& name, Color c, TexturePtr tex) {
    auto mat = content::ModelBuilder::MakeMaterial(name, c, Shading::Unlit, 0, std::move(tex));
    return mat;
}

// Carries no mesh itself. Position and angles are relative to the parent, so whatever is built
// inside moves and turns with the group.
GameObject* House::Group(GameObject* parent, const std::string& name, Vec3 pos, Vec3 euler) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform().localPosition = pos;
    o->transform().localRotation = Quat::Euler(euler);
    return o;
}
// The material is shared, not copied: parts given the same pointer change together when its colour
// or texture changes. Pass a material of its own to a part that must stay independent.
GameObject* House::Part(GameObject* parent, const std::string& name, const MeshPtr& mesh, MaterialPtr mat, Vec3 pos,
                        Vec3 euler, Vec3 scale) {
    GameObject* o = Group(parent, name, pos, euler);
    o->transform().localScale = scale;
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->sharedMaterial = std::move(mat);
    return o;
}
GameObject* House::Block(GameObject* parent, const std::string& name, Vec3 size, MaterialPtr mat, Vec3 pos,
                         Vec3 euler, float round) {
    // A negative `round` asks for a fifth of the shortest side: a 0.07 x 0.08 window bar gets
    // 0.014. Zero is kept as it is.
    if (round < 0) round = std::min(std::min(size.x, size.y), size.z) * 0.2f;
    return Part(parent, name, m.Box(size, round, 3), std::move(mat), pos, euler);
}
GameObject* House::Cyl(GameObject* parent, const std::string& name, float r, float h, MaterialPtr mat, Vec3 pos,
                       Vec3 euler) {
    return Part(parent, name, m.Cylinder(r, h, 28), std::move(mat), pos, euler);
}
GameObject* House::Ball(GameObject* parent, const std::string& name, Vec3 radii, MaterialPtr mat, Vec3 pos) {
    return Part(parent, name, m.Ellipsoid(radii, 20, 14), std::move(mat), pos);
}

// The collider sits on the object itself, so the tap area follows it when it moves, as with a door
// leaf. The callback is kept and runs long after the build, so it must not capture locals by
// reference.
TapArea* House::Tap(GameObject* o, Vec3 size, Vec3 center, std::function<void()> onTap) {
    auto* col = o->AddComponent<BoxCollider>();
    col->size = size;
    col->center = center;
    auto* tap = o->AddComponent<TapArea>();
    tap->onTap = std::move(onTap);
    return tap;
}
// The clip holds just a name and a length; the motion comes from the ClipWobble, which watches the
// same player. Nothing starts here: the caller gets the player back to play the clip.
ClipPlayer* House::Wobble(GameObject* o, const std::string& clip, float seconds, Vec3 axis, float degrees, float hop) {
    auto* player = o->AddComponent<ClipPlayer>();
    player->AddClip({clip, seconds, false});
    auto* w = o->AddComponent<ClipWobble>();
    w->player = player;
    w->axis = axis;
    w->degrees = degrees;
    w->hop = hop;
    return player;
}
GameObject* House::Marker(GameObject* parent, const std::string& name, Vec3 pos) { return Group(parent, name, pos); }

// Adds a new source on every call, so one object can hold several sounds. The source is only set
// up here, not played.
AudioSource* House::Sound(GameObject* o, const std::string& clip, bool loop) {
    auto* src = o->AddComponent<AudioSource>();
    src->clip = sounds.Get(clip);
    src->loop = loop;
    return src;
}

// A state that isn't a rest state gets a parameter of its own name, which is also its trigger. A
// rest state gets an empty trigger and no parameter: a resting "Idle" and a "Play" make two states
// but one parameter.
Animator* House::ToyAnimator(GameObject* o, const std::vector<ToyState>& states) {
    auto* anim = o->AddComponent<Animator>();
    for (const ToyState& st : states) {
        if (!st.rest) anim->AddParameter(st.name);
        anim->AddState({st.name, st.seconds, st.loop, st.rest ? "" : st.name});
    }
    return anim;
}

ClipPath* House::Path(GameObject* o, ClipPlayer* player, Animator* animator, const std::string& clip,
                      std::vector<Vec3> points, bool face) {
    auto* path = o->AddComponent<ClipPath>();
    path->player = player;
    path->animator = animator;
    path->clip = clip;
    path->points = std::move(points);
    path->face = face;
    return path;
}

// The template is looked up by name once, at build time, so it has to be in the scene before the
// house is built.
CoinPool* House::Coins(GameObject* o, Vec3 offset) {
    auto* pool = o->AddComponent<CoinPool>();
    pool->coinObj = s.Find("Coin3DTemplate");
    pool->offset = offset;
    return pool;
}

// Left inactive with playOnAwake set, so a toy shows its puff by activating the object. The end
// colour is the start colour with zero alpha, which fades the puff without changing its hue.
// Without the icons the sprite is simply not set.
GameObject* House::Puff(GameObject* parent, const std::string& name, Vec3 pos, const std::string& sprite, Color color) {
    GameObject* o = Group(parent, name, pos);
    auto* fx = o->AddComponent<ParticleEffect>();
    if (refs.icons) fx->sprite = refs.icons->Get(sprite);
    fx->startColor = color;
    fx->endColor = Color(color.r, color.g, color.b, 0);
    fx->rate = 4;
    fx->burst = 2;
    fx->lifetime = 1.2f;
    fx->speed = 0.35f;
    fx->spreadDegrees = 35;
    fx->size = 0.09f;
    fx->playOnAwake = true;
    o->SetActive(false);
    return o;
}

// The names "BackWall" and "Floor" are looked up again by StoreRoomLook, so renaming them here
// would leave the store without its targets. Materials take the room's name as a prefix to tell
// the rooms' surfaces apart.
void House::Shell(GameObject* room, const Look& look) {
    const float width = kHalfWidth * 2, depth = kFrontZ - kBackZ;
    auto floor = Mat(room->name() + "_floor", Color::White(), 0.05f, look.floor, look.floorTiles);
    Part(room, "Floor", m.Plane(width, depth, 1), floor, {0, 0, (kFrontZ + kBackZ) * 0.5f});
    auto back = Mat(room->name() + "_wall", Color::White(), 0.05f, look.wallpaper, look.wallTiles);
    Part(room, "BackWall", m.Quad(width, kWallHeight), back, {0, kWallHeight * 0.5f, kBackZ});
    // One material for the three walls, so a new wallpaper covers them all.
    auto side = back;
    // The side walls are as wide as the room is deep, centred between front and back, and turned a
    // quarter so that they face inwards.
    Part(room, "WallLeft", m.Quad(depth, kWallHeight), side, {kHalfWidth, kWallHeight * 0.5f, (kFrontZ + kBackZ) * 0.5f},
         {0, -90, 0});
    Part(room, "WallRight", m.Quad(depth, kWallHeight), side,
         {-kHalfWidth, kWallHeight * 0.5f, (kFrontZ + kBackZ) * 0.5f}, {0, 90, 0});
    auto trim = Mat(room->name() + "_trim", look.skirting, 0.15f);
    // Pieces are moved off the wall by half their thickness, so their backs touch it: 0.025 for a
    // skirting 0.05 thick. The trim has its own material and keeps its colour when the wallpaper
    // changes.
    Block(room, "SkirtingBack", {width, 0.14f, 0.05f}, trim, {0, 0.07f, kBackZ + 0.025f}, {}, 0.015f);
    Block(room, "SkirtingLeft", {0.05f, 0.14f, depth}, trim, {kHalfWidth - 0.025f, 0.07f, (kFrontZ + kBackZ) * 0.5f},
          {}, 0.015f);
    Block(room, "SkirtingRight", {0.05f, 0.14f, depth}, trim,
          {-kHalfWidth + 0.025f, 0.07f, (kFrontZ + kBackZ) * 0.5f}, {}, 0.015f);
    Block(room, "Cornice", {width, 0.1f, 0.06f}, trim, {0, kWallHeight - 0.05f, kBackZ + 0.03f}, {}, 0.02f);
}

TexturePtr House::View() {
    // Painted once per House and then shared by its windows.
    if (view_) return view_;
    constexpr int n = 64;
    auto tex = std::make_shared<Texture>("window_view", n, n);
    // With repeat on, filtering at the borders would mix the green of the bottom row into the sky
    // at the top.
    tex->repeat = false;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float u = float(x) / n, v = float(y) / n;  // v = 0 at the top
            Color c = Lerp(Hex(0x8fd3ff), Hex(0xe4f6ff), v);
            // An ellipse around (0.3, 0.25) with radii 0.16 and 0.07; values under 1 lie inside.
            // Pixel (24, 16) has u = 0.375 and v = 0.25, which gives about 0.22, so it is cloud.
            const float cloud = std::pow((u - 0.3f) / 0.16f, 2.0f) + std::pow((v - 0.25f) / 0.07f, 2.0f);
            if (cloud < 1) c = Lerp(c, Color::White(), 0.85f);
            // v grows downwards, so a smaller value is a higher ridge. The far hill peaks at 0.60
            // near u = 0.7, the near one at 0.72 near u = 0.15.
            const float hillA = 0.72f - 0.12f * std::cos((u - 0.7f) * 5.0f);
            const float hillB = 0.8f - 0.08f * std::cos((u - 0.15f) * 6.0f);
            // The near hill is tested first so that it covers the far one where both reach.
            if (v > hillB) c = Hex(0x86cf7a);
            else if (v > hillA) c = Hex(0xa8e08f);
            tex->SetPixel(x, y, c);
        }
    return view_ = tex;
}

// x and y give the middle of the pane, and the window always hangs on the back wall. Its layers
// step forward from there: view, frame, sill and curtains, rod.
GameObject* House::Window(GameObject* room, float x, float y, float w, float h, Color curtain, Color curtainStripe) {
    GameObject* win = Group(room, "Window", {x, y, kBackZ});
    Part(win, "View", m.Quad(w, h), Flat("view", Color::White(), View()), {0, 0, kDecal});
    auto frame = Mat("window_frame", Hex(0xfffaf2), 0.2f);
    const float t = 0.07f;
    Block(win, "FrameTop", {w + 2 * t, t, 0.08f}, frame, {0, h * 0.5f + t * 0.5f, 0.04f});
    Block(win, "FrameBottom", {w + 2 * t, t, 0.08f}, frame, {0, -h * 0.5f - t * 0.5f, 0.04f});
    Block(win, "FrameLeft", {t, h, 0.08f}, frame, {w * 0.5f + t * 0.5f, 0, 0.04f});
    Block(win, "FrameRight", {t, h, 0.08f}, frame, {-w * 0.5f - t * 0.5f, 0, 0.04f});
    Block(win, "BarV", {0.035f, h, 0.04f}, frame, {0, 0, 0.03f});
    // A millimetre in front of the upright bar, so the crossing doesn't flicker.
    Block(win, "BarH", {w, 0.035f, 0.04f}, frame, {0, h * 0.1f, 0.031f});
    Block(win, "Sill", {w + 0.3f, 0.05f, 0.16f}, frame, {0, -h * 0.5f - t - 0.02f, 0.08f});
    auto cloth = Mat("curtain", Color::White(), 0.3f, TexturePatterns::Stripes(curtain, curtainStripe, 6, 64), {1, 2});
    // A curtain runs from 0.06 to 0.34 beyond the pane's edge, so it hides the side frame but none
    // of the view. The rod ends at 0.4, a little past the cloth.
    Block(win, "CurtainLeft", {0.28f, h + 0.35f, 0.06f}, cloth, {w * 0.5f + 0.2f, 0.02f, 0.13f}, {}, 0.03f);
    Block(win, "CurtainRight", {0.28f, h + 0.35f, 0.06f}, cloth, {-w * 0.5f - 0.2f, 0.02f, 0.13f}, {}, 0.03f);
    auto rod = Mat("rod", Hex(0xd9a35a), 0.3f);
    Cyl(win, "Rod", 0.02f, w + 0.8f, rod, {0, h * 0.5f + 0.22f, 0.14f}, {0, 0, 90});
    return win;
}

// `pos` is a point on the wall: the frame's back lies there, and the canvas floats kDecal before
// the frame's front so the two don't flicker. The frame shows 0.05 on each side.
GameObject* House::Picture(GameObject* parent, const std::string& name, Vec3 pos, float w, float h, TexturePtr art,
                           Color frameColor) {
    GameObject* pic = Group(parent, name, pos);
    Block(pic, "Frame", {w + 0.1f, h + 0.1f, 0.04f}, Mat(name + "_frame", frameColor, 0.3f), {0, 0, 0.02f}, {}, 0.02f);
    Part(pic, "Canvas", m.Quad(w, h), Mat(name + "_art", Color::White(), 0, std::move(art)), {0, 0, 0.04f + kDecal});
    return pic;
}

GameObject* House::Rug(GameObject* parent, const std::string& name, Vec3 pos, Vec3 radii, TexturePtr pattern,
                       Color edge) {
    GameObject* rug = Group(parent, name, pos);
    // A disc of radius 1 is stretched by the radii, so different x and z make an oval; `radii.y`
    // is not used. The edge reaches 0.06 further out, and the top lies kDecal higher to stay
    // visible over it.
    Part(rug, "Edge", m.Cylinder(1, 0.01f, 40), Mat(name + "_edge", edge, 0.05f), {0, 0.005f, 0}, {},
         {radii.x + 0.06f, 1, radii.z + 0.06f});
    Part(rug, "Top", m.Cylinder(1, 0.01f, 40), Mat(name + "_top", Color::White(), 0.05f, std::move(pattern), {3, 3}),
         {0, 0.005f + kDecal, 0}, {}, {radii.x, 1, radii.z});
    return rug;
}

// `size` scales the offsets together with the parts, so a plant of another size keeps its shape
// and its pot still stands on `pos`.
GameObject* House::Plant(GameObject* parent, const std::string& name, Vec3 pos, float size) {
    GameObject* plant = Group(parent, name, pos);
    Cyl(plant, "Pot", 0.16f * size, 0.26f * size, Mat("pot", Hex(0xe59a6a), 0.25f), {0, 0.13f * size, 0});
    Cyl(plant, "PotRim", 0.18f * size, 0.05f * size, Mat("pot_rim", Hex(0xd4855a), 0.25f), {0, 0.26f * size, 0});
    auto leaf = Mat("leaf", Hex(0x7cc47a), 0.35f);
    auto leafDark = Mat("leaf_dark", Hex(0x5fae6a), 0.35f);
    const Vec3 spots[] = {{0, 0.48f, 0}, {0.12f, 0.4f, 0.05f}, {-0.12f, 0.42f, 0.03f}, {0.05f, 0.62f, -0.02f},
                          {-0.06f, 0.56f, 0.08f}};
    for (int i = 0; i < 5; ++i)
        Ball(plant, "Leaf" + std::to_string(i), Vec3{0.11f, 0.13f, 0.11f} * size, i % 2 ? leafDark : leaf,
             spots[i] * size);
    return plant;
}

DoorsTransform* House::SideDoor(GameObject* room, float side, float z, Color leafColor, std::function<void()> sound) {
    const float w = 0.85f, h = 2.0f;
    // The sign of `side` picks the wall: above zero is the +x one. The turn makes the frame's own
    // +z point into the room, so the depths below are the same for both walls.
    GameObject* frameObj = Group(room, "RoomDoor", {side * (kHalfWidth - 0.01f), 0, z}, {0, side > 0 ? -90.0f : 90.0f, 0});
    auto frame = Mat("door_frame", Hex(0xfffaf2), 0.2f);
    Block(frameObj, "FrameTop", {w + 0.16f, 0.08f, 0.06f}, frame, {0, h + 0.04f, 0.03f});
    Block(frameObj, "FrameA", {0.08f, h, 0.06f}, frame, {w * 0.5f + 0.04f, h * 0.5f, 0.03f});
    Block(frameObj, "FrameB", {0.08f, h, 0.06f}, frame, {-w * 0.5f - 0.04f, h * 0.5f, 0.03f});
    // Through the open door: a bit of hallway, its far wall lit and its floor running under it,
    // rather than a dark hole.
    GameObject* hall = Group(frameObj, "Opening", {0, 0, kDecal});
    // The hallway is made of flat layers, each a millimetre or so before the one it covers, so
    // they need this order of depths.
    Part(hall, "HallWall", m.Quad(w, h), Flat("hall_wall", Hex(0xf6e6d2)), {0, h * 0.5f, 0});
    Part(hall, "HallFloor", m.Quad(w, h * 0.22f), Flat("hall_floor", Hex(0xc9976a)), {0, h * 0.11f, 0.001f});
    Part(hall, "HallSkirting", m.Quad(w, 0.05f), Flat("hall_skirting", Hex(0xfffaf2)), {0, h * 0.22f + 0.02f, 0.002f});
    Part(hall, "HallPicture", m.Quad(w * 0.34f, h * 0.2f), Flat("hall_picture", Hex(0x9fd3c7)), {-w * 0.12f, h * 0.62f, 0.002f});
    // The hinge stands at the door's edge and the leaf is shifted back by half its width. Closed,
    // the leaf fills the frame; turning the hinge swings it about that edge, not about its middle.
    GameObject* hinge = Group(frameObj, "Hinge", {w * 0.5f, 0, 0.03f});
    auto leafMat = Mat("door_leaf", leafColor, 0.2f);
    GameObject* leaf = Block(hinge, "Leaf", {w, h - 0.02f, 0.05f}, leafMat, {-w * 0.5f, h * 0.5f, 0}, {}, 0.02f);
    Block(leaf, "PanelTop", {w * 0.6f, h * 0.3f, 0.02f}, Mat("door_panel", Lerp(leafColor, Color::White(), 0.3f), 0.2f),
          {0, h * 0.18f, 0.03f}, {}, 0.01f);
    Block(leaf, "PanelBottom", {w * 0.6f, h * 0.3f, 0.02f}, Mat("door_panel2", Lerp(leafColor, Color::White(), 0.3f), 0.2f),
          {0, -h * 0.2f, 0.03f}, {}, 0.01f);
    Ball(leaf, "Knob", {0.04f, 0.04f, 0.04f}, Mat("knob", Hex(0xf2c14e), 0.4f), {-w * 0.38f, 0, 0.06f});
    auto* doors = frameObj->AddComponent<DoorsTransform>();
    // The hinge's own position is given twice, so the door turns about its upright axis, between 0
    // and -75 degrees, without sliding.
    doors->Doors.push_back({hinge, {0, 1, 0}, 0, -75, hinge->transform().localPosition, hinge->transform().localPosition});
    // Both captures are by value because they must outlast this method. `sound` may be empty, and
    // calling an empty std::function throws, hence the test.
    Tap(leaf, {w, h, 0.08f}, {}, [doors, sound] {
        doors->AngleChangePhase();
        if (sound) sound();
    });
    return doors;
}

// ---- the store's pieces

const std::vector<std::pair<std::string_view, House::StoreModelFn>>& House::StoreModels() {
    // Built on first use and kept for the whole run. Names must be unique: StoreSlot doesn't stop
    // at the first match, so a repeated name would build two pieces and record only the last.
    static const std::vector<std::pair<std::string_view, StoreModelFn>> models = {
        {"chair_round", &House::ChairRound},       {"chair_tall", &House::ChairTall},
        {"table_square", &House::TableSquare},     {"table_long", &House::TableLong},
        {"plates", &House::PlateStack},            {"kitchen_plant", &House::KitchenPlant},
        {"rug_round", &House::RugRound},           {"wall_clock", &House::WallClock},
        {"bath_claw", &House::BathClaw},           {"bath_modern", &House::BathModern},
        {"toilet", &House::ToiletModel},           {"picture_sea", &House::PictureSea},
        {"picture_sunset", &House::PictureSunset}, {"towel_rack", &House::TowelRack},
        {"rug_oval", &House::RugOval},             {"bed_canopy", &House::BedCanopy},
        {"bed_low", &House::BedLow},               {"chandelier", &House::ChandelierModel},
        {"luster_star", &House::LusterStar},       {"flower", &House::FlowerModel},
        {"toy_robot", &House::ToyRobot},           {"bedroom_lamp", &House::BedroomLamp},
        {"sofa_round", &House::SofaRound},         {"armchairs", &House::Armchairs},
        {"pillows_heart", &House::PillowsHeart},   {"pillows_round", &House::PillowsRound},
        {"chandelier_small", &House::ChandelierSmall}, {"lantern", &House::Lantern},
        {"aquarium", &House::AquariumModel},       {"fish_feed", &House::FishFeedModel},
        {"train", &House::TrainModel},             {"tv", &House::TvModel},
    };
    return models;
}

// The key joins room and field, as in "kitchen.chairs". Parent and default piece are recorded even
// without a catalogue; the slot then has no pieces. A second call with the same key would append
// the items again.
void House::StoreSlot(StoreRoom room, std::string_view field, GameObject* parent, GameObject* defaultPiece) {
    const std::string key = std::string(StoreRoomKey(room)) + "." + std::string(field);
    StoreSlotParts& slot = parts.storeSlots[key];
    slot.parent = parent;
    slot.defaultPiece = defaultPiece;
    if (!refs.catalogue) return;
    for (const StoreCategory* cat : StoreCategoriesOf(room)) {
        if (cat->field != field) continue;
        for (const CatalogueItem& item : refs.catalogue->Of(*cat)) {
            GameObject* piece = nullptr;
            for (const auto& [name, build] : StoreModels())
                if (name == item.mesh) piece = (this->*build)(parent, {item.name, item.color});
            if (piece) piece->SetActive(false);  // until bought and chosen
            // An item whose mesh is not in the table still takes its place, as a null. With an
            // unknown second item the list is [first, null, third], so positions keep matching the
            // catalogue, and readers must expect nulls.
            slot.objects.push_back(piece);
        }
    }
}

// Call it after Shell, which makes the wall and floor, and once this room's `furn` and `furnBox`
// are set, since it takes them as they stand. It keeps the original textures and colours so they
// can be put back.
void House::StoreRoomLook(StoreRoom room, GameObject* roomObj) {
    StoreRoomParts& look = parts.storeRooms[static_cast<std::size_t>(room)];
    look.walls = roomObj->Find("BackWall");
    look.floor = roomObj->Find("Floor");
    // Gives null when the object, its renderer or its material is missing.
    auto textureOf = [](GameObject* o) -> TexturePtr {
        auto* r = o ? o->GetComponent<MeshRenderer>() : nullptr;
        return r && r->sharedMaterial ? r->sharedMaterial->mainTexture : nullptr;
    };
    look.wallTexture = textureOf(look.walls);
    look.floorTexture = textureOf(look.floor);
    look.furn = furn;
    look.furnBox = furnBox;
    look.furnColor = furn ? furn->color : Color::White();
    look.furnBoxColor = furnBox ? furnBox->color : Color::White();
}

void House::SwingOnTap(GameObject* lamp, Vec3 size, Vec3 center) {
    auto* luster = lamp->AddComponent<LusterBedroom>();
    auto* src = Group(lamp, "LusterAudio", {})->AddComponent<AudioSource>();
    src->loop = true;
    src->clip = sounds.Get("LusterBedroom");
    luster->audioSource = src;
    auto* player = lamp->AddComponent<ClipPlayer>();
    // Registered under the name the luster itself holds, so the two agree. Change `animationClip`
    // before this line, or the player won't have a clip of that name.
    player->AddClip({luster->animationClip, 2.0f, true});
    auto* w = lamp->AddComponent<ClipWobble>();
    w->player = player;
    // Turning about z makes the lamp sway sideways as seen from the front of the room.
    w->axis = {0, 0, 1};
    w->degrees = 5;
    luster->animation = player;
    Tap(lamp, size, center, [luster] { luster->AnimationPlayStop(); });
}

// The parent must be set first: BuildHouse creates `parts.house` before any room. The name also
// ends up in the names of the shell's materials.
GameObject* House::Room(const std::string& name) {
    GameObject* room = s.CreateObject(name, parts.house);
    room->SetActive(false);  // ChangeRoom shows one at start
    return room;
}

}  // namespace wumple::house

namespace wumple {

// Searches the same table that StoreSlot builds from, so a name accepted here is one it can build.
// The match is exact, including case.
bool IsStoreModel(std::string_view mesh) {
    for (const auto& [name, build] : house::House::StoreModels())
        if (name == mesh) return true;
    return false;
}

}  // namespace wumple
