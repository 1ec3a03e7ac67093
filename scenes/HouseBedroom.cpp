/*
 * Builds the bedroom from simple shapes and gives the store its models for it. BuildBedroom sets
 * the room's shared furniture materials, places the fixed things, opens store slots for beds,
 * lamps and decorations, and leaves the room and the bed point in parts. The model functions each
 * build one item under the parent they get and return its root; some stand at the origin of a
 * slot's group, others use room coordinates. TeddyToy and FlowerModel also add behaviour, by clips
 * and a tap for the teddy and by animator states for the flower.
 */
#include "scenes/HouseKit.h"

#include <cmath>
#include <string>

#include "content/meshes/MeshFactory.h"
#include "content/textures/TexturePatterns.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "content/sound/SoundBank.h"
#include "core/TeddyPig.h"
#include "pet/GameSound.h"
#include "platform/audio/AudioSource.h"
#include "rooms/AnimatorPose.h"
#include "rooms/ClipWobble.h"
#include "scenes/MainTuning.h"
#include "store/CoinPool.h"

namespace wumple::house {

using namespace platform;
using content::TexturePatterns;

// ---- bedroom: the bed on the right with its night stand and lamp, the window, bookshelf and
// painting on the left, the chandelier above.

void House::BuildBedroom() {
    GameObject* room = parts.bedroom = Room("Bedroom");
    Shell(room, {TexturePatterns::Dots(Hex(0xece3fb), Hex(0xfdf9ff), 6, 0.2f, 128), {6, 3},
                 TexturePatterns::WoodPlanks(Hex(0xe6bd8c), Hex(0xcf9f6e), 6, 128), {3, 4}, Hex(0xc9b3ea)});
    // The store's two furniture colours: the bed's wood and the chests' paint.
    furn = Mat("bed_wood", Hex(0xd39a66), 0.2f);
    // BedCanopy and BedLow read furn when they run, and BuildBathroom assigns the same two
    // materials. So furn must hold the bed's wood at the moment a bed model is built.
    furnBox = Mat("drawer", Hex(0xf5c9a0), 0.2f);
    auto wood = furn;
    // The pillows (with their coins) and the bed point stay with the place; a bought bed stands
    // under them and sends the pet to sleep from its own blanket.
    GameObject* bed = Group(room, "Bed", {-1.85f, 0, kBackZ + 1.0f});
    // The store changes what is under "Beds"; pillows and bed point hang on the outer group and
    // survive the change.
    GameObject* beds = Group(bed, "Beds", {});
    GameObject* defaultBed = Group(beds, "DefaultBed", {});
    // The head end is at -Z. The group stands 1.0 from the wall, and the headboard's back is at
    // -0.95 - 0.05 = -1.0, so it just touches.
    Block(defaultBed, "Headboard", {1.5f, 1.05f, 0.1f}, wood, {0, 0.53f, -0.95f}, {}, 0.05f);
    Block(defaultBed, "Footboard", {1.5f, 0.55f, 0.08f}, wood, {0, 0.28f, 0.95f}, {}, 0.04f);
    Block(defaultBed, "Frame", {1.42f, 0.22f, 1.85f}, wood, {0, 0.2f, 0}, {}, 0.05f);
    Block(defaultBed, "Mattress", {1.36f, 0.16f, 1.8f}, Mat("mattress", Hex(0xfffaf2), 0.2f), {0, 0.38f, 0}, {}, 0.07f);
    // The blanket covers z from -0.325 to 0.925 and leaves the head end free for the pillows
    // around -0.7.
    Block(defaultBed, "Blanket", {1.4f, 0.08f, 1.25f}, Mat("blanket", Color::White(), 0.25f,
                                                    TexturePatterns::Checks(Hex(0xaecdf7), Hex(0xfdfbff), 6, 64), {2, 2}),
          {0, 0.47f, 0.3f}, {}, 0.04f);
    StoreSlot(StoreRoom::Bedroom, "beds", beds, defaultBed);
    // One pillow height serves the three beds here. Before its tilt the pillow's underside is at
    // 0.53 - 0.07 = 0.46; the mattresses end at 0.46 in this bed and at 0.47 in BedCanopy and
    // BedLow. A new bed needs its mattress top near that, or the pillows float or sink.
    Block(bed, "PillowA", {0.55f, 0.14f, 0.32f}, Mat("pillow", Hex(0xffffff), 0.3f), {0.33f, 0.53f, -0.7f}, {-12, 0, 0}, 0.07f);
    Block(bed, "PillowB", {0.55f, 0.14f, 0.32f}, Mat("pillow_pink", Hex(0xffd1dc), 0.3f), {-0.33f, 0.53f, -0.7f}, {-12, 0, 0},
          0.07f);
    // 0.55 lies just over the blankets, whose tops are at 0.51 here, 0.52 in BedCanopy and 0.53 in
    // BedLow.
    parts.bedPoint = Marker(bed, "BedPoint", {0, 0.55f, 0});

    // BedroomLamp looks this group up by the name "Drawer", so a new name here must be changed
    // there too.
    GameObject* stand = Group(room, "Drawer", {-0.7f, 0, kBackZ + 0.3f});
    auto drawer = furnBox;
    Block(stand, "Body", {0.55f, 0.6f, 0.45f}, drawer, {0, 0.3f, 0}, {}, 0.04f);
    for (int k = 0; k < 2; ++k) {
        // The fronts are centred at 0.17 and 0.44 and span 0.06 to 0.28 and 0.33 to 0.55, which
        // leaves a gap between them and keeps both within the 0.6 body.
        Block(stand, "Front" + std::to_string(k), {0.47f, 0.22f, 0.02f}, Mat("drawer_front", Hex(0xf9dbbd), 0.2f),
              {0, 0.17f + 0.27f * float(k), 0.23f}, {}, 0.01f);
        Ball(stand, "Knob" + std::to_string(k), {0.025f, 0.025f, 0.02f}, Mat("knob", Hex(0xf2c14e), 0.4f),
             {0, 0.17f + 0.27f * float(k), 0.25f});
    }
    // The stack on the stand uses the first three colours; the bookshelf cycles through four, so
    // its % 4 must follow the array's size.
    const Color book[] = {Hex(0xf28b82), Hex(0x8fc9e8), Hex(0xf2c14e), Hex(0x9fdcb4)};
    // The lowest book rests on the stand's top at 0.625 - 0.025 = 0.6, and the step of 0.05 equals
    // a book's thickness. The turns are -9, 0 and 9 degrees, for an untidy pile.
    for (int k = 0; k < 3; ++k)
        Block(stand, "Book" + std::to_string(k), {0.22f, 0.05f, 0.16f}, Mat("book" + std::to_string(k), book[k], 0.25f),
              {-0.13f, 0.625f + 0.05f * float(k), 0.02f}, {0, float(k) * 9 - 9, 0}, 0.01f);

    Window(room, 1.55f, 1.55f, 0.9f, 0.8f, Hex(0xc9b3ea), Hex(0xf3ecff));
    GameObject* shelf = Group(room, "Bookshelf", {2.45f, 0, kBackZ + 0.25f});
    Block(shelf, "Body", {0.9f, 1.0f, 0.4f}, furnBox, {0, 0.5f, 0}, {}, 0.04f);
    // The body is a solid block, so the dark panel goes just in front of its face at 0.2. The
    // books are centred at 0.1 and 0.24 deep, so they reach 0.22 and stick out through it.
    Part(shelf, "Back", m.Quad(0.78f, 0.86f), Flat("bookshelf_back", Hex(0xd6b08a)), {0, 0.5f, 0.201f + kDecal});
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 5; ++k) {
            // The remainder gives 0, 1, 2, 0, 1 along a row, so the heights run 0.26, 0.30, 0.34,
            // 0.26, 0.30.
            const float h = 0.26f + 0.04f * float((k * 7 + row * 3) % 3);
            // Adding h * 0.5 stands books of any height on the same line, 0.13 or 0.59; the
            // tallest in the lower row ends at 0.47. Shifting the colour by row keeps a book from
            // matching the one straight above it, and the material name uses the same index, so a
            // name always means one colour.
            Block(shelf, "Book" + std::to_string(row * 5 + k), {0.1f, h, 0.24f},
                  Mat("shelf_book" + std::to_string((k + row) % 4), book[(k + row) % 4], 0.25f),
                  {0.28f - 0.13f * float(k), 0.13f + 0.46f * float(row) + h * 0.5f, 0.1f}, {}, 0.015f);
        }
    Picture(room, "Painting", {-1.85f, 1.42f, kBackZ}, 0.62f, 0.4f,
            TexturePatterns::Gradient(Hex(0xffc9a8), Hex(0xb9d9f7), 64), Hex(0xf2c14e));

