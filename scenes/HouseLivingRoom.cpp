/*
 * Builds the living room: its fixed furniture and toys, and the models the store can stand in it.
 * BuildLivingRoom has to run first, because it creates the LivingRoom script and the two shared
 * furniture materials that the store builders read from the House object. Taps on the painting,
 * UFO, aquarium, train and TV go to that script, which is given pointers to the paint, UFO, fish
 * and train components. For animated toys the pattern is geometry first, then clips, then a script
 * that receives the player and the clip length. The fish and its food are built apart and joined
 * once both can exist.
 */
#include "scenes/HouseKit.h"

#include <cmath>
#include <string>

#include "content/meshes/MeshFactory.h"
#include "content/textures/TexturePatterns.h"
#include "content/textures/ToyPictures.h"
#include "pet/GameSound.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/VideoLibrary.h"
#include "platform/services/VideoPlayer.h"
#include "rooms/Carousel.h"
#include "rooms/ClipPath.h"
#include "rooms/ClipWobble.h"
#include "rooms/DoorsTransform.h"
#include "rooms/Fish.h"
#include "rooms/FishFeed.h"
#include "rooms/LivingRoom.h"
#include "rooms/MechanicalToy.h"
#include "rooms/Paint.h"
#include "rooms/Parovoz.h"
#include "rooms/TV.h"
#include "rooms/TapArea.h"
#include "rooms/UFO.h"

