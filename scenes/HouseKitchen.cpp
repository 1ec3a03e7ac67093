/*
 * Builds the kitchen as a tree of primitive shapes under one room object and wires its toys, doors
 * and sounds to the room's script through tap callbacks. BuildKitchen sets the shared furniture
 * materials first, because the store models further down draw on them, and it publishes the
 * objects that others need in `parts`. Default furniture and store pieces hang under the same
 * holder groups, so what is fixed to the outer group (taps, rattles, the vase, the food point)
 * outlives a swap. The store models return the root they built. Some use coordinates local to
 * their holder, others the room's own.
 */
#include "scenes/HouseKit.h"

#include <string>

#include "content/meshes/MeshFactory.h"
#include "content/sound/SoundBank.h"
#include "content/textures/TexturePatterns.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "rooms/AnimatorPose.h"
#include "rooms/DoorsTransform.h"
#include "rooms/DoubleDoors.h"
#include "rooms/Kitchen.h"
#include "rooms/KitchenMainCupboard.h"
#include "rooms/Kran.h"
#include "rooms/MuhaFly.h"
#include "rooms/PlantMuha.h"
#include "rooms/Radio.h"
#include "rooms/ClipWobble.h"
#include "scenes/MainTuning.h"
#include "store/CoinPool.h"
#include "rooms/Railing.h"
#include "rooms/Tableware.h"
#include "rooms/TapArea.h"

