// The creature's room: a tiled washroom with copper pipes along the wall, a porthole onto the
// sky, a shelf of toilet rolls, a towel, a plant and the round mat the creature stands on.
#include <cmath>
#include <string>

#include "content/models/ModelBuilder.h"
#include "content/textures/TexturePatterns.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "scenes/CreatureSceneParts.h"

namespace wumple::creature_scene {

using namespace platform;
using content::TexturePatterns;
using main_scene::Shape;

namespace {

MaterialPtr Mat(const std::string& name, Color c, float rim = 0.2f, TexturePtr tex = nullptr, Vec2 tiles = {1, 1}) {
    auto m = content::ModelBuilder::MakeMaterial(name, c, Shading::Lit, rim, std::move(tex));
    m->textureScale = tiles;
    return m;
}

// Replaces the local rotation, in degrees, and hands the same object back, so a call can wrap
// Shape and the result can still serve as a parent, as the gauge does.
GameObject* Turned(GameObject* o, Vec3 euler) {
    o->transform().localRotation = Quat::Euler(euler);
    return o;
}

// The sky through the porthole: a soft gradient with two puffy clouds.
TexturePtr SkyView() {
    constexpr int n = 64;
    auto tex = std::make_shared<Texture>("porthole_view", n, n);
    tex->repeat = false;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float u = float(x) / n, v = float(y) / n;
            Color c = Lerp(Color::Hex(0x7fc8f8), Color::Hex(0xd8f1ff), v);
            // Each entry is an ellipse: its centre, then its radii, as fractions of the picture. d
            // is the squared distance measured in radii, so below 1 is inside. For the first
            // cloud, the point u 0.5, v 0.42 gives 0.9 squared, 0.81, and is cloud; at v 0.5
            // another 1 is added, and 1.81 stays sky.
            for (auto [cx, cy, rx, ry] : {std::tuple{0.32f, 0.42f, 0.2f, 0.08f}, {0.68f, 0.62f, 0.17f, 0.07f}}) {
                const float d = std::pow((u - cx) / rx, 2.0f) + std::pow((v - cy) / ry, 2.0f);
                if (d < 1) c = Lerp(c, Color::White(), 0.9f);
            }
            tex->SetPixel(x, y, c);
        }
    return tex;
}

// Positions are relative to room. kBackZ is the back wall's plane, and a larger z comes closer to
// the viewer. The five methods read nothing from one another, so each can be changed alone.
struct Room {
    Scene& s;
    Kit& kit;
    GameObject* room;

    void Shell() {
        content::MeshFactory& m = kit.meshes;
        // Planes and quads are placed by their centre, so midZ lies half the depth in front of the
        // back wall, and the floor and side walls run from kBackZ to kBackZ + 5.
        const float width = kHalfWidth * 2, depth = 5.0f, midZ = kBackZ + depth * 0.5f;
        auto floor = Mat("cr_floor", Color::White(), 0.05f,
                         TexturePatterns::Checks(Color::Hex(0xf6fbfa), Color::Hex(0xbfe6de), 8, 128), {3, 2.4f});
        Shape(s, "Floor", room, m.Plane(width, depth, 1), floor, {0, 0, midZ});
        auto tiles = TexturePatterns::Tiles(Color::Hex(0xd4f0ea), Color::Hex(0xffffff), 6, 128);
        Shape(s, "BackWall", room, m.Quad(width, kWallHeight), Mat("cr_wall", Color::White(), 0.05f, tiles, {7, 3.5f}),
              {0, kWallHeight * 0.5f, kBackZ});
        auto side = Mat("cr_side", Color::White(), 0.05f, tiles, {5.5f, 3.5f});
        // A quad faces into the room along z when unturned, as the back wall does; 90 and -90
        // about y point the left and right walls at each other.
        Turned(Shape(s, "WallLeft", room, m.Quad(depth, kWallHeight), side, {-kHalfWidth, kWallHeight * 0.5f, midZ}),
               {0, 90, 0});
        Turned(Shape(s, "WallRight", room, m.Quad(depth, kWallHeight), side, {kHalfWidth, kWallHeight * 0.5f, midZ}),
               {0, -90, 0});
        // A band of darker tiles at waist height runs round the room.
        auto band = Mat("cr_band", Color::Hex(0x7cc9bb), 0.15f);
        // Each offset from the wall is half the strip's thickness, 0.015 of 0.03 here and 0.025 of
        // 0.05 below, so the backs lie flush against it.
        Shape(s, "Band", room, m.Box({width, 0.12f, 0.03f}, 0.01f, 2), band, {0, 1.05f, kBackZ + 0.015f});
        Shape(s, "Skirting", room, m.Box({width, 0.14f, 0.05f}, 0.015f, 2), band, {0, 0.07f, kBackZ + 0.025f});
    }

