/*
 * Makes the bedroom of a finished house answer to taps. BuildBedroom finds the room and runs the
 * steps of a Builder; most of them look a piece up by name, put together a simple one if the house
 * has none, and give it a tap area whose callback calls the Bedroom script or a small script on
 * the piece itself. The steps share the room, the Bedroom script and the list of pieces made here,
 * which is logged at the end. Bed has to run before Pillows, which searches the bed. Callbacks
 * copy the pointers they need, because the Builder is gone once the build returns.
 */
#include "scenes/BedroomBuilder.h"

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

#include "content/models/ModelBuilder.h"
#include "core/AgePlayer.h"
#include "core/Wumple.h"
#include "pet/Bedroom.h"
#include "pet/BooksBedroom.h"
#include "pet/CloudSleeping.h"
#include "pet/DayNight.h"
#include "pet/GameSound.h"
#include "pet/LusterBedroom.h"
#include "pet/MainEmocions.h"
#include "pet/Pillow.h"
#include "pet/Sleep.h"
#include "pet/UI_Sounds.h"
#include "pet/WallPaintBedroom.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rooms/AnimatorPose.h"
#include "rooms/ChangeRoom.h"
#include "rooms/ClipWobble.h"
#include "rooms/DoorsTransform.h"
#include "rooms/Flower.h"
#include "rooms/TapArea.h"
#include "store/Coin3D.h"
#include "store/ScoreCoinsMain.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

// Scene values of the bedroom.
constexpr float kHalfWidth = 3.2f;  // the house's rooms: walls at x = +-3.2, back wall at z = -2.6
constexpr float kBackZ = -2.6f;

MaterialPtr Mat(const std::string& name, Color c, float rim = 0.2f) {
    return content::ModelBuilder::MakeMaterial(name, c, Shading::Lit, rim);
}

// An empty object with a local pose, its angles in degrees. It serves as the root of a piece and,
// for the door and the basket lid, as the pivot the visible part turns about.
GameObject* Group(Scene& s, GameObject* parent, const std::string& name, Vec3 pos, Vec3 euler = {}) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform().localPosition = pos;
    o->transform().localRotation = Quat::Euler(euler);
    return o;
}

// The first object of that name anywhere under `root`.
GameObject* FindDeep(GameObject* root, std::string_view name) {
    // Goes depth first: all of one child's descendants are searched before its next sibling, so a
    // match deep in the first child wins over a direct match in the second. The name of root
    // itself is not tested.
    for (std::size_t k = 0; k < root->childCount(); ++k) {
        GameObject* c = root->child(k);
        if (c->name() == name) return c;
        if (GameObject* found = FindDeep(c, name)) return found;
    }
    return nullptr;
}

