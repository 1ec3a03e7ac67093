/*
 * Adds the wash to a bathroom that is already in the scene: it finds the room, the tub and the
 * bath points, prepares the washable pet models, then builds the hints, the sponge, the shower
 * stand and the close-up camera. The scripts know each other by plain pointers, so order matters:
 * the sponge's scripts exist before the shower head takes them, and both exist before the camera
 * script does. The links that run the other way, drag->dush and dush->cameraBath, are set once
 * their targets exist. A tap on the tub then starts the room's wash and the camera move together.
 */
#include "scenes/BathBuilder.h"

#include <string>

#include "content/models/ModelBuilder.h"
#include "core/AgePlayer.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rooms/Bathroom.h"
#include "rooms/CameraBath.h"
#include "rooms/Dush.h"
#include "rooms/EnableWashScripts.h"
#include "rooms/Gubka.h"
#include "rooms/GubkaDragDrop.h"
#include "rooms/MoveBath.h"
#include "rooms/Shampoo.h"
#include "rooms/TapArea.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

// Scene values of the wash.
constexpr float kNeedDistance = 4;
constexpr float kZOffsetPlus = 0.35f;
constexpr float kHoseRadius = 1.2f;
constexpr float kTimeDestroyBubble = 0.3f;
constexpr float kShineTime = 2;
constexpr float kCloseUpFov = 34;
// Each bath has its own close-up, from above its rim, so the pet in it sits mid-screen.
const Vec3 kCloseUpFromBath{0, 1.0f, 3.4f};
// Nearer than the big bath's offset: 0.7 up and 2.25 out instead of 1.0 and 3.4, so the smaller
// tub still fills the view.
const Vec3 kCloseUpFromSmallBath{0, 0.7f, 2.25f};
const Vec3 kShowerStand{-2.0f, 0, 0.0f};  // in the room, left of and before the little bath

MaterialPtr Mat(const std::string& name, Color col, float rim = 0.3f) {
    return content::ModelBuilder::MakeMaterial(name, col, Shading::Lit, rim);
}

// Sets what the effects here have in common. Spread, rotation, playOnAwake and the active state
// are left to the caller, through the returned pointer.
ParticleEffect* Effect(Scene& s, GameObject* parent, const std::string& name, Vec3 pos, Color col, float rate,
                       float speed, float size) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform().localPosition = pos;
    auto* fx = o->AddComponent<ParticleEffect>();
    fx->startColor = col;
    fx->rate = rate;
    fx->speed = speed;
    fx->size = size;
    return fx;
}

}  // namespace

