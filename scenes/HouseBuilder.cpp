#include "scenes/HouseBuilder.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/meshes/MeshFactory.h"
#include "content/models/ModelBuilder.h"
#include "content/sound/SoundBank.h"
#include "content/sprites/SpriteAtlas.h"
#include "content/textures/TexturePatterns.h"
#include "core/AgePlayer.h"
#include "core/EnableMenuAge.h"
#include "pet/BackGroundSound.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PhysicsRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "rooms/AnimatorPose.h"
#include "rooms/Bathroom.h"
#include "rooms/ChangeMenu.h"
#include "rooms/ChangeRoom.h"
#include "rooms/ClipWobble.h"
#include "rooms/DoorsTransform.h"
#include "rooms/DoubleDoors.h"
#include "rooms/HideFurniture.h"
#include "rooms/Kitchen.h"
#include "rooms/KitchenMainCupboard.h"
#include "rooms/Kran.h"
#include "rooms/LivingRoom.h"
#include "rooms/MoveBath.h"
#include "rooms/Railing.h"
#include "rooms/RaycastEnable.h"
#include "rooms/RoomNavBar.h"
#include "rooms/Tableware.h"
#include "rooms/TapArea.h"

namespace wumple {

using namespace platform;
using content::TexturePatterns;

namespace {

// Every room is the same open box before the camera (which looks at the pet from +Z): floor
// from the back wall to the front edge, walls on three sides. World +X shows on the right of
// the screen; "left" and "right" below are the player's.
constexpr float kHalfWidth = 3.2f;
constexpr float kBackZ = -2.6f;
constexpr float kFrontZ = 2.2f;
constexpr float kWallHeight = 3.0f;
constexpr float kDecal = 0.012f;  // lift of flat decals off the surface they lie on

Color Hex(uint32_t rgb) { return Color::Hex(rgb); }

struct House {
    Scene& s;
    content::MeshFactory& m;
    content::SoundBank& sounds;
    const HouseRefs& refs;
    HouseParts parts;

    MaterialPtr Mat(const std::string& name, Color c, float rim = 0.2f, TexturePtr tex = nullptr,
                    Vec2 texScale = {1, 1}) {
        auto mat = content::ModelBuilder::MakeMaterial(name, c, Shading::Lit, rim, std::move(tex));
        mat->textureScale = texScale;
        return mat;
    }
    MaterialPtr Glow(const std::string& name, Color c, Color emission) {
        auto mat = Mat(name, c, 0.1f);
        mat->emissionColor = emission;
        return mat;
    }
    MaterialPtr Flat(const std::string& name, Color c, TexturePtr tex = nullptr) {
        auto mat = content::ModelBuilder::MakeMaterial(name, c, Shading::Unlit, 0, std::move(tex));
        return mat;
    }

    GameObject* Group(GameObject* parent, const std::string& name, Vec3 pos, Vec3 euler = {}) {
        GameObject* o = s.CreateObject(name, parent);
        o->transform().localPosition = pos;
        o->transform().localRotation = Quat::Euler(euler);
        return o;
    }
    GameObject* Part(GameObject* parent, const std::string& name, const MeshPtr& mesh, MaterialPtr mat, Vec3 pos,
                     Vec3 euler = {}, Vec3 scale = {1, 1, 1}) {
        GameObject* o = Group(parent, name, pos, euler);
        o->transform().localScale = scale;
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->sharedMaterial = std::move(mat);
        return o;
    }
    // A box with softly rounded edges, the house's basic brick.
    GameObject* Block(GameObject* parent, const std::string& name, Vec3 size, MaterialPtr mat, Vec3 pos,
                      Vec3 euler = {}, float round = -1) {
        if (round < 0) round = std::min(std::min(size.x, size.y), size.z) * 0.2f;
        return Part(parent, name, m.Box(size, round, 3), std::move(mat), pos, euler);
    }
    GameObject* Cyl(GameObject* parent, const std::string& name, float r, float h, MaterialPtr mat, Vec3 pos,
                    Vec3 euler = {}) {
        return Part(parent, name, m.Cylinder(r, h, 28), std::move(mat), pos, euler);
    }
    GameObject* Ball(GameObject* parent, const std::string& name, Vec3 radii, MaterialPtr mat, Vec3 pos) {
        return Part(parent, name, m.Ellipsoid(radii, 20, 14), std::move(mat), pos);
    }

    // A tap area: a box collider on the object, answering with `onTap`.
    TapArea* Tap(GameObject* o, Vec3 size, Vec3 center, std::function<void()> onTap) {
        auto* col = o->AddComponent<BoxCollider>();
        col->size = size;
        col->center = center;
        auto* tap = o->AddComponent<TapArea>();
        tap->onTap = std::move(onTap);
        return tap;
    }
    // A clip player that makes the part rock (and hop) while its clip plays.
    ClipPlayer* Wobble(GameObject* o, const std::string& clip, float seconds, Vec3 axis, float degrees, float hop = 0) {
        auto* player = o->AddComponent<ClipPlayer>();
        player->AddClip({clip, seconds, false});
        auto* w = o->AddComponent<ClipWobble>();
        w->player = player;
        w->axis = axis;
        w->degrees = degrees;
        w->hop = hop;
        return player;
    }
    GameObject* Marker(GameObject* parent, const std::string& name, Vec3 pos) { return Group(parent, name, pos); }

    // ---- the shell every room shares

    struct Look {
        TexturePtr wallpaper;
        Vec2 wallTiles{4, 2};
        TexturePtr floor;
        Vec2 floorTiles{1, 1};
        Color skirting;
    };

    void Shell(GameObject* room, const Look& look) {
        const float width = kHalfWidth * 2, depth = kFrontZ - kBackZ;
        auto floor = Mat(room->name() + "_floor", Color::White(), 0.05f, look.floor, look.floorTiles);
        Part(room, "Floor", m.Plane(width, depth, 1), floor, {0, 0, (kFrontZ + kBackZ) * 0.5f});
        auto back = Mat(room->name() + "_wall", Color::White(), 0.05f, look.wallpaper, look.wallTiles);
        Part(room, "BackWall", m.Quad(width, kWallHeight), back, {0, kWallHeight * 0.5f, kBackZ});
        const Vec2 sideTiles{look.wallTiles.x * depth / width, look.wallTiles.y};
        auto side = Mat(room->name() + "_side", Color::White(), 0.05f, look.wallpaper, sideTiles);
        Part(room, "WallLeft", m.Quad(depth, kWallHeight), side, {kHalfWidth, kWallHeight * 0.5f, (kFrontZ + kBackZ) * 0.5f},
             {0, -90, 0});
        Part(room, "WallRight", m.Quad(depth, kWallHeight), side,
             {-kHalfWidth, kWallHeight * 0.5f, (kFrontZ + kBackZ) * 0.5f}, {0, 90, 0});
        auto trim = Mat(room->name() + "_trim", look.skirting, 0.15f);
        Block(room, "SkirtingBack", {width, 0.14f, 0.05f}, trim, {0, 0.07f, kBackZ + 0.025f}, {}, 0.015f);
        Block(room, "SkirtingLeft", {0.05f, 0.14f, depth}, trim, {kHalfWidth - 0.025f, 0.07f, (kFrontZ + kBackZ) * 0.5f},
              {}, 0.015f);
        Block(room, "SkirtingRight", {0.05f, 0.14f, depth}, trim,
              {-kHalfWidth + 0.025f, 0.07f, (kFrontZ + kBackZ) * 0.5f}, {}, 0.015f);
        Block(room, "Cornice", {width, 0.1f, 0.06f}, trim, {0, kWallHeight - 0.05f, kBackZ + 0.03f}, {}, 0.02f);
    }

    // What the windows look out on: sky, a cloud and two green hills.
    TexturePtr View() {
        if (view_) return view_;
        constexpr int n = 64;
        auto tex = std::make_shared<Texture>("window_view", n, n);
        tex->repeat = false;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float u = float(x) / n, v = float(y) / n;  // v = 0 at the top
                Color c = Lerp(Hex(0x8fd3ff), Hex(0xe4f6ff), v);
                const float cloud = std::pow((u - 0.3f) / 0.16f, 2.0f) + std::pow((v - 0.25f) / 0.07f, 2.0f);
                if (cloud < 1) c = Lerp(c, Color::White(), 0.85f);
                const float hillA = 0.72f - 0.12f * std::cos((u - 0.7f) * 5.0f);
                const float hillB = 0.8f - 0.08f * std::cos((u - 0.15f) * 6.0f);
                if (v > hillB) c = Hex(0x86cf7a);
                else if (v > hillA) c = Hex(0xa8e08f);
                tex->SetPixel(x, y, c);
            }
        return view_ = tex;
    }
    TexturePtr view_;

    // A window on the back wall: a sky behind glass, a white frame with a cross bar, a sill and
    // two curtains.
    GameObject* Window(GameObject* room, float x, float y, float w, float h, Color curtain, Color curtainStripe) {
        GameObject* win = Group(room, "Window", {x, y, kBackZ});
        Part(win, "View", m.Quad(w, h), Flat("view", Color::White(), View()), {0, 0, kDecal});
        auto frame = Mat("window_frame", Hex(0xfffaf2), 0.2f);
        const float t = 0.07f;
        Block(win, "FrameTop", {w + 2 * t, t, 0.08f}, frame, {0, h * 0.5f + t * 0.5f, 0.04f});
        Block(win, "FrameBottom", {w + 2 * t, t, 0.08f}, frame, {0, -h * 0.5f - t * 0.5f, 0.04f});
        Block(win, "FrameLeft", {t, h, 0.08f}, frame, {w * 0.5f + t * 0.5f, 0, 0.04f});
        Block(win, "FrameRight", {t, h, 0.08f}, frame, {-w * 0.5f - t * 0.5f, 0, 0.04f});
        Block(win, "BarV", {0.035f, h, 0.04f}, frame, {0, 0, 0.03f});
        Block(win, "BarH", {w, 0.035f, 0.04f}, frame, {0, h * 0.1f, 0.031f});
        Block(win, "Sill", {w + 0.3f, 0.05f, 0.16f}, frame, {0, -h * 0.5f - t - 0.02f, 0.08f});
        auto cloth = Mat("curtain", Color::White(), 0.3f, TexturePatterns::Stripes(curtain, curtainStripe, 6, 64), {1, 2});
        Block(win, "CurtainLeft", {0.28f, h + 0.35f, 0.06f}, cloth, {w * 0.5f + 0.2f, 0.02f, 0.13f}, {}, 0.03f);
        Block(win, "CurtainRight", {0.28f, h + 0.35f, 0.06f}, cloth, {-w * 0.5f - 0.2f, 0.02f, 0.13f}, {}, 0.03f);
        auto rod = Mat("rod", Hex(0xd9a35a), 0.3f);
        Cyl(win, "Rod", 0.02f, w + 0.8f, rod, {0, h * 0.5f + 0.22f, 0.14f}, {0, 0, 90});
        return win;
    }

