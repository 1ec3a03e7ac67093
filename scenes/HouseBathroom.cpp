#include "scenes/HouseKit.h"

#include <string>

#include "content/meshes/MeshFactory.h"
#include "content/textures/TexturePatterns.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "rooms/Bathroom.h"

namespace wumple::house {

using namespace platform;
using content::TexturePatterns;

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

}  // namespace wumple::house
