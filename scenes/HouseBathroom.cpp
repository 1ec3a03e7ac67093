/*
 * Builds the bathroom from simple shapes in code and wires its things to touch. BuildBathroom
 * makes the room and its Bathroom script first, then hangs tap areas whose lambdas call that
 * script and, on most things, play a small wobble clip. It leaves the room, the script and the
 * points for the pet in the shared parts, and the furniture materials in furn and furnBox. Bath
 * and toilet sit in nested groups, so that the store can change the model while taps and points
 * stay. The functions after it each build one store model under a given parent and return its
 * root.
 */
#include "scenes/HouseKit.h"

#include <string>

#include "content/meshes/MeshFactory.h"
#include "content/textures/TexturePatterns.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "content/sound/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "rooms/Bathroom.h"
#include "rooms/ClipWobble.h"
#include "platform/physics/BoxCollider.h"
#include "rooms/Utka.h"
#include "scenes/MainTuning.h"
#include "store/CoinPool.h"

namespace wumple::house {

using namespace platform;
using content::TexturePatterns;

// The rubber duck on the bath's rim: it squeaks and pays a few coins, then rests.
void House::DuckToy(GameObject* duck) {
    // One ClipPlayer serves both helpers: ClipWobble and Utka are handed this same pointer, so it
    // has to exist before either is set up.
    auto* squeak = duck->AddComponent<ClipPlayer>();
    squeak->AddClip({"Squeak", 0.4f, false});
    auto* rock = duck->AddComponent<ClipWobble>();
    rock->player = squeak;
    rock->axis = {1, 0, 0};
    rock->degrees = 18;
    rock->hop = 0.03f;
    rock->swings = 2;
    auto* utka = duck->AddComponent<Utka>();
    utka->clipPlayer = squeak;
    utka->audioSource = duck->AddComponent<AudioSource>();
    utka->audioClip = sounds.Get("UtkaSqueak");
    utka->cancel = sounds.Get("cancel");
    utka->coin3D = Coins(duck, {0, 0.15f, 0.05f});
    // Tuning is optional. Without it Utka keeps whatever coin count and wait time it was
    // constructed with.
    if (refs.tuning) {
        utka->coinCount = refs.tuning->utkaCoinCount;
        utka->waitTime = refs.tuning->utkaWaitTime;
    }
    // Tap has to come before the collider is fetched: the next statement uses the duck's
    // BoxCollider at once, and nothing earlier here adds one. The lambda holds a plain pointer, so
    // the Utka must live as long as the tap area; both belong to the duck.
    Tap(duck, {0.2f, 0.2f, 0.2f}, {0, 0.08f, 0.02f}, [utka] { utka->PickUtka(); });
    // Taps still find it; the sponge passing over the rim goes through.
    duck->GetComponent<BoxCollider>()->isTrigger = true;
}

// ---- bathroom: the bath on the right under the shampoo shelf, the toilet and plunger on the
// left, the radio between them, the little bath in front.

void House::BuildBathroom() {
    // Room and script go into parts as they are made. The local bath is what the tap lambdas below
    // copy, so the script has to stay alive as long as the room can be tapped.
    GameObject* room = parts.bathroom = Room("Bathroom");
    Bathroom* bath = parts.bathroomScript = room->AddComponent<Bathroom>();
    Shell(room, {TexturePatterns::Tiles(Hex(0xcdeefa), Hex(0xffffff), 6, 128), {8, 4},
                 TexturePatterns::Checks(Hex(0xffffff), Hex(0xc6e6f3), 8, 128), {3, 2.25f}, Hex(0x9fd0e6)});
    auto white = Mat("porcelain", Hex(0xfdfdfd), 0.35f);
    auto gold = Mat("bath_gold", Hex(0xf2c14e), 0.45f);
    // The store's two furniture colours: the shelves' wood and the washstand's paint.
    furn = Mat("shelf_wood", Hex(0xe3b27a), 0.2f);
    // Both materials are shared with the rest of House, and BuildBedroom assigns them again.
    // Shelf, radio shelf and washstand read them further down, so set them before any of those is
    // built.
    furnBox = Mat("washstand", Hex(0xb9e3f0), 0.2f);

    // The bath's tap area, bath point and sponge belong to the place, so a bought bath in it
    // washes the pet as the first one did.
    GameObject* tub = Group(room, "Bath", {-1.55f, 0, kBackZ + 0.5f});
    // Three levels, each with its job: the outer group fixes the place, "Baths" is the slot's
    // parent, and "DefaultBath" holds only the looks of the first model. Anything that must
    // outlast a change of bath belongs on the outer group.
    GameObject* baths = Group(tub, "Baths", {});
    GameObject* defaultBath = Group(baths, "DefaultBath", {});
    // Sizes are full extents around the centre, so the tub spans 0.41 ± 0.31, from 0.10 to 0.72,
    // where the rim is centred.
    Block(defaultBath, "Tub", {1.9f, 0.62f, 0.9f}, white, {0, 0.41f, 0}, {}, 0.1f);
    Block(defaultBath, "Rim", {1.96f, 0.06f, 0.96f}, white, {0, 0.72f, 0}, {}, 0.03f);
    // The rim is a full slab and not a ring, so the water must top it to be seen: the rim ends at
    // 0.72 + 0.03 = 0.75, the water at 0.74 + 0.02 = 0.76.
    Block(defaultBath, "Water", {1.7f, 0.04f, 0.7f}, Mat("bath_water", Hex(0x9ed8f5), 0.4f), {0, 0.74f, 0}, {}, 0.02f);
    // k % 2 picks the side and k / 2, an integer division, picks back or front: k = 0 to 3 gives
    // (-,-), (+,-), (-,+), (+,+), one foot at each corner.
    for (int k = 0; k < 4; ++k)
        Ball(defaultBath, "Foot" + std::to_string(k), {0.06f, 0.08f, 0.06f}, gold,
             {k % 2 ? 0.78f : -0.78f, 0.06f, k / 2 ? 0.32f : -0.32f});
    Cyl(defaultBath, "TapPost", 0.03f, 0.25f, gold, {-0.8f, 0.86f, -0.4f});
    // Turned 90 degrees about X the cylinder lies along Z. It runs from -0.41 to -0.25, so it
    // starts inside the post at -0.4 and reaches out over the water.
    Cyl(defaultBath, "TapSpout", 0.025f, 0.16f, gold, {-0.8f, 0.98f, -0.33f}, {90, 0, 0});
    auto bubble = Mat("bubble", Color(1, 1, 1, 0.85f), 0.5f);
    Ball(defaultBath, "Foam0", {0.14f, 0.07f, 0.12f}, bubble, {0.4f, 0.77f, 0.1f});
    Ball(defaultBath, "Foam1", {0.1f, 0.06f, 0.1f}, bubble, {0.55f, 0.77f, -0.12f});
    Ball(defaultBath, "Foam2", {0.12f, 0.06f, 0.1f}, bubble, {-0.3f, 0.77f, 0.15f});
    // The last argument names the model already standing in the slot. The picture and decoration
    // slots below pass none.
    StoreSlot(StoreRoom::Bathroom, "bathObjects", baths, defaultBath);
    parts.bathPoint = Marker(tub, "BathPoint", {0, 0.5f, 0});
    Tap(tub, {1.9f, 0.75f, 0.9f}, {0, 0.37f, 0}, [bath] { bath->Wash(); });

    GameObject* shelf = Group(room, "Shelf", {-1.55f, 1.42f, kBackZ + 0.11f});
    Block(shelf, "Board", {1.2f, 0.05f, 0.2f}, furn, {}, {}, 0.015f);
    const Color bottle[] = {Hex(0xf7a9c4), Hex(0xb9a5f0), Hex(0x9fdcb4)};
    for (int k = 0; k < 3; ++k) {
        // x steps down from 0.45 to 0.15 and -0.15, which leaves the end of the board at -0.48 for
        // the jar. The 0.025 is half the board's thickness, so the bottles stand on its top.
        GameObject* b = Group(shelf, "Shampoo" + std::to_string(k + 1), {0.45f - 0.3f * float(k), 0.025f, 0});
        Block(b, "Bottle", {0.12f, 0.24f, 0.08f}, Mat("shampoo" + std::to_string(k), bottle[k], 0.4f), {0, 0.12f, 0}, {}, 0.04f);
        Cyl(b, "Cap", 0.03f, 0.05f, white, {0, 0.265f, 0});
        ClipPlayer* clip = Wobble(b, "Pick", 0.5f, {0, 0, 1}, 12, 0.03f);
        // k is copied into the lambda, so each bottle keeps its own number after the loop moves
        // on; k = 0 is Shampoo1. The name given to Play must match the one given to Wobble.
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

    // Likewise the toilet's tap area and point stay with its place.
    GameObject* toilet = Group(room, "Toilet", {1.75f, 0, kBackZ + 0.42f});
    GameObject* toilets = Group(toilet, "Toilets", {});
    GameObject* defaultToilet = Group(toilets, "DefaultToilet", {});
    Block(defaultToilet, "Tank", {0.55f, 0.5f, 0.2f}, white, {0, 0.7f, -0.22f}, {}, 0.06f);
    Cyl(defaultToilet, "Button", 0.04f, 0.02f, gold, {0, 0.96f, -0.22f});
    Cyl(defaultToilet, "Base", 0.16f, 0.3f, white, {0, 0.15f, 0.02f});
    Part(defaultToilet, "Bowl", m.Ellipsoid({0.24f, 0.12f, 0.3f}), white, {0, 0.36f, 0.06f});
    // The ring lies flat, and the 1.2 scale in Z makes it oval: the outer radius 0.18 + 0.035 =
    // 0.215 stays across the seat and becomes 0.258 front to back.
    Part(defaultToilet, "Seat", m.Torus(0.18f, 0.035f), Mat("toilet_seat", Hex(0xbfe3f5), 0.35f), {0, 0.46f, 0.07f}, {},
         {1, 1, 1.2f});
    StoreSlot(StoreRoom::Bathroom, "unitazObjects", toilets, defaultToilet);
    parts.toiletPoint = Marker(toilet, "ToiletPoint", {0, 0.5f, 0.1f});
    // The wobble sits on the outer group, above the slot, so it carries whichever toilet stands
    // there.
    ClipPlayer* flush = Wobble(toilet, "Flush", 0.6f, {1, 0, 0}, 3);
    Tap(toilet, {0.6f, 1.1f, 0.7f}, {0, 0.5f, 0}, [bath, flush] {
        bath->Toilet();
        flush->Play("Flush");
    });

    // The lean of -8 degrees is on the group, so cup, stick and tap area tilt together.
    GameObject* plunger = Group(room, "Vantuz", {2.45f, 0, kBackZ + 0.5f}, {0, 0, -8});
    Part(plunger, "Cup", m.Ellipsoid({0.1f, 0.07f, 0.1f}), Mat("plunger", Hex(0xf2775f), 0.35f), {0, 0.05f, 0});
    Cyl(plunger, "Stick", 0.018f, 0.55f, Mat("plunger_stick", Hex(0xe3b27a), 0.2f), {0, 0.35f, 0});
    ClipPlayer* plungerClip = Wobble(plunger, "Pump", 0.6f, {0, 0, 1}, 8, 0.05f);
    Tap(plunger, {0.24f, 0.7f, 0.24f}, {0, 0.33f, 0}, [bath, plungerClip] {
        bath->VantuzA();
        plungerClip->Play("Pump");
    });

    GameObject* radioShelf = Group(room, "RadioShelf", {0.95f, 1.12f, kBackZ + 0.11f});
    Block(radioShelf, "Board", {0.5f, 0.04f, 0.2f}, furn, {}, {}, 0.015f);
    GameObject* radio = Group(radioShelf, "Radio", {0, 0.02f, 0});
    Block(radio, "Box", {0.36f, 0.22f, 0.14f}, Mat("radio", Hex(0xf2775f), 0.3f), {0, 0.11f, 0}, {}, 0.05f);
    // The box's front is at 0.14 / 2 = 0.07. The disc is turned to face the room and centred just
    // beyond that, since inside the box it would not show.
    Cyl(radio, "Speaker", 0.06f, 0.01f, Mat("radio_grill", Hex(0xfff0dc), 0.3f), {0.07f, 0.11f, 0.071f + kDecal}, {90, 0, 0});
    Cyl(radio, "Dial", 0.03f, 0.02f, gold, {-0.1f, 0.11f, 0.075f}, {90, 0, 0});
    Cyl(radio, "Antenna", 0.006f, 0.25f, Mat("chrome", Hex(0xe8eef5), 0.6f), {-0.12f, 0.32f, 0}, {0, 0, 20});
    ClipPlayer* radioClip = Wobble(radio, "Play", 0.8f, {0, 0, 1}, 6, 0.02f);
    Tap(radio, {0.4f, 0.3f, 0.2f}, {0, 0.12f, 0}, [bath, radioClip] {
        bath->Radio();
        // The argument is the clip's name as given to Wobble above; it only happens to be spelled
        // like the method.
        radioClip->Play("Play");
    });

    Window(room, 0.95f, 1.85f, 0.6f, 0.5f, Hex(0xbfe3f5), Hex(0xffffff));
    Part(room, "Mirror", m.Cylinder(0.26f, 0.02f, 40), Mat("mirror", Hex(0xe6f4ff), 0.7f),
         {-0.15f, 1.6f, kBackZ + 0.02f}, {90, 0, 0});
    // The ring covers radii 0.24 to 0.30, so it hides the mirror's edge at 0.26.
    Part(room, "MirrorFrame", m.Torus(0.27f, 0.03f), gold, {-0.15f, 1.6f, kBackZ + 0.03f}, {90, 0, 0});
    // The washstand under the mirror.
    GameObject* stand = Group(room, "Washstand", {-0.15f, 0, kBackZ + 0.24f});
    Block(stand, "Cabinet", {0.66f, 0.72f, 0.4f}, furnBox, {0, 0.36f, 0}, {}, 0.04f);
    // Centred on the cabinet's front at 0.4 / 2 = 0.2, the strip is half sunk and stands out by
    // 0.005.
    Block(stand, "DoorLine", {0.015f, 0.56f, 0.01f}, Mat("washstand_line", Hex(0x8fb9c9), 0.2f), {0, 0.34f, 0.2f}, {}, 0.004f);
    Block(stand, "Top", {0.72f, 0.05f, 0.44f}, white, {0, 0.745f, 0}, {}, 0.02f);
    Part(stand, "Basin", m.Ellipsoid({0.2f, 0.05f, 0.14f}), Mat("basin_inside", Hex(0xe3f2f8), 0.4f), {0, 0.77f, 0.02f});
    Cyl(stand, "Tap", 0.02f, 0.14f, gold, {0, 0.83f, -0.15f});
    GameObject* pictures = Group(room, "Pictures", {2.1f, 1.75f, kBackZ});
    StoreSlot(StoreRoom::Bathroom, "pictBathroom", pictures);
    // Here the room itself is the parent, so models for it give room coordinates, as TowelRack and
    // RugOval do. The pictures have their own group on the wall and are built at its origin.
    StoreSlot(StoreRoom::Bathroom, "otherObjects", room);

    Rug(room, "BathMat", {-0.55f, 0, -1.55f}, {0.6f, 1, 0.3f}, TexturePatterns::Stripes(Hex(0xffc7d6), Hex(0xffe3ea), 6, 64),
        Hex(0xf7a9c4));

    GameObject* small = parts.smallBath = Group(room, "SmallBath", {-1.5f, 0, -0.45f});
    auto standMat = furn;
    for (int k = 0; k < 4; ++k)
        Cyl(small, "Leg" + std::to_string(k), 0.025f, 0.22f, standMat, {k % 2 ? 0.26f : -0.26f, 0.11f, k / 2 ? 0.14f : -0.14f});
    // The tub spans 0.21 to 0.43 and the legs end at 0.22, so they overlap by 0.01 and leave no
    // gap.
    Block(small, "Tub", {0.72f, 0.22f, 0.44f}, Mat("small_tub", Hex(0xffe08a), 0.35f), {0, 0.32f, 0}, {}, 0.08f);
    Block(small, "Water", {0.6f, 0.03f, 0.32f}, Mat("bath_water", Hex(0x9ed8f5), 0.4f), {0, 0.43f, 0}, {}, 0.015f);
    parts.smallBathPoint = Marker(small, "SmallBathPoint", {0, 0.3f, 0});  // feet in the water
    // The little bath starts hidden. Whoever needs it turns it on through parts.smallBath; its
    // point is already in place by then.
    small->SetActive(false);
    // Comes last, as in BuildBedroom, once the shell, furniture materials and slots are set up.
    StoreRoomLook(StoreRoom::Bathroom, room);
}

// ---- the bathroom's store models: baths and toilets fit the first ones' places, so the wash
// and the toilet work the same in them

GameObject* House::BathClaw(GameObject* parent, const StoreLook& look) {
    // Built at the parent's origin, so it stands just where DefaultBath did. Material names follow
    // a rule in these models: a colour taken from look gets a name with look.name in front, while
    // a plain name such as "porcelain" keeps the same values at each use. Hold to that, so that
    // two different materials do not share a name.
    GameObject* bath = Group(parent, look.name, {});
    auto shell = Mat(look.name + "_shell", look.color, 0.35f);
    auto white = Mat("porcelain", Hex(0xfdfdfd), 0.35f);
    auto gold = Mat("bath_gold", Hex(0xf2c14e), 0.45f);
    Part(bath, "Tub", m.Box({1.9f, 0.56f, 0.9f}, 0.26f, 4), shell, {0, 0.46f, 0});
    Block(bath, "Rim", {1.96f, 0.07f, 0.96f}, white, {0, 0.73f, 0}, {}, 0.035f);
    // As in the first bath the water tops the solid rim, here by 0.005: 0.77 against 0.765.
    Block(bath, "Water", {1.72f, 0.04f, 0.72f}, Mat("bath_water", Hex(0x9ed8f5), 0.4f), {0, 0.75f, 0}, {}, 0.02f);
    for (int k = 0; k < 4; ++k) {
        const Vec3 at{k % 2 ? 0.72f : -0.72f, 0.1f, k / 2 ? 0.3f : -0.3f};
        // A cone points up by default; half a turn about X sets its tip on the floor.
        Part(bath, "Claw" + std::to_string(k), m.Cone(0.07f, 0.2f), gold, at, {180, 0, 0});
    }
    Cyl(bath, "TapPost", 0.03f, 0.3f, gold, {0.82f, 0.88f, -0.4f});
    Part(bath, "TapHead", m.Torus(0.06f, 0.018f), gold, {0.82f, 1.05f, -0.36f}, {90, 0, 0});
    auto bubble = Mat("bubble", Color(1, 1, 1, 0.85f), 0.5f);
    Ball(bath, "Foam0", {0.16f, 0.07f, 0.13f}, bubble, {-0.45f, 0.78f, 0.05f});
    Ball(bath, "Foam1", {0.11f, 0.06f, 0.1f}, bubble, {0.3f, 0.78f, 0.18f});
    return bath;
}

GameObject* House::BathModern(GameObject* parent, const StoreLook& look) {
    GameObject* bath = Group(parent, look.name, {});
    auto shell = Mat(look.name + "_shell", look.color, 0.35f);
    auto chrome = Mat("chrome", Hex(0xe8eef5), 0.6f);
    // The plinth ends at 0.12, exactly where the tub begins (0.43 - 0.31). With no rim, the water
    // tops the tub itself, 0.76 against 0.74.
    Block(bath, "Base", {1.94f, 0.12f, 0.94f}, Mat("bath_plinth", Hex(0xf2f4f7), 0.2f), {0, 0.06f, 0}, {}, 0.03f);
    Block(bath, "Tub", {1.9f, 0.62f, 0.9f}, shell, {0, 0.43f, 0}, {}, 0.2f);
    Block(bath, "Water", {1.7f, 0.04f, 0.7f}, Mat("bath_water", Hex(0x9ed8f5), 0.4f), {0, 0.74f, 0}, {}, 0.02f);
    // The tub's front is at 0.45 and the stripe spans 0.445 to 0.465, so it is rooted in the tub
    // and still shows.
    Block(bath, "Stripe", {1.9f, 0.06f, 0.02f}, Mat(look.name + "_stripe", Lerp(look.color, Color::White(), 0.55f), 0.3f),
          {0, 0.45f, 0.455f}, {}, 0.01f);
    Cyl(bath, "Spout", 0.025f, 0.3f, chrome, {0, 0.86f, -0.43f});
    Cyl(bath, "SpoutArm", 0.022f, 0.16f, chrome, {0, 1.0f, -0.36f}, {90, 0, 0});
    return bath;
}

GameObject* House::ToiletModel(GameObject* parent, const StoreLook& look) {
    GameObject* toilet = Group(parent, look.name, {});
    auto white = Mat("porcelain", Hex(0xfdfdfd), 0.35f);
    auto tint = Mat(look.name + "_tint", look.color, 0.4f);
    // The tank reaches 0.72 + 0.28 = 1.0 and the button 1.01, inside the tap area of the place,
    // which ends at 0.5 + 0.55 = 1.05. A taller model would stick out of it.
    Block(toilet, "Tank", {0.5f, 0.56f, 0.2f}, tint, {0, 0.72f, -0.22f}, {}, 0.09f);
    Cyl(toilet, "Button", 0.045f, 0.02f, white, {0, 1.0f, -0.22f});
    Cyl(toilet, "Base", 0.15f, 0.3f, white, {0, 0.15f, 0.02f});
    Part(toilet, "Bowl", m.Ellipsoid({0.23f, 0.13f, 0.29f}), white, {0, 0.36f, 0.06f});
    Part(toilet, "Seat", m.Torus(0.18f, 0.04f), tint, {0, 0.47f, 0.07f}, {}, {1, 1, 1.2f});
    return toilet;
}

GameObject* House::PictureSea(GameObject* parent, const StoreLook& look) {
    GameObject* pic = Picture(parent, look.name, {}, 0.5f, 0.62f, TexturePatterns::Gradient(Hex(0xbfeaff), Hex(0x3f8fc9), 64),
                              look.color);
    // Boat and sun are thin flattened balls set forward in Z, so they lie over the gradient. They
    // are children of the picture and move with it.
    Ball(pic, "Boat", {0.08f, 0.03f, 0.01f}, Mat("boat", Hex(0xf2775f), 0.2f), {0.04f, -0.08f, 0.06f});
    Ball(pic, "Sun", {0.05f, 0.05f, 0.01f}, Mat("sun", Hex(0xffe08a), 0.2f), {-0.12f, 0.18f, 0.06f});
    return pic;
}

GameObject* House::PictureSunset(GameObject* parent, const StoreLook& look) {
    GameObject* pic = Picture(parent, look.name, {}, 0.5f, 0.62f, TexturePatterns::Gradient(Hex(0xffb98a), Hex(0x9fc8f2), 64),
                              look.color);
    Ball(pic, "Sun", {0.09f, 0.09f, 0.01f}, Mat("sunset_sun", Hex(0xff8a5c), 0.2f), {0, -0.05f, 0.06f});
    Ball(pic, "Hill", {0.25f, 0.08f, 0.01f}, Mat("sunset_hill", Hex(0x86cf7a), 0.2f), {0, -0.27f, 0.065f});
    return pic;
}

// A standing towel rail between the washstand and the toilet.
GameObject* House::TowelRack(GameObject* parent, const StoreLook& look) {
    // Room coordinates: the rack covers x 0.33 to 0.77, clear of the washstand's top, which ends
    // at 0.21, and of the toilet's tap area, which starts at 1.45.
    GameObject* rack = Group(parent, look.name, {0.55f, 0, kBackZ + 0.3f});
    auto chrome = Mat("chrome", Hex(0xe8eef5), 0.6f);
    for (int k = 0; k < 2; ++k) Cyl(rack, "Pole" + std::to_string(k), 0.015f, 1.0f, chrome, {k ? 0.2f : -0.2f, 0.5f, 0});
    Cyl(rack, "Bar", 0.013f, 0.44f, chrome, {0, 0.92f, 0}, {0, 0, 90});
    // The poles leave a gap of 0.37, so the 0.36 towel just fits. Its stripe is 0.045 thick
    // against 0.04, which brings it out in front of the cloth.
    Block(rack, "Towel", {0.36f, 0.5f, 0.04f}, Mat(look.name + "_towel", look.color, 0.3f), {0, 0.7f, 0.02f}, {}, 0.02f);
    Block(rack, "TowelStripe", {0.36f, 0.05f, 0.045f}, Mat("towel_stripe", Hex(0xffffff), 0.3f), {0, 0.55f, 0.022f}, {},
          0.01f);
    return rack;
}

GameObject* House::RugOval(GameObject* parent, const StoreLook& look) {
    // Stripes run between the look's colour and the same colour half way to white, so one store
    // colour sets the whole rug.
    return Rug(parent, look.name, {1.35f, 0, -1.3f}, {0.55f, 1, 0.35f},
               TexturePatterns::Stripes(Lerp(look.color, Color::White(), 0.5f), look.color, 6, 64), look.color);
}

}  // namespace wumple::house