    // A framed picture on the back wall.
    GameObject* Picture(GameObject* parent, const std::string& name, Vec3 pos, float w, float h, TexturePtr art,
                        Color frameColor) {
        GameObject* pic = Group(parent, name, pos);
        Block(pic, "Frame", {w + 0.1f, h + 0.1f, 0.04f}, Mat(name + "_frame", frameColor, 0.3f), {0, 0, 0.02f}, {}, 0.02f);
        Part(pic, "Canvas", m.Quad(w, h), Mat(name + "_art", Color::White(), 0, std::move(art)), {0, 0, 0.04f + kDecal});
        return pic;
    }

    // A round rug lying on the floor.
    GameObject* Rug(GameObject* parent, const std::string& name, Vec3 pos, Vec3 radii, TexturePtr pattern,
                    Color edge) {
        GameObject* rug = Group(parent, name, pos);
        Part(rug, "Edge", m.Cylinder(1, 0.01f, 40), Mat(name + "_edge", edge, 0.05f), {0, 0.005f, 0}, {},
             {radii.x + 0.06f, 1, radii.z + 0.06f});
        Part(rug, "Top", m.Cylinder(1, 0.01f, 40), Mat(name + "_top", Color::White(), 0.05f, std::move(pattern), {3, 3}),
             {0, 0.005f + kDecal, 0}, {}, {radii.x, 1, radii.z});
        return rug;
    }