namespace wumple::house {

using namespace platform;
using content::TexturePatterns;

// ---- kitchen: cupboard and balcony doors on the left, the counter with oven, sink and tap on
// the right, the table by the pet.

void House::BuildKitchen() {
    GameObject* room = parts.kitchen = Room("Kitchen");
    // Must be stored before the store slots are filled: KitchenPlant reads `parts.kitchenScript`
    // to hand over its fly, and skips that step when it is null. The tap callbacks below also
    // capture this pointer.
    Kitchen* kitchen = parts.kitchenScript = room->AddComponent<Kitchen>();
    Shell(room, {TexturePatterns::Stripes(Hex(0xfdf3d8), Hex(0xf6e2b8), 10, 128), {5, 2},
                 TexturePatterns::Checks(Hex(0xf6dcb8), Hex(0xe4ac86), 8, 128), {3, 2.25f}, Hex(0xe9b98a)});

    // The store's two furniture colours: the wood of the table and chairs, the cupboards' paint.
    furn = Mat("table_wood", Color::White(), 0.15f, TexturePatterns::WoodPlanks(Hex(0xe3b27a), Hex(0xc98e58), 4, 64), {1, 1});
    // `furn` and `furnBox` are members of House, not locals. Set both before the first StoreSlot,
    // since models such as TableSquare and ChairTall take `furn` as they are built, and would
    // otherwise get whatever the member held before.
    furnBox = Mat("cabinet", Hex(0x9fd8c4), 0.2f);
    // Both names point to the one `furnBox` material, so a store colour put on it changes the
    // cupboard's body and its doors together.
    auto cabinet = furnBox;
    auto cabinetDoor = furnBox;
    auto top = Mat("counter_top", Hex(0xfaf4ea), 0.15f);
    auto gold = Mat("handle", Hex(0xf2c14e), 0.4f);

    // The counter along the back wall, on the right.
    GameObject* counter = Group(room, "Counter", {-1.35f, 0, kBackZ + 0.32f});
    // The base fills heights 0 to 0.86 and the top 0.86 to 0.92. Things that stand on the counter
    // (plates, cups, herb pot) therefore use 0.92 as their own height; move them too if this
    // changes.
    Block(counter, "Base", {2.1f, 0.86f, 0.6f}, cabinet, {0, 0.43f, 0});
    Block(counter, "Top", {2.2f, 0.06f, 0.66f}, top, {0, 0.89f, 0.02f}, {}, 0.02f);
    // Hung on the room, not the counter, so its position is in room coordinates. It is 0.5 high
    // around 1.17, which starts it at 0.92, level with the counter's top, and kDecal keeps it from
    // flickering against the wall.
    Part(room, "Backsplash", m.Quad(2.2f, 0.5f),
         Mat("backsplash", Color::White(), 0.05f, TexturePatterns::Tiles(Hex(0xffffff), Hex(0xcfe7df), 6, 128), {4, 1}),
         {-1.35f, 1.17f, kBackZ + kDecal});
    Block(counter, "CabinetDoor", {0.6f, 0.66f, 0.03f}, cabinetDoor, {-0.72f, 0.43f, 0.31f}, {}, 0.02f);
    Block(counter, "CabinetHandle", {0.12f, 0.03f, 0.03f}, gold, {-0.72f, 0.68f, 0.34f}, {}, 0.01f);

    // Sink and tap, under the window.
    GameObject* sink = Group(room, "Sink", {-0.75f, 0.9f, kBackZ + 0.3f});
    Block(sink, "Basin", {0.56f, 0.04f, 0.38f}, Mat("steel", Hex(0xdfe6ec), 0.4f), {0, 0.005f, 0}, {}, 0.015f);
    // Not a real opening but a dark slab: its top is at 0.03 in the sink's space, just above the
    // basin's 0.025, so the dark colour shows.
    Block(sink, "Hole", {0.46f, 0.02f, 0.28f}, Mat("basin_dark", Hex(0x9fb0bd), 0.2f), {0, 0.02f, 0}, {}, 0.01f);
    GameObject* tap = Group(sink, "Kran", {0, 0, -0.15f});
    auto chrome = Mat("chrome", Hex(0xe8eef5), 0.6f);
    Cyl(tap, "Post", 0.03f, 0.3f, chrome, {0, 0.15f, 0});
    Cyl(tap, "Spout", 0.025f, 0.2f, chrome, {0, 0.3f, 0.09f}, {90, 0, 0});
    // The pivot is a group of its own at the top of the post, so that the pose can turn the handle
    // without turning the post and spout.
    GameObject* handle = Group(tap, "HandlePivot", {0, 0.32f, -0.02f});
    Block(handle, "Handle", {0.16f, 0.03f, 0.04f}, Mat("tap_handle", Hex(0xf28b82), 0.3f), {0, 0.02f, 0}, {}, 0.012f);
    auto waterMat = Mat("water", Color(0.55f, 0.8f, 1.0f, 0.7f), 0.5f);
    GameObject* water = Cyl(tap, "WaterStream", 0.014f, 0.3f, waterMat, {0, 0.14f, 0.18f});
    // Starts hidden; the pose below shows it while the animator is in the Water state.
    water->SetActive(false);
    auto* tapAnim = tap->AddComponent<Animator>();
    tapAnim->AddParameter("Water");
    tapAnim->AddState({"Idle", 1.0f, true, ""});
    tapAnim->AddState({"Water", 2.0f, true, "Water"});
    auto* kran = parts.kran = tap->AddComponent<Kran>();
    kran->animator = tapAnim;
    // Asked of the animator only after the Water state is added, so the script's time follows the
    // 2 seconds given there instead of repeating the number.
    kran->waterClip = tapAnim->ClipLength("Water");
    auto* tapPose = tap->AddComponent<AnimatorPose>();
    tapPose->animator = tapAnim;
    tapPose->openState = "Water";
    // Turns the handle about Y from 0 to 35 degrees. The same position is given for shut and open,
    // so it turns on the spot without sliding; the door leaves below are set up the same way.
    tapPose->leaves.push_back({handle, {0, 1, 0}, 0, 35, handle->transform().localPosition, handle->transform().localPosition});
    tapPose->showWhileOpen.push_back(water);
    Tap(tap, {0.5f, 0.45f, 0.4f}, {0, 0.2f, 0.05f}, [kitchen] { kitchen->Kran(); });
    kitchen->KranScript = kran;

    // The oven in the counter, its door hinged at the bottom.
    GameObject* oven = Group(room, "Oven", {-1.65f, 0, kBackZ + 0.32f});
    // The front face lies at 0.005 + 0.305 = 0.31, one centimetre ahead of the counter base's
    // 0.30. The two share the same depth origin, so without that step the faces would coincide and
    // flicker.
    Block(oven, "Body", {0.66f, 0.8f, 0.61f}, Mat("oven", Hex(0xf59a7c), 0.25f), {0, 0.41f, 0.005f}, {}, 0.04f);
    // The oven's interior is a flat picture on its front. It covers heights 0.18 to 0.62, inside
    // the door's 0.14 to 0.64, so the shut door hides it entirely.
    Part(oven, "Inside", m.Quad(0.5f, 0.44f), Flat("oven_inside", Hex(0x6b4a44)), {0, 0.4f, 0.311f + kDecal});
    parts.ovenPoint = Marker(oven, "PointInDuhovka", {0, 0.3f, 0.05f});
    for (int k = 0; k < 4; ++k)
        Cyl(oven, "Knob" + std::to_string(k), 0.025f, 0.03f, Mat("oven_knob", Hex(0xfff3e6), 0.3f),
            {-0.22f + 0.146f * float(k), 0.74f, 0.325f}, {90, 0, 0});
    // The leaf is half its own height (0.25) above this hinge, which puts its bottom edge on the
    // axis. Turning 80 degrees about X then brings the top edge forward into the room.
    GameObject* ovenHinge = Group(oven, "DoorHinge", {0, 0.14f, 0.335f});
    GameObject* ovenLeaf = Block(ovenHinge, "Door", {0.56f, 0.5f, 0.04f}, Mat("oven_door", Hex(0xfbb59c), 0.25f),
                                 {0, 0.25f, 0}, {}, 0.03f);
    Block(ovenLeaf, "Glass", {0.38f, 0.26f, 0.01f}, Mat("oven_glass", Hex(0x6b5670), 0.5f), {0, 0.02f, 0.022f}, {},
          0.004f);
    Cyl(ovenLeaf, "Handle", 0.014f, 0.4f, gold, {0, 0.2f, 0.05f}, {0, 0, 90});
    auto* ovenDoor = parts.ovenDoor = oven->AddComponent<DoorsTransform>();
    ovenDoor->Doors.push_back({ovenHinge, {1, 0, 0}, 0, 80, ovenHinge->transform().localPosition,
                               ovenHinge->transform().localPosition});
    // The tap area is on the leaf rather than on the oven, so it swings along and the open door
    // can be tapped where it is seen. An empty centre keeps the box on the leaf's middle.
    Tap(ovenLeaf, {0.56f, 0.5f, 0.08f}, {}, [ovenDoor, kitchen] {
        ovenDoor->AngleChangePhase();
        kitchen->Door();
    });

    // Tableware on the counter: the plate stack and the cups each rattle on their own when tapped;
    // a bought stack takes the plates' place and their rattle.
    GameObject* plates = Group(room, "Plates", {-2.2f, 0.92f, kBackZ + 0.32f});
    // Only the models hang here, while the rattle, the Tableware script and the tap area sit on
    // the parent group. That is how a bought stack inherits them.
    GameObject* plateModels = Group(plates, "PlatesModels", {});
    GameObject* defaultPlates = PlateStack(plateModels, {"DefaultPlates", Hex(0xa9d2f2)});
    StoreSlot(StoreRoom::Kitchen, "plates", plateModels, defaultPlates);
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
    // The centre is the midpoint between the two cups, which stand at x 0 and 0.12, so one box
    // covers both.
    Tap(cups, {0.3f, 0.16f, 0.2f}, {0.06f, 0.06f, 0.02f}, [kitchen, cupsWare] { kitchen->TableWare(cupsWare); });

    // The utensil rail above the oven: each utensil clinks its own note.
    GameObject* rail = Group(room, "Railing", {-1.95f, 1.62f, kBackZ + 0.07f});
    Cyl(rail, "Bar", 0.015f, 0.8f, chrome, {0, 0, 0}, {0, 0, 90});
    auto* railing = parts.railing = rail->AddComponent<Railing>();
    railing->audioSource = rail->AddComponent<AudioSource>();
    // The order matters: there is one clip for each utensil, and the loop below passes its index
    // `k` to RailingSound, so a new utensil needs a clip at the same place in this list.
    for (const char* clip : {"Tableware2", "PlatesAudio", "Tableware3"}) railing->audioClips.push_back(sounds.Get(clip));
    Wobble(rail, "Swing", 1.2f, {1, 0, 0}, 10);
    kitchen->railing = rail;
    const Color utensilColors[] = {Hex(0xf2c14e), Hex(0xf28b82), Hex(0x8fc9e8)};
    for (int k = 0; k < 3; ++k) {
        // Each utensil hangs below the bar, whose axis is the rail's own origin, so the Swing
        // rocks them like hanging things. They are 0.26 apart and their tap boxes 0.14 wide, so
        // neighbouring boxes don't overlap.
        GameObject* u = Group(rail, "Utensil" + std::to_string(k), {0.26f - 0.26f * float(k), 0, 0.02f});
        auto mat = Mat("utensil" + std::to_string(k), utensilColors[k], 0.35f);
        Cyl(u, "Handle", 0.012f, 0.28f, mat, {0, -0.16f, 0});
        if (k == 0) Ball(u, "Ladle", {0.06f, 0.035f, 0.06f}, mat, {0, -0.32f, 0});
        if (k == 1) Block(u, "Spatula", {0.09f, 0.11f, 0.015f}, mat, {0, -0.35f, 0}, {}, 0.01f);
        if (k == 2) Part(u, "Whisk", m.Egg(0.14f, 0.08f), mat, {0, -0.38f, 0}, {180, 0, 0});
        // "Swing" has to match the clip name given to Wobble above. The whole rail rocks whichever
        // utensil is tapped; only the sound depends on `k`, which is captured by value because the
        // loop variable is gone by then.
        Tap(u, {0.14f, 0.45f, 0.1f}, {0, -0.22f, 0}, [kitchen, k] {
            kitchen->Railing("Swing");
            kitchen->RailingSound(k);
        });
    }

    Window(room, -0.72f, 1.68f, 0.8f, 0.66f, Hex(0xfbd2d7), Hex(0xfff4f4));
    KitchenRadio(room);
    StoreSlot(StoreRoom::Kitchen, "otherObjects", room);

    // The big cupboard on the left: a tap on a door opens or shuts it, a tap on the body shuts both.
    GameObject* cup = Group(room, "KitchenMainCupboard", {2.35f, 0, kBackZ + 0.3f});
    Block(cup, "Body", {1.1f, 1.9f, 0.56f}, cabinet, {0, 0.95f, 0}, {}, 0.05f);
    Block(cup, "Crown", {1.2f, 0.08f, 0.62f}, top, {0, 1.93f, 0.01f}, {}, 0.03f);
    Part(cup, "Inside", m.Quad(0.98f, 1.6f), Flat("cupboard_inside", Hex(0xe9f6ef)), {0, 1.0f, 0.281f + kDecal});
    auto jar = Mat("jar", Hex(0xffd98a), 0.3f);
    for (int k = 0; k < 3; ++k)
        Cyl(cup, "Jar" + std::to_string(k), 0.07f, 0.16f, jar, {-0.28f + 0.28f * float(k), 1.25f, 0.18f});
    Block(cup, "Shelf", {0.98f, 0.03f, 0.4f}, top, {0, 1.16f, 0.08f}, {}, 0.01f);
    // The body's collider ends at depth 0.28, while the shut doors' colliders reach 0.33. A tap
    // from the front therefore meets a door before it meets the body.
    auto* body = cup->AddComponent<BoxCollider>();
    body->size = {1.1f, 1.9f, 0.56f};
    body->center = {0, 0.95f, 0};
    auto* cupboard = parts.cupboard = cup->AddComponent<KitchenMainCupboard>();
    for (int k = 0; k < 2; ++k) {
        const float side = k == 0 ? 1.0f : -1.0f;  // door 1 hinged on the left, door 2 on the right
        // The hinge is at the cupboard's outer edge and the leaf's centre is 0.26 inwards, half
        // its width. Each leaf so runs from 0.53 to 0.01, leaving a 2 cm gap between the two.
        GameObject* hinge = Group(cup, "Door" + std::to_string(k + 1), {side * 0.53f, 0.98f, 0.3f});
        GameObject* leaf = Block(hinge, "Leaf", {0.52f, 1.72f, 0.04f}, cabinetDoor, {-side * 0.26f, 0, 0}, {}, 0.03f);
        Block(leaf, "Handle", {0.03f, 0.2f, 0.03f}, gold, {-side * 0.2f, 0, 0.035f}, {}, 0.01f);
        // Each door gets an animator of its own, so one can stand open while the other is shut.
        auto* anim = hinge->AddComponent<Animator>();
        anim->AddParameter("DoorOpen");
        anim->AddState({"Closed", 0.5f, false, ""});
        anim->AddState({"Open", 0.5f, false, "DoorOpen"});
        auto* pose = hinge->AddComponent<AnimatorPose>();
        pose->animator = anim;
        pose->openState = "Open";
        // The sign follows `side`: the leaves extend from their hinges in opposite directions, so
        // +100 and -100 degrees both swing them out into the room. With equal signs one door would
        // turn into the cupboard.
        pose->leaves.push_back({hinge, {0, 1, 0}, 0, side * 100, hinge->transform().localPosition,
                                hinge->transform().localPosition});
        // Made by hand rather than through Tap, because the cupboard script needs the collider
        // itself. It sits on the hinge, so it turns with the door, and its centre repeats the
        // leaf's offset.
        auto* col = hinge->AddComponent<BoxCollider>();
        col->size = {0.52f, 1.72f, 0.06f};
        col->center = {-side * 0.26f, 0, 0};
        auto* tapArea = hinge->AddComponent<TapArea>();
        tapArea->onTap = [anim, kitchen] {
            // The animator's bool is the door's only state here: the tap reads it and writes back
            // the opposite, so there is no second flag to fall out of step.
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
    // One animator and one pose drive both leaves, so a single bool opens the pair together,
    // unlike the cupboard's separate doors.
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
        // The hinge stands at floor level and this group lifts the leaf's centre to 1.0, so the
        // parts below are placed around the middle of a leaf 2.0 high and 0.65 wide. The two
        // leaves meet at x 0.
        GameObject* leafRoot = Group(hinge, "Leaf", {-side * 0.325f, 1.0f, 0});
        Block(leafRoot, "Top", {0.65f, 0.08f, 0.04f}, frame, {0, 0.96f, 0});
        Block(leafRoot, "Bottom", {0.65f, 0.2f, 0.04f}, frame, {0, -0.9f, 0});
        Block(leafRoot, "Outer", {0.07f, 2.0f, 0.04f}, frame, {side * 0.29f, 0, 0});
        Block(leafRoot, "Inner", {0.07f, 2.0f, 0.04f}, frame, {-side * 0.29f, 0, 0});
        Block(leafRoot, "Bar", {0.52f, 0.04f, 0.03f}, frame, {0, 0.2f, 0});
        // The posts leave an opening 0.51 wide, so the 0.52 glass tucks 5 mm behind each of them
        // and no slit shows.
        Part(leafRoot, "Glass", m.Quad(0.52f, 1.72f), glass, {0, 0.05f, 0.005f});
        Ball(leafRoot, "Knob", {0.03f, 0.03f, 0.03f}, gold, {-side * 0.24f, 0, 0.04f});
        auto* col = hinge->AddComponent<BoxCollider>();
        col->size = {0.65f, 2.0f, 0.08f};
        col->center = {-side * 0.325f, 1.0f, 0};
        ddPose->leaves.push_back({hinge, {0, 1, 0}, 0, side * 110, hinge->transform().localPosition,
                                  hinge->transform().localPosition});
    }
    parts.doubleDoors = dd->AddComponent<DoubleDoors>();

    // The table and chair by the pet. Whichever table or chair the store puts there, the dish,
    // the vase and the pet's seat stay where they are.
    GameObject* table = Group(room, "Table", {1.45f, 0, -0.55f});
    GameObject* tables = Group(table, "Tables", {});
    GameObject* defaultTable = Group(tables, "DefaultTable", {});
    // The top surface lies at 0.74 + 0.03 = 0.77. TableSquare and TableLong keep that height, and
    // a new table must as well, since the vase stands at 0.77 and the food point at 0.78 whichever
    // table is shown.
    Cyl(defaultTable, "Top", 0.55f, 0.06f, furn, {0, 0.74f, 0});
    Cyl(defaultTable, "Cloth", 0.45f, 0.01f,
        Mat("cloth", Color::White(), 0.1f, TexturePatterns::Checks(Hex(0xfff6f0), Hex(0xf7a9a8), 6, 64), {2, 2}),
        {0, 0.77f + kDecal, 0});
    Cyl(defaultTable, "Leg", 0.06f, 0.72f, furn, {0, 0.36f, 0});
    Cyl(defaultTable, "Foot", 0.28f, 0.04f, furn, {0, 0.02f, 0});
    StoreSlot(StoreRoom::Kitchen, "tables", tables, defaultTable);
    parts.foodPoint = Marker(table, "FoodPoint", {-0.25f, 0.78f, 0.1f});
    Cyl(table, "Vase", 0.05f, 0.14f, Mat("vase", Hex(0x9ec9f0), 0.4f), {0.2f, 0.84f, -0.15f});
    Ball(table, "Flower", {0.06f, 0.06f, 0.06f}, Mat("flower", Hex(0xffb3c7), 0.3f), {0.2f, 0.95f, -0.15f});
    parts.kitchenSeat = {0.75f, 0, -0.3f};
    // The chair's back is at local -Z. The turn of -90 degrees moves it to the +X side, away from
    // the table at x 1.45, so the seat faces the table.
    GameObject* chair = Group(room, "Chair", {2.2f, 0, -0.5f}, {0, -90, 0});
    GameObject* chairs = Group(chair, "Chairs", {});
    GameObject* defaultChair = Group(chairs, "DefaultChair", {});
    auto chairMat = Mat("chair", Hex(0xf7b6b0), 0.25f);
    Block(defaultChair, "Seat", {0.46f, 0.07f, 0.44f}, chairMat, {0, 0.46f, 0});
    Block(defaultChair, "Back", {0.46f, 0.5f, 0.06f}, chairMat, {0, 0.74f, -0.2f}, {}, 0.03f);
    // `k % 2` picks the side and `k / 2` the front or back, so 0 to 3 give the four corners; for
    // example 2 gives x -0.18 and z 0.17. The other four-legged models use the same trick.
    for (int k = 0; k < 4; ++k)
        Cyl(defaultChair, "Leg" + std::to_string(k), 0.025f, 0.44f, furn,
            {k % 2 ? 0.18f : -0.18f, 0.22f, k / 2 ? 0.17f : -0.17f});
    Block(defaultChair, "Cushion", {0.4f, 0.05f, 0.38f}, Mat("cushion", Hex(0xfff0a8), 0.3f), {0, 0.515f, 0.01f}, {},
          0.025f);
    StoreSlot(StoreRoom::Kitchen, "chairs", chairs, defaultChair);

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
    // The player is kept because the tap starts it by name, and "Squeak" has to be the same in
    // both places.
    ClipPlayer* squeak = Wobble(mouse, "Squeak", 0.7f, {0, 1, 0}, 18, 0.06f);
    Tap(mouse, {0.26f, 0.22f, 0.34f}, {0, 0.09f, 0}, [kitchen, squeak] {
        kitchen->Mouse();
        squeak->Play("Squeak");
    });

    parts.kitchenDoor = SideDoor(room, -1, -1.75f, Hex(0xf6c89f), [kitchen] { kitchen->Door(); });
    // Comes last: it gathers the walls and floor that Shell made and the two furniture materials
    // set at the top, so these must exist by now.
    StoreRoomLook(StoreRoom::Kitchen, room);
}

// ---- the kitchen's store models

GameObject* House::ChairRound(GameObject* parent, const StoreLook& look) {
    // Seat and back take the item's colour, while legs and posts use the shared `furn`, so they
    // follow the wood colour chosen for the room.
    GameObject* chair = Group(parent, look.name, {});
    auto seat = Mat(look.name + "_seat", look.color, 0.3f);
    Cyl(chair, "Seat", 0.24f, 0.07f, seat, {0, 0.47f, 0});
    Block(chair, "Back", {0.42f, 0.22f, 0.05f}, seat, {0, 0.8f, -0.2f}, {-8, 0, 0}, 0.025f);
    for (int k = 0; k < 2; ++k) Cyl(chair, "Post" + std::to_string(k), 0.02f, 0.34f, furn, {k ? 0.16f : -0.16f, 0.64f, -0.2f});
    for (int k = 0; k < 4; ++k)
        Cyl(chair, "Leg" + std::to_string(k), 0.025f, 0.45f, furn, {k % 2 ? 0.15f : -0.15f, 0.22f, k / 2 ? 0.15f : -0.15f});
    return chair;
}

GameObject* House::ChairTall(GameObject* parent, const StoreLook& look) {
    GameObject* chair = Group(parent, look.name, {});
    auto paint = Mat(look.name + "_paint", look.color, 0.3f);
    Block(chair, "Seat", {0.46f, 0.08f, 0.44f}, furn, {0, 0.46f, 0});
    // The back is 0.8 high around 0.9, so it rises from the seat's top at 0.5 to 1.3. The cushion
    // ends at 0.55, close to the default chair's 0.54, which matters because the pet's seat
    // doesn't move with the chair.
    Block(chair, "Back", {0.46f, 0.8f, 0.06f}, paint, {0, 0.9f, -0.2f}, {}, 0.04f);
    Block(chair, "Cushion", {0.42f, 0.06f, 0.4f}, paint, {0, 0.52f, 0.01f}, {}, 0.03f);
    for (int k = 0; k < 4; ++k)
        Cyl(chair, "Leg" + std::to_string(k), 0.028f, 0.44f, furn, {k % 2 ? 0.19f : -0.19f, 0.22f, k / 2 ? 0.18f : -0.18f});
    return chair;
}

GameObject* House::TableSquare(GameObject* parent, const StoreLook& look) {
    GameObject* table = Group(parent, look.name, {});
    Block(table, "Top", {1.0f, 0.06f, 1.0f}, furn, {0, 0.74f, 0}, {}, 0.02f);
    Block(table, "Cloth", {0.8f, 0.01f, 0.8f}, Mat(look.name + "_cloth", look.color, 0.1f), {0, 0.775f, 0}, {}, 0.004f);
    for (int k = 0; k < 4; ++k)
        Block(table, "Leg" + std::to_string(k), {0.07f, 0.72f, 0.07f}, furn, {k % 2 ? 0.42f : -0.42f, 0.36f, k / 2 ? 0.42f : -0.42f});
    return table;
}

GameObject* House::TableLong(GameObject* parent, const StoreLook& look) {
    GameObject* table = Group(parent, look.name, {});
    // A cylinder of radius 1 scaled to 0.75 by 0.5 makes an oval top, 1.5 long and 1.0 deep. The
    // height scale stays 1, so the 0.06 is the real thickness.
    Part(table, "Top", m.Cylinder(1, 0.06f, 40), furn, {0, 0.74f, 0}, {}, {0.75f, 1, 0.5f});
    Part(table, "Runner", m.Cylinder(1, 0.01f, 40), Mat(look.name + "_runner", look.color, 0.1f), {0, 0.775f, 0}, {},
         {0.6f, 1, 0.32f});
    for (int k = 0; k < 2; ++k) {
        Cyl(table, "Leg" + std::to_string(k), 0.05f, 0.72f, furn, {k ? 0.42f : -0.42f, 0.36f, 0});
        Block(table, "Foot" + std::to_string(k), {0.1f, 0.05f, 0.6f}, furn, {k ? 0.42f : -0.42f, 0.025f, 0}, {}, 0.02f);
    }
    return table;
}

GameObject* House::PlateStack(GameObject* parent, const StoreLook& look) {
    GameObject* stack = Group(parent, look.name, {});
    auto plate = Mat("plate", Hex(0xfffdf8), 0.3f);
    auto tint = Mat(look.name + "_plate", look.color, 0.3f);
    for (int k = 0; k < 5; ++k)
        Cyl(stack, "Plate" + std::to_string(k), 0.19f, 0.025f, k % 2 ? tint : plate, {0, 0.015f + 0.027f * float(k), 0});
    return stack;
}

// The herb pot on the counter with its fly.
GameObject* House::KitchenPlant(GameObject* parent, const StoreLook&) {
    // The position is in room coordinates, so the parent has to be the room itself and not a group
    // on the counter. The look is not used: name and colours stay the same for any item.
    GameObject* herbs = Plant(parent, "Plant", {-0.4f, 0.92f, kBackZ + 0.3f}, 0.55f);
    // The leaves snap (a coin) or gulp (the fly): the plant rocks as it does.
    Animator* plantAnim = ToyAnimator(herbs, {{"Idle", 1, true, true}, {"Muha_coin", 0.8f, false}, {"Muha_attack_2", 1.0f, false}});
    auto* rock = herbs->AddComponent<ClipWobble>();
    rock->animator = plantAnim;
    // These names must match the animator's states above. Both states last longer (0.8 and 1.0)
    // than the 0.6 seconds set for the rocking.
    rock->states = {"Muha_coin", "Muha_attack_2"};
    rock->seconds = 0.6f;
    rock->degrees = 14;
    auto* plant = herbs->AddComponent<PlantMuha>();
    plant->animator = plantAnim;
    plant->audioSource = herbs->AddComponent<AudioSource>();
    plant->plantPickSound = sounds.Get("PlantSnap");
    plant->eatAudio = sounds.Get("PlantSnap");
    plant->coin3D = Coins(herbs, {0, 0.45f, 0.1f});
    // Without tuning the component keeps its own default count.
    if (refs.tuning) plant->coinCount = refs.tuning->plantCoinCount;
    // The coin comes out as the leaves open again.
    plantAnim->AddEvent("Muha_coin", 0.3f, [plant] { plant->CoinUp(); });

    GameObject* fly = parts.muhaFly = Group(herbs, "MuhaFly", {0.05f, 0.55f, 0.05f});
    // The scale sits on this inner group, so the outer one, which flies and carries the sound,
    // stays at 1. The body's 0.02 radius becomes 0.07.
    GameObject* flyBody = Group(fly, "Fly", {});
    flyBody->transform().localScale = {3.5f, 3.5f, 3.5f};
    Ball(flyBody, "Body", {0.02f, 0.015f, 0.015f}, Mat("fly", Hex(0x4a4458), 0.2f), {});
    Ball(flyBody, "WingL", {0.018f, 0.004f, 0.012f}, Mat("wing", Color(0.9f, 0.95f, 1, 0.7f), 0.3f), {0.012f, 0.014f, 0});
    Ball(flyBody, "WingR", {0.018f, 0.004f, 0.012f}, Mat("wing", Color(0.9f, 0.95f, 1, 0.7f), 0.3f), {-0.012f, 0.014f, 0});
    // The state's length and the events near its end all derive from this: the buzz ends at 3.3,
    // the plant strikes at 3.4 and the fly is put away at 4.0. Changing it stretches the flight
    // but keeps those last gaps.
    constexpr float kFlight = 4.0f;
    Animator* flyAnim = ToyAnimator(fly, {{"Gone", 1, true, true}, {"MuhaFly", kFlight, false}});
    // Out over the counter in two loops, back down to the leaves, where it is caught.
    Path(fly, nullptr, flyAnim, "MuhaFly",
         {{0, 0, 0}, {0.3f, 0.1f, 0.3f}, {0.45f, -0.1f, 0.6f}, {0.1f, 0.1f, 0.75f}, {-0.35f, 0, 0.5f}, {-0.3f, 0.15f, 0.15f},
          {0.15f, 0.05f, 0.3f}, {0, -0.05f, 0.1f}, {0, -0.3f, 0.02f}},
         true);
    auto* muha = fly->AddComponent<MuhaFly>();
    muha->animator = flyAnim;
    muha->plantMuha = plant;
    muha->audioSource = Sound(fly, "MuhaBuzz", true);
    flyAnim->AddEvent("MuhaFly", 0, [muha] { muha->ZzzStartEvent(); });
    flyAnim->AddEvent("MuhaFly", kFlight - 0.7f, [muha] { muha->ZzzEndEvent(); });
    flyAnim->AddEvent("MuhaFly", kFlight - 0.6f, [muha] { muha->PlantAttackEvent(); });
    flyAnim->AddEvent("MuhaFly", kFlight, [muha] { muha->DisableMuhaObj(); });
    // Plant and fly refer to each other, the fly to tell the plant when to strike, the plant to
    // reach the fly's object.
    plant->muhaFlyObj = fly;
    // Switched off only once its path, script and events are in place; the fly stays out of sight
    // until something activates it.
    fly->SetActive(false);
    if (parts.kitchenScript) parts.kitchenScript->MuhaFly = fly;
    Tap(herbs, {0.5f, 0.6f, 0.4f}, {0, 0.3f, 0}, [plant] { plant->MuhaPick(); });
    return herbs;
}

// The kitchen's own radio on the window sill, with tunes of its own.
void House::KitchenRadio(GameObject* room) {
    GameObject* shelf = Group(room, "RadioSill", {-0.98f, 1.31f, kBackZ + 0.12f});
    GameObject* box = Group(shelf, "Radio", {0, 0.02f, 0});
    Block(box, "Box", {0.32f, 0.2f, 0.13f}, Mat("kitchen_radio", Hex(0x8fc9e8), 0.3f), {0, 0.1f, 0}, {}, 0.05f);
    // The box's front is at 0.065 and this disc starts at 0.073, so it stands clear of the face.
    // The quarter turn about X points its flat side at the player.
    Cyl(box, "Speaker", 0.055f, 0.01f, Mat("radio_grill", Hex(0xfff0dc), 0.3f), {-0.06f, 0.1f, 0.066f + kDecal}, {90, 0, 0});
    Cyl(box, "Dial", 0.025f, 0.02f, Mat("radio_dial", Hex(0xf2c14e), 0.4f), {0.09f, 0.1f, 0.07f}, {90, 0, 0});
    Cyl(box, "Antenna", 0.005f, 0.22f, Mat("chrome", Hex(0xe8eef5), 0.6f), {0.11f, 0.29f, 0}, {0, 0, -20});
    ClipPlayer* bob = Wobble(box, "Play", 0.8f, {0, 0, 1}, 6, 0.02f);
    auto* radio = box->AddComponent<Radio>();
    radio->audioSource = box->AddComponent<AudioSource>();
    radio->AudioClips = {sounds.Get("RadioTune1"), sounds.Get("RadioTune2")};
    radio->ParticleNotes = Puff(box, "ParticleNotes", {0, 0.25f, 0.05f}, "note", Hex(0x6b4a9b));
    // The bob plays on each tap, whatever ChangeMusic does with the tune.
    Tap(box, {0.36f, 0.3f, 0.2f}, {0, 0.12f, 0}, [radio, bob] {
        radio->ChangeMusic();
        bob->Play("Play");
    });
}

// The item's colour gives both tones of the pattern as well as the edge. The paler one is 60% of
// the way to white: a channel of 0.5 becomes 0.8.
GameObject* House::RugRound(GameObject* parent, const StoreLook& look) {
    return Rug(parent, look.name, {-0.2f, 0, -0.1f}, {1.0f, 1, 0.55f},
               TexturePatterns::Dots(Lerp(look.color, Color::White(), 0.6f), look.color, 5, 0.25f, 64), look.color);
}

// A round clock on the wall between the window and the balcony doors.
GameObject* House::WallClock(GameObject* parent, const StoreLook& look) {
    GameObject* clock = Group(parent, look.name, {0.2f, 1.7f, kBackZ});
    // The layers step out from the wall: the rim ends at 0.05, the face at 0.06, the hour hand at
    // 0.07 and the minute hand at 0.075, with the pin over them. Keep that order or a part sinks
    // out of sight.
    Part(clock, "Rim", m.Cylinder(0.24f, 0.05f, 40), Mat(look.name + "_rim", look.color, 0.3f), {0, 0, 0.025f}, {90, 0, 0});
    Part(clock, "Face", m.Cylinder(0.2f, 0.01f, 40), Mat("clock_face", Hex(0xfffdf6), 0.1f), {0, 0, 0.055f}, {90, 0, 0});
    auto hand = Mat("clock_hand", Hex(0x4a4458), 0.2f);
    // A block turns about its middle, so each hand's centre is shifted to bring its inner end to
    // the pin. Here half the length, 0.055, at -40 degrees reaches about (0.035, 0.042), close to
    // the (0.03, 0.04) used. A new angle needs a new centre.
    Block(clock, "HourHand", {0.025f, 0.11f, 0.01f}, hand, {0.03f, 0.04f, 0.065f}, {0, 0, -40}, 0.005f);
    Block(clock, "MinuteHand", {0.02f, 0.16f, 0.01f}, hand, {-0.02f, 0.07f, 0.07f}, {0, 0, 15}, 0.005f);
    Ball(clock, "Pin", {0.02f, 0.02f, 0.01f}, Mat("clock_pin", Hex(0xf2c14e), 0.4f), {0, 0, 0.075f});
    return clock;
}

}  // namespace wumple::house