    // The ceiling lights and the room's decorations come from the store.
    GameObject* lusters = Group(room, "Lusters", {0, 1.9f, -2.0f});
    // No default model is passed. The group hangs at height 1.9, and the lamp models are built
    // around its origin with their chains going up from there.
    StoreSlot(StoreRoom::Bedroom, "lusters", lusters);
    // The room is the parent here, which BedroomLamp relies on to find the night stand, and
    // FlowerModel and ToyRobot for their coordinates.
    StoreSlot(StoreRoom::Bedroom, "otherObjects", room);
    Rug(room, "Rug", {0.2f, 0, -0.4f}, {1.3f, 1, 0.75f}, TexturePatterns::Dots(Hex(0xffe3ea), Hex(0xffc7d6), 5, 0.25f, 64),
        Hex(0xf7a9c4));
    StoreRoomLook(StoreRoom::Bedroom, room);
}

// The teddy on the bed: a coin a tap for a few taps, then a little dance of its own.
void House::TeddyToy(GameObject* teddy) {
    auto* clips = teddy->AddComponent<ClipPlayer>();
    // Both clips must be added before their lengths are read back below.
    clips->AddClip({"TeddyCoin3D", 0.8f, false});
    clips->AddClip({"TeddyPig", 2.0f, false});
    auto* rock = teddy->AddComponent<ClipWobble>();
    rock->player = clips;
    rock->axis = {0, 0, 1};
    rock->degrees = 16;
    rock->hop = 0.04f;
    rock->swings = 3;
    auto* bear = teddy->AddComponent<TeddyPig>();
    bear->animation = clips;
    // Reading the lengths from the player keeps TeddyPig in step with the clips: change 0.8 or 2.0
    // above and nothing else needs changing.
    bear->teddyCoinAnimClip = clips->ClipLength("TeddyCoin3D");
    bear->teddyAnimClip = clips->ClipLength("TeddyPig");
    bear->audioSource = Sound(teddy, "TeddyPig", false);
    // The game's sound object gets the very source the teddy uses, not a second one, so it must
    // not be used after the teddy is gone. Without a sound object the teddy keeps its source to
    // itself.
    if (refs.gameSound) refs.gameSound->TeddyPigAudioSource = bear->audioSource;
    bear->kassa = sounds.Get("kassa");
    bear->Coin3D = Coins(teddy, {0, 0.3f, 0.1f});
    // With no tuning, TeddyPig keeps its own coin count.
    if (refs.tuning) bear->countCoin = refs.tuning->teddyCountCoin;
    // Just the bear: the pillows beside it keep their taps.
    Tap(teddy, {0.24f, 0.42f, 0.22f}, {0, 0.2f, 0.04f}, [bear] { bear->TeddyPick(); });
}