namespace wumple::house {

using namespace platform;
using content::TexturePatterns;

// ---- living room: the sofa under the painting on the right, the TV on the left, the
// aquarium in the corner, the toys on the rug.

void House::BuildLivingRoom() {
    GameObject* room = parts.livingRoom = Room("LivingRoom");
    // Kept in parts as well as locally: AquariumModel, TrainModel and TvModel fetch the script
    // from there and use it without a null check, so it must be set before any of them runs.
    LivingRoom* living = parts.livingRoomScript = room->AddComponent<LivingRoom>();
    Shell(room, {TexturePatterns::Stripes(Hex(0xfde3d4), Hex(0xfbd3c1), 12, 128), {5, 2},
                 TexturePatterns::WoodPlanks(Hex(0xdcaa78), Hex(0xc08a5c), 6, 128), {3, 4}, Hex(0xf0b597)});

    // The store's two furniture colours: the sofa's cover and the stands' paint.
    furn = Mat("sofa", Hex(0x86c2ad), 0.3f);
    // Both materials are House members, reused by SofaRound, Armchairs, AquariumModel and
    // TvStandToys, so they are made before any furniture is.
    furnBox = Mat("tv_stand", Hex(0xe3b27a), 0.2f);
    GameObject* sofa = Group(room, "Sofa", {-1.75f, 0, kBackZ + 0.5f});
    GameObject* sofas = Group(sofa, "Sofas", {});
    GameObject* defaultSofa = Group(sofas, "DefaultSofa", {});
    Block(defaultSofa, "Seat", {1.7f, 0.42f, 0.75f}, furn, {0, 0.3f, 0.05f}, {}, 0.12f);
    Block(defaultSofa, "Back", {1.7f, 0.65f, 0.22f}, furn, {0, 0.65f, -0.3f}, {}, 0.1f);
    // Positive x is the viewer's left in this room, which is why ArmL stands at 0.8 and ArmR at
    // -0.8. The other L and R parts here follow the same rule.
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
    auto* paint = living->Paint = painting->AddComponent<::wumple::Paint>();
    // Without a canvas child the Paint script gets neither a material nor pictures.
    if (GameObject* canvas = painting->Find("Canvas")) {
        paint->PaintMaterial = canvas->GetComponent<MeshRenderer>()->sharedMaterial;
        // The list is assigned first and the first picture appended after it. The other way round,
        // the assignment would throw that picture away.
        paint->Textures = content::ToyPictures::Paintings();
        // The dots it first shows come round last.
        paint->Textures.push_back(paint->PaintMaterial->mainTexture);
    }
    // One tap does two things: the script handles the picture and the clip rocks the frame.
    Tap(painting, {0.9f, 0.6f, 0.1f}, {}, [living, paintClip] {
        living->PaintVoid();
        paintClip->Play("Tilt");
    });

    // The TV's stand stays; the TV on it is the store's.
    GameObject* tvStand = Group(room, "TVStand", {1.75f, 0, kBackZ + 0.3f});
    TvStandToys(tvStand);
    Window(room, 1.75f, 1.8f, 0.8f, 0.55f, Hex(0xffc7a8), Hex(0xfff0e6));

    Plant(room, "Plant", {2.85f, 0, kBackZ + 0.35f}, 1.6f);
    Rug(room, "Rug", {0.1f, 0, -0.25f}, {1.5f, 1, 0.85f}, TexturePatterns::Stripes(Hex(0xfff0c9), Hex(0xfbd58e), 8, 64),
        Hex(0xf0a86a));

    GameObject* ufo = Group(room, "UFO", {1.3f, 0.02f, 0.5f});
    Part(ufo, "Saucer", m.Ellipsoid({0.2f, 0.05f, 0.2f}), Mat("ufo", Hex(0xd4dbe6), 0.5f), {0, 0.08f, 0});
    Part(ufo, "Dome", m.Ellipsoid({0.09f, 0.07f, 0.09f}), Mat("ufo_dome", Color(0.7f, 0.9f, 0.8f, 0.8f), 0.6f), {0, 0.13f, 0});
    // Four lights a quarter turn apart on a circle of radius 0.16. For k = 1 the angle is 90
    // degrees, which puts the light at x = 0 and z = 0.16.
    for (int k = 0; k < 4; ++k) {
        const float a = float(k) * 90 * kDeg2Rad;
        Ball(ufo, "Light" + std::to_string(k), {0.02f, 0.02f, 0.02f}, Glow("ufo_light", Hex(0xffe08a), Color(0.4f, 0.3f, 0.05f)),
             {0.16f * std::cos(a), 0.075f, 0.16f * std::sin(a)});
    }
    // One flight: up off the floor, a loop over the rug, and down where it took off.
    auto* ufoClip = ufo->AddComponent<ClipPlayer>();
    // The clip has to be added before ClipLength asks for it below.
    ufoClip->AddClip({"Fly", 3.0f, false});
    // Path is given either a ClipPlayer or an Animator to follow, with nullptr for the other. The
    // first and last points are both zero, so the saucer ends exactly where it began.
    Path(ufo, ufoClip, nullptr, "Fly",
         {{0, 0, 0}, {0, 0.9f, 0}, {-0.8f, 1.2f, -0.5f}, {-1.6f, 1.1f, 0}, {-0.8f, 1.2f, 0.4f}, {0, 0.9f, 0}, {0, 0, 0}}, false);
    auto* flyer = living->UFO = ufo->AddComponent<::wumple::UFO>();
    flyer->clipPlayer = ufoClip;
    // Read back from the clip instead of typed again, so a new length in AddClip reaches both the
    // UFO script and GameSound's UFOAnimClip.
    flyer->animationClip = ufoClip->ClipLength("Fly");
    flyer->parametrsMain = refs.amounts;
    // The sound object is optional; without it the UFO still flies but no audio source is made for
    // it.
    if (GameSound* gs = refs.gameSound) {
        gs->UFOAudioSource = Sound(ufo, "UFO", true);
        gs->UFOAnimClip = flyer->animationClip;
    }
    Tap(ufo, {0.45f, 0.25f, 0.45f}, {0, 0.1f, 0}, [living] { living->UFO_Void(); });

    // The ceiling light over the rug: a paper dome, or whichever the store hangs there. Each
    // swings and chimes on a tap.
    GameObject* lamps = Group(room, "CeilingLamps", {0.3f, 1.95f, -1.2f});
    GameObject* defaultLamp = Group(lamps, "DefaultLamp", {});
    Cyl(defaultLamp, "Cord", 0.008f, 0.6f, Mat("lamp_cord", Hex(0xfdfdfd), 0.1f), {0, 0.3f, 0});
    Part(defaultLamp, "Dome", m.Ellipsoid({0.26f, 0.16f, 0.26f}), Glow("paper_dome", Hex(0xfff4dc), Color(0.35f, 0.3f, 0.2f)),
         {0, -0.05f, 0});
    StoreSlot(StoreRoom::LivingRoom, "lusters", lamps, defaultLamp);
    // Runs after StoreSlot, so it covers each lamp the holder has by then, the default one
    // included.
    for (std::size_t k = 0; k < lamps->childCount(); ++k) SwingOnTap(lamps->child(k), {0.6f, 0.5f, 0.6f}, {0, 0, 0});
    // Unlike the slots above, this one has no default object, and its parent is the room itself.
    // That is why the aquarium, food can and train builders carry their own room positions.
    StoreSlot(StoreRoom::LivingRoom, "otherObjects", room);

    // The fish food feeds whichever fish the store put in the aquarium.
    if (auto* feed = room->GetComponentInChildren<FishFeed>(true))
        if (living->Fish) feed->AnimatorFish = living->Fish->animator;

    parts.livingRoomDoor = SideDoor(room, 1, -1.75f, Hex(0xf6c89f), [living] { living->Door(); });
    StoreRoomLook(StoreRoom::LivingRoom, room);
}

// The TV stand: two cupboards, the wind-up toy behind the right door and the music-box carousel
// behind the left one, each playing only while its door is open.
void House::TvStandToys(GameObject* stand) {
    // Mixes the stand's colour 0.35 of the way towards a dark brown: red, for example, goes from
    // 227 to about 185.
    auto inside = Mat("tv_stand_inside", Lerp(Hex(0xe3b27a), Hex(0x6b4a3b), 0.35f), 0.1f);
    // The upper face lies at 0.475 + 0.025 = 0.5, the height at which TvModel seats the TV. Change
    // one and the other has to follow.
    Block(stand, "Top", {1.3f, 0.05f, 0.45f}, furnBox, {0, 0.475f, 0}, {}, 0.02f);
    Block(stand, "Bottom", {1.3f, 0.08f, 0.45f}, furnBox, {0, 0.04f, 0}, {}, 0.02f);
    Block(stand, "Back", {1.3f, 0.42f, 0.03f}, inside, {0, 0.25f, -0.21f}, {}, 0.01f);
    // The outer two uprights end flush with the top, at 0.635 + 0.015 = 0.65, half of 1.3. The
    // middle one divides the stand into the two cupboards.
    for (float x : {-0.635f, 0.0f, 0.635f}) Block(stand, "Side", {0.03f, 0.42f, 0.45f}, furnBox, {x, 0.25f, 0}, {}, 0.01f);
    auto doorMat = Mat("tv_stand_door", Hex(0xf0c795), 0.2f);
    auto knob = Mat("knob", Hex(0xf2c14e), 0.4f);
    GameSound* gs = refs.gameSound;
    // Each door hangs on its outer edge and opens outwards.
    auto cupboard = [&](const char* name, float side) {
        GameObject* hinge = Group(stand, std::string(name) + "Hinge", {side * 0.615f, 0.25f, 0.235f});
        GameObject* leaf = Block(hinge, name, {0.58f, 0.38f, 0.02f}, doorMat, {-side * 0.29f, 0, 0}, {}, 0.01f);
        Ball(leaf, "Knob", {0.02f, 0.02f, 0.02f}, knob, {-side * 0.24f, 0, 0.02f});
        auto* doors = hinge->AddComponent<DoorsTransform>();
        const Vec3 at = hinge->transform().localPosition;
        // The angle goes from 0 to 100 or -100, so the two doors swing opposite ways. The hinge's
        // own position is given twice, as start and end, so the door turns without sliding.
        doors->Doors.push_back({hinge, {0, 1, 0}, 0, side * 100, at, at});
        // The tap area sits on the leaf, a child of the hinge, so it moves with the open door. The
        // pointers are captured by value because the callback outlives this function.
        Tap(leaf, {0.58f, 0.38f, 0.05f}, {}, [doors, gs] {
            doors->AngleChangePhase();
            if (gs) gs->DoorOpen();
        });
        return doors;
    };
    // "Right" is the door at positive x, in front of the robot at 0.31; "left" is the one in front
    // of the carousel at -0.31. Each toy is handed its own door's script below.
    DoorsTransform* right = cupboard("DoorA", 1);
    DoorsTransform* left = cupboard("DoorB", -1);

    // The wind-up toy: a tin robot that shuffles and waves while wound.
    GameObject* robot = Group(stand, "MechanicalToy", {0.31f, 0.08f, 0.02f}, {0, -20, 0});
    auto tin = Mat("tin_robot", Hex(0x9ec9e8), 0.5f);
    Block(robot, "Body", {0.12f, 0.12f, 0.09f}, tin, {0, 0.1f, 0}, {}, 0.02f);
    Block(robot, "Head", {0.09f, 0.07f, 0.07f}, tin, {0, 0.2f, 0}, {}, 0.02f);
    Ball(robot, "EyeL", {0.012f, 0.012f, 0.006f}, Glow("robot_eye", Hex(0xffe08a), Color(0.5f, 0.4f, 0.1f)), {0.02f, 0.205f, 0.036f});
    Ball(robot, "EyeR", {0.012f, 0.012f, 0.006f}, Glow("robot_eye", Hex(0xffe08a), Color(0.5f, 0.4f, 0.1f)), {-0.02f, 0.205f, 0.036f});
    Cyl(robot, "Key", 0.008f, 0.08f, Mat("wind_key", Hex(0xf2c14e), 0.4f), {0, 0.1f, -0.07f}, {90, 0, 0});
    for (int k = 0; k < 2; ++k)
        Block(robot, "Foot" + std::to_string(k), {0.04f, 0.04f, 0.07f}, Mat("tin_foot", Hex(0x6b7d99), 0.3f),
              {k ? 0.03f : -0.03f, 0.02f, 0.01f}, {}, 0.01f);
    // Wobble returns the player for the clip it sets up. The toy script gets that same player, so
    // the script decides when the robot moves.
    ClipPlayer* robotClip = Wobble(robot, "Play", 2.0f, {0, 0, 1}, 14, 0.03f);
    auto* toy = robot->AddComponent<MechanicalToy>();
    toy->clipPlayer = robotClip;
    toy->GameSound = gs;
    toy->doorsTransform = right;
    if (gs) gs->MechanicalToySource = Sound(robot, "MechanicalToy", false);
    Tap(robot, {0.16f, 0.26f, 0.14f}, {0, 0.12f, 0}, [toy] { toy->MechanicalToyActive(); });

    // The carousel: horses round a striped pole under a little roof, turning while it plays.
    GameObject* carousel = Group(stand, "Carousel", {-0.31f, 0.08f, 0});
    // Only what is parented to this group goes round: the pole, the roof and the horses. The base
    // hangs on the carousel itself and stays still.
    GameObject* turning = Group(carousel, "Turning", {});
    Cyl(carousel, "Base", 0.16f, 0.03f, Mat("carousel_base", Hex(0xf7a9c4), 0.3f), {0, 0.015f, 0});
    Cyl(turning, "Pole", 0.012f, 0.26f, Mat("carousel_pole", Hex(0xfff6e0), 0.3f), {0, 0.14f, 0});
    Part(turning, "Roof", m.Cone(0.17f, 0.08f), Mat("carousel_roof", Hex(0xff8f8f), 0.3f), {0, 0.3f, 0});
    const Color horses[] = {Hex(0xffffff), Hex(0xffd84a), Hex(0x8fc9e8)};
    // Horses stand a third of a turn apart at radius 0.11: k = 1 is at 120 degrees, so x is -0.055
    // and z about 0.095.
    for (int k = 0; k < 3; ++k) {
        const float a = float(k) * 120 * kDeg2Rad;
        Ball(turning, "Horse" + std::to_string(k), {0.03f, 0.025f, 0.045f}, Mat("carousel_horse" + std::to_string(k), horses[k], 0.3f),
             {0.11f * std::cos(a), 0.12f, 0.11f * std::sin(a)});
    }
    auto* spin = turning->AddComponent<ClipPlayer>();
    spin->AddClip({"Spin", 3.0f, true});
    // The turn follows the Spin clip through the shared player, about the vertical axis, so the
    // carousel moves only as that player runs.
    auto* round = turning->AddComponent<ClipWobble>();
    round->player = spin;
    round->axis = {0, 1, 0};
    round->turn = true;
    // No tap area is added here. The script is given the left door and the Spin player instead,
    // while the robot gets both a door and a tap.
    auto* music = carousel->AddComponent<Carousel>();
    music->doorsTransform = left;
    music->GameSound = gs;
    music->clipPlayer = spin;
    if (gs) gs->CarouselSourse = Sound(carousel, "Carousel", true);
}

// ---- the living room's store models

GameObject* House::SofaRound(GameObject* parent, const StoreLook& look) {
    GameObject* sofa = Group(parent, look.name, {});
    // The cover is the room's shared furn material, not look.color, so this sofa matches the
    // default one and the armchairs.
    Block(sofa, "Seat", {1.7f, 0.4f, 0.78f}, furn, {0, 0.3f, 0.05f}, {}, 0.2f);
    // The disc is scaled before it is rotated. Its radius of 1 becomes 0.85 across and 0.4 along
    // z, and the 90 degree turn stands that z upright, giving an oval back 1.7 wide, 0.8 high and
    // 0.24 deep.
    Part(sofa, "Back", m.Cylinder(1, 0.24f, 40), furn, {0, 0.62f, -0.3f}, {90, 0, 0}, {0.85f, 1, 0.4f});
    // k % 2 picks the side and k / 2 picks back or front, so k = 0 to 3 fills all four corners; k
    // = 1 is at x = 0.7, z = -0.25.
    for (int k = 0; k < 4; ++k)
        Cyl(sofa, "Foot" + std::to_string(k), 0.04f, 0.1f, Mat("sofa_foot", Hex(0x8a5a38), 0.2f),
            {k % 2 ? 0.7f : -0.7f, 0.05f, k / 2 ? 0.3f : -0.25f});
    (void)look;
    return sofa;
}

// Two chairs 0.9 apart take the sofa's place. Each reaches 0.36 + 0.08 = 0.44 from its centre, so
// the pair is 1.78 wide, against 1.82 for the default sofa, with 0.02 between the inner arms.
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

// Each heart is two balls side by side over a cone turned 180 degrees so that its point hangs
// down. The pair sits at the same x positions and tilts as the default cushions.
GameObject* House::PillowsHeart(GameObject* parent, const StoreLook& look) {
    GameObject* pair = Group(parent, look.name, {});
    // The look's name is part of the material's name, so differently named looks built here do not
    // ask for the same material in different colours.
    auto mat = Mat(look.name + "_cover", look.color, 0.35f);
    for (int k = 0; k < 2; ++k) {
        GameObject* heart = Group(pair, "Heart" + std::to_string(k), {k ? -0.4f : 0.4f, 0.66f, -0.13f}, {-10, 0, k ? -8.0f : 8.0f});
        Ball(heart, "LobeL", {0.12f, 0.12f, 0.06f}, mat, {0.08f, 0.05f, 0});
        Ball(heart, "LobeR", {0.12f, 0.12f, 0.06f}, mat, {-0.08f, 0.05f, 0});
        Part(heart, "Tip", m.Cone(0.14f, 0.2f), mat, {0, -0.09f, 0}, {180, 0, 0});
    }
    return pair;
}

// Three discs at x = -0.5, 0 and 0.5. A 90 degree turn would face them straight into the room; 80
// leaves them leaning back by 10. The buttons sit 0.06 further forward, on the front faces.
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
    // The look supplies just the name and the metal's colour; the sizes and bulb count are fixed
    // for this model.
    return RingOfBulbs(parent, look.name, Mat(look.name + "_metal", look.color, 0.45f), 0.22f, 5, 0.6f);
}