    // A potted plant of round leaves.
    GameObject* Plant(GameObject* parent, const std::string& name, Vec3 pos, float size) {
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

    // A door on a side wall that swings into the room about its hinge, as a DoorsTransform.
    DoorsTransform* SideDoor(GameObject* room, float side, float z, Color leafColor, std::function<void()> sound) {
        const float w = 0.85f, h = 2.0f;
        GameObject* frameObj = Group(room, "RoomDoor", {side * (kHalfWidth - 0.01f), 0, z}, {0, side > 0 ? -90.0f : 90.0f, 0});
        auto frame = Mat("door_frame", Hex(0xfffaf2), 0.2f);
        Block(frameObj, "FrameTop", {w + 0.16f, 0.08f, 0.06f}, frame, {0, h + 0.04f, 0.03f});
        Block(frameObj, "FrameA", {0.08f, h, 0.06f}, frame, {w * 0.5f + 0.04f, h * 0.5f, 0.03f});
        Block(frameObj, "FrameB", {0.08f, h, 0.06f}, frame, {-w * 0.5f - 0.04f, h * 0.5f, 0.03f});
        Part(frameObj, "Opening", m.Quad(w, h), Flat("door_dark", Hex(0x8a6f66)), {0, h * 0.5f, kDecal});
        GameObject* hinge = Group(frameObj, "Hinge", {w * 0.5f, 0, 0.03f});
        auto leafMat = Mat("door_leaf", leafColor, 0.2f);
        GameObject* leaf = Block(hinge, "Leaf", {w, h - 0.02f, 0.05f}, leafMat, {-w * 0.5f, h * 0.5f, 0}, {}, 0.02f);
        Block(leaf, "PanelTop", {w * 0.6f, h * 0.3f, 0.02f}, Mat("door_panel", Lerp(leafColor, Color::White(), 0.3f), 0.2f),
              {0, h * 0.18f, 0.03f}, {}, 0.01f);
        Block(leaf, "PanelBottom", {w * 0.6f, h * 0.3f, 0.02f}, Mat("door_panel2", Lerp(leafColor, Color::White(), 0.3f), 0.2f),
              {0, -h * 0.2f, 0.03f}, {}, 0.01f);
        Ball(leaf, "Knob", {0.04f, 0.04f, 0.04f}, Mat("knob", Hex(0xf2c14e), 0.4f), {-w * 0.38f, 0, 0.06f});
        auto* doors = frameObj->AddComponent<DoorsTransform>();
        doors->Doors.push_back({hinge, {0, 1, 0}, 0, -75, hinge->transform().localPosition, hinge->transform().localPosition});
        Tap(leaf, {w, h, 0.08f}, {}, [doors, sound] {
            doors->AngleChangePhase();
            if (sound) sound();
        });
        return doors;
    }

    // ---- the rooms

    GameObject* Room(const std::string& name) {
        GameObject* room = s.CreateObject(name, parts.house);
        room->SetActive(false);  // ChangeRoom shows one at start
        return room;
    }

    void BuildKitchen();
    void BuildBathroom();
    void BuildBedroom();
    void BuildLivingRoom();
    void BuildHospital();
    void BuildPetThings();
    void BuildUi(const content::SpriteAtlas& icons);
    void WireRules();
};

// ---- kitchen: cupboard and balcony doors on the left, the counter with oven, sink and tap on
// the right, the table by the pet.

void House::BuildKitchen() {
    GameObject* room = parts.kitchen = Room("Kitchen");
    Kitchen* kitchen = parts.kitchenScript = room->AddComponent<Kitchen>();
    Shell(room, {TexturePatterns::Stripes(Hex(0xfdf3d8), Hex(0xf6e2b8), 10, 128), {5, 2},
                 TexturePatterns::Checks(Hex(0xf6dcb8), Hex(0xe4ac86), 8, 128), {3, 2.25f}, Hex(0xe9b98a)});

    auto cabinet = Mat("cabinet", Hex(0x9fd8c4), 0.2f);
    auto cabinetDoor = Mat("cabinet_door", Hex(0xb4e3d2), 0.2f);
    auto top = Mat("counter_top", Hex(0xfaf4ea), 0.15f);
    auto gold = Mat("handle", Hex(0xf2c14e), 0.4f);

    // The counter along the back wall, on the right.
    GameObject* counter = Group(room, "Counter", {-1.35f, 0, kBackZ + 0.32f});
    Block(counter, "Base", {2.1f, 0.86f, 0.6f}, cabinet, {0, 0.43f, 0});
    Block(counter, "Top", {2.2f, 0.06f, 0.66f}, top, {0, 0.89f, 0.02f}, {}, 0.02f);
    Part(room, "Backsplash", m.Quad(2.2f, 0.5f),
         Mat("backsplash", Color::White(), 0.05f, TexturePatterns::Tiles(Hex(0xffffff), Hex(0xcfe7df), 6, 128), {4, 1}),
         {-1.35f, 1.17f, kBackZ + kDecal});
    Block(counter, "CabinetDoor", {0.6f, 0.66f, 0.03f}, cabinetDoor, {-0.72f, 0.43f, 0.31f}, {}, 0.02f);
    Block(counter, "CabinetHandle", {0.12f, 0.03f, 0.03f}, gold, {-0.72f, 0.68f, 0.34f}, {}, 0.01f);

    // Sink and tap, under the window.
    GameObject* sink = Group(room, "Sink", {-0.75f, 0.9f, kBackZ + 0.3f});
    Block(sink, "Basin", {0.56f, 0.04f, 0.38f}, Mat("steel", Hex(0xdfe6ec), 0.4f), {0, 0.005f, 0}, {}, 0.015f);
    Block(sink, "Hole", {0.46f, 0.02f, 0.28f}, Mat("basin_dark", Hex(0x9fb0bd), 0.2f), {0, 0.02f, 0}, {}, 0.01f);
    GameObject* tap = Group(sink, "Kran", {0, 0, -0.15f});
    auto chrome = Mat("chrome", Hex(0xe8eef5), 0.6f);
    Cyl(tap, "Post", 0.03f, 0.3f, chrome, {0, 0.15f, 0});
    Cyl(tap, "Spout", 0.025f, 0.2f, chrome, {0, 0.3f, 0.09f}, {90, 0, 0});
    GameObject* handle = Group(tap, "HandlePivot", {0, 0.32f, -0.02f});
    Block(handle, "Handle", {0.16f, 0.03f, 0.04f}, Mat("tap_handle", Hex(0xf28b82), 0.3f), {0, 0.02f, 0}, {}, 0.012f);
    auto waterMat = Mat("water", Color(0.55f, 0.8f, 1.0f, 0.7f), 0.5f);
    GameObject* water = Cyl(tap, "WaterStream", 0.014f, 0.3f, waterMat, {0, 0.14f, 0.18f});
    water->SetActive(false);
    auto* tapAnim = tap->AddComponent<Animator>();
    tapAnim->AddParameter("Water");
    tapAnim->AddState({"Idle", 1.0f, true, ""});
    tapAnim->AddState({"Water", 2.0f, true, "Water"});
    auto* kran = parts.kran = tap->AddComponent<Kran>();
    kran->animator = tapAnim;
    kran->waterClip = tapAnim->ClipLength("Water");
    auto* tapPose = tap->AddComponent<AnimatorPose>();
    tapPose->animator = tapAnim;
    tapPose->openState = "Water";
    tapPose->leaves.push_back({handle, {0, 1, 0}, 0, 35, handle->transform().localPosition, handle->transform().localPosition});
    tapPose->showWhileOpen.push_back(water);
    Tap(tap, {0.5f, 0.45f, 0.4f}, {0, 0.2f, 0.05f}, [kitchen] { kitchen->Kran(); });
    kitchen->KranScript = kran;

    // The oven in the counter, its door hinged at the bottom.
    GameObject* oven = Group(room, "Oven", {-1.65f, 0, kBackZ + 0.32f});
    Block(oven, "Body", {0.66f, 0.8f, 0.61f}, Mat("oven", Hex(0xf59a7c), 0.25f), {0, 0.41f, 0.005f}, {}, 0.04f);
    Part(oven, "Inside", m.Quad(0.5f, 0.44f), Flat("oven_inside", Hex(0x6b4a44)), {0, 0.4f, 0.311f + kDecal});
    parts.ovenPoint = Marker(oven, "PointInDuhovka", {0, 0.3f, 0.05f});
    for (int k = 0; k < 4; ++k)
        Cyl(oven, "Knob" + std::to_string(k), 0.025f, 0.03f, Mat("oven_knob", Hex(0xfff3e6), 0.3f),
            {-0.22f + 0.146f * float(k), 0.74f, 0.325f}, {90, 0, 0});
    GameObject* ovenHinge = Group(oven, "DoorHinge", {0, 0.14f, 0.335f});
    GameObject* ovenLeaf = Block(ovenHinge, "Door", {0.56f, 0.5f, 0.04f}, Mat("oven_door", Hex(0xfbb59c), 0.25f),
                                 {0, 0.25f, 0}, {}, 0.03f);
    Block(ovenLeaf, "Glass", {0.38f, 0.26f, 0.01f}, Mat("oven_glass", Hex(0x6b5670), 0.5f), {0, 0.02f, 0.022f}, {},
          0.004f);
    Cyl(ovenLeaf, "Handle", 0.014f, 0.4f, gold, {0, 0.2f, 0.05f}, {0, 0, 90});
    auto* ovenDoor = parts.ovenDoor = oven->AddComponent<DoorsTransform>();
    ovenDoor->Doors.push_back({ovenHinge, {1, 0, 0}, 0, 80, ovenHinge->transform().localPosition,
                               ovenHinge->transform().localPosition});
    Tap(ovenLeaf, {0.56f, 0.5f, 0.08f}, {}, [ovenDoor, kitchen] {
        ovenDoor->AngleChangePhase();
        kitchen->Door();
    });

    // Tableware on the counter: the plate stack and the cups each rattle on their own when tapped.
    GameObject* plates = Group(room, "Plates", {-2.2f, 0.92f, kBackZ + 0.32f});
    auto plate = Mat("plate", Hex(0xfffdf8), 0.3f);
    auto plateBlue = Mat("plate_blue", Hex(0xa9d2f2), 0.3f);
    for (int k = 0; k < 5; ++k)
        Cyl(plates, "Plate" + std::to_string(k), 0.19f, 0.025f, k % 2 ? plateBlue : plate, {0, 0.015f + 0.027f * float(k), 0});
    Wobble(plates, "Rattle", 0.6f, {0, 0, 1}, 6, 0.02f);
    auto* platesWare = plates->AddComponent<Tableware>();
    Tap(plates, {0.42f, 0.2f, 0.4f}, {0, 0.08f, 0}, [kitchen, platesWare] { kitchen->TableWare(platesWare); });
    GameObject* cups = Group(room, "Cups", {-1.25f, 0.92f, kBackZ + 0.3f});
    const Color cupColors[] = {Hex(0xf7a9c4), Hex(0xffd98a)};
    for (int k = 0; k < 2; ++k) {
        GameObject* cup = Group(cups, "Cup" + std::to_string(k), {0.12f * float(k), 0, 0.05f * float(k)});
        auto mat = Mat("cup" + std::to_string(k), cupColors[k], 0.3f);
        Cyl(cup, "Body", 0.055f, 0.1f, mat, {0, 0.05f, 0});
        Part(cup, "Handle", m.Torus(0.03f, 0.008f), mat, {0.06f, 0.055f, 0}, {90, 0, 0});
    }
    Wobble(cups, "Clink", 0.5f, {0, 0, 1}, 10, 0.03f);
    auto* cupsWare = cups->AddComponent<Tableware>();
    Tap(cups, {0.3f, 0.16f, 0.2f}, {0.06f, 0.06f, 0.02f}, [kitchen, cupsWare] { kitchen->TableWare(cupsWare); });

    // The utensil rail above the oven: each utensil clinks its own note.
    GameObject* rail = Group(room, "Railing", {-1.95f, 1.62f, kBackZ + 0.07f});
    Cyl(rail, "Bar", 0.015f, 0.8f, chrome, {0, 0, 0}, {0, 0, 90});
    auto* railing = parts.railing = rail->AddComponent<Railing>();
    railing->audioSource = rail->AddComponent<AudioSource>();
    for (const char* clip : {"Tableware2", "PlatesAudio", "Tableware3"}) railing->audioClips.push_back(sounds.Get(clip));
    Wobble(rail, "Swing", 1.2f, {1, 0, 0}, 10);
    kitchen->railing = rail;
    const Color utensilColors[] = {Hex(0xf2c14e), Hex(0xf28b82), Hex(0x8fc9e8)};
    for (int k = 0; k < 3; ++k) {
        GameObject* u = Group(rail, "Utensil" + std::to_string(k), {0.26f - 0.26f * float(k), 0, 0.02f});
        auto mat = Mat("utensil" + std::to_string(k), utensilColors[k], 0.35f);
        Cyl(u, "Handle", 0.012f, 0.28f, mat, {0, -0.16f, 0});
        if (k == 0) Ball(u, "Ladle", {0.06f, 0.035f, 0.06f}, mat, {0, -0.32f, 0});
        if (k == 1) Block(u, "Spatula", {0.09f, 0.11f, 0.015f}, mat, {0, -0.35f, 0}, {}, 0.01f);
        if (k == 2) Part(u, "Whisk", m.Egg(0.14f, 0.08f), mat, {0, -0.38f, 0}, {180, 0, 0});
        Tap(u, {0.14f, 0.45f, 0.1f}, {0, -0.22f, 0}, [kitchen, k] {
            kitchen->Railing("Swing");
            kitchen->RailingSound(k);
        });
    }

    Window(room, -0.72f, 1.68f, 0.8f, 0.66f, Hex(0xfbd2d7), Hex(0xfff4f4));
    GameObject* herbs = Plant(room, "Plant", {-0.4f, 0.92f, kBackZ + 0.3f}, 0.55f);
    GameObject* fly = parts.muhaFly = Group(herbs, "MuhaFly", {0.05f, 0.55f, 0.05f});
    Ball(fly, "Body", {0.02f, 0.015f, 0.015f}, Mat("fly", Hex(0x4a4458), 0.2f), {});
    Ball(fly, "WingL", {0.018f, 0.004f, 0.012f}, Mat("wing", Color(0.9f, 0.95f, 1, 0.7f), 0.3f), {0.012f, 0.014f, 0});
    Ball(fly, "WingR", {0.018f, 0.004f, 0.012f}, Mat("wing", Color(0.9f, 0.95f, 1, 0.7f), 0.3f), {-0.012f, 0.014f, 0});
    kitchen->MuhaFly = fly;

    // The big cupboard on the left: a tap on a door opens or shuts it, a tap on the body shuts both.
    GameObject* cup = Group(room, "KitchenMainCupboard", {2.35f, 0, kBackZ + 0.3f});
    Block(cup, "Body", {1.1f, 1.9f, 0.56f}, cabinet, {0, 0.95f, 0}, {}, 0.05f);
    Block(cup, "Crown", {1.2f, 0.08f, 0.62f}, top, {0, 1.93f, 0.01f}, {}, 0.03f);
    Part(cup, "Inside", m.Quad(0.98f, 1.6f), Flat("cupboard_inside", Hex(0xe9f6ef)), {0, 1.0f, 0.281f + kDecal});
    auto jar = Mat("jar", Hex(0xffd98a), 0.3f);
    for (int k = 0; k < 3; ++k)
        Cyl(cup, "Jar" + std::to_string(k), 0.07f, 0.16f, jar, {-0.28f + 0.28f * float(k), 1.25f, 0.18f});
    Block(cup, "Shelf", {0.98f, 0.03f, 0.4f}, top, {0, 1.16f, 0.08f}, {}, 0.01f);
    auto* body = cup->AddComponent<BoxCollider>();
    body->size = {1.1f, 1.9f, 0.56f};
    body->center = {0, 0.95f, 0};
    auto* cupboard = parts.cupboard = cup->AddComponent<KitchenMainCupboard>();
    for (int k = 0; k < 2; ++k) {
        const float side = k == 0 ? 1.0f : -1.0f;  // door 1 hinged on the left, door 2 on the right
        GameObject* hinge = Group(cup, "Door" + std::to_string(k + 1), {side * 0.53f, 0.98f, 0.3f});
        GameObject* leaf = Block(hinge, "Leaf", {0.52f, 1.72f, 0.04f}, cabinetDoor, {-side * 0.26f, 0, 0}, {}, 0.03f);
        Block(leaf, "Handle", {0.03f, 0.2f, 0.03f}, gold, {-side * 0.2f, 0, 0.035f}, {}, 0.01f);
        auto* anim = hinge->AddComponent<Animator>();
        anim->AddParameter("DoorOpen");
        anim->AddState({"Closed", 0.5f, false, ""});
        anim->AddState({"Open", 0.5f, false, "DoorOpen"});
        auto* pose = hinge->AddComponent<AnimatorPose>();
        pose->animator = anim;
        pose->openState = "Open";
        pose->leaves.push_back({hinge, {0, 1, 0}, 0, side * 100, hinge->transform().localPosition,
                                hinge->transform().localPosition});
        auto* col = hinge->AddComponent<BoxCollider>();
        col->size = {0.52f, 1.72f, 0.06f};
        col->center = {-side * 0.26f, 0, 0};
        auto* tapArea = hinge->AddComponent<TapArea>();
        tapArea->onTap = [anim, kitchen] {
            anim->SetBool("DoorOpen", !anim->GetBool("DoorOpen"));
            kitchen->Door();
        };
        (k == 0 ? cupboard->Door1Collider : cupboard->Door2Collider) = col;
    }

    // The balcony's double doors, with the garden behind.
    GameObject* balcony = Group(room, "Balcony", {1.05f, 0, kBackZ});
    Part(balcony, "Garden", m.Quad(1.3f, 2.0f), Flat("garden", Color::White(), TexturePatterns::Gradient(Hex(0x9ad8ff), Hex(0xb8e6a0), 64)),
         {0, 1.0f, kDecal});
    auto frame = Mat("balcony_frame", Hex(0xfffaf2), 0.2f);
    Block(balcony, "FrameTop", {1.46f, 0.08f, 0.08f}, frame, {0, 2.04f, 0.04f});
    Block(balcony, "FrameL", {0.08f, 2.04f, 0.08f}, frame, {0.69f, 1.02f, 0.04f});
    Block(balcony, "FrameR", {0.08f, 2.04f, 0.08f}, frame, {-0.69f, 1.02f, 0.04f});
    GameObject* dd = Group(balcony, "DoubleDoors", {0, 0, 0.05f});
    auto* ddAnim = dd->AddComponent<Animator>();
    ddAnim->AddParameter("DoubleDoorsOpen");
    ddAnim->AddState({"Closed", 0.6f, false, ""});
    ddAnim->AddState({"Open", 0.6f, false, "DoubleDoorsOpen"});
    auto* ddPose = dd->AddComponent<AnimatorPose>();
    ddPose->animator = ddAnim;
    ddPose->openState = "Open";
    auto glass = Mat("door_glass", Color(0.8f, 0.93f, 1.0f, 0.35f), 0.6f);
    for (int k = 0; k < 2; ++k) {
        const float side = k == 0 ? 1.0f : -1.0f;
        GameObject* hinge = Group(dd, k == 0 ? "LeafLeft" : "LeafRight", {side * 0.65f, 0, 0});
        GameObject* leafRoot = Group(hinge, "Leaf", {-side * 0.325f, 1.0f, 0});
        Block(leafRoot, "Top", {0.65f, 0.08f, 0.04f}, frame, {0, 0.96f, 0});
        Block(leafRoot, "Bottom", {0.65f, 0.2f, 0.04f}, frame, {0, -0.9f, 0});
        Block(leafRoot, "Outer", {0.07f, 2.0f, 0.04f}, frame, {side * 0.29f, 0, 0});
        Block(leafRoot, "Inner", {0.07f, 2.0f, 0.04f}, frame, {-side * 0.29f, 0, 0});
        Block(leafRoot, "Bar", {0.52f, 0.04f, 0.03f}, frame, {0, 0.2f, 0});
        Part(leafRoot, "Glass", m.Quad(0.52f, 1.72f), glass, {0, 0.05f, 0.005f});
        Ball(leafRoot, "Knob", {0.03f, 0.03f, 0.03f}, gold, {-side * 0.24f, 0, 0.04f});
        auto* col = hinge->AddComponent<BoxCollider>();
        col->size = {0.65f, 2.0f, 0.08f};
        col->center = {-side * 0.325f, 1.0f, 0};
        ddPose->leaves.push_back({hinge, {0, 1, 0}, 0, side * 110, hinge->transform().localPosition,
                                  hinge->transform().localPosition});
    }
    parts.doubleDoors = dd->AddComponent<DoubleDoors>();

    // The table and chair by the pet.
    auto wood = Mat("table_wood", Color::White(), 0.15f,
                    TexturePatterns::WoodPlanks(Hex(0xe3b27a), Hex(0xc98e58), 4, 64), {1, 1});
    GameObject* table = Group(room, "Table", {1.45f, 0, -0.55f});
    Cyl(table, "Top", 0.55f, 0.06f, wood, {0, 0.74f, 0});
    Cyl(table, "Cloth", 0.45f, 0.01f, Mat("cloth", Color::White(), 0.1f, TexturePatterns::Checks(Hex(0xfff6f0), Hex(0xf7a9a8), 6, 64), {2, 2}),
        {0, 0.77f + kDecal, 0});
    Cyl(table, "Leg", 0.06f, 0.72f, wood, {0, 0.36f, 0});
    Cyl(table, "Foot", 0.28f, 0.04f, wood, {0, 0.02f, 0});
    parts.foodPoint = Marker(table, "FoodPoint", {-0.25f, 0.78f, 0.1f});
    Cyl(table, "Vase", 0.05f, 0.14f, Mat("vase", Hex(0x9ec9f0), 0.4f), {0.2f, 0.84f, -0.15f});
    Ball(table, "Flower", {0.06f, 0.06f, 0.06f}, Mat("flower", Hex(0xffb3c7), 0.3f), {0.2f, 0.95f, -0.15f});
    parts.kitchenSeat = {0.75f, 0, -0.3f};
    GameObject* chair = Group(room, "Chair", {2.2f, 0, -0.5f}, {0, -90, 0});
    auto chairMat = Mat("chair", Hex(0xf7b6b0), 0.25f);
    Block(chair, "Seat", {0.46f, 0.07f, 0.44f}, chairMat, {0, 0.46f, 0});
    Block(chair, "Back", {0.46f, 0.5f, 0.06f}, chairMat, {0, 0.74f, -0.2f}, {}, 0.03f);
    for (int k = 0; k < 4; ++k)
        Cyl(chair, "Leg" + std::to_string(k), 0.025f, 0.44f, chairMat,
            {k % 2 ? 0.18f : -0.18f, 0.22f, k / 2 ? 0.17f : -0.17f});
    Block(chair, "Cushion", {0.4f, 0.05f, 0.38f}, Mat("cushion", Hex(0xfff0a8), 0.3f), {0, 0.515f, 0.01f}, {}, 0.025f);

    // The toy mouse squeaks and hops.
    GameObject* mouse = Group(room, "ToyMouse", {-1.1f, 0, 0.55f}, {0, 20, 0});
    auto grey = Mat("mouse", Hex(0xc9bfd6), 0.35f);
    Ball(mouse, "Body", {0.1f, 0.075f, 0.14f}, grey, {0, 0.075f, 0});
    Ball(mouse, "EarL", {0.04f, 0.04f, 0.012f}, Mat("mouse_ear", Hex(0xf7b6c8), 0.3f), {0.055f, 0.14f, 0.03f});
    Ball(mouse, "EarR", {0.04f, 0.04f, 0.012f}, Mat("mouse_ear", Hex(0xf7b6c8), 0.3f), {-0.055f, 0.14f, 0.03f});
    Ball(mouse, "Nose", {0.018f, 0.018f, 0.018f}, Mat("mouse_nose", Hex(0xf28b9a), 0.3f), {0, 0.08f, 0.145f});
    auto eye = Mat("mouse_eye", Hex(0x3a3344), 0.2f);
    Ball(mouse, "EyeL", {0.014f, 0.016f, 0.01f}, eye, {0.035f, 0.11f, 0.11f});
    Ball(mouse, "EyeR", {0.014f, 0.016f, 0.01f}, eye, {-0.035f, 0.11f, 0.11f});
    Part(mouse, "Tail", m.Spiral(0.05f, 0.008f, 1.1f), grey, {0, 0.06f, -0.13f});
    ClipPlayer* squeak = Wobble(mouse, "Squeak", 0.7f, {0, 1, 0}, 18, 0.06f);
    Tap(mouse, {0.26f, 0.22f, 0.34f}, {0, 0.09f, 0}, [kitchen, squeak] {
        kitchen->Mouse();
        squeak->Play("Squeak");
    });

    parts.kitchenDoor = SideDoor(room, -1, -1.75f, Hex(0xf6c89f), [kitchen] { kitchen->Door(); });
}

// ---- bathroom: the bath on the right under the shampoo shelf, the toilet and plunger on the
// left, the radio between them, the little bath in front.

void House::BuildBathroom() {
    GameObject* room = parts.bathroom = Room("Bathroom");
    Bathroom* bath = parts.bathroomScript = room->AddComponent<Bathroom>();
    Shell(room, {TexturePatterns::Tiles(Hex(0xcdeefa), Hex(0xffffff), 6, 128), {8, 4},
                 TexturePatterns::Checks(Hex(0xffffff), Hex(0xc6e6f3), 8, 128), {3, 2.25f}, Hex(0x9fd0e6)});
    auto white = Mat("porcelain", Hex(0xfdfdfd), 0.35f);
    auto gold = Mat("bath_gold", Hex(0xf2c14e), 0.45f);

    GameObject* tub = Group(room, "Bath", {-1.55f, 0, kBackZ + 0.5f});
    Block(tub, "Tub", {1.9f, 0.62f, 0.9f}, white, {0, 0.41f, 0}, {}, 0.1f);
    Block(tub, "Rim", {1.96f, 0.06f, 0.96f}, white, {0, 0.72f, 0}, {}, 0.03f);
    Block(tub, "Water", {1.7f, 0.04f, 0.7f}, Mat("bath_water", Hex(0x9ed8f5), 0.4f), {0, 0.74f, 0}, {}, 0.02f);
    for (int k = 0; k < 4; ++k)
        Ball(tub, "Foot" + std::to_string(k), {0.06f, 0.08f, 0.06f}, gold, {k % 2 ? 0.78f : -0.78f, 0.06f, k / 2 ? 0.32f : -0.32f});
    Cyl(tub, "TapPost", 0.03f, 0.25f, gold, {-0.8f, 0.86f, -0.4f});
    Cyl(tub, "TapSpout", 0.025f, 0.16f, gold, {-0.8f, 0.98f, -0.33f}, {90, 0, 0});
    auto bubble = Mat("bubble", Color(1, 1, 1, 0.85f), 0.5f);
    Ball(tub, "Foam0", {0.14f, 0.07f, 0.12f}, bubble, {0.4f, 0.77f, 0.1f});
    Ball(tub, "Foam1", {0.1f, 0.06f, 0.1f}, bubble, {0.55f, 0.77f, -0.12f});
    Ball(tub, "Foam2", {0.12f, 0.06f, 0.1f}, bubble, {-0.3f, 0.77f, 0.15f});
    parts.bathPoint = Marker(tub, "BathPoint", {0, 0.5f, 0});
    Tap(tub, {1.9f, 0.75f, 0.9f}, {0, 0.37f, 0}, [bath] { bath->Wash(); });

    GameObject* shelf = Group(room, "Shelf", {-1.55f, 1.42f, kBackZ + 0.11f});
    Block(shelf, "Board", {1.2f, 0.05f, 0.2f}, Mat("shelf_wood", Hex(0xe3b27a), 0.2f), {}, {}, 0.015f);
    const Color bottle[] = {Hex(0xf7a9c4), Hex(0xb9a5f0), Hex(0x9fdcb4)};
    for (int k = 0; k < 3; ++k) {
        GameObject* b = Group(shelf, "Shampoo" + std::to_string(k + 1), {0.45f - 0.3f * float(k), 0.025f, 0});
        Block(b, "Bottle", {0.12f, 0.24f, 0.08f}, Mat("shampoo" + std::to_string(k), bottle[k], 0.4f), {0, 0.12f, 0}, {}, 0.04f);
        Cyl(b, "Cap", 0.03f, 0.05f, white, {0, 0.265f, 0});
        ClipPlayer* clip = Wobble(b, "Pick", 0.5f, {0, 0, 1}, 12, 0.03f);
        Tap(b, {0.16f, 0.3f, 0.12f}, {0, 0.14f, 0}, [bath, clip, k] {
            (k == 0 ? bath->Shampoo1() : k == 1 ? bath->Shampoo2() : bath->Shampoo3());
            clip->Play("Pick");
        });
    }
    GameObject* krem = Group(shelf, "Krem", {-0.48f, 0.025f, 0});
    Cyl(krem, "Jar", 0.07f, 0.09f, white, {0, 0.045f, 0});
    Cyl(krem, "Lid", 0.075f, 0.03f, Mat("krem_lid", Hex(0xf7a9c4), 0.3f), {0, 0.105f, 0});
    ClipPlayer* kremClip = Wobble(krem, "Pick", 0.5f, {0, 0, 1}, 12, 0.03f);
    Tap(krem, {0.18f, 0.14f, 0.16f}, {0, 0.06f, 0}, [bath, kremClip] {
        bath->KremA();
        kremClip->Play("Pick");
    });

    GameObject* toilet = Group(room, "Toilet", {1.75f, 0, kBackZ + 0.42f});
    Block(toilet, "Tank", {0.55f, 0.5f, 0.2f}, white, {0, 0.7f, -0.22f}, {}, 0.06f);
    Cyl(toilet, "Button", 0.04f, 0.02f, gold, {0, 0.96f, -0.22f});
    Cyl(toilet, "Base", 0.16f, 0.3f, white, {0, 0.15f, 0.02f});
    Part(toilet, "Bowl", m.Ellipsoid({0.24f, 0.12f, 0.3f}), white, {0, 0.36f, 0.06f});
    Part(toilet, "Seat", m.Torus(0.18f, 0.035f), Mat("toilet_seat", Hex(0xbfe3f5), 0.35f), {0, 0.46f, 0.07f}, {},
         {1, 1, 1.2f});
    parts.toiletPoint = Marker(toilet, "ToiletPoint", {0, 0.5f, 0.1f});
    ClipPlayer* flush = Wobble(toilet, "Flush", 0.6f, {1, 0, 0}, 3);
    Tap(toilet, {0.6f, 1.1f, 0.7f}, {0, 0.5f, 0}, [bath, flush] {
        bath->Toilet();
        flush->Play("Flush");
    });

    GameObject* plunger = Group(room, "Vantuz", {2.45f, 0, kBackZ + 0.5f}, {0, 0, -8});
    Part(plunger, "Cup", m.Ellipsoid({0.1f, 0.07f, 0.1f}), Mat("plunger", Hex(0xf2775f), 0.35f), {0, 0.05f, 0});
    Cyl(plunger, "Stick", 0.018f, 0.55f, Mat("plunger_stick", Hex(0xe3b27a), 0.2f), {0, 0.35f, 0});
    ClipPlayer* plungerClip = Wobble(plunger, "Pump", 0.6f, {0, 0, 1}, 8, 0.05f);
    Tap(plunger, {0.24f, 0.7f, 0.24f}, {0, 0.33f, 0}, [bath, plungerClip] {
        bath->VantuzA();
        plungerClip->Play("Pump");
    });

    GameObject* radioShelf = Group(room, "RadioShelf", {0.95f, 1.12f, kBackZ + 0.11f});
    Block(radioShelf, "Board", {0.5f, 0.04f, 0.2f}, Mat("shelf_wood", Hex(0xe3b27a), 0.2f), {}, {}, 0.015f);
    GameObject* radio = Group(radioShelf, "Radio", {0, 0.02f, 0});
    Block(radio, "Box", {0.36f, 0.22f, 0.14f}, Mat("radio", Hex(0xf2775f), 0.3f), {0, 0.11f, 0}, {}, 0.05f);
    Cyl(radio, "Speaker", 0.06f, 0.01f, Mat("radio_grill", Hex(0xfff0dc), 0.3f), {0.07f, 0.11f, 0.071f + kDecal}, {90, 0, 0});
    Cyl(radio, "Dial", 0.03f, 0.02f, gold, {-0.1f, 0.11f, 0.075f}, {90, 0, 0});
    Cyl(radio, "Antenna", 0.006f, 0.25f, Mat("chrome", Hex(0xe8eef5), 0.6f), {-0.12f, 0.32f, 0}, {0, 0, 20});
    ClipPlayer* radioClip = Wobble(radio, "Play", 0.8f, {0, 0, 1}, 6, 0.02f);
    Tap(radio, {0.4f, 0.3f, 0.2f}, {0, 0.12f, 0}, [bath, radioClip] {
        bath->Radio();
        radioClip->Play("Play");
    });

    Window(room, 0.95f, 1.85f, 0.6f, 0.5f, Hex(0xbfe3f5), Hex(0xffffff));
    Part(room, "Mirror", m.Cylinder(0.26f, 0.02f, 40), Mat("mirror", Hex(0xe6f4ff), 0.7f),
         {-0.15f, 1.6f, kBackZ + 0.02f}, {90, 0, 0});
    Part(room, "MirrorFrame", m.Torus(0.27f, 0.03f), gold, {-0.15f, 1.6f, kBackZ + 0.03f}, {90, 0, 0});
    Rug(room, "BathMat", {-0.55f, 0, -1.55f}, {0.6f, 1, 0.3f}, TexturePatterns::Stripes(Hex(0xffc7d6), Hex(0xffe3ea), 6, 64),
        Hex(0xf7a9c4));

    GameObject* small = parts.smallBath = Group(room, "SmallBath", {-1.5f, 0, -0.45f});
    auto standMat = Mat("small_stand", Hex(0xe3b27a), 0.2f);
    for (int k = 0; k < 4; ++k)
        Cyl(small, "Leg" + std::to_string(k), 0.025f, 0.22f, standMat, {k % 2 ? 0.26f : -0.26f, 0.11f, k / 2 ? 0.14f : -0.14f});
    Block(small, "Tub", {0.72f, 0.22f, 0.44f}, Mat("small_tub", Hex(0xffe08a), 0.35f), {0, 0.32f, 0}, {}, 0.08f);
    Block(small, "Water", {0.6f, 0.03f, 0.32f}, Mat("bath_water", Hex(0x9ed8f5), 0.4f), {0, 0.43f, 0}, {}, 0.015f);
    parts.smallBathPoint = Marker(small, "SmallBathPoint", {0, 0.3f, 0});  // feet in the water
    small->SetActive(false);
}

// ---- bedroom: the bed on the right with its night stand and lamp, the window, bookshelf and
// painting on the left, the chandelier above.

void House::BuildBedroom() {
    GameObject* room = parts.bedroom = Room("Bedroom");
    Shell(room, {TexturePatterns::Dots(Hex(0xece3fb), Hex(0xfdf9ff), 6, 0.2f, 128), {6, 3},
                 TexturePatterns::WoodPlanks(Hex(0xe6bd8c), Hex(0xcf9f6e), 6, 128), {3, 4}, Hex(0xc9b3ea)});
    auto wood = Mat("bed_wood", Hex(0xd39a66), 0.2f);
    GameObject* bed = Group(room, "Bed", {-1.85f, 0, kBackZ + 1.0f});
    Block(bed, "Headboard", {1.5f, 1.05f, 0.1f}, wood, {0, 0.53f, -0.95f}, {}, 0.05f);
    Block(bed, "Footboard", {1.5f, 0.55f, 0.08f}, wood, {0, 0.28f, 0.95f}, {}, 0.04f);
    Block(bed, "Frame", {1.42f, 0.22f, 1.85f}, wood, {0, 0.2f, 0}, {}, 0.05f);
    Block(bed, "Mattress", {1.36f, 0.16f, 1.8f}, Mat("mattress", Hex(0xfffaf2), 0.2f), {0, 0.38f, 0}, {}, 0.07f);
    Block(bed, "Blanket", {1.4f, 0.08f, 1.25f}, Mat("blanket", Color::White(), 0.25f,
                                                    TexturePatterns::Checks(Hex(0xaecdf7), Hex(0xfdfbff), 6, 64), {2, 2}),
          {0, 0.47f, 0.3f}, {}, 0.04f);
    Block(bed, "PillowA", {0.55f, 0.14f, 0.32f}, Mat("pillow", Hex(0xffffff), 0.3f), {0.33f, 0.53f, -0.7f}, {-12, 0, 0}, 0.07f);
    Block(bed, "PillowB", {0.55f, 0.14f, 0.32f}, Mat("pillow_pink", Hex(0xffd1dc), 0.3f), {-0.33f, 0.53f, -0.7f}, {-12, 0, 0},
          0.07f);
    parts.bedPoint = Marker(bed, "BedPoint", {0, 0.55f, 0});

    GameObject* stand = Group(room, "Drawer", {-0.7f, 0, kBackZ + 0.3f});
    auto drawer = Mat("drawer", Hex(0xf5c9a0), 0.2f);
    Block(stand, "Body", {0.55f, 0.6f, 0.45f}, drawer, {0, 0.3f, 0}, {}, 0.04f);
    for (int k = 0; k < 2; ++k) {
        Block(stand, "Front" + std::to_string(k), {0.47f, 0.22f, 0.02f}, Mat("drawer_front", Hex(0xf9dbbd), 0.2f),
              {0, 0.17f + 0.27f * float(k), 0.23f}, {}, 0.01f);
        Ball(stand, "Knob" + std::to_string(k), {0.025f, 0.025f, 0.02f}, Mat("knob", Hex(0xf2c14e), 0.4f),
             {0, 0.17f + 0.27f * float(k), 0.25f});
    }
    GameObject* lamp = Group(stand, "Lamp", {0.1f, 0.6f, -0.05f});
    Cyl(lamp, "Base", 0.08f, 0.04f, Mat("lamp_base", Hex(0xb9a5f0), 0.3f), {0, 0.02f, 0});
    Cyl(lamp, "Stem", 0.015f, 0.3f, Mat("lamp_base", Hex(0xb9a5f0), 0.3f), {0, 0.17f, 0});
    Part(lamp, "Shade", m.Cone(0.16f, 0.2f), Glow("lamp_shade", Hex(0xffe7a0), Color(0.25f, 0.2f, 0.08f)), {0, 0.38f, 0});
    const Color book[] = {Hex(0xf28b82), Hex(0x8fc9e8), Hex(0xf2c14e), Hex(0x9fdcb4)};
    for (int k = 0; k < 3; ++k)
        Block(stand, "Book" + std::to_string(k), {0.22f, 0.05f, 0.16f}, Mat("book" + std::to_string(k), book[k], 0.25f),
              {-0.13f, 0.625f + 0.05f * float(k), 0.02f}, {0, float(k) * 9 - 9, 0}, 0.01f);

    Window(room, 1.55f, 1.55f, 0.9f, 0.8f, Hex(0xc9b3ea), Hex(0xf3ecff));
    GameObject* shelf = Group(room, "Bookshelf", {2.45f, 0, kBackZ + 0.25f});
    Block(shelf, "Body", {0.9f, 1.0f, 0.4f}, Mat("bookshelf", Hex(0xf9dbbd), 0.2f), {0, 0.5f, 0}, {}, 0.04f);
    Part(shelf, "Back", m.Quad(0.78f, 0.86f), Flat("bookshelf_back", Hex(0xd6b08a)), {0, 0.5f, 0.201f + kDecal});
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 5; ++k) {
            const float h = 0.26f + 0.04f * float((k * 7 + row * 3) % 3);
            Block(shelf, "Book" + std::to_string(row * 5 + k), {0.1f, h, 0.24f},
                  Mat("shelf_book" + std::to_string((k + row) % 4), book[(k + row) % 4], 0.25f),
                  {0.28f - 0.13f * float(k), 0.13f + 0.46f * float(row) + h * 0.5f, 0.1f}, {}, 0.015f);
        }
    Picture(room, "Painting", {-1.85f, 1.42f, kBackZ}, 0.62f, 0.4f,
            TexturePatterns::Gradient(Hex(0xffc9a8), Hex(0xb9d9f7), 64), Hex(0xf2c14e));