// ---- the bedroom's store models

// A four-poster with a canopy; its blanket answers taps as the first bed's does.
GameObject* House::BedCanopy(GameObject* parent, const StoreLook& look) {
    GameObject* bed = Group(parent, look.name, {});
    auto cloth = Mat(look.name + "_cloth", look.color, 0.3f);
    Block(bed, "Frame", {1.46f, 0.24f, 1.88f}, furn, {0, 0.2f, 0}, {}, 0.06f);
    Block(bed, "Mattress", {1.38f, 0.16f, 1.8f}, Mat("mattress", Hex(0xfffaf2), 0.2f), {0, 0.39f, 0}, {}, 0.07f);
    // Signs as for the bath's feet: k % 2 for the side, k / 2 for head or foot. The posts end at
    // 1.7 and the canopy starts at 1.69, so they meet.
    for (int k = 0; k < 4; ++k)
        Cyl(bed, "Post" + std::to_string(k), 0.04f, 1.7f, furn, {k % 2 ? 0.7f : -0.7f, 0.85f, k / 2 ? 0.9f : -0.9f});
    Block(bed, "Canopy", {1.5f, 0.06f, 1.9f}, cloth, {0, 1.72f, 0}, {}, 0.03f);
    // The drapes hang from 1.7 down to 1.2, well above the blanket at 0.52, so the sides stay open
    // and the bed can be seen.
    for (int k = 0; k < 2; ++k)
        Block(bed, "Drape" + std::to_string(k), {0.05f, 0.5f, 1.9f}, cloth, {k ? 0.74f : -0.74f, 1.45f, 0}, {}, 0.02f);
    Block(bed, "Blanket", {1.42f, 0.08f, 1.25f}, Mat(look.name + "_blanket", Lerp(look.color, Color::White(), 0.45f), 0.25f),
          {0, 0.48f, 0.3f}, {}, 0.04f);
    return bed;
}