GameObject* House::Lantern(GameObject* parent, const StoreLook& look) {
    GameObject* lantern = Group(parent, look.name, {});
    // As on the default lamp, the cord runs from 0 up to 0.6, so the group's origin is where it
    // meets the shade.
    Cyl(lantern, "Cord", 0.008f, 0.6f, Mat("lamp_cord", Hex(0xfdfdfd), 0.1f), {0, 0.3f, 0});
    auto paper = Glow(look.name + "_paper", look.color, look.color * 0.3f);
    Part(lantern, "Paper", m.Ellipsoid({0.2f, 0.24f, 0.2f}), paper, {0, -0.12f, 0});
    auto rib = Mat("lantern_rib", Hex(0x4a4458), 0.2f);
    // Three rings, 0.12 apart in height, with the middle one wider: k = 0 has radius 0.16 at y =
    // -0.24, k = 1 has 0.2 at -0.12 and k = 2 has 0.16 at 0.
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
    // Partly transparent, with alpha 0.55, so the fish, sand and weed inside can be seen.
    Block(aquarium, "Water", {0.54f, 0.36f, 0.3f}, Mat("aquarium_water", Color(0.55f, 0.85f, 0.95f, 0.55f), 0.5f),
          {0, 0.8f, 0}, {}, 0.02f);
    Block(aquarium, "Sand", {0.52f, 0.05f, 0.28f}, Mat("sand", Hex(0xf6deb0), 0.2f), {0, 0.645f, 0}, {}, 0.01f);
    // The fish parts share one group so that the paths below move body and tail together.
    GameObject* fish = Group(aquarium, "Fish", {0.05f, 0.82f, 0.02f});
    Ball(fish, "Body", {0.07f, 0.045f, 0.03f}, Mat("fish", Hex(0xf59a4a), 0.35f), {});
    Part(fish, "Tail", m.Cone(0.04f, 0.06f), Mat("fish", Hex(0xf59a4a), 0.35f), {-0.08f, 0, 0}, {0, 0, 90});
    Ball(aquarium, "Weed", {0.03f, 0.12f, 0.03f}, Mat("leaf", Hex(0x7cc47a), 0.35f), {-0.17f, 0.75f, -0.05f});
    Animator* fishAnim = ToyAnimator(fish, {{"IdleFish", 4, true, true}, {"FishJump", 1.2f, false}, {"CircleFish", 3, true}});
    // A leap out of the water and back; a lap of the tank while food falls.
    Path(fish, nullptr, fishAnim, "FishJump", {{0, 0, 0}, {0.06f, 0.22f, 0}, {0.12f, 0.3f, 0}, {0.18f, 0.2f, 0}, {0, 0, 0}}, false);
    // The points keep x between -0.15 and 0.2 in the tank, inside the water's half width of 0.27.
    Path(fish, nullptr, fishAnim, "CircleFish",
         {{0, 0, 0}, {-0.17f, 0.02f, 0.06f}, {-0.2f, 0.05f, -0.06f}, {0.1f, 0.03f, -0.08f}, {0.15f, 0.01f, 0.06f}, {0, 0, 0}},
         true);
    // Storing the fish on the script is also what lets BuildLivingRoom give the food can this
    // fish's animator.
    auto* swimmer = living->Fish = fish->AddComponent<::wumple::Fish>();
    swimmer->animator = fishAnim;
    swimmer->FishJumpClip = fishAnim->ClipLength("FishJump");
    swimmer->wumple = refs.wumple;
    swimmer->GameSound = refs.gameSound;
    swimmer->parametrsMain = refs.amounts;
    // Where the fish food must be held to fall in.
    GameObject* zone = Group(aquarium, "FeedZone", {0, 1.15f, 0});
    zone->SetTag("Aquarium");
    auto* zoneBox = zone->AddComponent<BoxCollider>();
    // With its centre at 1.15 the zone spans 0.975 to 1.325, so it starts at the water's surface
    // and reaches above the tank. As a trigger it detects the can without blocking it.
    zoneBox->size = {0.6f, 0.35f, 0.4f};
    zoneBox->isTrigger = true;
    Tap(aquarium, {0.6f, 0.45f, 0.38f}, {0, 0.8f, 0}, [living] { living->AquariumVoid(); });
    return aquarium;
}

