/*
 * Builds the jumping game's world and then hands over to the screen builder. Each step creates its
 * objects in the scene and leaves pointers to the components in a shared Parts, from which later
 * steps wire themselves together. The steps therefore run in a fixed order: the centre and the
 * bubbles come before the pet and the fly, and the manager comes last to join the jump to the
 * score, coins and sound. The geometry hangs on a few radii and depths that the pet, the bubbles
 * and the jump's ray share.
 */
#include "scenes/CirclePigScene.h"

#include <cmath>

#include "content/models/ModelBuilder.h"
#include "content/poses/CirclePigPoses.h"
#include "content/poses/PoseAnimator.h"
#include "content/textures/TexturePatterns.h"
#include "minigames/cp/CP_Coins.h"
#include "minigames/cp/CP_Donut_and_Plates.h"
#include "minigames/cp/CP_FinishGame.h"
#include "minigames/cp/CP_GameSound.h"
#include "minigames/cp/CP_Jump.h"
#include "minigames/cp/CP_LookAt_Move.h"
#include "minigames/cp/CP_Muha.h"
#include "minigames/cp/CP_Muha_LookAt.h"
#include "minigames/cp/CP_Score.h"
#include "minigames/cp/CP_Sin.h"
#include "pet/Blink.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Scene.h"
#include "scenes/CirclePigParts.h"
#include "scenes/SceneRegistry.h"

