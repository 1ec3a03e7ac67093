/*
 * Builds the world of the gift-catching mini-game, then hands over to BuildScreen for its canvas.
 * BuildWorld sets up light and camera, the meadow, the cloud, the pet and last the falling things,
 * passing one Parts along so that later steps can link to components made by earlier ones. The
 * falling things are hidden templates: the spawner's list only points at them, repeated by the
 * counts in the tuning. Movement limits, hearts, fall speed and spawn times come from the tuning,
 * while shapes, colours and collider sizes are fixed here.
 */
#include "scenes/AngryPigGiftsScene.h"

#include "content/models/ModelBuilder.h"
#include "minigames/apg/APG_Cloud.h"
#include "minigames/apg/APG_FinishGame.h"
#include "minigames/apg/APG_GameSound.h"
#include "minigames/apg/APG_General.h"
#include "minigames/apg/APG_Ground.h"
#include "minigames/apg/APG_MoveInstantObjs.h"
#include "minigames/apg/APG_Player.h"
#include "minigames/apg/APG_Score.h"
#include "minigames/apg/APG_Timer.h"
#include "minigames/apg/APG_TouchMove.h"
#include "content/poses/PoseAnimator.h"
#include "pet/Blink.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Scene.h"
#include "scenes/AngryPigGiftsParts.h"
#include "scenes/MiniGameParts.h"
#include "scenes/SceneRegistry.h"