// The fish food can on the floor by the aquarium.
GameObject* House::FishFeedModel(GameObject* parent, const StoreLook&) {
    GameObject* can = Group(parent, "FishFeed", {0.08f, 0, kBackZ + 0.45f});
    // The can tips about its base while it pours: the body is its own part.
    GameObject* body = Group(can, "Body", {});
    Cyl(body, "Can", 0.06f, 0.16f, Mat("fishfeed_can", Hex(0x8fc9e8), 0.35f), {0, 0.08f, 0});
    Cyl(body, "Lid", 0.065f, 0.03f, Mat("fishfeed_lid", Hex(0xf2775f), 0.3f), {0, 0.175f, 0});
    Ball(body, "Label", {0.03f, 0.02f, 0.005f}, Mat("fish", Hex(0xf59a4a), 0.35f), {0, 0.09f, 0.062f});
    // The rocking is on the body alone. The collider and the crumbs belong to the can, so neither
    // tips with it.
    auto* tilt = body->AddComponent<ClipPlayer>();
    tilt->AddClip({"Tilt", 0.8f, true});
    auto* rock = body->AddComponent<ClipWobble>();
    rock->player = tilt;
    rock->axis = {0, 0, 1};
    rock->degrees = 35;
    rock->swings = 1.5f;
    auto* box = can->AddComponent<BoxCollider>();
    box->size = {0.16f, 0.22f, 0.16f};
    box->center = {0, 0.1f, 0};
    auto* rb = can->AddComponent<Rigidbody>();
    // Kinematic and without gravity, so physics does not drop the can or push it about; its
    // position is left to code.
    rb->isKinematic = true;
    rb->useGravity = false;
    auto* feed = can->AddComponent<FishFeed>();
    feed->FeedFishAnim = tilt;
    feed->FishFeedChild = body;
    feed->GameSound = refs.gameSound;
    // Equal to the length AquariumModel gives the CircleFish clip. It is a literal here because
    // this builder has no fish animator to ask, so the two must be changed together.
    feed->CircleFishClip = 3;
    GameObject* crumbs = Puff(can, "FeedFishParticle", {0, 0.2f, 0}, "disc", Hex(0xc9894f));
    auto* fx = crumbs->GetComponent<ParticleEffect>();
    fx->speed = 0.2f;
    fx->rate = 12;
    fx->size = 0.03f;
    fx->spreadDegrees = 25;
    crumbs->transform().localRotation = Quat::Euler(180, 0, 0);  // the food falls
    feed->FeedFishParticle = fx;
    return can;
}

