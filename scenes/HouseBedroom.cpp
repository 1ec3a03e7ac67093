#include "scenes/HouseKit.h"

#include <cmath>
#include <string>

#include "content/meshes/MeshFactory.h"
#include "content/textures/TexturePatterns.h"
#include "platform/scene/GameObject.h"

namespace wumple::house {

using namespace platform;
using content::TexturePatterns;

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

}  // namespace wumple::house