namespace wumple::apg_scene {

using namespace platform;
using main_scene::Shape;
using content::ModelBuilder;
using minigame_scene::Puff;

namespace {

void Sky(Scene& s) {
    RenderSettings& rs = s.renderSettings();
    rs.backgroundColor = Color::Hex(0xaee0ff);
    rs.skyColor = Color::Hex(0xd8f0ff);
    rs.groundColor = Color::Hex(0x8fc27a);
    rs.ambientColor = Color::Hex(0xe8eef2);
    rs.ambientIntensity = 0.95f;
    main_scene::MainCamera(s, {0, 2.6f, 9}, {0, 2.3f, 0}, 45);
    // From over the camera's shoulder, as in the house: the pet's face is in the light.
    GameObject* sun = s.CreateObject("Directional Light");
    sun->transform().localRotation = Quat::Euler(38, 200, 0);
    sun->AddComponent<Light>()->color = Color::Hex(0xfff4e2);
}

void Meadow(Scene& s, Kit& kit, Parts& p) {
    ModelBuilder b(s, kit.meshes);
    GameObject* ground = s.CreateObject("Ground");
    auto grass = ModelBuilder::MakeMaterial("Grass", Color::Hex(0x86cf6a), Shading::Toon);
    Shape(s, "Turf", ground, kit.meshes.Box({18, 1, 6}, 0.2f), grass, {0, -0.5f, -1});
    auto* box = ground->AddComponent<BoxCollider>();
    // The same box as the turf: centre -0.5 and height 1 put its top at y 0, so the solid ground
    // ends where the grass is seen.
    box->center = {0, -0.5f, -1};
    box->size = {18, 1, 6};
    p.ground = ground->AddComponent<APG_Ground>();
    p.ground->audioSource = ground->AddComponent<AudioSource>();
    // Hills and a few bushes behind the pet, so the meadow has depth.
    auto hill = ModelBuilder::MakeMaterial("Hill", Color::Hex(0x6fbf5b), Shading::Toon);
    auto far = ModelBuilder::MakeMaterial("FarHill", Color::Hex(0x9ad38a), Shading::Toon);
    Shape(s, "Hill1", ground, kit.meshes.Ellipsoid({5, 2.2f, 2}), far, {-5, 0, -7});
    Shape(s, "Hill2", ground, kit.meshes.Ellipsoid({6, 2.8f, 2}), far, {5.5f, 0, -8});
    auto bush = ModelBuilder::MakeMaterial("Bush", Color::Hex(0x4fa64a), Shading::Toon);
    for (float x : {-5.2f, -3.6f, 4.1f, 5.6f}) Shape(s, "Bush", ground, kit.meshes.Sphere(0.55f), bush, {x, 0.2f, -3});
    Shape(s, "Hill3", ground, kit.meshes.Ellipsoid({3.5f, 1.2f, 1.5f}), hill, {0.5f, 0, -5});
}

void Cloud(Scene& s, Kit& kit, Parts& p) {
    GameObject* cloud = s.CreateObject("Cloud");
    cloud->transform().localPosition = {0, 4.4f, -0.5f};
    auto white = ModelBuilder::MakeMaterial("Cloud", Color::White(), Shading::Toon, 0.5f);
    const Vec3 puffs[] = {{-1.1f, 0, 0}, {0, 0.25f, 0}, {1.1f, 0, 0}, {-0.5f, -0.2f, 0.3f}, {0.6f, -0.15f, 0.3f}};
    for (const Vec3& at : puffs) Shape(s, "Puff", cloud, kit.meshes.Sphere(0.7f), white, at);
    auto* anim = cloud->AddComponent<Animator>();
    anim->AddParameter("Bomb");
    anim->AddState({"Idle", 2.0f, true, ""});
    anim->AddState({"Bomb", 1.0f, false, "Bomb"});
    p.cloud = cloud->AddComponent<APG_Cloud>();
    p.cloud->animator = anim;
    // Asked for after the states are added, so the component gets the length written in the Bomb
    // state instead of a second copy of the number.
    p.cloud->cloudBombAnim = anim->ClipLength("Bomb");
    // The puffs share this one material, so a change to it recolours the whole cloud at once.
    p.cloud->material = white;
}

void AddPetAnimator(GameObject* model) {
    auto* anim = model->AddComponent<Animator>();
    for (const char* param : {"Move", "Eat", "Bomb", "Happy"}) anim->AddParameter(param);
    // Tried in this order: a hit shows over a meal, a meal over the joy, the joy over walking.
    anim->AddState({"Cry", 1.0f, false, "Bomb"});
    anim->AddState({"Eat", 0.8f, false, "Eat"});
    anim->AddState({"Happy", 1.0f, false, "Happy"});
    anim->AddState({"Walk", 1.0f, true, "Move"});
    // No parameter: this is the state left over when none of the others is called for, so it has
    // to stay last.
    anim->AddState({"Idle", 2.0f, true, ""});
    model->AddComponent<content::PoseAnimator>();
}

// Builds the pet in two layers: the root carries the collider, the body and the game components,
// and the model below it the look and the animator. Scaling the model therefore leaves the
// catching area alone.
void Pet(Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Apg& t) {
    ModelBuilder b(s, kit.meshes);
    GameObject* pet = s.CreateObject("Pet");
    pet->transform().localPosition = {0, t.startPosY, 0};
    GameObject* model = main_scene::BuildStagePig(b, pet, 6, "Pig");
    model->transform().localScale = model->transform().localScale * 1.8f;
    AddPetAnimator(model);
    auto* trigger = pet->AddComponent<SphereCollider>();
    trigger->isTrigger = true;
    // Reaches from the root's y 0 up to 1.2, and 0.6 to either side; the coin point below sits at
    // its top.
    trigger->center = {0, 0.6f, 0.1f};
    trigger->radius = 0.6f;
    auto* body = pet->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;

    p.touch = pet->AddComponent<APG_TouchMove>();
    p.touch->speedMove = t.speedMove;
    p.touch->MoveXLeftLimit = t.MoveXLeftLimit;
    p.touch->MoveXRightLimit = t.MoveXRightLimit;
    p.touch->startPosY = t.startPosY;
    p.touch->animator = model->GetComponent<Animator>();

    APG_Player& pl = *(p.player = pet->AddComponent<APG_Player>());
    pl.foodAdCount = t.foodAdCount;
    pl.bombDamage = t.bombDamage;
    pl.hearts.healthCount = t.healthCount;
    pl.hearts.maxHealthCount = t.maxHealthCount;
    pl.clockTimeAdd = t.clockTimeAdd;
    pl.animator = p.touch->animator;
    pl.audioSource = pet->AddComponent<AudioSource>();
    pl.eatingAudio = kit.sounds.Get("Mmm");
    pl.bombAudio = kit.sounds.Get("badTouch");
    pl.heartAudio = kit.sounds.Get("apgHeart");
    pl.clockAudio = kit.sounds.Get("apgClock");
    pl.eatAnim = pl.animator->ClipLength("Eat");
    // The state is called Cry while the parameter that starts it is called Bomb; ClipLength is
    // asked by state name.
    pl.bombAnim = pl.animator->ClipLength("Cry");
    pl.happyAnim = pl.animator->ClipLength("Happy");
    // The puff of soot a bomb leaves on the pet: a template, copied at each hit.
    GameObject* soot = Puff(s, pet, "PartBomb", Color::Hex(0x4a4450), 30)->gameObject();
    soot->transform().localPosition = {0, 0.9f, 0.3f};
    soot->GetComponent<ParticleEffect>()->playOnAwake = true;
    soot->SetActive(false);
    soot->MarkTemplate();
    pl.partBomb = soot;
    auto* blink = pet->AddComponent<Blink>();
    // Blink gets the Body part's material only; if the model has no such part, the list stays
    // empty and pl.blink is still set.
    if (GameObject* bodyPart = ModelBuilder::FindPart(model, "Body"))
        if (auto* r = bodyPart->GetComponent<MeshRenderer>()) blink->materials.push_back(r->sharedMaterial);
    pl.blink = blink;
    p.coinPoint = s.CreateObject("CoinPoint", pet);
    p.coinPoint->transform().localPosition = {0, 1.2f, 0};
    p.pet = pet;
}

// One falling thing: its look under a root with a body, a collider, its fall and its effect.
GameObject* Drop(Scene& s, const std::string& name, const std::string& tag, float speed, GameObject* splat,
                 const AudioClipPtr& landing, Color effectColor) {
    // The root carries the game's components and no shape; the caller hangs the look on it. Splat
    // and landing may be null: hearts and clocks have neither, and the foods have a splat but no
    // sound.
    GameObject* root = s.CreateObject(name);
    root->SetTag(tag);
    auto* collider = root->AddComponent<SphereCollider>();
    // One radius for everything that falls, whatever its look measures. With the pet's 0.6,
    // contact begins when the centres are 0.88 apart.
    collider->radius = 0.28f;
    auto* body = root->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* fall = root->AddComponent<APG_MoveInstantObjs>();
    fall->speed = speed;
    fall->klaksa = splat;
    fall->audioClip = landing;
    fall->effect = Puff(s, root, "Effect", effectColor, 16);
    return root;
}

GameObject* Splat(Scene& s, Kit& kit, const std::string& name, Color color) {
    GameObject* o = s.CreateObject(name);
    Shape(s, "Blot", o, kit.meshes.Ellipsoid({0.32f, 0.02f, 0.22f}), ModelBuilder::MakeMaterial(name, color), {});
    o->SetActive(false);
    o->MarkTemplate();
    return o;
}

// Needs p.general, whose list it fills, so the spawner has to be created first. Each block builds
// one food: a Drop root, then the shapes that make up its look. The bomb, heart and clock follow
// the same pattern.
void Templates(Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Apg& t) {
    const float v = t.fallSpeed;
    auto mat = [](const char* n, uint32_t hex) { return ModelBuilder::MakeMaterial(n, Color::Hex(hex), Shading::Toon); };
    std::vector<GameObject*> foods;
    {
        GameObject* apple = Drop(s, "Apple", "FoodAPG", v, Splat(s, kit, "AppleSplat", Color::Hex(0xe8584f)), nullptr,
                                 Color::Hex(0xff8a7a));
        Shape(s, "Fruit", apple, kit.meshes.Sphere(0.24f), mat("Apple", 0xe8403a), {});
        Shape(s, "Stem", apple, kit.meshes.Cylinder(0.025f, 0.12f), mat("Stem", 0x7a5230), {0, 0.26f, 0});
        Shape(s, "Leaf", apple, kit.meshes.Ellipsoid({0.09f, 0.03f, 0.05f}), mat("Leaf", 0x5cb85c), {0.08f, 0.28f, 0});
        foods.push_back(apple);
    }
    {
        GameObject* donut = Drop(s, "Donut", "FoodAPG", v, Splat(s, kit, "DonutSplat", Color::Hex(0xf59ac0)), nullptr,
                                 Color::Hex(0xffc0da));
        GameObject* ring = Shape(s, "Ring", donut, kit.meshes.Torus(0.17f, 0.09f), mat("Dough", 0xd9a066), {});
        // Turns the ring up so that its hole faces the camera, 10 degrees short of upright.
        ring->transform().localRotation = Quat::Euler(80, 0, 0);
        // A thinner ring moved forward: it reaches about 0.04 + 0.07 = 0.11 in front against the
        // dough's 0.09, so the icing shows on the camera's side only.
        GameObject* icing = Shape(s, "Icing", donut, kit.meshes.Torus(0.17f, 0.07f), mat("Icing", 0xff8fbf), {0, 0, 0.04f});
        icing->transform().localRotation = Quat::Euler(80, 0, 0);
        foods.push_back(donut);
    }
    {
        GameObject* cake = Drop(s, "Cake", "FoodAPG", v, Splat(s, kit, "CakeSplat", Color::Hex(0xfff1d6)), nullptr,
                                Color::Hex(0xfff3c0));
        Shape(s, "Sponge", cake, kit.meshes.Cylinder(0.22f, 0.24f), mat("Sponge", 0xf6d28b), {0, -0.04f, 0});
        Shape(s, "Cream", cake, kit.meshes.Cylinder(0.23f, 0.06f), mat("Cream", 0xfffaf0), {0, 0.1f, 0});
        Shape(s, "Cherry", cake, kit.meshes.Sphere(0.06f), mat("Cherry", 0xd8283a), {0, 0.18f, 0});
        foods.push_back(cake);
    }
    {
        GameObject* carrot = Drop(s, "Carrot", "FoodAPG", v, Splat(s, kit, "CarrotSplat", Color::Hex(0xf39a3c)), nullptr,
                                  Color::Hex(0xffc27a));
        GameObject* root = Shape(s, "Root", carrot, kit.meshes.Cone(0.12f, 0.45f), mat("Carrot", 0xf28b24), {0, 0.05f, 0});
        root->transform().localRotation = Quat::Euler(180, 0, 0);
        Shape(s, "Top", carrot, kit.meshes.Ellipsoid({0.06f, 0.12f, 0.06f}), mat("Greens", 0x4caf50), {0, 0.12f, 0});
        foods.push_back(carrot);
    }
    // Falls 15% faster than the rest: at a fallSpeed of 2 the bomb does 2.3.
    GameObject* bomb = Drop(s, "Bomb", "Bomb", v * 1.15f, Splat(s, kit, "Scorch", Color::Hex(0x3a3438)),
                            kit.sounds.Get("bomb"), Color::Hex(0xffa040));
    Shape(s, "Shell", bomb, kit.meshes.Sphere(0.26f), ModelBuilder::MakeMaterial("Bomb", Color::Hex(0x2e2a33), Shading::Lit, 0.6f), {});
    Shape(s, "Cap", bomb, kit.meshes.Cylinder(0.08f, 0.08f), mat("Cap", 0x6b6470), {0, 0.27f, 0});
    Shape(s, "Fuse", bomb, kit.meshes.Cylinder(0.02f, 0.14f), mat("Fuse", 0xcaa070), {0.03f, 0.36f, 0});
    // Puff gets 0 here, and the settings below make a steady stream instead of a burst. At 30 a
    // second, each living 0.25 seconds, 7 or 8 sparks are in the air at once.
    GameObject* spark = Puff(s, bomb, "Spark", Color::Hex(0xffd040), 0)->gameObject();
    // Just over the fuse's upper end: 0.36 plus half of 0.14 is 0.43.
    spark->transform().localPosition = {0.03f, 0.44f, 0};
    auto* sparkFx = spark->GetComponent<ParticleEffect>();
    sparkFx->loop = true;
    sparkFx->rate = 30;
    sparkFx->lifetime = 0.25f;
    sparkFx->speed = 0.6f;
    sparkFx->size = 0.05f;
    sparkFx->gravity = {};
    sparkFx->playOnAwake = true;

    GameObject* heart = Drop(s, "Heart", "Heart", v, nullptr, nullptr, Color::Hex(0xff7aa2));
    auto red = ModelBuilder::MakeMaterial("Heart", Color::Hex(0xff4f7e), Shading::Toon, 0.5f);
    Shape(s, "LobeL", heart, kit.meshes.Sphere(0.14f), red, {-0.1f, 0.06f, 0});
    Shape(s, "LobeR", heart, kit.meshes.Sphere(0.14f), red, {0.1f, 0.06f, 0});
    GameObject* tip = Shape(s, "Tip", heart, kit.meshes.Cone(0.22f, 0.3f), red, {0, -0.1f, 0});
    tip->transform().localRotation = Quat::Euler(180, 0, 0);

    GameObject* clock = Drop(s, "Clock", "Clock", v, nullptr, nullptr, Color::Hex(0x9ad0ff));
    // Only the dial and the rim are turned to face the camera. The hands and the bell hang on the
    // clock itself, so their offsets stay in its upright axes, and the hands at z 0.05 lie in
    // front of the dial.
    GameObject* face = s.CreateObject("Face", clock);
    face->transform().localRotation = Quat::Euler(90, 0, 0);
    Shape(s, "Dial", face, kit.meshes.Cylinder(0.24f, 0.06f), mat("Dial", 0xfffdf5), {});
    Shape(s, "Rim", face, kit.meshes.Cylinder(0.27f, 0.04f), mat("Rim", 0x4a90d9), {0, -0.02f, 0});
    Shape(s, "Hour", clock, kit.meshes.Box({0.03f, 0.12f, 0.02f}), mat("Hands", 0x333340), {0, 0.05f, 0.05f});
    Shape(s, "Minute", clock, kit.meshes.Box({0.15f, 0.025f, 0.02f}), mat("Hands", 0x333340), {0.07f, 0, 0.05f});
    Shape(s, "Bell", clock, kit.meshes.Sphere(0.07f), mat("Rim", 0x4a90d9), {0, 0.3f, 0});

    // The mix: so many of each kind in the list, the foods taking turns.
    std::vector<GameObject*>& list = p.general->InstantiateObjs;
    // The same template pointer goes in many times; no copies are made. With 6 foods the order is
    // apple, donut, cake, carrot, apple, donut.
    for (int i = 0; i < t.food; ++i) list.push_back(foods[static_cast<std::size_t>(i) % foods.size()]);
    for (int i = 0; i < t.bomb; ++i) list.push_back(bomb);
    for (int i = 0; i < t.heart; ++i) list.push_back(heart);
    for (int i = 0; i < t.clock; ++i) list.push_back(clock);
    // Goes over the templates, not the list: there they repeat, and a kind with a count of 0 is
    // missing yet must be hidden too. The four foods are named by index, so a fifth has to be
    // added here.
    for (GameObject* o : {foods[0], foods[1], foods[2], foods[3], bomb, heart, clock}) {
        o->SetActive(false);
        o->MarkTemplate();
    }
}

}  // namespace

// The order matters: Meadow and Cloud fill p.ground and p.cloud, which the lines after them use,
// and Templates writes into p.general's list. Moving a use ahead of its step would go through a
// null pointer.
void BuildWorld(Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Apg& t) {
    Sky(s);
    Meadow(s, kit, p);
    p.ground->destroyTimeKlaksa = t.destroyTimeKlaksa;
    p.ground->offsetPartInGroundY = t.offsetPartInGroundY;
    Cloud(s, kit, p);
    Pet(s, kit, p, t);
    GameObject* spawner = s.CreateObject("APG_General");
    p.general = spawner->AddComponent<APG_General>();
    p.general->spawnTime = t.spawnTime;
    p.general->destroyInstTime = t.destroyInstTime;
    p.general->randomInsX_a = t.randomInsX_a;
    p.general->randomInstX_b = t.randomInstX_b;
    p.general->apg_Cloud = p.cloud;
    p.general->ParentInstantiate = s.CreateObject("DropPoint", p.cloud->gameObject());
    // Under a cloud at (0, 4.4, -0.5) this comes to (0, 3.8, 0), the pet's own depth, so what
    // drops straight down from there stays in the plane the pet stands in.
    p.general->ParentInstantiate->transform().localPosition = {0, -0.6f, 0.5f};
    Templates(s, kit, p, t);
}

// A config without tuning gets the shipped values, and one without assets a fresh set. BuildScreen
// comes second because Parts then holds the world's components; score, timer, sound and finish are
// still null at that point.
void BuildAngryPigGiftsScene(Scene& scene, const GameConfig& config) {
    const MiniGameTuning tuning = config.minigames ? *config.minigames : ShippedMiniGameTuning();
    std::shared_ptr<GameAssets> assets = config.assets ? config.assets : std::make_shared<GameAssets>();
    Parts p;
    BuildWorld(scene, *assets, p, tuning.apg);
    BuildScreen(scene, *assets, p, tuning.apg);
}

}  // namespace wumple::apg_scene