GameObject* House::TrainModel(GameObject* parent, const StoreLook&) {
    LivingRoom* living = parts.livingRoomScript;
    GameObject* train = Group(parent, "Parovoz", {-1.2f, 0.01f, 0.45f}, {0, -25, 0});
    Block(train, "Cab", {0.16f, 0.16f, 0.14f}, Mat("train_red", Hex(0xf2775f), 0.3f), {-0.08f, 0.13f, 0}, {}, 0.03f);
    Cyl(train, "Boiler", 0.06f, 0.2f, Mat("train_blue", Hex(0x8fc9e8), 0.3f), {0.1f, 0.1f, 0}, {0, 0, 90});
    Cyl(train, "Chimney", 0.025f, 0.07f, Mat("train_red", Hex(0xf2775f), 0.3f), {0.15f, 0.19f, 0});
    // k / 2 picks the end of the train and k % 2 the side: k = 2 is at x = 0.12, z = -0.075. The
    // 90 degree turn lays each wheel's axis across the train.
    for (int k = 0; k < 4; ++k)
        Cyl(train, "Wheel" + std::to_string(k), 0.035f, 0.02f, Mat("train_wheel", Hex(0x4a4458), 0.3f),
            {k / 2 ? 0.12f : -0.06f, 0.035f, k % 2 ? 0.075f : -0.075f}, {90, 0, 0});
    Animator* trainAnim = ToyAnimator(train, {{"Idle", 1, true, true}, {"Parovoz", 5, false}});
    // One run: a lap of the rug, back to the siding it left.
    Path(train, nullptr, trainAnim, "Parovoz",
         {{0, 0, 0}, {0.6f, 0, 0.25f}, {1.3f, 0, 0.15f}, {1.9f, 0, -0.4f}, {1.5f, 0, -1.1f}, {0.6f, 0, -1.2f},
          {-0.1f, 0, -0.7f}, {-0.15f, 0, -0.2f}, {0, 0, 0}},
         true);
    auto* loco = living->Parovoz = train->AddComponent<::wumple::Parovoz>();
    loco->animator = trainAnim;
    loco->ClipParovozGo = trainAnim->ClipLength("Parovoz");
    loco->audioSource = Sound(train, "ParovozChug", true);
    loco->parametrsMain = refs.amounts;
    // The event is placed at the clip's full length, so it ends the move as the lap does.
    // ClipParovozGo must therefore be filled in before this line.
    trainAnim->AddEvent("Parovoz", loco->ClipParovozGo, [loco] { loco->SetEndMoveAnimator(); });
    Tap(train, {0.4f, 0.25f, 0.22f}, {0.02f, 0.1f, 0}, [living] { living->ParovozVoid(); });
    return train;
}

