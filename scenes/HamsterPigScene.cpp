/*
 * Builds the tapping game's scene: the field with its ring of holes, the scarecrow, and the
 * templates of pig, bomb, duck and clock that spawners copy. BuildHamsterPigScene first puts
 * score, timer, sound, hearts and finish on one manager object and records them in Parts.
 * BuildWorld then wires the templates to those pointers and adds its own, such as the pig's tap
 * component, for BuildScreen to use last. That order matters, because each step reads Parts fields
 * filled by the one before. Templates are left inactive, and the numbers of play come from the
 * tuning.
 */
#include "scenes/HamsterPigScene.h"

#include <cmath>

#include "content/models/ModelBuilder.h"
#include "content/models/PigModel.h"
#include "content/poses/HamsterPigPoses.h"
#include "content/poses/PoseAnimator.h"
#include "minigames/hp/HP_BombChangeMove.h"
#include "minigames/hp/HP_BombPick.h"
#include "minigames/hp/HP_ClockMove.h"
#include "minigames/hp/HP_Clock_Instantiate.h"
#include "minigames/hp/HP_Clock_Pick.h"
#include "minigames/hp/HP_Duck_Click.h"
#include "minigames/hp/HP_Duck_Instantiate.h"
#include "minigames/hp/HP_Duck_move.h"
#include "minigames/hp/HP_FinishGame.h"
#include "minigames/hp/HP_GameSound.h"
#include "minigames/hp/HP_Hearts.h"
#include "minigames/hp/HP_Instantiate_Player.h"
#include "minigames/hp/HP_PlayerChangeMove.h"
#include "minigames/hp/HP_Pugalo_Pick.h"
#include "minigames/hp/HP_Score.h"
#include "minigames/hp/HP_Timer.h"
#include "minigames/hp/HP_ZeludMove.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Scene.h"
#include "scenes/HamsterPigParts.h"
#include "scenes/MiniGameParts.h"
#include "scenes/SceneRegistry.h"