// The box around every mesh under `o` (but those named `skip`), in o's own space.
bool MeshBounds(GameObject* o, Vec3& lo, Vec3& hi, std::string_view skip = {}) {
    // The box starts inside out, so the first corner replaces both ends. If no mesh is counted the
    // function returns false and lo and hi keep these values, so callers must check the result
    // before using them.
    lo = {FLT_MAX, FLT_MAX, FLT_MAX};
    hi = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    // Going through world space and back takes in the position, rotation and scale of every object
    // between a mesh and o.
    const Mat4 toLocal = o->transform().WorldMatrix().Inverse();
    bool any = false;
    for (MeshRenderer* r : o->GetComponentsInChildren<MeshRenderer>(true)) {
        // Only the mesh object's own name is compared with skip, so meshes on the children of a
        // skipped object still count.
        if (!r->mesh || (!skip.empty() && r->gameObject()->name() == skip)) continue;
        const Mat4 m = toLocal * r->gameObject()->transform().WorldMatrix();
        const Vec3 a = r->mesh->boundsMin, b = r->mesh->boundsMax;
        // The three bits of k choose the low or high end on each axis: k = 5 takes the high x, low
        // y and high z. All eight corners are needed, since after a rotation any of them can be
        // the outermost.
        for (int k = 0; k < 8; ++k) {
            const Vec3 p = m.MultiplyPoint({k & 1 ? b.x : a.x, k & 2 ? b.y : a.y, k & 4 ? b.z : a.z});
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        any = true;
    }
    return any;
}

// A tap area fitted around the object's meshes; `lowerPart` < 1 keeps only that share of
// its height, from the bottom, where the menu bar's icons would cover the top.
TapArea* Tap(GameObject* o, std::function<void()> onTap, float lowerPart = 1, std::string_view skip = {}) {
    auto* col = o->AddComponent<BoxCollider>();
    Vec3 lo, hi;
    // On an object without meshes the collider keeps its default box, but the tap area is still
    // added.
    if (MeshBounds(o, lo, hi, skip)) {
        // Only the top comes down; the bottom stays. The door frame made below is 2.0 high from y
        // = 0, so with 0.6 its tap area ends at 1.2.
        hi.y = lo.y + (hi.y - lo.y) * lowerPart;
        col->center = (lo + hi) * 0.5f;
        col->size = hi - lo;
    }
    auto* tap = o->AddComponent<TapArea>();
    tap->onTap = std::move(onTap);
    return tap;
}

// The player need not sit on o: each book wobbles by itself but follows the one player on the
// shelf. The same player is handed back to the caller.
ClipPlayer* Wobble(GameObject* o, ClipPlayer* player, Vec3 axis, float degrees, float hop, float swings) {
    auto* w = o->AddComponent<ClipWobble>();
    w->player = player;
    w->axis = axis;
    w->degrees = degrees;
    w->hop = hop;
    w->swings = swings;
    return player;
}

// Lives only for the length of BuildBedroom, so a callback must not capture `this`; the steps copy
// `bedroom` to a local `b` for that reason. BuildBedroom fills the fields by position, so a change
// in their order must be made there too.
struct Builder {
    Scene& s;
    Kit& kit;
    Core& c;
    const MainTuning& t;
    GameObject* room = nullptr;
    Bedroom* bedroom = nullptr;
    std::vector<std::string> built;  // pieces the house did not have

    // Searches only below the bedroom, at any depth, so pieces of the same name in other rooms are
    // not picked up.
    GameObject* Find(const std::string& name) const { return FindDeep(room, name); }
    GameObject* Part(GameObject* parent, const std::string& name, const MeshPtr& mesh, MaterialPtr mat, Vec3 pos,
                     Vec3 euler = {}) {
        GameObject* o = Shape(s, name, parent, mesh, std::move(mat), pos);
        o->transform().localRotation = Quat::Euler(euler);
        return o;
    }

    void Lights();
    void Bed();
    void Basket();
    void Lamp();
    void Flower();
    void Door();
    void Drawer();
    void Books();
    void Painting();
    void Chandelier();
    void Pillows();
    void PetModels();
    void Shortcut();
};

// Runs as the first step, so the halo and glow that Lamp adds, which are unlit too, are not yet in
// the room when AddUnlitParts gets it.
void Builder::Lights() {
    auto* dn = s.CreateObject("DayNight")->AddComponent<DayNight>();
    dn->TakeDayLook(s.renderSettings(), s.FindComponent<Light>());
    bedroom->dayNight = dn;
    // The bedroom's unlit parts take a night-blue copy of their material.
    dn->AddUnlitParts(room);
}

void Builder::Bed() {
    GameObject* bed = Find("Bed");
    if (!bed) {
        built.push_back("bed");
        // The centre is at z = -1.6, so the back of the 1.85 deep frame comes to -2.525, just
        // clear of the wall at -2.6.
        bed = Group(s, room, "Bed", {-1.85f, 0, kBackZ + 1.0f});
        Part(bed, "Frame", kit.meshes.Box({1.42f, 0.3f, 1.85f}, 0.05f, 3), Mat("bed_wood", Color::Hex(0xd39a66)),
             {0, 0.2f, 0});
        Part(bed, "Blanket", kit.meshes.Box({1.4f, 0.1f, 1.25f}, 0.04f, 3), Mat("blanket", Color::Hex(0xaecdf7)),
             {0, 0.4f, 0.3f});
    }
    // The blanket answers, so the pillows above it keep their own taps. Every bed the store
    // puts in the bed's place has its own blanket.
    Bedroom* b = bedroom;
    // Each model in the group gets its own tap area, whether or not it is the one on show; a model
    // without a blanket gets none.
    if (GameObject* models = bed->Find("Beds")) {
        for (std::size_t k = 0; k < models->childCount(); ++k)
            if (GameObject* blanket = models->child(k)->Find("Blanket")) Tap(blanket, [b] { b->Bed(); });
        return;
    }
    // For a bed without the group, its one blanket answers. Failing that the whole bed does, the
    // part under the pillows included.
    GameObject* target = bed->Find("Blanket");
    if (!target) target = bed;
    Tap(target, [b] { b->Bed(); });
}

void Builder::Basket() {
    GameObject* basket = Find("BasketSunduk");
    if (!basket) {
        built.push_back("basket");
        basket = Group(s, room, "BasketSunduk", {-1.75f, 0, -0.2f}, {0, 12, 0});
        auto wicker = Mat("basket", Color::Hex(0xe0b07a), 0.25f);
        Part(basket, "Body", kit.meshes.Box({0.55f, 0.32f, 0.38f}, 0.05f, 3), wicker, {0, 0.16f, 0});
        // The hinge sits on the top back edge of the body: 0.32 is the body's height and 0.19 is
        // half its depth. The lid is shifted 0.2 forward from it, so turning the hinge lifts the
        // front and keeps the back edge in place.
        GameObject* hinge = Group(s, basket, "LidHinge", {0, 0.32f, -0.19f});
        Part(hinge, "Lid", kit.meshes.Box({0.58f, 0.06f, 0.41f}, 0.03f, 3), Mat("basket_lid", Color::Hex(0xf2c48d)),
             {0, 0.03f, 0.2f});
        auto* player = hinge->AddComponent<ClipPlayer>();
        player->AddClip({"Open", 0.6f, false});
        Wobble(hinge, player, {1, 0, 0}, -20, 0, 1);
    }
    Bedroom* b = bedroom;
    // Looked up once and captured. A basket with no player still calls BasketSunduk, only without
    // the lid moving.
    ClipPlayer* lid = basket->GetComponentInChildren<ClipPlayer>(true);
    Tap(basket, [b, lid] {
        if (lid) lid->Play("Open");
        b->BasketSunduk();
    });
}

void Builder::Lamp() {
    GameObject* lamp = Find("Lamp");
    if (!lamp) {
        built.push_back("lamp");
        lamp = Group(s, room, "Lamp", {-0.6f, 0.6f, kBackZ + 0.25f});
        Part(lamp, "Stem", kit.meshes.Cylinder(0.015f, 0.3f, 16), Mat("lamp_base", Color::Hex(0xb9a5f0)), {0, 0.17f, 0});
        Part(lamp, "Shade", kit.meshes.Cone(0.16f, 0.2f, 24), Mat("lamp_shade", Color::Hex(0xffe7a0)), {0, 0.38f, 0});
    }
    bedroom->lamp = lamp;
    GameObject* shade = lamp->Find("Shade");
    // If there is no shade with a renderer, lampShade and both materials stay unset, but the lamp
    // still gets its tap and its light.
    if (auto* r = shade ? shade->GetComponent<MeshRenderer>() : nullptr) {
        bedroom->lampShade = r;
        // Both states are copies, so the shared material and other objects that use it stay
        // unchanged. Apart from the name, the two differ only in the emission colour.
        bedroom->lampOffMaterial = std::make_shared<Material>(*r->sharedMaterial);
        bedroom->lampOffMaterial->name = "lamp_shade_off";
        bedroom->lampOffMaterial->emissionColor = Color::Black();
        bedroom->lampOnMaterial = std::make_shared<Material>(*r->sharedMaterial);
        bedroom->lampOnMaterial->name = "lamp_shade_on";
        bedroom->lampOnMaterial->emissionColor = Color(0.75f, 0.6f, 0.25f);
    }
    Bedroom* b = bedroom;
    Tap(lamp, [b] { b->Lamp(); });  // fitted to the lamp itself, before its light is added
    // The lamp's light: a warm halo round the shade that also lifts the wall behind it.
    GameObject* light = Group(s, lamp, "LampLight", {0, 0.36f, 0});
    // Two see-through spheres share one centre. Within 0.32 the halo and the glow overlap; from
    // there out to 0.6 only the fainter glow is left, so the light thins out in steps.
    auto halo = content::ModelBuilder::MakeMaterial("lamp_halo", Color(1.0f, 0.85f, 0.45f, 0.18f), Shading::Unlit, 0);
    halo->transparent = true;
    halo->emissionColor = Color(0.3f, 0.22f, 0.06f);
    Part(light, "Halo", kit.meshes.Sphere(0.32f, 24, 16), halo, {});
    auto glow = content::ModelBuilder::MakeMaterial("lamp_glow", Color(1.0f, 0.8f, 0.4f, 0.08f), Shading::Unlit, 0);
    glow->transparent = true;
    Part(light, "Glow", kit.meshes.Sphere(0.6f, 24, 16), glow, {});
    // Hidden to begin with; Bedroom gets the pointer to show it.
    light->SetActive(false);
    bedroom->lampLight = light;
}

void Builder::Flower() {
    // The flower is a store item: the house builds it when the catalogue sells one.
    GameObject* pot = Find("Flower");
    // With no pot, bedroom->flower stays as it was and nothing is added to the built list.
    if (!pot) return;
    // The full name is needed: inside Builder, plain Flower means this method, not the component.
    // A component the house already put on the pot is kept rather than doubled.
    auto* flower = pot->GetComponent<::wumple::Flower>();
    if (!flower) flower = pot->AddComponent<::wumple::Flower>();
    if (!flower->animator) flower->animator = pot->GetComponent<Animator>();
    bedroom->flower = flower;
    Bedroom* b = bedroom;
    Tap(pot, [b] { b->Flower(); });
}

void Builder::Door() {
    GameObject* frame = Find("BedroomDoor");
    DoorsTransform* doors = frame ? frame->GetComponent<DoorsTransform>() : nullptr;
    if (!frame) {
        built.push_back("door");
        // Turned by -90 degrees, the frame's own +z points along -x, from the right-hand wall into
        // the room. That is why the leaf and knob, set at a positive z, end up on the room's side.
        frame = Group(s, room, "BedroomDoor", {kHalfWidth - 0.01f, 0, -1.75f}, {0, -90, 0});
        auto wood = Mat("bedroom_door_frame", Color::Hex(0xf9dbbd));
        Part(frame, "Frame", kit.meshes.Box({1.0f, 2.0f, 0.04f}, 0.02f, 3), wood, {0, 1.0f, 0.02f});
        // The hinge is at the left edge and the leaf's centre is 0.43 from it, half the leaf's
        // width of 0.86. The closed leaf is thus centred in the frame and swings from its edge.
        GameObject* hinge = Group(s, frame, "Hinge", {-0.43f, 0, 0.06f});
        GameObject* leaf = Part(hinge, "Leaf", kit.meshes.Box({0.86f, 1.9f, 0.05f}, 0.03f, 3),
                                Mat("bedroom_door", Color::Hex(0xc9b3ea)), {0.43f, 0.95f, 0});
        Part(leaf, "Knob", kit.meshes.Sphere(0.035f, 12, 8), Mat("knob", Color::Hex(0xf2c14e), 0.4f), {0.33f, 0, 0.05f});
        doors = frame->AddComponent<DoorsTransform>();
        // The entry holds an axis, two angles and two positions. The positions are equal here, so
        // the door only turns, from 0 to -75 degrees.
        doors->Doors.push_back({hinge, {0, 1, 0}, 0, -75, hinge->transform().localPosition, hinge->transform().localPosition});
    }
    Bedroom* b = bedroom;
    Tap(
        frame,
        [b, doors] {
            // A door from the house may have no DoorsTransform on its frame; it then stays still,
            // but the tap still reaches the Bedroom.
            if (doors) doors->AngleChangePhase();
            b->Door();
        },
        0.6f);
}

void Builder::Drawer() {
    GameObject* drawer = Find("Drawer");
    if (!drawer) {
        built.push_back("drawer");
        drawer = Group(s, room, "Drawer", {-0.7f, 0, kBackZ + 0.3f});
        Part(drawer, "Body", kit.meshes.Box({0.55f, 0.6f, 0.45f}, 0.04f, 3), Mat("drawer", Color::Hex(0xf5c9a0)),
             {0, 0.3f, 0});
    }
    // The top drawer slides out and back; the lamp and books on top keep their own taps.
    GameObject* front = drawer->Find("Front1");
    // A drawer made here has no "Front1", so its whole body slides. The drawer object itself is
    // the last resort.
    if (!front) front = drawer->Find("Body");
    if (!front) front = drawer;
    auto* slide = front->AddComponent<DoorsTransform>();
    const Vec3 rest = front->transform().localPosition;
    // The opposite of the door's entry: both angles are 0 and only the position changes, by 0.16
    // along z. The rest position is read now, so the drawer must be closed at this point.
    slide->Doors.push_back({front, {0, 1, 0}, 0, 0, rest, rest + Vec3{0, 0, 0.16f}});
    Bedroom* b = bedroom;
    Tap(front, [b, slide] {
        slide->MoveChangePhase();
        b->Drawer();
    });
}

void Builder::Books() {
    GameObject* shelf = Find("Bookshelf");
    if (!shelf) {
        built.push_back("books");
        shelf = Group(s, room, "Bookshelf", {2.45f, 0, kBackZ + 0.25f});
        const Color colors[] = {Color::Hex(0xf28b82), Color::Hex(0x8fc9e8), Color::Hex(0xf2c14e)};
        for (int k = 0; k < 3; ++k)
            Part(shelf, "Book" + std::to_string(k), kit.meshes.Box({0.1f, 0.3f, 0.24f}, 0.015f, 3),
                 Mat("shelf_book" + std::to_string(k), colors[k]), {0.13f * float(k), 0.15f, 0});
    }
    auto* books = shelf->AddComponent<BooksBedroom>();
    books->audioSource = c.effects;
    auto* player = shelf->AddComponent<ClipPlayer>();
    books->animation = player;
    const char* sounds[] = {"Mouse1", "Mouse2", "Mouse3"};
    // Sounds and clips share an index, and each clip is 0.15 longer than the one before: 0.5, 0.65
    // and 0.8.
    for (int k = 0; k < 3; ++k) {
        books->audioClips.push_back(kit.sounds.Get(sounds[k]));
        books->animationClips.push_back("BookJump" + std::to_string(k + 1));
        player->AddClip({books->animationClips.back(), 0.5f + 0.15f * float(k), false});
    }
    // Every book answers; they hop together, each with its own sound.
    int n = 0;
    for (std::size_t k = 0; k < shelf->childCount(); ++k) {
        GameObject* book = shelf->child(k);
        // The name must begin with "Book", so other parts of the shelf get no tap area.
        if (book->name().rfind("Book", 0) != 0) continue;
        Wobble(book, player, {0, 0, 1}, 6, 0.04f, 2);
        // Counts books, not children, so skipped parts leave no gap. With more than three books
        // the sounds start over: the fourth gets 0 again. The value is copied, as n goes on
        // changing.
        const int which = n++ % 3;
        Tap(book, [books, which] { books->BooksAudio(which); });
    }
}

void Builder::Painting() {
    GameObject* painting = Find("Painting");
    if (!painting) {
        built.push_back("painting");
        painting = Group(s, room, "Painting", {-1.85f, 1.6f, kBackZ + 0.02f});
        Part(painting, "Canvas", kit.meshes.Box({0.7f, 0.45f, 0.03f}, 0.01f, 2), Mat("painting", Color::Hex(0xb9d9f7)),
             {});
    }
    auto* paint = painting->AddComponent<WallPaintBedroom>();
    auto* player = painting->AddComponent<ClipPlayer>();
    // The clip name comes from the script, so the script has to be added before the player's clip.
    player->AddClip({paint->animationClip, 1.2f, false});
    Wobble(painting, player, {0, 0, 1}, 7, 0, 2.5f);
    paint->animation = player;
    paint->audioSource = c.effects;
    paint->paintSound = kit.sounds.Get("Paint");
    Tap(painting, [paint] { paint->PickWallPaint(); }, 0.6f);
}

void Builder::Chandelier() {
    // The house hangs the store's lusters in one place; each swings and chimes on a tap.
    std::vector<GameObject*> lamps;
    if (GameObject* group = Find("Lusters"))
        for (std::size_t k = 0; k < group->childCount(); ++k) lamps.push_back(group->child(k));
    // Reached when there is no "Lusters" group or it is empty. A single "Chandelier" is used then,
    // or a plain ring is built.
    if (lamps.empty()) {
        GameObject* chandelier = Find("Chandelier");
        if (!chandelier) {
            built.push_back("chandelier");
            chandelier = Group(s, room, "Chandelier", {0, 1.9f, -2.0f});
            Part(chandelier, "Ring", kit.meshes.Torus(0.3f, 0.025f, 32, 12),
                 Mat("chandelier_gold", Color::Hex(0xf2c14e), 0.45f), {});
        }
        lamps.push_back(chandelier);
    }
    for (GameObject* lamp : lamps) {
        auto* luster = lamp->AddComponent<LusterBedroom>();
        // The source sits on a child of its own, one for each luster, so each chimes separately.
        auto* src = Group(s, lamp, "LusterAudio", {})->AddComponent<AudioSource>();
        src->loop = true;
        src->clip = kit.sounds.Get("LusterBedroom");
        luster->audioSource = src;
        auto* player = lamp->AddComponent<ClipPlayer>();
        player->AddClip({luster->animationClip, 2.0f, true});
        Wobble(lamp, player, {0, 0, 1}, 5, 0, 1);
        luster->animation = player;
        // The chain runs up out of sight: the ring and its bulbs answer.
        Tap(lamp, [luster] { luster->AnimationPlayStop(); }, 1, "Chain");
        // The first one is the room's: the pet falling asleep silences it.
        if (!bedroom->lusterBedroom) {
            // The pointer doubles as the flag for "already chosen": once it is set, later lusters
            // skip this block. The sound script gets the source of that same luster.
            bedroom->lusterBedroom = luster;
            if (c.gameSound) c.gameSound->LusterBedroomAudioS = src;
        }
    }
}

void Builder::Pillows() {
    // Bed has already made one if the house had none. The names below are tried in this order, and
    // the matches are collected before any renaming, so a new name cannot upset the search.
    GameObject* bed = Find("Bed");
    std::vector<GameObject*> pillows;
    for (const char* name : {"Pillow1", "PillowA", "Pillow_2", "PillowB", "Pillow_3", "Pillow_4"})
        if (GameObject* p = bed ? bed->Find(name) : nullptr) pillows.push_back(p);
    if (pillows.empty() && bed) {
        built.push_back("pillows");
        for (int k = 0; k < 2; ++k)
            pillows.push_back(Part(bed, "Pillow", kit.meshes.Box({0.55f, 0.14f, 0.32f}, 0.07f, 3),
                                   Mat("pillow", Color::White(), 0.3f), {k ? -0.33f : 0.33f, 0.53f, -0.7f}, {-12, 0, 0}));
    }
    GameObject* tmpl = s.Find("Coin3DTemplate");
    const char* names[] = {"Pillow1", "Pillow_2", "Pillow_3", "Pillow_4"};
    // At most four pillows are set up, and they are renamed by position: if the bed has only
    // "PillowA" and "PillowB", they become "Pillow1" and "Pillow_2".
    for (std::size_t k = 0; k < pillows.size() && k < 4; ++k) {
        GameObject* p = pillows[k];
        // The pillow's name picks its clips.
        p->SetName(names[k]);
        auto* pillow = p->AddComponent<Pillow>();
        pillow->countCoin = t.countCoin;
        pillow->waitTime = t.waitTime;
        pillow->audioSource = c.effects;
        pillow->pillowSound = kit.sounds.Get("OneClickPick");
        pillow->pillowCancelSound = kit.sounds.Get("cancel");
        auto* player = p->AddComponent<ClipPlayer>();
        // CoinClip and CancelClip must be asked after the renaming above, or the player would hold
        // clips under the wrong names.
        player->AddClip({pillow->CoinClip(), 0.8f, false});
        player->AddClip({pillow->CancelClip(), 0.6f, false});
        Wobble(p, player, {1, 0, 0}, 10, 0.06f, 2);
        pillow->animation = player;
        pillow->pillowCancel = player->ClipLength(pillow->CancelClip());
        // The clip's length, 0.8, is only the starting value: a coin that flies for longer raises
        // it below.
        pillow->pillowCoin3D = player->ClipLength(pillow->CoinClip());
        if (tmpl) {
            // The coin belongs to the room, not to the pillow, so it does not swing with the
            // pillow's wobble. With no template in the scene, the pillows are set up without a
            // coin.
            GameObject* coin = s.Instantiate(*tmpl, room);
            coin->SetName("Coin3D" + std::string(names[k]));
            coin->transform().SetPosition(p->transform().position() + Vec3{0, 0.1f, 0.1f});
            coin->SetActive(true);
            pillow->Coin3D = coin->GetComponent<Coin3D>();
            // A tap before the coin has landed would be dropped by the coin: the pillow waits
            // at least as long as the coin flies.
            if (pillow->Coin3D) pillow->pillowCoin3D = std::max(pillow->pillowCoin3D, pillow->Coin3D->coinAnimClip);
        }
        Tap(p, [pillow] { pillow->PickPillow(); });
    }
}

void Builder::PetModels() {
    const std::vector<GameObject*>& stages = c.agePlayer->PlayerStages;
    // Skips the first two stages and the last: of six, it takes 2, 3 and 4. Adding 1 to k rather
    // than taking 1 from the unsigned size keeps an empty list from wrapping round. The stages
    // used must not be null.
    for (std::size_t k = 2; k + 1 < stages.size(); ++k) {
        auto* sleep = stages[k]->AddComponent<Sleep>();
        sleep->bedroom = bedroom;
        sleep->animator = stages[k]->GetComponent<Animator>();
    }
}

void Builder::Shortcut() {
    // The script sits on the canvas, not on the button or the panel, so it stays active while both
    // are hidden.
    auto* cloud = c.canvas->AddComponent<CloudSleeping>();
    cloud->priceSpeed = t.priceSpeed;
    cloud->bedroom = bedroom;
    cloud->wumple = c.wumple;
    cloud->scoreCoinsMain = c.wallet;
    cloud->coinMenuAnim = c.coinMenu;
    cloud->ui_sounds = c.uiSounds;

    // The cloud over the sleeping pet: a moon in it, the price beside a coin.
    GameObject* button = UiImage(s, "SpeedSleepButton", c.canvas, {0, 0.5f}, {24, 60}, {170, 124}, Color::White());
    button->GetComponent<Image>()->sprite = kit.icons->Get("cloud");
    UiImage(s, "Icon", button, {0.5f, 0.5f}, {-28, 6}, {64, 64}, Color::White())->GetComponent<Image>()->sprite =
        kit.icons->Get("sleep");
    UiImage(s, "Coin", button, {0.5f, 0.5f}, {30, -16}, {34, 34}, Color::White())->GetComponent<Image>()->sprite =
        kit.icons->Get("coin");
    // Written once from the tuning value. CloudSleeping is given only the panel's price text, so
    // it has no pointer through which to change this one.
    Text* cloudPrice = UiText(s, "Price", button, {0.5f, 0.5f}, {32, 22}, {70, 40}, std::to_string(t.priceSpeed), 28);
    cloudPrice->color = Color::Hex(0x6b4a2b);
    UiButton(button, [cloud] { cloud->OpenClockSpeed(); });
    button->SetActive(false);
    cloud->speedImage = button;

    GameObject* panel = UiImage(s, "ClockSpeedPanel", c.canvas, {0.5f, 0.5f}, {0, 0}, {520, 320}, Color(1, 0.98f, 0.94f, 0.97f));
    Text* ask = UiText(s, "Question", panel, {0.5f, 1}, {0, -40}, {460, 60}, "Wake up rested now?", 34);
    ask->color = Color::Hex(0x6b4a2b);
    UiIcon(s, kit, "Icon", panel, "sleep", {0.5f, 0.5f}, {-70, 10}, {90, 90});
    UiIcon(s, kit, "Coin", panel, "coin", {0.5f, 0.5f}, {30, 10}, {48, 48});
    cloud->priceText = UiText(s, "PriceText", panel, {0.5f, 0.5f}, {95, 10}, {90, 56}, std::to_string(t.priceSpeed), 40);
    cloud->priceText->color = Color::Hex(0x6b4a2b);
    GameObject* yes = UiImage(s, "Yes", panel, {0.5f, 0}, {-80, 30}, {140, 64}, Color(0.4f, 0.8f, 0.45f));
    UiText(s, "Label", yes, {0.5f, 0.5f}, {0, 0}, {140, 64}, "Yes", 32);
    UiButton(yes, [cloud] { cloud->ButtonYes(); });
    GameObject* no = UiImage(s, "Close", panel, {0.5f, 0}, {80, 30}, {140, 64}, Color(0.9f, 0.45f, 0.4f));
    UiText(s, "Label", no, {0.5f, 0.5f}, {0, 0}, {140, 64}, "No", 32);
    UiButton(no, [cloud] { cloud->CloseClockSpeed(); });
    // The panel is hidden like the cloud button, and CloudSleeping holds both: a tap on the cloud
    // calls OpenClockSpeed, and the panel's buttons call ButtonYes or CloseClockSpeed.
    panel->SetActive(false);
    cloud->canvasClockSpeed = panel;
}

}  // namespace

