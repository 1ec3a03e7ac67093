#include "scenes/HouseKit.h"

#include <cmath>
#include <string>

#include "content/meshes/MeshFactory.h"
#include "content/textures/TexturePatterns.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "rooms/LivingRoom.h"

namespace wumple::house {

using namespace platform;
using content::TexturePatterns;

// ---- living room: the sofa under the painting on the right, the TV on the left, the
// aquarium in the corner, the toys on the rug.

void House::BuildLivingRoom() {
    GameObject* room = parts.livingRoom = Room("LivingRoom");
    LivingRoom* living = parts.livingRoomScript = room->AddComponent<LivingRoom>();
    Shell(room, {TexturePatterns::Stripes(Hex(0xfde3d4), Hex(0xfbd3c1), 12, 128), {5, 2},
                 TexturePatterns::WoodPlanks(Hex(0xdcaa78), Hex(0xc08a5c), 6, 128), {3, 4}, Hex(0xf0b597)});

    // The store's two furniture colours: the sofa's cover and the stands' paint.
    furn = Mat("sofa", Hex(0x86c2ad), 0.3f);
    furnBox = Mat("tv_stand", Hex(0xe3b27a), 0.2f);
    GameObject* sofa = Group(room, "Sofa", {-1.75f, 0, kBackZ + 0.5f});
    GameObject* sofas = Group(sofa, "Sofas", {});
    GameObject* defaultSofa = Group(sofas, "DefaultSofa", {});
    Block(defaultSofa, "Seat", {1.7f, 0.42f, 0.75f}, furn, {0, 0.3f, 0.05f}, {}, 0.12f);
    Block(defaultSofa, "Back", {1.7f, 0.65f, 0.22f}, furn, {0, 0.65f, -0.3f}, {}, 0.1f);
    Block(defaultSofa, "ArmL", {0.22f, 0.55f, 0.8f}, furn, {0.8f, 0.4f, 0.02f}, {}, 0.1f);
    Block(defaultSofa, "ArmR", {0.22f, 0.55f, 0.8f}, furn, {-0.8f, 0.4f, 0.02f}, {}, 0.1f);
    StoreSlot(StoreRoom::LivingRoom, "chairs", sofas, defaultSofa);
    GameObject* cushions = Group(sofa, "Cushions", {});
    GameObject* defaultCushions = Group(cushions, "DefaultCushions", {});
    Block(defaultCushions, "CushionA", {0.4f, 0.36f, 0.12f}, Mat("sofa_cushion", Hex(0xffe08a), 0.3f), {0.4f, 0.68f, -0.13f},
          {-10, 0, 8}, 0.08f);
    Block(defaultCushions, "CushionB", {0.4f, 0.36f, 0.12f}, Mat("sofa_cushion2", Hex(0xf7a9c4), 0.3f), {-0.4f, 0.68f, -0.13f},
          {-10, 0, -8}, 0.08f);
    StoreSlot(StoreRoom::LivingRoom, "pillows", cushions, defaultCushions);
    GameObject* painting = Picture(room, "Painting", {-1.75f, 1.65f, kBackZ}, 0.8f, 0.5f,
                                   TexturePatterns::Dots(Hex(0xbfe3ff), Hex(0xffe08a), 3, 0.3f, 64), Hex(0xe3b27a));
    ClipPlayer* paintClip = Wobble(painting, "Tilt", 0.8f, {0, 0, 1}, 5);
    Tap(painting, {0.9f, 0.6f, 0.1f}, {}, [living, paintClip] {
        living->PaintVoid();
        paintClip->Play("Tilt");
    });

    // The TV's stand stays; the TV on it is the store's.
    GameObject* tvStand = Group(room, "TVStand", {1.75f, 0, kBackZ + 0.3f});
    Block(tvStand, "Cabinet", {1.3f, 0.5f, 0.45f}, furnBox, {0, 0.25f, 0}, {}, 0.04f);
    Block(tvStand, "DoorA", {0.58f, 0.36f, 0.02f}, Mat("tv_stand_door", Hex(0xf0c795), 0.2f), {0.31f, 0.25f, 0.23f}, {}, 0.01f);
    Block(tvStand, "DoorB", {0.58f, 0.36f, 0.02f}, Mat("tv_stand_door", Hex(0xf0c795), 0.2f), {-0.31f, 0.25f, 0.23f}, {}, 0.01f);
    Window(room, 1.75f, 1.8f, 0.8f, 0.55f, Hex(0xffc7a8), Hex(0xfff0e6));

    Plant(room, "Plant", {2.85f, 0, kBackZ + 0.35f}, 1.6f);
    Rug(room, "Rug", {0.1f, 0, -0.25f}, {1.5f, 1, 0.85f}, TexturePatterns::Stripes(Hex(0xfff0c9), Hex(0xfbd58e), 8, 64),
        Hex(0xf0a86a));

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

    // The ceiling light over the rug: a paper dome, or whichever the store hangs there. Each
    // swings and chimes on a tap.
    GameObject* lamps = Group(room, "CeilingLamps", {0.3f, 1.95f, -1.2f});
    GameObject* defaultLamp = Group(lamps, "DefaultLamp", {});
    Cyl(defaultLamp, "Cord", 0.008f, 0.6f, Mat("lamp_cord", Hex(0xfdfdfd), 0.1f), {0, 0.3f, 0});
    Part(defaultLamp, "Dome", m.Ellipsoid({0.26f, 0.16f, 0.26f}), Glow("paper_dome", Hex(0xfff4dc), Color(0.35f, 0.3f, 0.2f)),
         {0, -0.05f, 0});
    StoreSlot(StoreRoom::LivingRoom, "lusters", lamps, defaultLamp);
    for (std::size_t k = 0; k < lamps->childCount(); ++k) SwingOnTap(lamps->child(k), {0.6f, 0.5f, 0.6f}, {0, 0, 0});
    StoreSlot(StoreRoom::LivingRoom, "otherObjects", room);

    parts.livingRoomDoor = SideDoor(room, 1, -1.75f, Hex(0xf6c89f), [living] { living->Door(); });
    StoreRoomLook(StoreRoom::LivingRoom, room);
}

// ---- the living room's store models

GameObject* House::SofaRound(GameObject* parent, const StoreLook& look) {
    GameObject* sofa = Group(parent, look.name, {});
    Block(sofa, "Seat", {1.7f, 0.4f, 0.78f}, furn, {0, 0.3f, 0.05f}, {}, 0.2f);
    Part(sofa, "Back", m.Cylinder(1, 0.24f, 40), furn, {0, 0.62f, -0.3f}, {90, 0, 0}, {0.85f, 1, 0.4f});
    for (int k = 0; k < 4; ++k)
        Cyl(sofa, "Foot" + std::to_string(k), 0.04f, 0.1f, Mat("sofa_foot", Hex(0x8a5a38), 0.2f),
            {k % 2 ? 0.7f : -0.7f, 0.05f, k / 2 ? 0.3f : -0.25f});
    (void)look;
    return sofa;
}

GameObject* House::Armchairs(GameObject* parent, const StoreLook& look) {
    GameObject* pair = Group(parent, look.name, {});
    for (int k = 0; k < 2; ++k) {
        GameObject* chair = Group(pair, "Armchair" + std::to_string(k), {k ? 0.45f : -0.45f, 0, 0});
        Block(chair, "Seat", {0.75f, 0.4f, 0.72f}, furn, {0, 0.3f, 0.05f}, {}, 0.12f);
        Block(chair, "Back", {0.75f, 0.6f, 0.2f}, furn, {0, 0.62f, -0.28f}, {}, 0.1f);
        Block(chair, "ArmL", {0.16f, 0.5f, 0.72f}, furn, {0.36f, 0.38f, 0.03f}, {}, 0.07f);
        Block(chair, "ArmR", {0.16f, 0.5f, 0.72f}, furn, {-0.36f, 0.38f, 0.03f}, {}, 0.07f);
    }
    return pair;
}

GameObject* House::PillowsHeart(GameObject* parent, const StoreLook& look) {
    GameObject* pair = Group(parent, look.name, {});
    auto mat = Mat(look.name + "_cover", look.color, 0.35f);
    for (int k = 0; k < 2; ++k) {
        GameObject* heart = Group(pair, "Heart" + std::to_string(k), {k ? -0.4f : 0.4f, 0.66f, -0.13f}, {-10, 0, k ? -8.0f : 8.0f});
        Ball(heart, "LobeL", {0.12f, 0.12f, 0.06f}, mat, {0.08f, 0.05f, 0});
        Ball(heart, "LobeR", {0.12f, 0.12f, 0.06f}, mat, {-0.08f, 0.05f, 0});
        Part(heart, "Tip", m.Cone(0.14f, 0.2f), mat, {0, -0.09f, 0}, {180, 0, 0});
    }
    return pair;
}

GameObject* House::PillowsRound(GameObject* parent, const StoreLook& look) {
    GameObject* pair = Group(parent, look.name, {});
    auto mat = Mat(look.name + "_cover", look.color, 0.35f);
    auto button = Mat("pillow_button", Hex(0xfff6e0), 0.3f);
    for (int k = 0; k < 3; ++k) {
        const float x = -0.5f + 0.5f * float(k);
        Part(pair, "Pillow" + std::to_string(k), m.Cylinder(0.17f, 0.1f, 32), mat, {x, 0.66f, -0.13f}, {80, 0, 0});
        Ball(pair, "Button" + std::to_string(k), {0.03f, 0.03f, 0.02f}, button, {x, 0.67f, -0.07f});
    }
    return pair;
}

GameObject* House::ChandelierSmall(GameObject* parent, const StoreLook& look) {
    return RingOfBulbs(parent, look.name, Mat(look.name + "_metal", look.color, 0.45f), 0.22f, 5, 0.6f);
}

GameObject* House::Lantern(GameObject* parent, const StoreLook& look) {
    GameObject* lantern = Group(parent, look.name, {});
    Cyl(lantern, "Cord", 0.008f, 0.6f, Mat("lamp_cord", Hex(0xfdfdfd), 0.1f), {0, 0.3f, 0});
    auto paper = Glow(look.name + "_paper", look.color, look.color * 0.3f);
    Part(lantern, "Paper", m.Ellipsoid({0.2f, 0.24f, 0.2f}), paper, {0, -0.12f, 0});
    auto rib = Mat("lantern_rib", Hex(0x4a4458), 0.2f);
    for (int k = 0; k < 3; ++k)
        Part(lantern, "Rib" + std::to_string(k), m.Torus(0.2f - 0.04f * float(k == 1 ? 0 : 1), 0.008f), rib,
             {0, -0.12f + 0.12f * float(k - 1), 0});
    return lantern;
}

// The aquarium in the corner, its fish jumping on a tap.
GameObject* House::AquariumModel(GameObject* parent, const StoreLook&) {
    LivingRoom* living = parts.livingRoomScript;
    GameObject* aquarium = Group(parent, "Aquarium", {-0.4f, 0, kBackZ + 0.3f});
    Block(aquarium, "Stand", {0.6f, 0.6f, 0.38f}, furnBox, {0, 0.3f, 0}, {}, 0.04f);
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
    return aquarium;
}

// The fish food can on the floor by the aquarium.
GameObject* House::FishFeedModel(GameObject* parent, const StoreLook&) {
    GameObject* can = Group(parent, "FishFeed", {0.08f, 0, kBackZ + 0.45f});
    Cyl(can, "Can", 0.06f, 0.16f, Mat("fishfeed_can", Hex(0x8fc9e8), 0.35f), {0, 0.08f, 0});
    Cyl(can, "Lid", 0.065f, 0.03f, Mat("fishfeed_lid", Hex(0xf2775f), 0.3f), {0, 0.175f, 0});
    Ball(can, "Label", {0.03f, 0.02f, 0.005f}, Mat("fish", Hex(0xf59a4a), 0.35f), {0, 0.09f, 0.062f});
    ClipPlayer* shake = Wobble(can, "Shake", 0.5f, {0, 0, 1}, 14, 0.03f);
    Tap(can, {0.16f, 0.22f, 0.16f}, {0, 0.1f, 0}, [shake] { shake->Play("Shake"); });
    return can;
}

GameObject* House::TrainModel(GameObject* parent, const StoreLook&) {
    LivingRoom* living = parts.livingRoomScript;
    GameObject* train = Group(parent, "Parovoz", {-1.2f, 0.01f, 0.45f}, {0, -25, 0});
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
    return train;
}

// The TV on its stand.
GameObject* House::TvModel(GameObject* parent, const StoreLook&) {
    LivingRoom* living = parts.livingRoomScript;
    GameObject* stand = parent->Find("TVStand");
    GameObject* tv = Group(stand ? stand : parent, "TV", stand ? Vec3{0, 0.5f, -0.05f} : Vec3{1.75f, 0.5f, kBackZ + 0.25f});
    Block(tv, "Foot", {0.3f, 0.04f, 0.18f}, Mat("tv_body", Hex(0x4a4458), 0.3f), {0, 0.02f, 0}, {}, 0.015f);
    Block(tv, "Neck", {0.06f, 0.1f, 0.04f}, Mat("tv_body", Hex(0x4a4458), 0.3f), {0, 0.08f, 0}, {}, 0.01f);
    Block(tv, "Body", {1.05f, 0.64f, 0.07f}, Mat("tv_body", Hex(0x4a4458), 0.3f), {0, 0.45f, 0}, {}, 0.04f);
    parts.tvScreen = Part(tv, "Screen", m.Quad(0.95f, 0.54f), Mat("tv_screen", Hex(0x33415a), 0.4f), {0, 0.45f, 0.036f + kDecal});
    Tap(tv, {1.05f, 0.7f, 0.12f}, {0, 0.45f, 0}, [living] { living->TV(); });
    return tv;
}

}  // namespace wumple::house
