/*
 * Builds the hospital room as one tree: the shell, then groups placed in the room, with their
 * pieces placed relative to the group. Moving a group's position therefore moves the whole bed or
 * stand. The room and the bed marker are left in `parts` for later steps.
 */
#include "scenes/HouseKit.h"

#include <string>

#include "content/textures/TexturePatterns.h"
#include "platform/scene/GameObject.h"

namespace wumple::house {

using namespace platform;
using content::TexturePatterns;

// ---- hospital: mint and white, a bed with rails, a red cross, a drip stand. The room only; the
// stay in it is HospitalBuilder.cpp.

void House::BuildHospital() {
    // Nothing here calls StoreRoomLook or StoreSlot, so this builder gives the store no targets in
    // the hospital.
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
    // k % 2 picks the side and k / 2 the end: k = 1 stands at (0.55, -0.88), k = 2 at (-0.55,
    // 0.88). The legs reach 0.5 high and end inside the frame, which spans 0.40 to 0.52.
    for (int k = 0; k < 4; ++k)
        Cyl(bed, "Leg" + std::to_string(k), 0.03f, 0.5f, chrome, {k % 2 ? 0.55f : -0.55f, 0.25f, k / 2 ? 0.88f : -0.88f});
    Block(bed, "Frame", {1.26f, 0.12f, 1.96f}, Mat("hospital_frame", Hex(0x8fd3bd), 0.3f), {0, 0.46f, 0}, {}, 0.04f);
    Block(bed, "Foot", {1.24f, 0.3f, 0.06f}, Mat("hospital_frame", Hex(0x8fd3bd), 0.3f), {0, 0.62f, 0.97f}, {}, 0.03f);
    // The blanket's top is at 0.74, so the marker lies just above it.
    parts.hospitalBedPoint = Marker(bed, "HospitalBedPoint", {0, 0.75f, 0});
    // The pet sits up in bed turned to the camera, so the player sees its face.
    parts.hospitalBedPoint->transform().localRotation = Quat::Euler(0, 17, 0);

    GameObject* sign = Group(room, "CrossSign", {0.9f, 1.7f, kBackZ});
    // Turned to face the room; half its thickness as offset puts its back on the wall.
    Cyl(sign, "Disc", 0.36f, 0.04f, white, {0, 0, 0.02f}, {90, 0, 0});
    auto red = Mat("cross_red", Hex(0xf0656a), 0.3f);
    Block(sign, "CrossV", {0.14f, 0.46f, 0.03f}, red, {0, 0, 0.05f}, {}, 0.02f);
    // Set 2 mm further forward than the upright, so the two front faces don't flicker where they
    // cross.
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

}  // namespace wumple::house