// A low bed with a cloud of a headboard.
GameObject* House::BedLow(GameObject* parent, const StoreLook& look) {
    GameObject* bed = Group(parent, look.name, {});
    auto cloud = Mat(look.name + "_cloud", look.color, 0.35f);
    Block(bed, "Frame", {1.46f, 0.3f, 1.88f}, furn, {0, 0.22f, 0}, {}, 0.1f);
    Block(bed, "Mattress", {1.38f, 0.14f, 1.8f}, Mat("mattress", Hex(0xfffaf2), 0.2f), {0, 0.4f, 0}, {}, 0.07f);
    // The puffs are laid out flat at z = 0, and one shift of -0.95 then puts them where the first
    // bed has its headboard: the first goes to (-0.45, 0.75, -0.95). The loop's 5 must match this
    // list.
    const Vec3 puffs[] = {{-0.45f, 0.75f, 0}, {0, 0.9f, 0}, {0.45f, 0.75f, 0}, {-0.2f, 1.0f, 0}, {0.25f, 1.02f, 0}};
    for (int k = 0; k < 5; ++k)
        Ball(bed, "Cloud" + std::to_string(k), {0.3f, 0.26f, 0.08f}, cloud, puffs[k] + Vec3{0, 0, -0.95f});
    Block(bed, "Blanket", {1.42f, 0.08f, 1.25f}, Mat(look.name + "_blanket", Lerp(look.color, Color::White(), 0.3f), 0.25f),
          {0, 0.49f, 0.3f}, {}, 0.04f);
    return bed;
}

GameObject* House::ChandelierModel(GameObject* parent, const StoreLook&) {
    // The look is not used: name, metal and size are fixed here, with a ring of radius 0.3, six
    // bulbs and a chain of 0.5.
    return RingOfBulbs(parent, "Chandelier", Mat("chandelier_gold", Hex(0xf2c14e), 0.45f), 0.3f, 6, 0.5f);
}