// Needs c.bedroom, c.agePlayer and c.canvas to be set, since the steps use them without a check.
// If there is no ChangeRoom, its list is too short or the bedroom's entry is null, it logs an
// error and changes nothing.
void BuildBedroom(Scene& s, Kit& kit, Core& c, const MainTuning& t) {
    auto* change = s.FindComponent<ChangeRoom>();
    GameObject* room = change && change->Rooms.size() > static_cast<std::size_t>(ChangeRoom::kBedroomEntry)
                           ? change->Rooms[static_cast<std::size_t>(ChangeRoom::kBedroomEntry)]
                           : nullptr;
    if (!room) {
        if (Log* log = s.services().log) log->Error("BuildBedroom: the house has no bedroom");
        return;
    }
    change->bedroomScript = c.bedroom;

    Builder b{s, kit, c, t, room, c.bedroom, {}};
    // The script's own links are filled before the steps run, which then add the parts they find
    // or make, such as the lamp, the flower and the luster.
    Bedroom& bed = *c.bedroom;
    bed.wumple = c.wumple;
    bed.bedroomRoom = room;
    bed.gameSound = c.gameSound;
    bed.mainEmocions = c.emotions;
    b.Lights();
    b.Bed();
    b.Pillows();
    b.Basket();
    b.Lamp();
    b.Flower();
    b.Door();
    b.Drawer();
    b.Books();
    b.Painting();
    b.Chandelier();
    b.PetModels();
    b.Shortcut();
    if (!b.built.empty()) {
        std::string list;
        // Joins the names in step order, with a comma before each but the first, as in "bed,
        // pillows, lamp".
        for (const std::string& piece : b.built) list += (list.empty() ? "" : ", ") + piece;
        if (Log* log = s.services().log) log->Debug("BuildBedroom: built its own " + list);
    }
}

}  // namespace wumple::main_scene