    GameObject* chandelier = Group(room, "Chandelier", {0, 1.9f, -2.0f});
    auto goldMat = Mat("chandelier_gold", Hex(0xf2c14e), 0.45f);
    Cyl(chandelier, "Chain", 0.01f, 0.5f, goldMat, {0, 0.35f, 0});
    Part(chandelier, "Ring", m.Torus(0.3f, 0.025f), goldMat, {});
    auto bulb = Glow("bulb", Hex(0xfff3c4), Color(0.6f, 0.5f, 0.25f));
    for (int k = 0; k < 6; ++k) {
        const float a = float(k) * 60 * kDeg2Rad;
        Ball(chandelier, "Bulb" + std::to_string(k), {0.05f, 0.07f, 0.05f}, bulb, {0.3f * std::cos(a), 0.06f, 0.3f * std::sin(a)});
    }
    Rug(room, "Rug", {0.2f, 0, -0.4f}, {1.3f, 1, 0.75f}, TexturePatterns::Dots(Hex(0xffe3ea), Hex(0xffc7d6), 5, 0.25f, 64),
        Hex(0xf7a9c4));
}

// ---- living room: the sofa under the painting on the right, the TV on the left, the
// aquarium in the corner, the toys on the rug.

void House::BuildLivingRoom() {
    GameObject* room = parts.livingRoom = Room("LivingRoom");
    LivingRoom* living = parts.livingRoomScript = room->AddComponent<LivingRoom>();
    Shell(room, {TexturePatterns::Stripes(Hex(0xfde3d4), Hex(0xfbd3c1), 12, 128), {5, 2},
                 TexturePatterns::WoodPlanks(Hex(0xdcaa78), Hex(0xc08a5c), 6, 128), {3, 4}, Hex(0xf0b597)});

    GameObject* sofa = Group(room, "Sofa", {-1.75f, 0, kBackZ + 0.5f});
    auto sofaMat = Mat("sofa", Hex(0x86c2ad), 0.3f);
    Block(sofa, "Seat", {1.7f, 0.42f, 0.75f}, sofaMat, {0, 0.3f, 0.05f}, {}, 0.12f);
    Block(sofa, "Back", {1.7f, 0.65f, 0.22f}, sofaMat, {0, 0.65f, -0.3f}, {}, 0.1f);
    Block(sofa, "ArmL", {0.22f, 0.55f, 0.8f}, sofaMat, {0.8f, 0.4f, 0.02f}, {}, 0.1f);
    Block(sofa, "ArmR", {0.22f, 0.55f, 0.8f}, sofaMat, {-0.8f, 0.4f, 0.02f}, {}, 0.1f);
    Block(sofa, "CushionA", {0.4f, 0.36f, 0.12f}, Mat("sofa_cushion", Hex(0xffe08a), 0.3f), {0.4f, 0.68f, -0.13f},
          {-10, 0, 8}, 0.08f);
    Block(sofa, "CushionB", {0.4f, 0.36f, 0.12f}, Mat("sofa_cushion2", Hex(0xf7a9c4), 0.3f), {-0.4f, 0.68f, -0.13f},
          {-10, 0, -8}, 0.08f);
    GameObject* painting = Picture(room, "Painting", {-1.75f, 1.65f, kBackZ}, 0.8f, 0.5f,
                                   TexturePatterns::Dots(Hex(0xbfe3ff), Hex(0xffe08a), 3, 0.3f, 64), Hex(0xe3b27a));
    ClipPlayer* paintClip = Wobble(painting, "Tilt", 0.8f, {0, 0, 1}, 5);
    Tap(painting, {0.9f, 0.6f, 0.1f}, {}, [living, paintClip] {
        living->PaintVoid();
        paintClip->Play("Tilt");
    });

    GameObject* tvStand = Group(room, "TVStand", {1.75f, 0, kBackZ + 0.3f});
    Block(tvStand, "Cabinet", {1.3f, 0.5f, 0.45f}, Mat("tv_stand", Hex(0xe3b27a), 0.2f), {0, 0.25f, 0}, {}, 0.04f);
    Block(tvStand, "DoorA", {0.58f, 0.36f, 0.02f}, Mat("tv_stand_door", Hex(0xf0c795), 0.2f), {0.31f, 0.25f, 0.23f}, {}, 0.01f);
    Block(tvStand, "DoorB", {0.58f, 0.36f, 0.02f}, Mat("tv_stand_door", Hex(0xf0c795), 0.2f), {-0.31f, 0.25f, 0.23f}, {}, 0.01f);
    GameObject* tv = Group(tvStand, "TV", {0, 0.5f, -0.05f});
    Block(tv, "Foot", {0.3f, 0.04f, 0.18f}, Mat("tv_body", Hex(0x4a4458), 0.3f), {0, 0.02f, 0}, {}, 0.015f);
    Block(tv, "Neck", {0.06f, 0.1f, 0.04f}, Mat("tv_body", Hex(0x4a4458), 0.3f), {0, 0.08f, 0}, {}, 0.01f);
    Block(tv, "Body", {1.05f, 0.64f, 0.07f}, Mat("tv_body", Hex(0x4a4458), 0.3f), {0, 0.45f, 0}, {}, 0.04f);
    parts.tvScreen = Part(tv, "Screen", m.Quad(0.95f, 0.54f), Mat("tv_screen", Hex(0x33415a), 0.4f), {0, 0.45f, 0.036f + kDecal});
    Tap(tv, {1.05f, 0.7f, 0.12f}, {0, 0.45f, 0}, [living] { living->TV(); });
    Window(room, 1.75f, 1.8f, 0.8f, 0.55f, Hex(0xffc7a8), Hex(0xfff0e6));

    GameObject* aquarium = Group(room, "Aquarium", {-0.4f, 0, kBackZ + 0.3f});
    Block(aquarium, "Stand", {0.6f, 0.6f, 0.38f}, Mat("aquarium_stand", Hex(0xb9a5f0), 0.2f), {0, 0.3f, 0}, {}, 0.04f);
    Block(aquarium, "Water", {0.54f, 0.36f, 0.3f}, Mat("aquarium_water", Color(0.55f, 0.85f, 0.95f, 0.55f), 0.5f),
          {0, 0.8f, 0}, {}, 0.02f);
    Block(aquarium, "Sand", {0.52f, 0.05f, 0.28f}, Mat("sand", Hex(0xf6deb0), 0.2f), {0, 0.645f, 0}, {}, 0.01f);
    GameObject* fish = Group(aquarium, "Fish", {0.05f, 0.82f, 0.02f});
    Ball(fish, "Body", {0.07f, 0.045f, 0.03f}, Mat("fish", Hex(0xf59a4a), 0.35f), {});
    Part(fish, "Tail", m.Cone(0.04f, 0.06f), Mat("fish", Hex(0xf59a4a), 0.35f), {-0.08f, 0, 0}, {0, 0, 90});
    Ball(aquarium, "Weed", {0.03f, 0.12f, 0.03f}, Mat("leaf", Hex(0x7cc47a), 0.35f), {-0.17f, 0.75f, -0.05f});
    ClipPlayer* fishClip = Wobble(fish, "Jump", 0.8f, {0, 0, 1}, 20, 0.08f);
    Tap(aquarium, {0.6f, 0.45f, 0.38f}, {0, 0.8f, 0}, [living, fishClip] {
        living->AquariumVoid();
        fishClip->Play("Jump");
    });

    Plant(room, "Plant", {2.85f, 0, kBackZ + 0.35f}, 1.6f);
    Rug(room, "Rug", {0.1f, 0, -0.25f}, {1.5f, 1, 0.85f}, TexturePatterns::Stripes(Hex(0xfff0c9), Hex(0xfbd58e), 8, 64),
        Hex(0xf0a86a));

    GameObject* train = Group(room, "Parovoz", {-1.2f, 0.01f, 0.45f}, {0, -25, 0});
    Block(train, "Cab", {0.16f, 0.16f, 0.14f}, Mat("train_red", Hex(0xf2775f), 0.3f), {-0.08f, 0.13f, 0}, {}, 0.03f);
    Cyl(train, "Boiler", 0.06f, 0.2f, Mat("train_blue", Hex(0x8fc9e8), 0.3f), {0.1f, 0.1f, 0}, {0, 0, 90});
    Cyl(train, "Chimney", 0.025f, 0.07f, Mat("train_red", Hex(0xf2775f), 0.3f), {0.15f, 0.19f, 0});
    for (int k = 0; k < 4; ++k)
        Cyl(train, "Wheel" + std::to_string(k), 0.035f, 0.02f, Mat("train_wheel", Hex(0x4a4458), 0.3f),
            {k / 2 ? 0.12f : -0.06f, 0.035f, k % 2 ? 0.075f : -0.075f}, {90, 0, 0});
    ClipPlayer* trainClip = Wobble(train, "Go", 1.0f, {1, 0, 0}, 6, 0.02f);
    Tap(train, {0.4f, 0.25f, 0.22f}, {0.02f, 0.1f, 0}, [living, trainClip] {
        living->ParovozVoid();
        trainClip->Play("Go");
    });

    GameObject* ufo = Group(room, "UFO", {1.3f, 0.02f, 0.5f});
    Part(ufo, "Saucer", m.Ellipsoid({0.2f, 0.05f, 0.2f}), Mat("ufo", Hex(0xd4dbe6), 0.5f), {0, 0.08f, 0});
    Part(ufo, "Dome", m.Ellipsoid({0.09f, 0.07f, 0.09f}), Mat("ufo_dome", Color(0.7f, 0.9f, 0.8f, 0.8f), 0.6f), {0, 0.13f, 0});
    for (int k = 0; k < 4; ++k) {
        const float a = float(k) * 90 * kDeg2Rad;
        Ball(ufo, "Light" + std::to_string(k), {0.02f, 0.02f, 0.02f}, Glow("ufo_light", Hex(0xffe08a), Color(0.4f, 0.3f, 0.05f)),
             {0.16f * std::cos(a), 0.075f, 0.16f * std::sin(a)});
    }
    ClipPlayer* ufoClip = Wobble(ufo, "Fly", 1.2f, {0, 0, 1}, 10, 0.25f);
    Tap(ufo, {0.45f, 0.25f, 0.45f}, {0, 0.1f, 0}, [living, ufoClip] {
        living->UFO_Void();
        ufoClip->Play("Fly");
    });

    parts.livingRoomDoor = SideDoor(room, 1, -1.75f, Hex(0xf6c89f), [living] { living->Door(); });
}

// ---- hospital: mint and white, a bed with rails, a red cross, a drip stand.

void House::BuildHospital() {
    GameObject* room = parts.hospital = Room("Hospital");
    Shell(room, {TexturePatterns::Stripes(Hex(0xe6f7f0), Hex(0xf9fffc), 10, 128), {5, 2},
                 TexturePatterns::Tiles(Hex(0xf3f7f6), Hex(0xcfe0da), 6, 128), {3, 2.25f}, Hex(0xa6dcc8)});
    auto white = Mat("hospital_white", Hex(0xfdfdfd), 0.3f);
    auto chrome = Mat("hospital_chrome", Hex(0xdde6ee), 0.55f);
    GameObject* bed = Group(room, "HospitalBed", {-1.3f, 0, kBackZ + 1.6f});
    Block(bed, "Mattress", {1.2f, 0.2f, 1.9f}, white, {0, 0.6f, 0}, {}, 0.08f);
    Block(bed, "Blanket", {1.24f, 0.08f, 1.2f}, Mat("hospital_blanket", Hex(0xa6dcc8), 0.25f), {0, 0.7f, 0.3f}, {}, 0.04f);
    Block(bed, "Pillow", {0.6f, 0.14f, 0.32f}, white, {0, 0.76f, -0.72f}, {-10, 0, 0}, 0.07f);
    Block(bed, "Head", {1.24f, 0.9f, 0.06f}, Mat("hospital_frame", Hex(0x8fd3bd), 0.3f), {0, 0.75f, -0.97f}, {}, 0.03f);
    for (int k = 0; k < 4; ++k)
        Cyl(bed, "Leg" + std::to_string(k), 0.03f, 0.5f, chrome, {k % 2 ? 0.55f : -0.55f, 0.25f, k / 2 ? 0.88f : -0.88f});
    Block(bed, "Frame", {1.26f, 0.12f, 1.96f}, Mat("hospital_frame", Hex(0x8fd3bd), 0.3f), {0, 0.46f, 0}, {}, 0.04f);
    Block(bed, "Foot", {1.24f, 0.3f, 0.06f}, Mat("hospital_frame", Hex(0x8fd3bd), 0.3f), {0, 0.62f, 0.97f}, {}, 0.03f);
    parts.hospitalBedPoint = Marker(bed, "HospitalBedPoint", {0, 0.75f, 0});
    // The pet sits up in bed turned to the camera, so the player sees its face.
    parts.hospitalBedPoint->transform().localRotation = Quat::Euler(0, 17, 0);

    GameObject* sign = Group(room, "CrossSign", {0.9f, 1.7f, kBackZ});
    Cyl(sign, "Disc", 0.36f, 0.04f, white, {0, 0, 0.02f}, {90, 0, 0});
    auto red = Mat("cross_red", Hex(0xf0656a), 0.3f);
    Block(sign, "CrossV", {0.14f, 0.46f, 0.03f}, red, {0, 0, 0.05f}, {}, 0.02f);
    Block(sign, "CrossH", {0.46f, 0.14f, 0.03f}, red, {0, 0, 0.052f}, {}, 0.02f);

    GameObject* drip = Group(room, "DripStand", {-0.35f, 0, kBackZ + 0.9f});
    Cyl(drip, "Pole", 0.015f, 1.6f, chrome, {0, 0.8f, 0});
    Cyl(drip, "Foot", 0.2f, 0.03f, chrome, {0, 0.015f, 0});
    Block(drip, "Bag", {0.14f, 0.2f, 0.05f}, Mat("drip_bag", Color(0.85f, 0.95f, 1, 0.8f), 0.5f), {0.08f, 1.45f, 0}, {}, 0.04f);
    GameObject* cabinet = Group(room, "MedicineCabinet", {2.2f, 0, kBackZ + 0.25f});
    Block(cabinet, "Body", {0.9f, 1.2f, 0.4f}, white, {0, 0.6f, 0}, {}, 0.05f);
    Block(cabinet, "CrossV", {0.08f, 0.26f, 0.02f}, red, {0, 0.85f, 0.21f}, {}, 0.01f);
    Block(cabinet, "CrossH", {0.26f, 0.08f, 0.02f}, red, {0, 0.85f, 0.212f}, {}, 0.01f);
    Window(room, -0.3f, 1.85f, 0.7f, 0.45f, Hex(0xa6dcc8), Hex(0xffffff));
}

// ---- the pet's own things that come and go with its age (HideFurniture's list)

void House::BuildPetThings() {
    auto& list = parts.hideFurniture->FurnitesForHide;
    // 0: the pet's bowl by the kitchen table.
    GameObject* bowl = Group(parts.kitchen, "PetBowl", {0.6f, 0, 0.55f});
    Cyl(bowl, "Bowl", 0.16f, 0.07f, Mat("bowl", Hex(0xf28b82), 0.35f), {0, 0.035f, 0});
    Cyl(bowl, "Food", 0.13f, 0.02f, Mat("bowl_food", Hex(0xf6c56f), 0.2f), {0, 0.07f, 0});
    list.push_back(bowl);
    // 1: the rubber duck on the bath's rim.
    GameObject* duck = Group(parts.bathroom, "RubberDuck", {-0.95f, 0.72f, kBackZ + 0.5f});
    auto yellow = Mat("duck", Hex(0xffd84a), 0.35f);
    Ball(duck, "Body", {0.08f, 0.06f, 0.07f}, yellow, {0, 0.05f, 0});
    Ball(duck, "Head", {0.045f, 0.045f, 0.045f}, yellow, {0, 0.12f, 0.04f});
    Part(duck, "Beak", m.Cone(0.02f, 0.04f), Mat("beak", Hex(0xf59a4a), 0.3f), {0, 0.115f, 0.09f}, {90, 0, 0});
    list.push_back(duck);
    // 2: the ball on the living-room rug.
    GameObject* ball = Part(parts.livingRoom, "ToyBall", m.Sphere(0.12f), Mat("toy_ball", Color::White(), 0.35f,
                                                                                 TexturePatterns::Stripes(Hex(0xf28b82), Hex(0xfff6e0), 4, 64)),
                            {0.95f, 0.12f, 0.2f});
    list.push_back(ball);
    // 3: the teddy bear on the bed.
    GameObject* teddy = Group(parts.bedroom, "TeddyBear", {-1.55f, 0.5f, kBackZ + 0.5f});
    auto fur = Mat("teddy", Hex(0xd9a578), 0.35f);
    Ball(teddy, "Body", {0.1f, 0.12f, 0.09f}, fur, {0, 0.12f, 0});
    Ball(teddy, "Head", {0.08f, 0.08f, 0.08f}, fur, {0, 0.3f, 0.01f});
    Ball(teddy, "EarL", {0.03f, 0.03f, 0.02f}, fur, {0.06f, 0.37f, 0});
    Ball(teddy, "EarR", {0.03f, 0.03f, 0.02f}, fur, {-0.06f, 0.37f, 0});
    Ball(teddy, "Snout", {0.035f, 0.03f, 0.03f}, Mat("teddy_snout", Hex(0xf3d6b8), 0.3f), {0, 0.28f, 0.075f});
    list.push_back(teddy);
    // 4: the baby mobile over the bed, for small pets only.
    GameObject* mobile = Group(parts.bedroom, "BabyMobile", {-1.6f, 1.66f, kBackZ + 1.2f});
    Cyl(mobile, "String", 0.004f, 0.8f, Mat("string", Hex(0xfdfdfd), 0.1f), {0, 0.4f, 0});
    Cyl(mobile, "Bar", 0.008f, 0.5f, Mat("mobile_bar", Hex(0xe3b27a), 0.2f), {0, 0, 0}, {0, 0, 90});
    const Color toys[] = {Hex(0xffd84a), Hex(0x8fc9e8), Hex(0xf7a9c4)};
    for (int k = 0; k < 3; ++k) {
        Cyl(mobile, "Thread" + std::to_string(k), 0.003f, 0.18f, Mat("string", Hex(0xfdfdfd), 0.1f),
            {0.22f - 0.22f * float(k), -0.09f, 0});
        Ball(mobile, "Star" + std::to_string(k), {0.05f, 0.05f, 0.02f}, Glow("mobile_toy" + std::to_string(k), toys[k], toys[k] * 0.15f),
             {0.22f - 0.22f * float(k), -0.2f, 0});
    }
    list.push_back(mobile);
}

// ---- the UI: room buttons along the bottom, the photo icon, and the panels the room rules watch

GameObject* UiObject(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = s.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return o;
}

Image* UiSprite(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                SpritePtr sprite, Color color = Color::White()) {
    GameObject* o = UiObject(s, name, parent, anchor, pos, size);
    auto* img = o->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    img->preserveAspect = true;
    return img;
}

Button* UiButton(Image* img, std::function<void()> onClick) {
    auto* b = img->gameObject()->AddComponent<Button>();
    b->targetGraphic = img;
    b->onClick.AddListener(std::move(onClick));
    return b;
}

void House::BuildUi(const content::SpriteAtlas& icons) {
    GameObject* canvas = refs.canvas;
    if (!canvas) return;
    ChangeRoom* change = parts.changeRoom;

    // Kitchen, bathroom, bedroom, living room; the hospital has no button (the stay decides).
    struct Entry {
        const char* icon;
        int room;
        Color tint;
    };
    const Entry entries[] = {{"kitchen", 0, Hex(0xffe3b8)},
                             {"bathroom", 1, Hex(0xcdeefa)},
                             {"bedroom", 2, Hex(0xe6dcfa)},
                             {"livingroom", 4, Hex(0xffd6c6)}};
    constexpr float kSize = 92, kGap = 22;
    GameObject* bar = parts.navBar = UiObject(s, "RoomButtons", canvas, {0.5f, 0}, {0, 14}, {4 * kSize + 3 * kGap + 40, kSize + 28});
    UiSprite(s, "Backing", bar, {0.5f, 0.5f}, {0, 0}, {4 * kSize + 3 * kGap + 40, kSize + 28}, icons.Get("button_wide"),
             Color(1, 1, 1, 0.55f))
        ->preserveAspect = false;
    auto* nav = bar->AddComponent<RoomNavBar>();
    for (int i = 0; i < 4; ++i) {
        const Entry& e = entries[i];
        const float x = (float(i) - 1.5f) * (kSize + kGap);
        GameObject* slot = UiObject(s, std::string("Room_") + e.icon, bar, {0.5f, 0.5f}, {x, 0}, {kSize, kSize});
        Image* marker = UiSprite(s, "Marker", slot, {0.5f, 0.5f}, {0, 0}, {kSize + 16, kSize + 16}, icons.Get("button_round"),
                                 Hex(0xffd84a));
        marker->raycastTarget = false;
        Image* back = UiSprite(s, "Button", slot, {0.5f, 0.5f}, {0, 0}, {kSize, kSize}, icons.Get("button_round"), e.tint);
        const int room = e.room;
        UiButton(back, [change, room] {
            if (room == 0) change->NeedUpdateKitchenTrigAnim();
            change->ChangeRoomObj(room);
        });
        UiSprite(s, "Icon", back->gameObject(), {0.5f, 0.5f}, {0, 0}, {kSize * 0.68f, kSize * 0.68f}, icons.Get(e.icon))
            ->raycastTarget = false;
        nav->rooms.push_back(change->Rooms[static_cast<std::size_t>(room)]);
        nav->buttons.push_back(slot);
        nav->markers.push_back(marker->gameObject());
    }
    if (refs.menus) refs.menus->deactivateMenu.push_back(bar);

    // The photo icon opens the album; the album's close button shuts it.
    ChangeMenu* menu = parts.changeMenu;
    Image* foto = UiSprite(s, "FotoIcon", canvas, {0, 1}, {24, -112}, {76, 76}, icons.Get("button_round"), Hex(0xffe3ea));
    UiButton(foto, [menu] { menu->PhotoIconOpen(); });
    UiSprite(s, "Icon", foto->gameObject(), {0.5f, 0.5f}, {0, 0}, {50, 50}, icons.Get("heart"))->raycastTarget = false;
    parts.fotoIcon = foto->gameObject();
    parts.fotoIcon->SetActive(false);

    Image* album = UiSprite(s, "PhotoAlbum", canvas, {0.5f, 0.5f}, {0, 0}, {900, 560}, nullptr, Color(1, 0.97f, 0.94f, 0.97f));
    album->preserveAspect = false;
    Image* close = UiSprite(s, "Close", album->gameObject(), {1, 1}, {-16, -16}, {64, 64}, icons.Get("close"));
    UiButton(close, [menu] { menu->PhotoIconClose(); });
    parts.photoAlbum = album->gameObject();
    parts.photoAlbum->SetActive(false);

    // Holders that the menus of later activities fill in.
    auto holder = [&](const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
        GameObject* o = UiObject(s, name, canvas, anchor, pos, size);
        o->SetActive(false);
        return o;
    };
    parts.foodMenu = holder("FoodMenu", {0, 0}, {24, 150}, {560, 120});
    parts.ageRewardPanel = holder("AgeRewardPanel", {0.5f, 0.5f}, {0, 0}, {900, 560});
    parts.toiletZoneTutorial = holder("ToiletZoneTutorial", {0.5f, 0.5f}, {0, 0}, {300, 300});
    parts.kitchenStore = holder("KitchenStore", {0.5f, 0.5f}, {0, 0}, {1000, 600});
}

// ---- the house-wide rules and their references

void House::WireRules() {
    GameObject* house = parts.house;
    ChangeRoom* change = parts.changeRoom;
    change->Rooms = {parts.kitchen, parts.bathroom, parts.bedroom, parts.hospital, parts.livingRoom};
    change->bedroomScript = refs.bedroom;

    ChangeMenu* menu = parts.changeMenu;
    menu->agePlayer = refs.agePlayer;
    menu->KitchenRoomObj = parts.kitchen;

    HideFurniture* hide = parts.hideFurniture;
    hide->agePlayer = refs.agePlayer;
    hide->hospitalRoom = parts.hospital;
    hide->smallBath = parts.smallBath;
    hide->kitchenRoom = parts.kitchen;

    RaycastEnable* rays = parts.raycastEnable = house->AddComponent<RaycastEnable>();
    rays->agePlayer = refs.agePlayer;
    rays->tutorialWumple = refs.tutorial;
    rays->tutorial = refs.tutorialObject;
    rays->raycaster = s.FindComponent<PhysicsRaycaster>();

    Kitchen* kitchen = parts.kitchenScript;
    kitchen->GameSound = refs.gameSound;

    Bathroom* bath = parts.bathroomScript;
    bath->wumple = refs.wumple;
    bath->agePlayer = refs.agePlayer;
    bath->MainEmocions = refs.emotions;
    bath->GameSound = refs.gameSound;
    bath->BackGroundSound = refs.music;
    bath->parametrsMain = refs.amounts;

    LivingRoom* living = parts.livingRoomScript;
    living->agePlayer = refs.agePlayer;
    living->wumple = refs.wumple;
    living->MainEmocions = refs.emotions;
    living->GameSound = refs.gameSound;

    if (refs.music) refs.music->bathroomRoom = parts.bathroom;
    if (refs.emotions) {
        refs.emotions->bathroom = bath;
        refs.emotions->kitchenRoom = parts.kitchen;
    }
    if (AgePlayer* age = refs.agePlayer) {
        // Care in the bathroom waits for the pet to hatch and stops at the last stage.
        for (GameObject* o : {parts.bathroom->Find("Bath"), parts.bathroom->Find("Toilet")})
            if (auto* tap = o ? o->GetComponent<TapArea>() : nullptr) age->DisableScripts.push_back(tap);
        // The small stages fit the little bath.
        for (std::size_t stage = 2; stage < age->PlayerStages.size() && stage <= 4; ++stage)
            if (GameObject* model = age->PlayerStages[stage])
                if (auto* bathPos = model->GetComponentInChildren<MoveBath>(true)) bathPos->needSmallBath = true;
    }
}

void WarmLight(Scene& s) {
    // Soft, warm light from over the camera's shoulder, so the walls facing the player are lit.
    if (auto* sun = s.FindComponent<Light>()) {
        sun->gameObject()->transform().localRotation = Quat::Euler(38, 200, 0);
        sun->color = Hex(0xfff1de);
        sun->intensity = 1.0f;
    }
    RenderSettings& rs = s.renderSettings();
    rs.ambientColor = Hex(0xf3e6da);
    rs.ambientIntensity = 0.95f;
    rs.skyColor = Hex(0xfff6ea);
    rs.groundColor = Hex(0xc9a88c);
    rs.backgroundColor = Hex(0xf6e9dc);
}

}  // namespace