// Leaves the scene as it was if there is no Bathroom, no "Bath" in it or no "BathPoint" in that.
// c.agePlayer must be set, as its stages are read without a check; a null c.wumple only means that
// no WashScripts object is made.
void BuildBath(Scene& s, Kit& kit, Core& c) {
    Bathroom* bathroom = s.FindComponent<Bathroom>();
    if (!bathroom) return;
    GameObject* room = bathroom->gameObject();
    GameObject* tub = room->Find("Bath");
    GameObject* bathPoint = tub ? tub->Find("BathPoint") : nullptr;
    // The small bath is optional: without its point, the models that need it and its close-up both
    // fall back to the big bath's point.
    GameObject* smallPoint = room->Find("SmallBath/SmallBathPoint");
    if (!tub || !bathPoint) return;
    AgePlayer* age = c.agePlayer;

    // The stage models that can be washed sit in the bath and take the sponge.
    for (GameObject* model : age->PlayerStages)
        if (auto* bath = model ? model->GetComponent<MoveBath>() : nullptr) {
            bath->BathPoint = bath->needSmallBath && smallPoint ? smallPoint : bathPoint;
            model->SetTag("PlayerBath");
        }

    Camera* cam = Camera::Main(s);
    GameObject* canvas = c.canvas;
    GameObject* bathCanvas = s.CreateObject("BathCanvas", canvas);
    Place(bathCanvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    bathCanvas->SetActive(false);
    // The hints sit at the bottom, where the room buttons were, right of the shower: the pet and the
    // tools stay in view.
    GameObject* cloudWash = UiHint(s, kit, "CloudWash", canvas, {0.5f, 0}, {150, 96}, {460, 64}, "Wash time!");
    // This hint and the next two share one spot, so they are meant to show one at a time.
    // CloudWash stands 76 units higher, more than their height of 64, and can be up together with
    // one of them.
    GameObject* cloudGubka = UiHint(s, kit, "CloudGubka", canvas, {0.5f, 0}, {150, 20}, {460, 64}, "Scrub with the sponge");
    GameObject* cloudDush = UiHint(s, kit, "CloudDush", canvas, {0.5f, 0}, {150, 20}, {460, 64}, "Rinse with the shower");
    GameObject* cloudHappy = UiHint(s, kit, "CloudHappyWash", canvas, {0.5f, 0}, {150, 20}, {460, 64}, "All clean!");

    // The sponge rests on the bath's front rim.
    GameObject* sponge = Shape(s, "Gubka", tub, kit.meshes.Box({0.22f, 0.1f, 0.14f}, 0.04f, 3),
                               Mat("sponge", Color::Hex(0xffe066)), {0.72f, 0.82f, 0.36f});
    auto* spongeBox = sponge->AddComponent<BoxCollider>();
    // Its contact reaches back into the pet, so the sponge itself stays in front of the fur.
    spongeBox->size = {0.22f, 0.1f, 0.8f};
    // With a depth of 0.8 centred at -0.35, the box runs from z = -0.75 to 0.05 in the sponge's
    // space, while the visible sponge only runs from -0.07 to 0.07.
    spongeBox->center = {0, 0, -0.35f};
    auto* spongeBody = sponge->AddComponent<Rigidbody>();
    // Kinematic and free of gravity, so the sponge stays on the rim and moves only when a script
    // moves it.
    spongeBody->isKinematic = true;
    spongeBody->useGravity = false;
    auto* scrub = sponge->AddComponent<AudioSource>();
    scrub->clip = kit.sounds.Get("KupanieAudio");
    scrub->loop = true;
    auto* drag = sponge->AddComponent<GubkaDragDrop>();
    drag->needDistance = kNeedDistance;
    drag->ZOffsetPlus = kZOffsetPlus;
    drag->needRotation = Quat::Euler({0, 0, 20});
    drag->agePlayer = age;
    drag->mainCamera = cam;
    drag->tutorialObject = age->tutorialObject;
    auto* foam = sponge->AddComponent<Gubka>();
    // A heap of lather: one big bubble and a few small ones round it, bright against the pink skin.
    GameObject* spongeFoam = s.CreateObject("Foam", sponge);
    spongeFoam->transform().localPosition = {0, 0.07f, 0};
    auto lather = Mat("foam", Color(1, 1, 1, 0.95f), 0.6f);
    lather->emissionColor = Color(0.12f, 0.13f, 0.15f);
    // The small bubbles sit close enough to sink into the big one and read as one heap. The second
    // is about 0.068 from the centre, well under the two radii together, 0.07 + 0.048 = 0.118.
    const struct {
        Vec3 at;
        float r;
    } kLather[] = {{{0, 0, 0}, 0.07f}, {{0.065f, -0.015f, 0.01f}, 0.048f}, {{-0.06f, -0.01f, 0.015f}, 0.05f},
                   {{0.015f, 0.055f, 0.005f}, 0.042f}, {{-0.03f, -0.045f, 0.03f}, 0.035f}};
    for (const auto& b : kLather) Shape(s, "Bubble", spongeFoam, kit.meshes.Sphere(b.r), lather, b.at);
    Effect(s, spongeFoam, "Bubbles", {}, Color(1, 1, 1, 0.8f), 6, 0.15f, 0.05f)->playOnAwake = true;
    spongeFoam->SetActive(false);
    // Gubka and Dush must both get this same holder as parentBubble. It hangs under the room, not
    // the sponge, so what is put in it does not follow the sponge about.
    GameObject* holder = s.CreateObject("PetBubbles", room);
    foam->bubbleObj = spongeFoam;
    foam->parentBubble = holder;
    foam->gubkaDragDrop = drag;
    foam->audioSource = scrub;
    foam->agePlayer = age;
    drag->gubka = foam;
    // This is the same source the sponge's own script holds, so both scripts act on one loop.
    if (c.gameSound) c.gameSound->KupanieAudioSource = scrub;

    // The shower head hangs on a stand by the little bath, in front of both baths: pulled over
    // the pet, its water falls between the pet and the camera, where the player sees it.
    GameObject* stand = s.CreateObject("ShowerStand", room);
    stand->transform().localPosition = kShowerStand;
    auto chrome = Mat("shower_chrome", Color::Hex(0xdde6ee), 0.6f);
    Shape(s, "Foot", stand, kit.meshes.Cylinder(0.16f, 0.03f, 24), chrome, {0, 0.015f, 0});
    Shape(s, "Pole", stand, kit.meshes.Cylinder(0.018f, 1.1f, 12), chrome, {0, 0.55f, 0});
    // The cylinder stands along y, so it is turned 90 degrees to lie along x. Centred at x = 0.1
    // with length 0.2, it reaches from the pole to x = 0.2, where the hook and the head hang.
    Shape(s, "Arm", stand, kit.meshes.Cylinder(0.015f, 0.2f, 12), chrome, {0.1f, 1.08f, 0})
        ->transform().localRotation = Quat::Euler({0, 0, 90});
    GameObject* hook = s.CreateObject("Gvozd", stand);
    hook->transform().localPosition = {0.2f, 1.03f, 0};
    GameObject* head = Shape(s, "Dush", stand, kit.meshes.Ellipsoid({0.07f, 0.045f, 0.07f}),
                             Mat("shower_head", Color::Hex(0x9fd0e6), 0.6f), {0.2f, 0.97f, 0});
    // Wider than the visible head, whose radius is 0.07, so it is easier to grab.
    head->AddComponent<SphereCollider>()->radius = 0.1f;
    auto* headBody = head->AddComponent<Rigidbody>();
    headBody->useGravity = false;
    headBody->isKinematic = true;
    auto* showerSound = head->AddComponent<AudioSource>();
    showerSound->clip = kit.sounds.Get("Kran");
    showerSound->loop = true;
    auto* dush = head->AddComponent<Dush>();
    ParticleEffect* water = Effect(s, head, "Water", {0, -0.05f, 0}, Color(0.6f, 0.82f, 1, 0.95f), 110, 1.6f, 0.05f);
    // Half a turn about x points the effect's up axis down, away from the head.
    water->gameObject()->transform().localRotation = Quat::Euler({180, 0, 0});
    water->spreadDegrees = 24;
    // Placed under the room rather than the head, so it does not move with the shower.
    ParticleEffect* shine = Effect(s, room, "Shine", {}, Color(1, 0.96f, 0.7f), 70, 0.8f, 0.13f);
    shine->spreadDegrees = 80;
    shine->gameObject()->SetActive(false);
    dush->gvozd = hook;
    dush->radius = kHoseRadius;
    dush->dushParticle = water;
    dush->parentBubble = holder;
    dush->timeDestroyBubble = kTimeDestroyBubble;
    dush->shineParticle = shine;
    dush->shineTime = kShineTime;
    dush->cloudHappyWash = cloudHappy;
    dush->cloudDush = cloudDush;
    dush->cloudGubka = cloudGubka;
    dush->happyAudio = kit.sounds.Get("Happy1");
    dush->wumple = c.wumple;
    dush->agePlayer = age;
    dush->gubka = foam;
    dush->gubkaDragDrop = drag;
    dush->GameSound = c.gameSound;
    dush->tutorialObject = age->tutorialObject;
    dush->mainCamera = cam;
    // The sponge was built before the shower head, so this link can only be made here.
    drag->dush = dush;

    auto* close = room->AddComponent<CameraBath>();
    close->mainCamera = cam;
    // Both close-ups are world positions read once, now: if the bath or the room moved later, the
    // camera's targets would not follow.
    close->bathPos = bathPoint->transform().position() + kCloseUpFromBath;
    close->smallBathPos = (smallPoint ? smallPoint : bathPoint)->transform().position() + kCloseUpFromSmallBath;
    close->focalLenghtBath = kCloseUpFov;
    close->mainMenuCanvas = canvas ? canvas->Find("MainMenu") : nullptr;
    close->bathCanvas = bathCanvas;
    close->cloudWash = cloudWash;
    close->cloudGubka = cloudGubka;
    close->cloudDush = cloudDush;
    close->gubka = drag;
    close->gubkaFoam = foam;
    close->wumple = c.wumple;
    close->agePlayer = age;
    close->MainEmocions = c.emotions;
    close->menus = c.menus;
    dush->cameraBath = close;

    // The wash button starts both halves of a wash.
    if (auto* tap = tub->GetComponent<TapArea>())
        tap->onTap = [bathroom, close] {
            // Assigning onTap replaces whatever callback the tub had, so the room's own wash has
            // to be called from here too.
            bathroom->Wash();
            close->MoveToBath();
        };

    auto* enable = c.wumple ? s.CreateObject("WashScripts")->AddComponent<EnableWashScripts>() : nullptr;
    if (enable) {
        enable->dush = dush;
        enable->gubka = foam;
        enable->gubkaDragDrop = drag;
        enable->agePlayer = age;
    }

    // The shelf: three bottles and the cream jar, in the order of the bathroom's operations.
    Shampoo** slots[] = {&bathroom->ShampooScript1, &bathroom->ShampooScript2, &bathroom->ShampooScript3,
                                     &bathroom->ShampooScript4};
    // Paired with slots by index: "Shelf/Krem" at 3 goes to ShampooScript4. Change the order of
    // one list only together with the other.
    const char* names[] = {"Shelf/Shampoo1", "Shelf/Shampoo2", "Shelf/Shampoo3", "Shelf/Krem"};
    for (int k = 0; k < 4; ++k) {
        GameObject* item = room->Find(names[k]);
        // A bottle the room lacks leaves its slot untouched, and the others are still set up.
        if (!item) continue;
        auto* shampoo = item->AddComponent<Shampoo>();
        shampoo->animator = item->GetComponent<ClipPlayer>();
        shampoo->audioSource = item->AddComponent<AudioSource>();
        shampoo->clip = kit.sounds.Get("OneClickPick");
        *slots[k] = shampoo;
    }
}

}  // namespace wumple::main_scene