namespace wumple::hp_scene {

using namespace platform;
using content::ModelBuilder;
using main_scene::Shape;
using minigame_scene::Puff;

namespace {

MaterialPtr Toon(const char* name, uint32_t hex, float rim = 0.3f) {
    return ModelBuilder::MakeMaterial(name, Color::Hex(hex), Shading::Toon, rim);
}

// An animator with a default state first, then one state per bool; clip lengths from the kit.
Animator* AddAnimator(GameObject* model, const content::PoseKit& kit, const char* rest,
                      std::initializer_list<const char*> bools, const char* playedOnly = nullptr) {
    auto* anim = model->AddComponent<Animator>();
    // The resting state goes in first, loops and has no parameter, which makes it the one the
    // animator starts in.
    anim->AddState({rest, kit.defaultLength(rest), true, ""});
    // With an empty parameter name no bool leads to this state, so code has to play it by name.
    // The pop-up of pigs and bombs is added this way.
    if (playedOnly) anim->AddState({playedOnly, kit.defaultLength(playedOnly), false, ""});
    // The parameter, the state and the kit's clip share one name, so a string passed here must
    // match a clip in the kit and the bool the game code sets.
    for (const char* b : bools) {
        anim->AddParameter(b);
        anim->AddState({b, kit.defaultLength(b), false, b});
    }
    // Only the kit's address is kept, so the kit must outlive the model; a temporary passed here
    // would leave a dangling pointer.
    model->AddComponent<content::PoseAnimator>()->kit = &kit;
    return anim;
}

// A hole cycle on a pig or bomb, with what the two kinds share.
template <class Cycle>
Cycle* AddCycle(GameObject* piece, GameObject* holes, const MiniGameTuning::Hp& t, Animator* anim, Parts& p) {
    // Both cycle classes must have these fields under the same names. What differs between them,
    // such as the pop-up length and the dust, is set by the caller. The sound pointer is read now,
    // so it has to be in Parts already.
    auto* cycle = piece->AddComponent<Cycle>();
    cycle->pointsHolesParent = holes;
    cycle->time_puzuri = t.time_puzuri;
    cycle->animator = anim;
    cycle->hp_GameSound = p.sound;
    return cycle;
}

void Sky(Scene& s) {
    RenderSettings& rs = s.renderSettings();
    rs.backgroundColor = Color::Hex(0xb8e4ff);
    rs.skyColor = Color::Hex(0xdcf2ff);
    rs.groundColor = Color::Hex(0x8fc27a);
    rs.ambientColor = Color::Hex(0xa4acbc);
    // The camera stands at z 7.4 and the field lies around z 0, so a larger z is nearer to the
    // player. Faces are therefore modelled on the +z side, and the fence and hills have negative
    // z.
    main_scene::MainCamera(s, {0, 6.4f, 7.4f}, {0, 0.2f, 0.2f}, 45);
    GameObject* sun = s.CreateObject("Directional Light");
    sun->transform().SetLocalEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->color = Color(1, 0.97f, 0.9f);
}

// Where hole i of n sits: on an oval round the scarecrow, none straight in front of it or behind.
Vec3 HoleAt(int i, int n) {
    // The half step turns the ring so that, with a count divisible by four, no hole has x 0. With
    // n = 8, hole 0 is at 22.5 degrees, about x 3.23 and z 1.05, and the holes nearest the middle
    // line are still about 1.34 to the side.
    const float a = (static_cast<float>(i) + 0.5f) / static_cast<float>(n) * 2 * kPi;
    return {3.5f * std::cos(a), 0, 1.95f * std::sin(a) + 0.3f};
}

// Hands the parent of the hole points back through holes; the pig's and the bomb's cycles both
// take it, so the field is built before them.
void Field(Scene& s, Kit& kit, Parts&, const MiniGameTuning::Hp& t, GameObject*& holes) {
    GameObject* ground = s.CreateObject("Ground");
    // One unit thick and centred at -0.5, so the surface is at y 0, the height the holes and the
    // standing pieces count from.
    Shape(s, "Turf", ground, kit.meshes.Box({30, 1, 14}, 0.2f), Toon("Grass", 0x8ad46e), {0, -0.5f, 0});
    Shape(s, "Hill1", ground, kit.meshes.Ellipsoid({6, 2.6f, 2}), Toon("FarHill", 0x9ad38a), {-5.5f, 0, -8});
    Shape(s, "Hill2", ground, kit.meshes.Ellipsoid({7, 3.2f, 2}), Toon("FarHill", 0x9ad38a), {6, 0, -9});
    // A fence at the back, where the ducks walk.
    auto wood = Toon("Fence", 0xc89a6a);
    // Thirteen posts 1.2 apart run from x -7.2 to 7.2; the rails, 15 long, reach 0.3 past the
    // posts at either end.
    for (int i = 0; i < 13; ++i)
        Shape(s, "Post", ground, kit.meshes.Box({0.14f, 0.8f, 0.1f}, 0.03f), wood, {-7.2f + 1.2f * float(i), 0.4f, -4.3f});
    for (float y : {0.3f, 0.62f}) Shape(s, "Rail", ground, kit.meshes.Box({15, 0.1f, 0.06f}, 0.02f), wood, {0, y, -4.35f});
    auto flower = Toon("Flower", 0xffe066, 0.5f);
    for (Vec3 at : {Vec3{-5.8f, 0.08f, 2.2f}, Vec3{5.6f, 0.08f, 2.6f}, Vec3{-6.2f, 0.08f, -1.5f}, Vec3{6.3f, 0.08f, -1.2f}})
        Shape(s, "Flower", ground, kit.meshes.Sphere(0.12f), flower, at);

    // The holes are empty points: what lives in one is the only child it has.
    holes = s.CreateObject("Holes");
    // The drawn discs and rims have a parent of their own. Under a hole they would count as its
    // children, and a hole may hold nothing but its occupant. Both parents stay at the origin, so
    // the same coordinates line up.
    GameObject* looks = s.CreateObject("HoleLooks");
    auto dark = ModelBuilder::MakeMaterial("HoleInside", Color::Hex(0x3b2a20), Shading::Unlit, 0);
    auto dirt = Toon("Dirt", 0x9a6b44, 0.2f);
    for (int i = 0; i < t.holes; ++i) {
        const Vec3 at = HoleAt(i, t.holes);
        s.CreateObject("Hole" + std::to_string(i), holes)->transform().localPosition = at;
        // Raised a little so that the dark disc does not lie in the same plane as the turf and
        // flicker.
        Shape(s, "Inside", looks, kit.meshes.Cylinder(0.5f, 0.02f), dark, at + Vec3{0, 0.012f, 0});
        Shape(s, "Rim", looks, kit.meshes.Torus(0.55f, 0.11f), dirt, at + Vec3{0, 0.02f, 0}, {1, 0.55f, 1});
    }
}

GameObject* Acorn(Scene& s, Kit& kit) {
    GameObject* acorn = s.CreateObject("Acorn");
    // The egg is turned upside down, and the cap and stalk sit over its upper end.
    Shape(s, "Nut", acorn, kit.meshes.Egg(0.34f, 0.26f), Toon("Nut", 0xc8873e), {0, -0.06f, 0})
        ->transform().localRotation = Quat::Euler(180, 0, 0);
    Shape(s, "Cap", acorn, kit.meshes.Ellipsoid({0.15f, 0.08f, 0.15f}), Toon("NutCap", 0x7a5230), {0, 0.08f, 0});
    Shape(s, "Stalk", acorn, kit.meshes.Cylinder(0.025f, 0.08f), Toon("NutCap", 0x7a5230), {0, 0.15f, 0});
    acorn->transform().localScale = {1.3f, 1.3f, 1.3f};
    acorn->SetActive(false);
    acorn->MarkTemplate();
    return acorn;
}

// Reads the sound, score and spawner from Parts while wiring, so those must exist by now. It
// leaves the tap component and the coin point in Parts for the screen, and the finished template
// in the spawner.
void PigTemplate(Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Hp& t, GameObject* holes) {
    ModelBuilder b(s, kit.meshes);
    GameObject* pig = s.CreateObject("Pig");
    // The collider is on the root, not on the scaled and animated model, so the area that takes a
    // tap does not change with the pose. It reaches from y -0.25 to 0.95.
    auto* col = pig->AddComponent<SphereCollider>();
    col->center = {0, 0.35f, 0};
    col->radius = 0.6f;
    content::PigModel look;
    GameObject* model = look.Build(b, pig, "PigModel");
    model->transform().localScale = {1.05f, 1.05f, 1.05f};
    Animator* anim = AddAnimator(model, content::HolePigKit(), "Hide", {"Eat"}, HP_PlayerChangeMove::kPopUpState);

    auto* cycle = AddCycle<HP_PlayerChangeMove>(pig, holes, t, anim, p);
    // The length is read back from the animator just built, so the cycle's timing follows the pose
    // kit if the clip changes.
    cycle->hp_idle_anim = anim->ClipLength(HP_PlayerChangeMove::kPopUpState);
    cycle->paticlePlayer = Puff(s, pig, "Dust", Color::Hex(0xa8825a), 14);
    cycle->playerTransform = pig;

    auto* tap = pig->AddComponent<HP_ZeludMove>();
    // The cycle and the tap component point at each other; the other half of the link is set
    // below, once the tap's own fields are filled.
    cycle->hp_ZeludMove = tap;
    // Created at the root of the scene and not under the pig, so it stays put while pigs move from
    // hole to hole. It lies below the ground on the camera's side.
    tap->pointDownCamera = s.CreateObject("PointDownCamera");
    tap->pointDownCamera->transform().localPosition = {0, -1.2f, 5.2f};
    tap->zeludTemplate = Acorn(s, kit);
    // If the model has no part called Snout, the mouth hangs on the pig itself, so the tap
    // component still gets a valid point.
    GameObject* snout = ModelBuilder::FindPart(model, "Snout");
    tap->mouth_Player = s.CreateObject("Mouth", snout ? snout : pig);
    tap->speedZelud = t.speedZelud;
    tap->EatAnimClip = anim->ClipLength("Eat");
    tap->clickScoreAdd = t.clickScoreAdd;
    tap->animator = anim;
    tap->hp_PlayerChangeMove = cycle;
    tap->hp_GameSound = p.sound;
    tap->hp_Score = p.score;
    p.pigTap = tap;
    p.pigCoinPoint = s.CreateObject("CoinPoint", pig);
    p.pigCoinPoint->transform().localPosition = {0, 1.0f, 0};
    pig->SetActive(false);
    pig->MarkTemplate();
    p.spawner->PlayerObj = pig;
}

// Built like the pig, with the same collider and hole cycle, but a tap goes to HP_BombPick, which
// is wired to the hearts. Parts must already hold the sound, hearts and spawner.
void BombTemplate(Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Hp& t, GameObject* holes) {
    GameObject* bomb = s.CreateObject("Bomb");
    auto* col = bomb->AddComponent<SphereCollider>();
    col->center = {0, 0.35f, 0};
    col->radius = 0.6f;
    // The outer object carries the animator and the inner one holds the shapes, the same split as
    // on the scarecrow and the duck.
    GameObject* model = s.CreateObject("BombModel", bomb);
    GameObject* body = s.CreateObject("Model", model);
    // The shell first: it is the one the looks recolour.
    Shape(s, "Shell", body, kit.meshes.Sphere(0.4f), ModelBuilder::MakeMaterial("Bomb", Color::Hex(0x2e2a33), Shading::Lit, 0.6f),
          {0, 0.42f, 0});
    Shape(s, "Shine", body, kit.meshes.Sphere(0.09f), ModelBuilder::MakeMaterial("BombShine", Color::White(), Shading::Unlit, 0),
          {-0.16f, 0.6f, 0.3f});
    Shape(s, "Cap", body, kit.meshes.Cylinder(0.11f, 0.1f), Toon("BombCap", 0x8a8290), {0, 0.84f, 0});
    Shape(s, "Fuse", body, kit.meshes.Cylinder(0.03f, 0.2f), Toon("Fuse", 0xcaa070), {0.04f, 0.97f, 0});
    // Angry eyes: a bomb is something not to tap.
    auto white = ModelBuilder::MakeMaterial("BombEye", Color::White(), Shading::Unlit, 0);
    for (float x : {-0.13f, 0.13f}) {
        Shape(s, "Eye", body, kit.meshes.Sphere(0.075f), white, {x, 0.5f, 0.35f});
        GameObject* brow = Shape(s, "Brow", body, kit.meshes.Box({0.15f, 0.035f, 0.03f}), Toon("Brow", 0xff5a4a), {x, 0.61f, 0.37f});
        // Opposite tilts lower the inner ends of the brows, which makes the frown; with equal
        // signs both would slope the same way.
        brow->transform().localRotation = Quat::Euler(0, 0, x > 0 ? 20.0f : -20.0f);
    }
    // A child of the body, so it moves with the fuse, whose tip is at about 1.07. Looping at 24 a
    // second with a life of 0.25 seconds keeps around six sparks in the air, and playOnAwake
    // lights it without a call.
    ParticleEffect* spark = Puff(s, body, "Spark", Color::Hex(0xffd040), 0);
    spark->gameObject()->transform().localPosition = {0.04f, 1.08f, 0};
    spark->loop = true;
    spark->rate = 24;
    spark->lifetime = 0.25f;
    spark->speed = 0.6f;
    spark->size = 0.06f;
    spark->gravity = {};
    spark->playOnAwake = true;
    Animator* anim = AddAnimator(model, content::HoleBombKit(), "Hide", {"Explosion"}, HP_BombChangeMove::kPopUpState);

    auto* cycle = AddCycle<HP_BombChangeMove>(bomb, holes, t, anim, p);
    cycle->bomb_up_anim = anim->ClipLength(HP_BombChangeMove::kPopUpState);
    cycle->paticlePuziri = Puff(s, bomb, "Dust", Color::Hex(0x9a9098), 14);
    cycle->bombTransform = bomb;
    // The bomb's own tap component, on an object with no collider: no tap reaches it, so its cycle
    // never stops and no pig is reopened for paid taps by the bomb's moves.
    cycle->hp_ZeludMove = s.CreateObject("Unfed", bomb)->AddComponent<HP_ZeludMove>();

    auto* pick = bomb->AddComponent<HP_BombPick>();
    // This hangs on the bomb's root, unlike the spark, so the model's explosion pose does not move
    // the burst.
    ParticleEffect* bang = Puff(s, bomb, "Explosion", Color::Hex(0xff8a30), 40);
    bang->gameObject()->transform().localPosition = {0, 0.8f, 0};
    bang->speed = 3;
    bang->size = 0.18f;
    pick->explosionParticles = bang;
    pick->explosionAnimClip = anim->ClipLength("Explosion");
    pick->animator = anim;
    pick->hp_GameSound = p.sound;
    pick->hp_Hearts = p.hearts;
    bomb->SetActive(false);
    bomb->MarkTemplate();
    p.spawner->bomb = bomb;
}

void Scarecrow(Scene& s, Kit& kit) {
    ModelBuilder b(s, kit.meshes);
    GameObject* root = s.CreateObject("Pugalo");
    root->transform().localPosition = {0, 0, 0.1f};
    // Wide and deep enough to hold a pig or bomb waiting at the field's centre for its first hole.
    auto* box = root->AddComponent<BoxCollider>();
    // With the root at z 0.1 the box spans x -0.7 to 0.7, y -0.3 to 2.5 and z -0.6 to 0.8. A pig's
    // or bomb's sphere at the centre reaches 0.6 sideways and from y -0.25 to 0.95, so it just
    // fits. Check both when changing either size.
    box->center = {0, 1.1f, 0};
    box->size = {1.4f, 2.8f, 1.4f};
    GameObject* model = b.AddGroup(root, "Model");
    auto straw = Toon("Straw", 0xf2cf63);
    auto shirt = Toon("Shirt", 0x5b8fd9);
    auto sack = Toon("Sack", 0xe3c59a);
    Shape(s, "Pole", model, kit.meshes.Cylinder(0.06f, 2.0f), Toon("Pole", 0x8a6240), {0, 1.0f, 0});
    Shape(s, "Body", model, kit.meshes.Box({0.62f, 0.7f, 0.34f}, 0.12f), shirt, {0, 1.35f, 0});
    Shape(s, "Patch", model, kit.meshes.Box({0.16f, 0.16f, 0.02f}, 0.02f), Toon("Patch", 0xff8fb1), {0.14f, 1.25f, 0.18f});
    Shape(s, "Belt", model, kit.meshes.Box({0.64f, 0.08f, 0.36f}, 0.03f), Toon("Belt", 0x7a5230), {0, 1.04f, 0});
    for (float x : {-0.28f, 0.0f, 0.28f})
        Shape(s, "Tuft", model, kit.meshes.Cone(0.08f, 0.26f), straw, {x, 0.9f, 0})->transform().localRotation =
            Quat::Euler(180, 0, 0);
    GameObject* head = b.AddGroup(model, "Head", {0, 1.78f, 0});
    Shape(s, "Sack", head, kit.meshes.Sphere(0.27f), sack, {0, 0.05f, 0});
    auto ink = ModelBuilder::MakeMaterial("Stitch", Color::Hex(0x4a3426), Shading::Unlit, 0);
    for (float x : {-0.1f, 0.1f}) Shape(s, "Eye", head, kit.meshes.Sphere(0.035f), ink, {x, 0.1f, 0.25f});
    Shape(s, "Smile", head, kit.meshes.Torus(0.08f, 0.015f), ink, {0, -0.02f, 0.24f})->transform().localRotation =
        Quat::Euler(90, 0, 0);
    Shape(s, "Brim", head, kit.meshes.Cylinder(0.42f, 0.04f), straw, {0, 0.25f, 0});
    Shape(s, "Crown", head, kit.meshes.Cone(0.24f, 0.34f), straw, {0, 0.42f, 0});
    for (float side : {1.0f, -1.0f}) {
        GameObject* arm = b.AddGroup(model, side > 0 ? "ArmL" : "ArmR", {-side * 0.3f, 1.52f, 0});
        // The group's origin is the shoulder and the sleeve is shifted outwards from it, so
        // turning the group swings the whole arm from the shoulder.
        GameObject* sleeve = Shape(s, "Sleeve", arm, kit.meshes.Capsule(0.1f, 0.7f), shirt, {-side * 0.34f, 0, 0});
        sleeve->transform().localRotation = Quat::Euler(0, 0, 90);
        // The sign of side turns the cone's tip away from the body on both arms. For side 1 the
        // arm lies towards -x, and 90 degrees about z turns the tip from +y to -x.
        Shape(s, "Straw", arm, kit.meshes.Cone(0.09f, 0.22f), straw, {-side * 0.74f, 0, 0})->transform().localRotation =
            Quat::Euler(0, 0, side * 90);
    }
    // The animator sits on the root beside the pick component, and each of the two click poses has
    // its own bool and its own length.
    Animator* anim = AddAnimator(root, content::ScarecrowKit(), "Idle", {"Pick1", "Pick2"});
    auto* pick = root->AddComponent<HP_Pugalo_Pick>();
    pick->clickPugAnim1 = anim->ClipLength("Pick1");
    pick->clickPugAnim2 = anim->ClipLength("Pick2");
    pick->animator = anim;
    pick->audioSource = root->AddComponent<AudioSource>();
    pick->pickPugalo = kit.sounds.Get("hpStraw");
}

void Ducks(Scene& s, Kit& kit, const MiniGameTuning::Hp& t) {
    ModelBuilder b(s, kit.meshes);
    GameObject* spawner = s.CreateObject("Ducks");
    GameObject* duck = s.CreateObject("Duck", spawner);
    // Starts beyond the first fence post at x -7.2 and in front of the fence, which is at z -4.3.
    duck->transform().localPosition = {-8, 0, -3.4f};
    duck->transform().localRotation = Quat::Euler(0, 90, 0);  // walking along +x
    auto* col = duck->AddComponent<SphereCollider>();
    col->center = {0, 0.4f, 0};
    col->radius = 0.5f;
    GameObject* model = b.AddGroup(duck, "Model");
    auto white = Toon("Duck", 0xfffdf4, 0.4f);
    auto orange = Toon("Beak", 0xffa43a);
    Shape(s, "Body", model, kit.meshes.Ellipsoid({0.3f, 0.24f, 0.4f}), white, {0, 0.34f, 0});
    // Tilting by -70 degrees about x points the cone's tip backwards and slightly up.
    Shape(s, "TailTip", model, kit.meshes.Cone(0.12f, 0.2f), white, {0, 0.44f, -0.38f})->transform().localRotation =
        Quat::Euler(-70, 0, 0);
    for (float x : {-0.1f, 0.1f}) Shape(s, "Foot", model, kit.meshes.Ellipsoid({0.07f, 0.03f, 0.1f}), orange, {x, 0.03f, 0.05f});
    GameObject* head = b.AddGroup(model, "Head", {0, 0.62f, 0.26f});
    Shape(s, "Skull", head, kit.meshes.Sphere(0.18f), white, {0, 0.06f, 0});
    Shape(s, "Beak", head, kit.meshes.Ellipsoid({0.09f, 0.04f, 0.12f}), orange, {0, 0.02f, 0.18f});
    auto eye = ModelBuilder::MakeMaterial("DuckEye", Color::Hex(0x2b1d26), Shading::Unlit, 0);
    for (float x : {-0.09f, 0.09f}) Shape(s, "Eye", head, kit.meshes.Sphere(0.03f), eye, {x, 0.1f, 0.13f});
    for (float side : {1.0f, -1.0f}) {
        // The group's origin is where the wing joins the body, so a flap turns about that joint
        // and not about the middle of the feathers.
        GameObject* wing = b.AddGroup(model, side > 0 ? "WingL" : "WingR", {-side * 0.27f, 0.42f, 0});
        Shape(s, "Feathers", wing, kit.meshes.Ellipsoid({0.06f, 0.16f, 0.26f}), white, {-side * 0.02f, -0.04f, -0.02f});
    }
    Animator* anim = AddAnimator(duck, content::DuckKit(), "Walk", {"Duck_Click"});
    duck->AddComponent<HP_Duck_move>()->speed_move = t.speed_move;
    auto* click = duck->AddComponent<HP_Duck_Click>();
    click->duckPickAnim = anim->ClipLength("Duck_Click");
    click->animator = anim;
    click->audioSource = duck->AddComponent<AudioSource>();
    click->click_Duck = kit.sounds.Get("hpQuack");
    click->feather_particle = Puff(s, duck, "Feathers", Color::White(), 18);
    click->feather_particle->gameObject()->transform().localPosition = {0, 0.5f, 0};
    duck->SetActive(false);
    duck->MarkTemplate();
    // The spawner is on the parent, which stays active; the duck under it is switched off and
    // serves only to be copied.
    auto* ducks = spawner->AddComponent<HP_Duck_Instantiate>();
    ducks->utkaObj = duck;
    ducks->time_inst_duck = t.time_inst_duck;
    ducks->destroy_time = t.destroy_time;
    ducks->startRepeatDelay = t.startRepeatDelay;
}

void Clock(Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Hp& t) {
    // The clocks' holder sits under the timer: a tapped clock finds the timer it adds to there.
    GameObject* holder = s.CreateObject("ClockParent", p.timer->gameObject());
    // The two path ends mirror each other at the same height and depth. They serve both as the
    // ends of the clock's flight and as the spawner's list of starting points, so moving one
    // changes both.
    GameObject* a = s.CreateObject("ClockPathA");
    a->transform().localPosition = {-4.6f, 2.5f, 1.4f};
    GameObject* b = s.CreateObject("ClockPathB");
    b->transform().localPosition = {4.6f, 2.5f, 1.4f};

    GameObject* clock = s.CreateObject("Clock");
    auto* col = clock->AddComponent<SphereCollider>();
    // Wide enough for the bells: each centre is about 0.43 from the origin and its radius is 0.11,
    // so the farthest point is near 0.54.
    col->radius = 0.55f;
    GameObject* face = s.CreateObject("Face", clock);
    face->transform().localRotation = Quat::Euler(70, 0, 0);  // towards the camera, up and in front
    std::vector<MeshRenderer*> renderers;
    // Builds a piece and also records its renderer for HP_Clock_Pick. A piece made with Shape
    // directly would be absent from that list, so add new visible pieces through this.
    const auto part = [&](const char* name, GameObject* parent, const MeshPtr& mesh, MaterialPtr mat, Vec3 at) {
        GameObject* o = Shape(s, name, parent, mesh, std::move(mat), at);
        renderers.push_back(o->GetComponent<MeshRenderer>());
        return o;
    };
    part("Dial", face, kit.meshes.Cylinder(0.34f, 0.08f), Toon("Dial", 0xfffdf5, 0.4f), {});
    part("Rim", face, kit.meshes.Torus(0.36f, 0.05f), Toon("ClockRim", 0xff7fa6, 0.5f), {});
    auto hands = ModelBuilder::MakeMaterial("Hands", Color::Hex(0x333340), Shading::Unlit, 0);
    // The dial's upper face is at 0.04, and the hands, 0.02 thick and centred at 0.05, rest on it.
    // This hand runs towards -z, which the tilt of the face turns upwards.
    part("Hour", face, kit.meshes.Box({0.04f, 0.02f, 0.16f}), hands, {0, 0.05f, -0.07f});
    part("Minute", face, kit.meshes.Box({0.22f, 0.02f, 0.035f}), hands, {0.1f, 0.05f, 0});
    // The bells hang on the clock and not on the tilted face, so their offsets are plain up and
    // sideways.
    for (float x : {-0.22f, 0.22f}) part("Bell", clock, kit.meshes.Sphere(0.11f), Toon("ClockRim", 0xff7fa6, 0.5f), {x, 0.36f, -0.05f});
    auto* move = clock->AddComponent<HP_ClockMove>();
    move->A = a;
    move->B = b;
    move->startDelay = t.clockStartDelay;
    move->speed = t.clockSpeed;
    move->freq = t.freq;
    move->waveScale = t.waveScale;
    auto* pick = clock->AddComponent<HP_Clock_Pick>();
    pick->audioSource = clock->AddComponent<AudioSource>();
    pick->pickClock_audio = kit.sounds.Get("hpClockPick");
    pick->renderers = renderers;
    pick->particlePickClock = Puff(s, clock, "Sparkle", Color::Hex(0xfff08a), 26);
    // Upward gravity makes the sparkles drift up instead of falling.
    pick->particlePickClock->gravity = {0, 0.5f, 0};
    pick->hp_clockMove = move;
    p.clockPick = pick;
    clock->SetActive(false);
    clock->MarkTemplate();

    // Placed on the timer's own object, because the clock template is inactive. The timer
    // therefore has to exist before this runs.
    auto* spawner = p.timer->gameObject()->AddComponent<HP_Clock_Instantiate>();
    spawner->clockParent = holder;
    spawner->clockObj = clock;
    spawner->clockStartPoints = {a, b};
    spawner->maxDelayTime = t.maxDelayTime;
}

MaterialPtr Skin(const char* name, uint32_t hex, float rim) {
    return ModelBuilder::MakeMaterial(name, Color::Hex(hex), Shading::Lit, rim);
}

}  // namespace

// The field comes first because it yields the holes, and the spawner next because the pig's and
// bomb's templates store themselves in it. Timer, score, sound and hearts must be in Parts before
// the call.
void BuildWorld(Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Hp& t) {
    Sky(s);
    GameObject* holes = nullptr;
    Field(s, kit, p, t, holes);
    GameObject* players = s.CreateObject("HP_Instantiate_Player");
    p.spawner = players->AddComponent<HP_Instantiate_Player>();
    p.spawner->countInstPlayers = t.countInstPlayers;
    p.spawner->countBombs = t.countBombs;
    p.spawner->min_time_change_pos = t.min_time_change_pos;
    p.spawner->max_time_change_pos = t.max_time_change_pos;
    p.spawner->min_time_new_pos = t.min_time_new_pos;
    p.spawner->max_time_new_pos = t.max_time_new_pos;
    for (uint32_t hex : t.pigLooks) p.spawner->anotherMaterial.push_back(Skin("PigSkin", hex, 0.35f));
    // Same name, shading and rim as the shell's own material, so a look differs from the
    // template's bomb only in colour.
    for (uint32_t hex : t.bombLooks) p.spawner->anotherMaterialBomb.push_back(Skin("Bomb", hex, 0.6f));
    PigTemplate(s, kit, p, t, holes);
    BombTemplate(s, kit, p, t, holes);
    Scarecrow(s, kit);
    Ducks(s, kit, t);
    Clock(s, kit, p, t);
}

void BuildHamsterPigScene(Scene& scene, const GameConfig& config) {
    // Tuning given in the config wins over the shipped values. It is a local copy, so the
    // components take plain numbers from it and must not keep a reference.
    const MiniGameTuning tuning = config.minigames ? *config.minigames : ShippedMiniGameTuning();
    // Assets passed in are shared with the other scenes; without them a full set is made here,
    // which is slower.
    std::shared_ptr<GameAssets> assets = config.assets ? config.assets : std::make_shared<GameAssets>();
    Parts p;
    // The game's heart first: the templates wire to its score, sounds and hearts.
    GameObject* gm = scene.CreateObject("GameManager");
    p.score = gm->AddComponent<HP_Score>();
    p.timer = gm->AddComponent<HP_Timer>();
    p.timer->gameTime = tuning.hp.gameTime;
    // The running time starts equal to the full time, just as the hearts below start at their
    // maximum; change each pair together.
    p.timer->timer = tuning.hp.gameTime;
    p.sound = gm->AddComponent<HP_GameSound>();
    // Pig and bomb sounds have separate sources, so neither has to take over the other's.
    p.sound->audio_sourse_player = gm->AddComponent<AudioSource>();
    p.sound->audio_source_bomb = gm->AddComponent<AudioSource>();
    p.sound->player_Eat = assets->sounds.Get("EatAudio");
    p.sound->player_Hru = {assets->sounds.Get("hru_hru_hru"), assets->sounds.Get("OneClickPick"),
                           assets->sounds.Get("Oh")};
    p.sound->coin_Dzin = assets->sounds.Get("addCoin");
    p.sound->bomb_pick = assets->sounds.Get("bomb");
    p.hearts = gm->AddComponent<HP_Hearts>();
    p.hearts->hearts.healthCount = tuning.hp.healthCount;
    p.hearts->hearts.maxHealthCount = tuning.hp.healthCount;
    p.finish = gm->AddComponent<HP_FinishGame>();
    p.finish->hp_Score = p.score;
    p.finish->hp_Timer = p.timer;
    // The hearts reach the end of the game through this link, and the finish component in turn
    // holds the score and the timer.
    p.hearts->hp_FinishGame = p.finish;
    // The world goes before the screen, since it fills in the pig's tap, the clock's pick and the
    // coin point that the screen is wired to.
    BuildWorld(scene, *assets, p, tuning.hp);
    BuildScreen(scene, *assets, p, tuning.hp);
}

}  // namespace wumple::hp_scene