GameObject* House::RingOfBulbs(GameObject* parent, const std::string& name, MaterialPtr metal, float radius, int bulbs,
                               float chain) {
    GameObject* luster = Group(parent, name, {});
    // The chain's centre at 0.7 of its length leaves its lower end 0.2 of that length above the
    // ring: for 0.5 it runs from 0.1 to 0.6.
    Cyl(luster, "Chain", 0.01f, chain, metal, {0, chain * 0.7f, 0});
    Part(luster, "Ring", m.Torus(radius, 0.025f), metal, {});
    auto bulb = Glow("bulb", Hex(0xfff3c4), Color(0.6f, 0.5f, 0.25f));
    for (int k = 0; k < bulbs; ++k) {
        // The sum is done in float, so counts that do not divide 360 still spread evenly. With six
        // bulbs, k = 1 is at 60 degrees, x = 0.15 and z = 0.26 for radius 0.3. With no bulbs the
        // loop body never runs, so there is no division by zero.
        const float a = float(k) * 360 / float(bulbs) * kDeg2Rad;
        Ball(luster, "Bulb" + std::to_string(k), {0.05f, 0.07f, 0.05f}, bulb, {radius * std::cos(a), 0.06f, radius * std::sin(a)});
    }
    return luster;
}

GameObject* House::LusterStar(GameObject* parent, const StoreLook& look) {
    GameObject* luster = Group(parent, look.name, {});
    Cyl(luster, "Chain", 0.01f, 0.5f, Mat("chandelier_gold", Hex(0xf2c14e), 0.45f), {0, 0.35f, 0});
    auto glow = Glow(look.name + "_glow", look.color, look.color * 0.35f);
    Ball(luster, "Core", {0.12f, 0.12f, 0.12f}, glow, {});
    for (int k = 0; k < 5; ++k) {
        const float a = float(k) * 72 * kDeg2Rad;
        // The rays fan out in the XY plane, facing the room, unlike the flat ring of bulbs. A cone
        // points along +Y, hence the -90: ray 0 sits at +X and is turned -90 degrees to point
        // outward, ray 1 at 72 degrees is turned -18.
        Part(luster, "Ray" + std::to_string(k), m.Cone(0.06f, 0.18f), glow, {0.15f * std::cos(a), 0.15f * std::sin(a), 0},
             {0, 0, float(k) * 72 - 90});
    }
    return luster;
}

// The flower in its pot under the window: it nods hello and bows while the pet sleeps.
GameObject* House::FlowerModel(GameObject* parent, const StoreLook&) {
    GameObject* pot = Group(parent, "Flower", {1.5f, 0, kBackZ + 0.3f});
    Cyl(pot, "Pot", 0.13f, 0.22f, Mat("flower_pot", Hex(0xe58a5c), 0.25f), {0, 0.11f, 0});
    // The stem's origin is at the pot's top, 0.22, so it bends from there and takes the head along
    // as its child.
    GameObject* stem = Group(pot, "Stem", {0, 0.22f, 0});
    Cyl(stem, "Shoot", 0.012f, 0.4f, Mat("flower_stem", Hex(0x6cbf6a), 0.25f), {0, 0.2f, 0});
    Ball(stem, "Leaf", {0.08f, 0.015f, 0.035f}, Mat("flower_leaf", Hex(0x7fd17c), 0.25f), {0.06f, 0.16f, 0});
    GameObject* head = Group(stem, "Head", {0, 0.42f, 0});
    Ball(head, "Centre", {0.05f, 0.05f, 0.05f}, Mat("flower_centre", Hex(0xffd24a), 0.25f), {});
    for (int k = 0; k < 6; ++k) {
        // Each arm turns about the flower's centre and its petal sits 0.08 out along the arm, so
        // the petal gets both its place and its slant from one angle, 60 degrees apart.
        GameObject* petalArm = Group(head, "Petal" + std::to_string(k), {}, {0, 0, float(k) * 60});
        Ball(petalArm, "Petal", {0.05f, 0.03f, 0.015f}, Mat("flower_petal", Hex(0xff8fb8), 0.25f), {0.08f, 0, 0});
    }
    auto* anim = pot->AddComponent<Animator>();
    anim->AddParameter("HiFlower");
    anim->AddParameter("SleepFlower");
    // The names "Hi" and "Sleep" are repeated in the openState fields below and must stay the same
    // in both places.
    anim->AddState({"Idle", 1.0f, true, ""});
    anim->AddState({"Hi", 0.4f, true, "HiFlower"});
    anim->AddState({"Sleep", 0.8f, true, "SleepFlower"});
    auto* bow = pot->AddComponent<AnimatorPose>();
    bow->openState = "Sleep";
    // The same position is given twice, so this pose turns the stem, by up to 35 degrees about Z,
    // and does not move it. It is read after Group has placed the stem.
    bow->leaves.push_back({stem, {0, 0, 1}, 0, 35, stem->transform().localPosition, stem->transform().localPosition});
    auto* nod = pot->AddComponent<AnimatorPose>();
    nod->openState = "Hi";
    // The nod turns the head about X while the bow turns the stem, so the two poses never write to
    // the same object.
    nod->leaves.push_back({head, {1, 0, 0}, 0, 30, head->transform().localPosition, head->transform().localPosition});
    return pot;
}