HouseParts BuildHouse(Scene& scene, content::MeshFactory& meshes, content::SoundBank& sounds,
                      const content::SpriteAtlas& icons, const HouseRefs& refs) {
    House h{scene, meshes, sounds, refs, {}, nullptr};
    h.parts.house = scene.CreateObject("House");
    h.parts.changeRoom = h.parts.house->AddComponent<ChangeRoom>();
    h.parts.changeMenu = h.parts.house->AddComponent<ChangeMenu>();
    h.parts.hideFurniture = h.parts.house->AddComponent<HideFurniture>();
    h.BuildKitchen();
    h.BuildBathroom();
    h.BuildBedroom();
    h.BuildHospital();
    h.BuildLivingRoom();
    h.BuildPetThings();
    h.WireRules();
    h.BuildUi(icons);
    ChangeMenu* menu = h.parts.changeMenu;
    menu->FoodMenuObj = h.parts.foodMenu;
    menu->photoAlbumObj = h.parts.photoAlbum;
    menu->FotoIcon = h.parts.fotoIcon;
    RaycastEnable* rays = h.parts.raycastEnable;
    rays->photoAlbum = h.parts.photoAlbum;
    rays->ageRewardPanel = h.parts.ageRewardPanel;
    rays->toiletZoneTutorial = h.parts.toiletZoneTutorial;
    rays->kitchenStore = h.parts.kitchenStore;
    WarmLight(scene);
    return h.parts;
}

}  // namespace wumple