namespace wumple::cp_scene {

using namespace platform;
using content::ModelBuilder;
using content::TexturePatterns;
using main_scene::Shape;

namespace {

// The layout, in the x-y plane round the origin. The pet runs at kRunRadius with its middle;
// a jump takes it in to the bubbles' ring, and its ray (into the screen) reaches the bubbles,
// which float behind its plane, only near a jump's far end.
constexpr float kRingRadius = 4.2f;   // the track's middle
// The track's tube reaches in to 4.2 - 0.32 = 3.88, so the pet's middle runs about half a unit
// inside it.
constexpr float kRunRadius = 3.35f;   // the pet's middle
// With the twelve bubbles the tuning allows at most, neighbouring middles are 2 * 1.95 * sin(15°),
// about 1.01, apart. A bubble is 0.92 across, so they just clear each other; a smaller ring or
// bigger bubbles would make them overlap.
constexpr float kBubbleRing = 1.95f;  // the bubbles' middles
constexpr float kBubbleRadius = 0.46f;
constexpr float kBubbleDepth = -1.2f;  // behind the pet's plane
constexpr float kRayLength = 2.0f;
// 3.35 - 1.95 - 0.46 leaves 0.94 between the running pet's middle and the nearest edge of a
// bubble. Changing a radius so that this falls to 0.5 or less stops the build.
static_assert(kRunRadius - kBubbleRing - kBubbleRadius > 0.5f, "between jumps no bubble is in reach");
// The far side of a bubble is 1.2 + 0.46 = 1.66 behind the pet's plane, and the ray of 2.0 passes
// it.
static_assert(kRayLength > -kBubbleDepth + kBubbleRadius, "the ray goes through a bubble");

MaterialPtr Toon(const char* name, uint32_t hex, float rim = 0.3f) {
    return ModelBuilder::MakeMaterial(name, Color::Hex(hex), Shading::Toon, rim);
}

// Shapes that face the camera: the kit's discs and rings lie in x-z, the game in x-y.
const Quat kFaceCamera = Quat::Euler(90, 0, 0);

// The camera sits at z = 14 looking down at the origin, so a smaller z is farther away. From back
// to front come the wall at -6, the floor at -2.4, the stand at -1.6, the bubbles at -1.2 and the
// track at 0.
void Stage(Scene& s, Kit& kit) {
    RenderSettings& rs = s.renderSettings();
    rs.backgroundColor = Color::Hex(0xffe3ec);
    rs.skyColor = Color::Hex(0xfff4f8);
    rs.groundColor = Color::Hex(0xf2c6d6);
    rs.ambientColor = Color::Hex(0xb8a8b8);
    main_scene::MainCamera(s, {0, 0, 14}, {0, 0, 0}, 42);
    GameObject* sun = s.CreateObject("Directional Light");
    // From above, left and in front, as the camera sees the game.
    sun->transform().LookAt({0.35f, -0.55f, -0.75f});
    sun->AddComponent<Light>()->color = Color(1, 0.97f, 0.92f);

    // A candy-striped wall far behind, and the round track the pet runs inside.
    auto wall = ModelBuilder::MakeMaterial("Wall", Color::White(), Shading::Unlit, 0,
                                           TexturePatterns::Stripes(Color::Hex(0xffd6e4), Color::Hex(0xffe9f0), 12, 128));
    wall->textureScale = {3, 2};
    Shape(s, "Wall", nullptr, kit.meshes.Quad(34, 20), wall, {0, 0, -6});
    GameObject* track = Shape(s, "Track", nullptr, kit.meshes.Torus(kRingRadius, 0.32f, 64, 14),
                              Toon("Track", 0xff9fbf, 0.45f), {0, 0, 0});
    track->transform().localRotation = kFaceCamera;
    // The rim's tube starts at 4.56 - 0.1 = 4.46, inside the track's outer edge at 4.52, so the
    // two overlap and no gap shows between them.
    GameObject* rim = Shape(s, "TrackRim", nullptr, kit.meshes.Torus(kRingRadius + 0.36f, 0.1f, 64, 8),
                            Toon("TrackRim", 0xfff4f8, 0.3f), {0, 0, -0.1f});
    rim->transform().localRotation = kFaceCamera;
    auto floorMat = ModelBuilder::MakeMaterial("Floor", Color::Hex(0xfff3e6), Shading::Unlit, 0);
    // Bubbles reach back to -1.66, so at -2.4 the disc stays clear behind them.
    GameObject* floor = Shape(s, "Floor", nullptr, kit.meshes.Cylinder(kRingRadius, 0.1f, 64), floorMat, {0, 0, -2.4f});
    floor->transform().localRotation = kFaceCamera;
}

// The centre the pet looks at, with a striped ball on a little stand that hops at every tap.
void Centre(Scene& s, Kit& kit, Parts& p, GameObject*& centre, const CirclePigTuning& t) {
    // Left at the origin, which the ring, the bubbles and the pet's first LookAt also use as their
    // middle.
    centre = s.CreateObject("Centre");
    GameObject* stand = Shape(s, "Stand", centre, kit.meshes.Cylinder(0.75f, 0.2f, 40), Toon("Stand", 0x9fd8f5), {0, 0, -1.6f});
    stand->transform().localRotation = kFaceCamera;
    auto ballMat = ModelBuilder::MakeMaterial("Ball", Color::White(), Shading::Toon, 0.4f,
                                              TexturePatterns::Stripes(Color::Hex(0xff6f91), Color::Hex(0xfff7c2), 6, 64));
    GameObject* ball = Shape(s, "Ball", nullptr, kit.meshes.Sphere(0.42f), ballMat, {0, -0.1f, -0.4f});
    // A separate marker keeps the ball's resting place. The ball itself moves, so it could not
    // serve as the fixed end of its own hop.
    GameObject* spot = s.CreateObject("BallSpot");
    spot->transform().localPosition = ball->transform().localPosition;
    p.sin = centre->AddComponent<CP_Sin>();
    // Both ends are the same spot, so the ball comes down where it left and only the upward offset
    // gives the hop its shape.
    p.sin->A = p.sin->B = spot;
    p.sin->ball = ball;
    p.sin->offset = {0, 1, 0};
    p.sin->offsetScale = t.ballOffsetScale;
    p.sin->speed = t.ballSpeed;
}

void Pet(Scene& s, Kit& kit, Parts& p, GameObject* centre, const CirclePigTuning& t) {
    ModelBuilder b(s, kit.meshes);
    GameObject* pet = s.CreateObject("Pet");
    pet->transform().localPosition = {0, -kRunRadius, 0};
    // The pet starts at the bottom of the ring, where the way to the centre is straight up the
    // screen. An up vector along y would be parallel to that, so the up is taken from the axis
    // through the screen instead.
    pet->transform().LookAt({0, 0, 0}, -Vec3::Forward());
    // The pig stands on the track with its head towards the centre and runs the way the pet
    // steps (its right): seen from the side, like a hamster in a wheel.
    GameObject* holder = b.AddGroup(pet, "PigHolder", {0, 0, -0.45f}, Quat::LookRotation(Vec3::Right(), Vec3::Forward()));
    GameObject* model = main_scene::BuildStagePig(b, holder, 6, "Pig");
    // Multiplies the scale the pig was built with instead of replacing it.
    model->transform().localScale = model->transform().localScale * 1.7f;
    auto* anim = model->AddComponent<Animator>();
    for (const char* param : {"Jump", "Jump2", "Be"}) anim->AddParameter(param);
    anim->AddState({"Be", 0.4f, false, "Be"});
    // jumpSpeed counts jumps per second, so its inverse is the length of one jump in seconds: at
    // 4, the pose lasts 0.25 s and ends with the jump. The value must not be zero.
    anim->AddState({"Jump2", 1 / t.jumpSpeed, false, "Jump2"});
    anim->AddState({"Jump", 1 / t.jumpSpeed, false, "Jump"});
    anim->AddState({"Walk", 0.5f, true, ""});
    model->AddComponent<content::PoseAnimator>()->kit = &content::JumpingPigPoseKit();

    p.move = pet->AddComponent<CP_LookAt_Move>();
    p.move->LookAtTransform = centre;
    p.move->speedMove = t.speedMove;

    CP_Jump& j = *(p.jump = pet->AddComponent<CP_Jump>());
    // In the pet's own axes, where z points at the centre. The length is 3.35 - 1.95 = 1.4, so a
    // full jump puts the pet's middle right on the bubbles' ring, in front of whichever bubble is
    // there.
    j.vectorJump = {0, 0, kRunRadius - kBubbleRing};
    j.speed = t.jumpSpeed;
    j.rayLength = kRayLength;
    j.addScoreEat = t.addScoreEat;
    j.minusScoreMuha = t.minusScoreMuha;
    j.cp_LookAt_Move = p.move;
    j.animator = anim;
    auto* blink = pet->AddComponent<Blink>();
    // A model without a Body, or a Body without a renderer, leaves the blink's list empty and the
    // rest of the pet is still built.
    if (GameObject* body = ModelBuilder::FindPart(model, "Body"))
        if (auto* r = body->GetComponent<MeshRenderer>()) blink->materials.push_back(r->sharedMaterial);
    j.blink = blink;
    p.pet = pet;
}

// The mark for an eaten donut: a faint empty plate with crumbs. It is built once and handed to the
// jump by Manager.
GameObject* EatenMark(Scene& s, Kit& kit) {
    GameObject* mark = s.CreateObject("EatenMark");
    GameObject* plate = Shape(s, "Plate", mark, kit.meshes.Cylinder(0.3f, 0.03f, 28),
                              ModelBuilder::MakeMaterial("EmptyPlate", Color::Hex(0xffffff, 0.55f), Shading::Unlit), {});
    plate->transform().localRotation = kFaceCamera;
    plate->GetComponent<MeshRenderer>()->sharedMaterial->transparent = true;
    auto crumb = Toon("Crumb", 0xd9a066);
    const Vec3 crumbs[] = {{-0.1f, 0.05f, 0.04f}, {0.08f, -0.07f, 0.04f}, {0.12f, 0.1f, 0.04f}, {-0.04f, -0.12f, 0.04f}};
    for (const Vec3& at : crumbs) Shape(s, "Crumb", mark, kit.meshes.Sphere(0.035f), crumb, at);
    // Hidden and marked as a template, because this object is a pattern and not a part of the
    // visible game.
    mark->SetActive(false);
    mark->MarkTemplate();
    return mark;
}

// Glass, dough, icings and plate patterns are made once before the loop and shared by all the
// bubbles.
void Bubbles(Scene& s, Kit& kit, Parts& p, const CirclePigTuning& t) {
    ModelBuilder b(s, kit.meshes);
    p.bubbles = s.CreateObject("PointsDonut");
    auto glass = ModelBuilder::MakeMaterial("Bubble", Color::Hex(0xbfe8ff, 0.32f), Shading::Lit, 0.9f);
    glass->transparent = true;
    auto dough = Toon("Dough", 0xd9a066);
    const std::vector<MaterialPtr> icings = {Toon("IcingPink", 0xff8fbf), Toon("IcingChoc", 0x7a4a32),
                                             Toon("IcingVanilla", 0xfff3d6), Toon("IcingMint", 0x9ee6c8),
                                             Toon("IcingBerry", 0xb56fe0)};
    const std::vector<TexturePtr> plates = {
        TexturePatterns::Dots(Color::Hex(0xffffff), Color::Hex(0x8fc8f0), 4, 0.22f, 64),
        TexturePatterns::Stripes(Color::Hex(0xffffff), Color::Hex(0xffb0c8), 6, 64),
        TexturePatterns::Checks(Color::Hex(0xffffff), Color::Hex(0xfff0a0), 4, 64)};
    for (int i = 0; i < t.bubbles; ++i) {
        // Evenly round the centre, the first one straight up.
        const float angle = kPi / 2 - 2 * kPi * float(i) / float(t.bubbles);
        // With twelve bubbles the step is 30 degrees: number 0 is at 90 degrees, (0, 1.95), and
        // number 3 at 0 degrees, (1.95, 0), so the numbers go clockwise as the camera sees them.
        const Vec3 at{kBubbleRing * std::cos(angle), kBubbleRing * std::sin(angle), kBubbleDepth};
        GameObject* bubble = Shape(s, "Bubble" + std::to_string(i), p.bubbles, kit.meshes.Sphere(kBubbleRadius), glass, at);
        // The jump's ray needs both the tag and the collider. The collider has the mesh's radius,
        // which is also the one the checks on the layout use.
        bubble->SetTag(CP_Jump::kBubbleTag);
        bubble->AddComponent<SphereCollider>()->radius = kBubbleRadius;

        GameObject* donut = b.AddGroup(bubble, "Donut");
        auto* look = donut->AddComponent<CP_Donut_and_Plates>();
        // The plate's material is made inside the loop, one for each donut, so a new texture on
        // one plate does not change the others. Icings are swapped as whole materials and can be
        // shared.
        look->plateObj = b.AddPart(donut, "Plate", kit.meshes.Cylinder(0.36f, 0.04f, 28),
                                   ModelBuilder::MakeMaterial("Plate", Color::White(), Shading::Toon, 0.2f), {0, 0, -0.08f},
                                   kFaceCamera);
        look->plates_textures = plates;
        b.AddPart(donut, "Ring", kit.meshes.Torus(0.19f, 0.085f), dough, {0, 0, 0.02f}, kFaceCamera);
        // Thinner than the dough but 0.05 nearer the camera: its front is at 0.14 against the
        // dough's 0.105, so the icing lies on top with a rim of dough round it.
        look->DonutSprite = b.AddPart(donut, "Icing", kit.meshes.Torus(0.19f, 0.07f), icings[0], {0, 0, 0.07f}, kFaceCamera);
        look->Donuts_sprites = icings;
    }
}

// The visible fly sits where it is told; its wings are posed by the fly's own kit.
GameObject* FlyModel(Scene& s, Kit& kit) {
    ModelBuilder b(s, kit.meshes);
    GameObject* fly = s.CreateObject("MuhaObj");
    // Its back towards the camera: the fly's own "up" points into the screen.
    GameObject* model = b.AddGroup(fly, "Model", {}, Quat::Euler(0, 0, 180), {1.9f, 1.9f, 1.9f});
    GameObject* body = b.AddPart(model, "Body", kit.meshes.Ellipsoid({0.1f, 0.09f, 0.15f}), Toon("FlyBody", 0x3b3a4a, 0.5f));
    b.AddPart(body, "Head", kit.meshes.Sphere(0.075f), Toon("FlyHead", 0x2c2b38, 0.5f), {0, 0.01f, 0.15f});
    auto eye = Toon("FlyEye", 0xe23b3b, 0.6f);
    b.AddPart(body, "EyeL", kit.meshes.Sphere(0.04f), eye, {-0.045f, 0.04f, 0.19f});
    b.AddPart(body, "EyeR", kit.meshes.Sphere(0.04f), eye, {0.045f, 0.04f, 0.19f});
    auto wing = ModelBuilder::MakeMaterial("FlyWing", Color::Hex(0xe8f6ff, 0.6f), Shading::Lit, 0.8f);
    wing->transparent = true;
    for (float side : {-1.0f, 1.0f}) {
        // The group is the wing's hinge at the body and the blade hangs out to the side of it, so
        // turning the group flaps the wing about its root and not its middle.
        GameObject* w = b.AddGroup(body, side < 0 ? "WingL" : "WingR", {side * 0.05f, 0.08f, 0});
        b.AddPart(w, "Blade", kit.meshes.Ellipsoid({0.13f, 0.015f, 0.07f}), wing, {side * 0.12f, 0, -0.03f});
    }
    auto* anim = model->AddComponent<Animator>();
    anim->AddParameter("Fly");
    anim->AddState({"Fly", 0.6f, true, "Fly"});
    anim->AddState({"Idle", 1.2f, true, ""});
    model->AddComponent<content::PoseAnimator>()->kit = &content::FlyPoseKit();
    return fly;
}

void Fly(Scene& s, Kit& kit, Parts& p, const CirclePigTuning& t) {
    GameObject* o = s.CreateObject("Muha");
    CP_Muha& m = *(p.muha = o->AddComponent<CP_Muha>());
    // The fly finds its donuts through the bubbles' parent, so Bubbles must have run already.
    m.pointsDonutParent = p.bubbles;
    m.timeForMove = t.timeForMove;
    m.startMoveTime = t.startMoveTime;
    m.lifeTimeMuha = t.lifeTimeMuha;
    m.waitAfterGo = t.waitAfterGo;
    m.speed = t.flySpeed;
    m.offset = {0.5f, 1, 0};
    m.offsetScale = t.flyOffsetScale;
    // Off screen round the ring: up left, up right, then down, and so on.
    // Just past the screen's edges, so it is soon back.
    const Vec3 away[] = {{-11.5f, 5, kBubbleDepth}, {11.5f, 5.5f, kBubbleDepth}, {0, -7, kBubbleDepth},
                         {-11.5f, -4, kBubbleDepth}, {11.5f, -4.5f, kBubbleDepth}, {-6, 7, kBubbleDepth},
                         {6, 7, kBubbleDepth}, {0, 7.5f, kBubbleDepth}};
    // Points are taken from the front of the list, so with two the fly leaves only to the upper
    // left or upper right. The remainder keeps the index inside the eight entries.
    for (int i = 0; i < t.awayPoints; ++i) {
        GameObject* point = s.CreateObject("GoAwayPos" + std::to_string(i), o);
        point->transform().localPosition = away[i % 8];
        m.goAwayPos.push_back(point);
    }
    m.A = s.CreateObject("MuhaA", o);
    m.B = s.CreateObject("MuhaB", o);
    m.muhaObj = FlyModel(s, kit);
    // It waits off screen for its first hop.
    m.muhaObj->transform().localPosition = away[0];
    // Both ends of the flight start where the fly is, so it has no distance to cover until a hop
    // sets new ones.
    m.A->transform().localPosition = m.B->transform().localPosition = away[0];
    m.muhaObj->AddComponent<CP_Muha_LookAt>()->B = m.B;
    // Relies on the group in FlyModel being called "Model"; rename both together, as the result of
    // Find is used unchecked.
    m.animator = m.muhaObj->Find("Model")->GetComponent<Animator>();
    m.audioSource = o->AddComponent<AudioSource>();
    m.audioSource->clip = kit.sounds.Get("cpBuzz");
    m.audioSource->loop = true;
    m.audioSource->SetVolume(0.5f);
}

void Manager(Scene& s, Kit& kit, Parts& p) {
    GameObject* gm = s.CreateObject("GameManager");
    p.sound = gm->AddComponent<CP_GameSound>();
    p.sound->audioSource = gm->AddComponent<AudioSource>();
    p.sound->eatAudio = kit.sounds.Get("cpEat");
    p.sound->eatMuha = kit.sounds.Get("cpSwat");
    p.sound->coin_Dzin = kit.sounds.Get("addCoin");
    p.score = gm->AddComponent<CP_Score>();
    p.coins = gm->AddComponent<CP_Coins>();
    p.coins->cp_Score = p.score;
    p.coins->cp_Jump = p.jump;
    p.coins->cp_GameSound = p.sound;
    p.finish = gm->AddComponent<CP_FinishGame>();
    p.finish->cp_Score = p.score;
    p.finish->pointsDonut = p.bubbles;
    // The pet was built before the manager existed, so the jump gets its sound, score, coins and
    // marks only here. p.jump must be set by then.
    CP_Jump& j = *p.jump;
    j.cp_GameSound = p.sound;
    j.cp_Score = p.score;
    j.cp_Coins = p.coins;
    j.spriteMaskParent = s.CreateObject("EatenMarks");
    j.spriteMask = EatenMark(s, kit);
}

}  // namespace

void BuildWorld(Scene& s, Kit& kit, Parts& p, const CirclePigTuning& t) {
    Stage(s, kit);
    GameObject* centre = nullptr;
    // Fills in the centre pointer through its reference parameter; Pet needs it as the point to
    // look at.
    Centre(s, kit, p, centre, t);
    Bubbles(s, kit, p, t);
    Pet(s, kit, p, centre, t);
    Fly(s, kit, p, t);
    Manager(s, kit, p);
}

void BuildCirclePigScene(Scene& scene, const GameConfig& config) {
    const MiniGameTuning tuning = config.minigames ? *config.minigames : ShippedMiniGameTuning();
    // Without assets in the config a fresh set is made, and this local pointer keeps it alive
    // until both halves are built.
    std::shared_ptr<GameAssets> assets = config.assets ? config.assets : std::make_shared<GameAssets>();
    // Carries pointers between the steps and goes away with this function, so nothing may keep a
    // reference to it.
    Parts p;
    BuildWorld(scene, *assets, p, tuning.cp);
    BuildScreen(scene, *assets, p);
}

}  // namespace wumple::cp_scene