GameObject* House::ToyRobot(GameObject* parent, const StoreLook& look) {
    GameObject* robot = Group(parent, look.name, {1.25f, 0, 0.35f}, {0, -20, 0});
    auto body = Mat(look.name + "_body", look.color, 0.4f);
    auto steel = Mat("robot_steel", Hex(0xdfe6ec), 0.5f);
    // The parts stack up from the floor: legs to 0.10, body 0.10 to 0.34, head 0.35 to 0.49,
    // antenna to 0.57. Change one height and those above it must shift.
    Block(robot, "Body", {0.22f, 0.24f, 0.16f}, body, {0, 0.22f, 0}, {}, 0.04f);
    Block(robot, "Head", {0.18f, 0.14f, 0.14f}, steel, {0, 0.42f, 0}, {}, 0.04f);
    auto eye = Glow("robot_eye", Hex(0xffe08a), Color(0.5f, 0.4f, 0.1f));
    Ball(robot, "EyeL", {0.022f, 0.022f, 0.01f}, eye, {0.04f, 0.43f, 0.07f});
    Ball(robot, "EyeR", {0.022f, 0.022f, 0.01f}, eye, {-0.04f, 0.43f, 0.07f});
    Cyl(robot, "Antenna", 0.006f, 0.08f, steel, {0, 0.53f, 0});
    Ball(robot, "Tip", {0.02f, 0.02f, 0.02f}, Mat("robot_tip", Hex(0xf2775f), 0.3f), {0, 0.58f, 0});
    for (int k = 0; k < 2; ++k) {
        Cyl(robot, "Leg" + std::to_string(k), 0.03f, 0.1f, steel, {k ? 0.06f : -0.06f, 0.05f, 0});
        Cyl(robot, "Arm" + std::to_string(k), 0.022f, 0.16f, steel, {k ? 0.14f : -0.14f, 0.22f, 0});
    }
    return robot;
}

// The reading lamp on the night stand.
GameObject* House::BedroomLamp(GameObject* parent, const StoreLook&) {
    GameObject* stand = parent->Find("Drawer");
    // Both branches give the same spot: the stand at (-0.7, 0, kBackZ + 0.3) plus (0.1, 0.6,
    // -0.05) is the fallback's (-0.6, 0.6, kBackZ + 0.25). If the stand is moved, the fallback has
    // to be changed by hand.
    GameObject* lamp = Group(stand ? stand : parent, "Lamp", stand ? Vec3{0.1f, 0.6f, -0.05f} : Vec3{-0.6f, 0.6f, kBackZ + 0.25f});
    Cyl(lamp, "Base", 0.08f, 0.04f, Mat("lamp_base", Hex(0xb9a5f0), 0.3f), {0, 0.02f, 0});
    Cyl(lamp, "Stem", 0.015f, 0.3f, Mat("lamp_base", Hex(0xb9a5f0), 0.3f), {0, 0.17f, 0});
    Part(lamp, "Shade", m.Cone(0.16f, 0.2f), Glow("lamp_shade", Hex(0xffe7a0), Color(0.25f, 0.2f, 0.08f)), {0, 0.38f, 0});
    return lamp;
}

}  // namespace wumple::house