    // Copper pipes along the back wall, with elbows and a pressure gauge.
    void Pipes() {
        content::MeshFactory& m = kit.meshes;
        auto copper = Mat("cr_copper", Color::Hex(0xd88a56), 0.5f);
        auto brass = Mat("cr_brass", Color::Hex(0xf0c35a), 0.5f);
        GameObject* pipes = s.CreateObject("Pipes", room);
        pipes->transform().localPosition = {0, 0, kBackZ + 0.12f};
        Turned(Shape(s, "Run", pipes, m.Cylinder(0.05f, 4.6f, 16), copper, {0.4f, 2.45f, 0}), {0, 0, 90});
        // An upright's centre is the run's height less half its own length: 2.45 - 1.2 = 1.25 here
        // and 2.45 - 0.6 = 1.85 on the right, so both tops end on the run's centre line.
        Shape(s, "DownLeft", pipes, m.Cylinder(0.05f, 2.4f, 16), copper, {-2.2f, 1.25f, 0});
        Shape(s, "DownRight", pipes, m.Cylinder(0.05f, 1.2f, 16), copper, {2.7f, 1.85f, 0});
        for (float x : {-2.2f, 2.7f}) Shape(s, "Elbow", pipes, m.Sphere(0.075f, 14, 10), brass, {x, 2.45f, 0});
        for (float x : {-0.8f, 0.9f, 1.9f})
            Turned(Shape(s, "Joint", pipes, m.Cylinder(0.07f, 0.08f, 16), brass, {x, 2.45f, 0}), {0, 0, 90});
        // Turned so that its round end faces the room, which makes the gauge's own y the direction
        // out of the wall. The face and needle rely on that: at y 0.027 and 0.035 each stands a
        // little proud of what lies under it, and turning the needle about y swings it over the
        // dial.
        GameObject* gauge = Turned(Shape(s, "Gauge", pipes, m.Cylinder(0.14f, 0.05f, 28), brass, {-2.2f, 1.6f, 0.07f}),
                                   {90, 0, 0});
        Shape(s, "Face", gauge, m.Cylinder(0.115f, 0.01f, 28), Mat("cr_gauge_face", Color::White(), 0.1f), {0, 0.027f, 0});
        Turned(Shape(s, "Needle", gauge, m.Box({0.012f, 0.01f, 0.09f}, 0.002f, 1), Mat("cr_needle", Color::Hex(0xe2504d)),
                     {0.02f, 0.035f, 0.02f}),
               {0, 40, 0});
    }

    // The porthole: the sky behind glass in a brass ring with rivets.
    void Porthole() {
        content::MeshFactory& m = kit.meshes;
        GameObject* hole = s.CreateObject("Porthole", room);
        hole->transform().localPosition = {-1.25f, 1.62f, kBackZ + 0.02f};
        auto view = content::ModelBuilder::MakeMaterial("cr_porthole_view", Color::White(), Shading::Unlit, 0, SkyView());
        Turned(Shape(s, "View", hole, m.Cylinder(0.42f, 0.01f, 40), view, {0, 0, 0.01f}), {90, 0, 0});
        auto brass = Mat("cr_brass", Color::Hex(0xf0c35a), 0.5f);
        Turned(Shape(s, "Ring", hole, m.Torus(0.45f, 0.06f, 40, 12), brass, {0, 0, 0.04f}), {90, 0, 0});
        for (int k = 0; k < 8; ++k) {
            // Steps of 45 degrees on the ring's own radius; k = 2 gives {0, 0.45}. The depth 0.1
            // is the ring's 0.04 plus its tube radius 0.06, so the rivets sit half sunk in its
            // front.
            const float a = float(k) * kPi / 4;
            Shape(s, "Rivet", hole, m.Sphere(0.02f, 8, 6), brass, {0.45f * std::cos(a), 0.45f * std::sin(a), 0.1f});
        }
    }