// The TV on its stand.
GameObject* House::TvModel(GameObject* parent, const StoreLook&) {
    LivingRoom* living = parts.livingRoomScript;
    GameObject* stand = parent->Find("TVStand");
    // Both branches give the same spot. On the stand, z is kBackZ + 0.3 - 0.05, which is the
    // kBackZ + 0.25 used when no stand is found, and x is 1.75 either way. If the stand moves, the
    // fallback needs moving too.
    GameObject* tv = Group(stand ? stand : parent, "TV", stand ? Vec3{0, 0.5f, -0.05f} : Vec3{1.75f, 0.5f, kBackZ + 0.25f});
    Block(tv, "Foot", {0.3f, 0.04f, 0.18f}, Mat("tv_body", Hex(0x4a4458), 0.3f), {0, 0.02f, 0}, {}, 0.015f);
    Block(tv, "Neck", {0.06f, 0.1f, 0.04f}, Mat("tv_body", Hex(0x4a4458), 0.3f), {0, 0.08f, 0}, {}, 0.01f);
    Block(tv, "Body", {1.05f, 0.64f, 0.07f}, Mat("tv_body", Hex(0x4a4458), 0.3f), {0, 0.45f, 0}, {}, 0.04f);
    // The body's front face is at 0.035, so the screen floats just ahead of it instead of sharing
    // its plane and flickering.
    parts.tvScreen = Part(tv, "Screen", m.Quad(0.95f, 0.54f), Mat("tv_screen", Hex(0x33415a), 0.4f), {0, 0.45f, 0.036f + kDecal});
    auto* set = tv->AddComponent<::wumple::TV>();
    set->screen = parts.tvScreen->GetComponent<MeshRenderer>();
    // The material the screen was built with serves as the off state, so it is saved before
    // anything can swap it.
    set->ScreenOffMaterial = set->screen->sharedMaterial;
    set->ScreenOnMaterial = Flat("tv_screen_on", Color::White());
    set->videoPlayer = parts.tvScreen->AddComponent<VideoPlayer>();
    set->videoPlayer->SetEnabled(false);
    // Clip 0 is the test card, there for the count and never shown.
    const char* clips[] = {"TvTestCard", "TvBall", "TvFish", "TvSunrise"};
    // VideoClips and clipFrames are filled side by side, so one index selects a name and its
    // frames. kTvClips must not exceed the four names listed above.
    for (int k = 0; k < content::ToyPictures::kTvClips; ++k) {
        set->VideoClips.push_back(clips[k]);
        set->clipFrames.push_back(content::ToyPictures::TvFrames(k));
        // The video library is optional; without it the TV still gets its names and frames.
        if (VideoLibrary* video = s.services().video) video->Add(clips[k], 8);
    }
    set->wumple = refs.wumple;
    set->GameSound = refs.gameSound;
    set->parametrsMain = refs.amounts;
    if (refs.gameSound) refs.gameSound->TvAudioSource = Sound(tv, "Tv", true);
    // The tap below calls the room script, not the set. The screen comes on when the script's
    // ScreenOnEvent is raised.
    living->ScreenOnEvent.AddListener([set] { set->ScreenOn(); });
    Tap(tv, {1.05f, 0.7f, 0.12f}, {0, 0.45f, 0}, [living] { living->TV(); });
    return tv;
}

}  // namespace wumple::house