    // A shelf of toilet rolls on the right, a towel on its ring and a potted plant below.
    void Shelf() {
        content::MeshFactory& m = kit.meshes;
        GameObject* shelf = s.CreateObject("Shelf", room);
        shelf->transform().localPosition = {1.55f, 1.45f, kBackZ + 0.15f};
        Shape(s, "Board", shelf, m.Box({1.1f, 0.05f, 0.28f}, 0.015f, 2), Mat("cr_wood", Color::Hex(0xe3b27a)), {});
        auto paper = Mat("cr_paper", Color::Hex(0xfdfdfb), 0.3f);
        auto core = Mat("cr_paper_core", Color::Hex(0xc9a27a), 0.1f);
        for (int k = 0; k < 3; ++k) {
            // Rolls stand at -0.34, 0 and 0.34. Their centre height 0.125 is half the board,
            // 0.025, plus half a roll, 0.1, so they rest on the wood.
            const float x = -0.34f + 0.34f * float(k);
            GameObject* roll = Shape(s, "Roll" + std::to_string(k), shelf, m.Cylinder(0.11f, 0.2f, 24), paper,
                                     {x, 0.125f, 0});
            // Longer than the roll by 0.002, so its ends stick out by 0.001 and do not flicker
            // against the paper's ends in the same plane.
            Shape(s, "Core", roll, m.Cylinder(0.04f, 0.202f, 16), core, {});
        }
        auto ring = Mat("cr_chrome", Color::Hex(0xd6dde6), 0.6f);
        GameObject* towel = s.CreateObject("Towel", room);
        towel->transform().localPosition = {2.45f, 1.0f, kBackZ + 0.1f};
        Turned(Shape(s, "Ring", towel, m.Torus(0.18f, 0.02f, 28, 8), ring, {0, 0.1f, 0}), {90, 0, 0});
        Shape(s, "Cloth", towel, m.Box({0.34f, 0.5f, 0.06f}, 0.03f, 3),
              Mat("cr_towel", Color::White(), 0.3f, TexturePatterns::Stripes(Color::Hex(0xffb5c8), Color::Hex(0xffffff), 6, 64)),
              {0, -0.15f, 0.03f});
        GameObject* plant = s.CreateObject("Plant", room);
        plant->transform().localPosition = {-2.3f, 0, -1.1f};
        Shape(s, "Pot", plant, m.Cylinder(0.2f, 0.32f, 24), Mat("cr_pot", Color::Hex(0xf2a07b), 0.3f), {0, 0.16f, 0});
        auto leaf = Mat("cr_leaf", Color::Hex(0x6fc27a), 0.35f);
        for (int k = 0; k < 5; ++k) {
            const float a = float(k) * 2 * kPi / 5;
            // Leaves stand 72 degrees apart, each leaning 22 degrees outwards: at a = 0 the leaf
            // sits at x 0.09, and its turn of -22 about z tips the top towards positive x.
            Turned(Shape(s, "Leaf", plant, m.Ellipsoid({0.07f, 0.28f, 0.04f}, 14, 10), leaf,
                         {0.09f * std::cos(a), 0.5f, 0.09f * std::sin(a)}),
                   {22 * std::sin(a), 0, -22 * std::cos(a)});
        }
    }

    // The round striped mat the creature stands on, and a rubber duck by the wall.
    void Floor() {
        content::MeshFactory& m = kit.meshes;
        Shape(s, "MatEdge", room, m.Cylinder(1, 0.012f, 48), Mat("cr_mat_edge", Color::Hex(0x8fd3c7), 0.05f), {0, 0.006f, 0.1f},
              {1.05f, 1, 0.78f});
        // Lies on the edge piece: that one fills heights 0 to 0.012, this one 0.012 to 0.024. Its
        // smaller scale leaves a border 0.1 wide at the sides and 0.08 at front and back.
        Shape(s, "Mat", room, m.Cylinder(1, 0.012f, 48),
              Mat("cr_mat", Color::White(), 0.05f, TexturePatterns::Stripes(Color::Hex(0xc8f0e8), Color::Hex(0xf4fffc), 10, 64),
                  {2, 2}),
              {0, 0.018f, 0.1f}, {0.95f, 1, 0.7f});
        GameObject* duck = s.CreateObject("Duck", room);
        duck->transform().localPosition = {1.8f, 0, -1.2f};
        duck->transform().localRotation = Quat::Euler(0, -30, 0);
        auto yellow = Mat("cr_duck", Color::Hex(0xffd45c), 0.4f);
        Shape(s, "Body", duck, m.Ellipsoid({0.13f, 0.1f, 0.16f}, 18, 12), yellow, {0, 0.1f, 0});
        Shape(s, "Head", duck, m.Sphere(0.08f, 16, 10), yellow, {0, 0.24f, 0.07f});
        Shape(s, "Beak", duck, m.Ellipsoid({0.04f, 0.018f, 0.05f}, 12, 8), Mat("cr_beak", Color::Hex(0xff8f3c), 0.3f),
              {0, 0.23f, 0.15f});
        for (float side : {-1.0f, 1.0f})
            Shape(s, "Eye", duck, m.Sphere(0.013f, 8, 6), Mat("cr_duck_eye", Color::Hex(0x2a2238), 0.1f),
                  {side * 0.04f, 0.26f, 0.135f});
    }
};

}  // namespace

// c.room is set before anything is built, since the parts are parented to it, and Wire later gives
// it to the lighting.
void BuildRoom(Scene& s, Kit& kit, Core& c) {
    c.room = s.CreateObject("Room");
    Room r{s, kit, c.room};
    r.Shell();
    r.Pipes();
    r.Porthole();
    r.Shelf();
    r.Floor();
}

}  // namespace wumple::creature_scene
