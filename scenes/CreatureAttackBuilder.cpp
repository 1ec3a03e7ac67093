// The attack on the creature's room: the back wall on a pivot at its foot (it falls away with
// everything hung on it), the street behind with the attackers' spawn points, the attacker and
// the bullets as templates, the gun, the alarm lamp with its red wash, the attack's clock and
// music, and the scheduler.
#include <string>

#include "content/models/ModelBuilder.h"
#include "content/textures/TexturePatterns.h"
#include "creature/Attack.h"
#include "creature/AttackSound.h"
#include "creature/Attack_Disable_Buttons.h"
#include "creature/Attack_timer.h"
#include "creature/Bullet.h"
#include "creature/CM_Idle.h"
#include "creature/CM_Instantiate.h"
#include "creature/CM_Move.h"
#include "creature/CM_Point.h"
#include "creature/CameraMan.h"
#include "creature/Room_sounds.h"
#include "creature/SignalLight.h"
#include "creature/StartAttack.h"
#include "creature/WallFall.h"
#include "creature/Weapon.h"
#include "pet/RotatePlayer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/CreatureSceneParts.h"

namespace wumple::creature_scene {

using namespace platform;
using content::TexturePatterns;
using main_scene::Shape;
using main_scene::UiIcon;

namespace {

// Builds the attack half of the creature scene and leaves its pointers in Core for the other
// builders. AttackArea::Build moves the back wall's pieces onto a pivot, lays the street behind
// it, and adds the attack components to the object that already holds Attack, linking them to one
// another and filling Attack's own fields last. Attackers and bullets are made once as inactive
// templates and handed to the spawner and the gun. BuildAttack copies Core entries such as the
// sponge, so BuildCare has to run first; WireAttack comes after both, when the care buttons exist.
constexpr float kStreetDepth = 8.5f;  // from the wall's foot to the backdrop

// Gives a lit material and sets the texture's repeat counts afterwards, since MakeMaterial takes
// no scale. Surfaces that must ignore the light, such as the sky, the pellets and the recording
// lamp, call MakeMaterial directly with Shading::Unlit.
MaterialPtr Mat(const std::string& name, Color c, float rim = 0.25f, TexturePtr tex = nullptr, Vec2 tiles = {1, 1}) {
    auto m = content::ModelBuilder::MakeMaterial(name, c, Shading::Lit, rim, std::move(tex));
    m->textureScale = tiles;
    return m;
}

// Replaces the local rotation rather than adding to it, and returns the same object so that it can
// wrap a Shape call inside an expression.
GameObject* Turned(GameObject* o, Vec3 euler) {
    o->transform().localRotation = Quat::Euler(euler);
    return o;
}

// Holds references only and lives as a temporary for the length of BuildAttack. Callbacks made in
// here must therefore capture component pointers by value, never this or a member.
struct AttackArea {
    Scene& s;
    Kit& kit;
    Core& c;
    const CreatureTuning& t;

    // The wall and what hangs on it go onto a pivot along its foot, so the whole lot falls.
    GameObject* FallingWall() {
        // The pieces must already be direct children of the room. The pivot stands at the foot of
        // the back wall, so turning this one object swings everything under it about the floor
        // line.
        GameObject* pivot = s.CreateObject("FallingWall", c.room);
        pivot->transform().localPosition = {0, 0, kBackZ};
        for (const char* part : {"BackWall", "Band", "Skirting", "Pipes", "Porthole", "Shelf", "Towel"})
            for (std::size_t i = 0; i < c.room->childCount(); ++i)
                if (GameObject* o = c.room->child(i); o->name() == part) {
                    // Reparenting takes the piece out of the room's child list, which the index
                    // loop is walking, so the break has to follow at once. It also means that the
                    // first child with a given name moves and a missing piece is skipped without a
                    // message.
                    o->SetParent(pivot, true);
                    break;
                }
        // Its back, seen from the street once it lies flat.
        Shape(s, "Back", pivot, kit.meshes.Box({kHalfWidth * 2, kWallHeight, 0.06f}, 0.0f, 1),
              Mat("cr_wall_back", Color::Hex(0xc9b8a6), 0.05f), {0, kWallHeight * 0.5f, -0.04f});
        return pivot;
    }

    // The street behind the wall: paving, a row of houses and the sky.
    void Street() {
        content::MeshFactory& m = kit.meshes;
        GameObject* street = s.CreateObject("Street", c.room);
        // Centre of the paving: a plane kStreetDepth long placed here runs from the wall's foot
        // exactly to the backdrop, 4.25 to either side of this point.
        const float midZ = kBackZ - kStreetDepth * 0.5f;
        // Lowered by 0.01 so that it doesn't share a plane with surfaces lying at height 0. The 5
        // by 3 repeats over 14 by 8.5 keep the pattern nearly square: 2.8 across and about 2.83
        // deep per repeat.
        Shape(s, "Paving", street, m.Plane(14, kStreetDepth, 1),
              Mat("cr_paving", Color::White(), 0.05f,
                  TexturePatterns::Tiles(Color::Hex(0xb9c0c8), Color::Hex(0x8f98a3), 8, 128), {5, 3}),
              {0, -0.01f, midZ});
        auto sky = content::ModelBuilder::MakeMaterial(
            "cr_street_sky", Color::White(), Shading::Unlit, 0,
            TexturePatterns::Gradient(Color::Hex(0x9fd4ff), Color::Hex(0xffe7c2), 64));
        // A quad 12 high centred at 6 starts at the ground. It stands at the depth that
        // BulletTemplate uses as minZ, so both follow kStreetDepth.
        Shape(s, "Sky", street, m.Quad(24, 12), sky, {0, 6, kBackZ - kStreetDepth});
        // One colour per house; the loop below indexes this array up to 5, so the two counts must
        // stay equal.
        const Color houses[] = {Color::Hex(0xf2a58e), Color::Hex(0xf7d08a), Color::Hex(0x9fd8c0), Color::Hex(0xc4b5f0),
                                Color::Hex(0xf2a58e), Color::Hex(0x9fc8f0)};
        for (int i = 0; i < 6; ++i) {
            // The houses stand 2.6 apart from -6.5 to 6.5, and at 2.4 wide they leave gaps of 0.2.
            // The remainder varies the heights without a random source: for i = 0, 1, 2 it gives
            // 0, 2, 1, so h is 2.2, 3.6, 2.9, and then the pattern repeats.
            const float x = -6.5f + 2.6f * float(i), h = 2.2f + 0.7f * float((i * 5) % 3);
            // Half the height as y puts the foot on the ground. With its centre 1.0 before the sky
            // and a depth of 1.2, the house's back stays 0.4 clear of it.
            GameObject* house = Shape(s, "House" + std::to_string(i), street, m.Box({2.4f, h, 1.2f}, 0.04f, 2),
                                      Mat("cr_house" + std::to_string(i), houses[i], 0.2f),
                                      {x, h * 0.5f, kBackZ - kStreetDepth + 1.0f});
            auto glass = Mat("cr_house_window", Color::Hex(0xfff4c9), 0.4f);
            // Children of the house, so the offsets count from its centre. The front face is at
            // 0.6 and a pane 0.04 thick at 0.61 reaches from 0.59 to 0.63, slightly sunk in and
            // still visible.
            for (float wx : {-0.5f, 0.5f})
                Shape(s, "Window", house, m.Box({0.45f, 0.5f, 0.04f}, 0.02f, 1), glass, {wx, h * 0.22f, 0.61f});
        }
    }

    // An attacker: a man in a suit whose head is a film camera. Its body leans back when hit
    // and falls flat when down.
    GameObject* CameraManTemplate() {
        content::MeshFactory& m = kit.meshes;
        // Three nested objects keep the motions apart: the root carries the position, collider and
        // logic, Turn takes the left and right facing, and Tilt takes the lean. Visible parts hang
        // under Tilt; one put on the root would stay upright when the body falls.
        GameObject* root = s.CreateObject("CameraMan", c.attack->gameObject());
        // The tag's text comes from Bullet, so the attacker and the bullet code share one
        // constant.
        root->SetTag(Bullet::kEnemyTag);
        GameObject* turn = s.CreateObject("Turn", root);
        GameObject* tilt = s.CreateObject("Tilt", turn);
        auto suit = Mat("cm_suit", Color::Hex(0x3b4a6b), 0.3f);
        auto shirt = Mat("cm_shirt", Color::Hex(0xf7f7f2), 0.2f);
        auto grey = Mat("cm_camera", Color::Hex(0x6c7280), 0.45f);
        auto dark = Mat("cm_dark", Color::Hex(0x23262e), 0.4f);
        for (float x : {-0.11f, 0.11f}) {
            Shape(s, "Leg", tilt, m.Capsule(0.08f, 0.5f, 12, 4), suit, {x, 0.27f, 0});
            Shape(s, "Shoe", tilt, m.Ellipsoid({0.08f, 0.05f, 0.13f}, 12, 8), dark, {x, 0.04f, 0.04f});
        }
        Shape(s, "Body", tilt, m.Box({0.48f, 0.5f, 0.3f}, 0.1f, 3), suit, {0, 0.78f, 0});
        // The body's front is at 0.15, so half of the shirt's 0.02 thickness shows. The tie sits
        // at 0.165 and reaches 0.175, past the shirt's 0.16, which keeps it from vanishing into
        // the cloth.
        Shape(s, "Shirt", tilt, m.Box({0.14f, 0.36f, 0.02f}, 0.01f, 1), shirt, {0, 0.84f, 0.15f});
        Shape(s, "Tie", tilt, m.Box({0.05f, 0.28f, 0.02f}, 0.01f, 1), Mat("cm_tie", Color::Hex(0xe0413d), 0.3f),
              {0, 0.82f, 0.165f});
        // Multiplying x by 40 mirrors the angle along with the side: -12 degrees for the left
        // value, 12 for the right.
        for (float x : {-0.3f, 0.3f})
            Turned(Shape(s, "Arm", tilt, m.Capsule(0.065f, 0.46f, 12, 4), suit, {x, 0.76f, 0.02f}), {0, 0, x * 40});
        GameObject* head = Shape(s, "Camera", tilt, m.Box({0.44f, 0.32f, 0.38f}, 0.05f, 3), grey, {0, 1.2f, 0});
        // A cylinder's axis is its local y, and the quarter turn about x points it forward. The
        // glass is a child of the lens, so its offset of 0.081 on y lies along that axis, just
        // past the lens's half length of 0.08.
        GameObject* lens = Turned(Shape(s, "Lens", head, m.Cylinder(0.11f, 0.16f, 20), dark, {0, 0, 0.25f}), {90, 0, 0});
        Shape(s, "Glass", lens, m.Cylinder(0.085f, 0.01f, 20), Mat("cm_glass", Color::Hex(0x5fa8ff), 0.8f),
              {0, 0.081f, 0});
        for (float x : {-0.1f, 0.1f})
            Turned(Shape(s, "Reel", head, m.Cylinder(0.11f, 0.05f, 20), dark, {x, 0.28f, -0.05f}), {0, 0, 90});
        auto rec = content::ModelBuilder::MakeMaterial("cm_rec", Color::Hex(0xff3b30), Shading::Unlit, 0);
        Shape(s, "Rec", head, m.Sphere(0.025f, 8, 6), rec, {0.16f, 0.1f, 0.19f});

        // The box belongs to the root and so neither turns nor leans with the body. Centred at
        // half its height, it starts at the feet and goes up to 1.5.
        auto* box = root->AddComponent<BoxCollider>();
        box->size = {0.7f, 1.5f, 0.55f};
        box->center = {0, 0.75f, 0};
        auto* anim = root->AddComponent<Animator>();
        // The empty last field marks the state that needs no parameter; the others name the one
        // that leads to them. Walk and Idle loop, React and Dying play once.
        anim->AddState({"Walk", 0.8f, true, ""});
        for (const char* p : {"Idle", "React", "Dying"}) anim->AddParameter(p);
        anim->AddState({"Dying", 1.0f, false, "Dying"});
        anim->AddState({"React", 0.5f, false, "React"});
        anim->AddState({"Idle", 1.0f, true, "Idle"});
        auto* idle = root->AddComponent<CM_Idle>();
        idle->animator = anim;
        auto* move = root->AddComponent<CM_Move>();
        move->StopTime = 1.2f;
        auto* rotate = turn->AddComponent<RotatePlayer>();
        // The facing is set on Turn, so the root's axes stay fixed while the figure looks along
        // its walk, -90 or 90 degrees about y.
        rotate->RotationSpeed = 8;
        rotate->LeftAngles = {0, -90, 0};
        rotate->RightAngles = {0, 90, 0};
        auto* cm = root->AddComponent<CameraMan>();
        cm->animator = anim;
        cm->cm_move = move;
        cm->rotatePlayer = rotate;
        cm->tilt = tilt;
        // Read back from the clip, so it must come after the React state is added; changing that
        // state's 0.5 seconds changes this too.
        cm->reactAnim = anim->ClipLength("React");
        cm->needReactCount = t.needReactCount;
        cm->coinAddCount = t.coinAddCount;
        cm->expCount = t.expCount;
        cm->audioSource = root->AddComponent<AudioSource>();
        cm->udar = kit.sounds.Get("CM_udar");
        root->MarkTemplate();
        // The template itself stays inactive and out of play. CM_Instantiate receives it as the
        // pattern for the attackers.
        root->SetActive(false);
        return root;
    }

    // Standing points across the street, walking points further back, each walk with its ends.
    void SpawnPoints(CM_Instantiate& spawner) {
        GameObject* idle = s.CreateObject("PointsIdle", c.attack->gameObject());
        // Positions are local to the attack's object. The depths used are -3.6, -4.2, -5.6 and
        // -6.0, which leaves lanes free for the walkers at the depths in rows below.
        const Vec3 standing[] = {{-2.5f, 0, -3.6f}, {-1.35f, 0, -4.2f}, {1.35f, 0, -4.2f}, {2.5f, 0, -3.6f},
                                 {0.0f, 0, -5.6f},  {-2.0f, 0, -6.0f}, {2.0f, 0, -6.0f}};
        int k = 0;
        for (Vec3 p : standing) {
            GameObject* point = s.CreateObject("Point" + std::to_string(k++), idle);
            point->transform().localPosition = p;
            point->AddComponent<CM_Point>();
        }
        GameObject* walk = s.CreateObject("PointsWalk", c.attack->gameObject());
        // One walk runs between the standing depths -4.2 and -5.6, two run behind -6.0. A standing
        // point moved onto one of these depths would put its attacker in a walker's way.
        const float rows[] = {-4.9f, -6.8f, -7.4f};
        k = 0;
        for (float z : rows) {
            GameObject* point = s.CreateObject("Walk" + std::to_string(k), walk);
            point->transform().localPosition = {k == 1 ? 0.6f : -0.4f, 0, z};
            auto* p = point->AddComponent<CM_Point>();
            p->leftTarget = s.CreateObject("LeftTarget", point);
            // The targets are children of the walk point, so its own x shifts them. Counted from
            // the parent of the points, walk 0 goes from -2.4 to 1.6, walk 1 from -1.1 to 2.4 and
            // walk 2 from -1.8 to 1.2.
            p->leftTarget->transform().localPosition = {-2.0f + 0.3f * float(k), 0, 0};
            p->rightTarget = s.CreateObject("RightTarget", point);
            p->rightTarget->transform().localPosition = {2.0f - 0.2f * float(k), 0, 0};
            ++k;
        }
        spawner.points_parent_idle = idle;
        spawner.points_parent_walk = walk;
    }

    // A shot of each creature level: a glowing pellet.
    GameObject* BulletTemplate(int level, Color color) {
        GameObject* o = s.CreateObject("BulletLev" + std::to_string(level));
        auto glow = content::ModelBuilder::MakeMaterial("cr_bullet" + std::to_string(level), color, Shading::Unlit, 0);
        // The radius grows with the level: 0.06, 0.07 and 0.08.
        Shape(s, "Pellet", o, kit.meshes.Sphere(0.05f + 0.01f * float(level), 10, 8), glow, {});
        auto* body = o->AddComponent<Rigidbody>();
        // Without gravity a shot keeps to a straight line down the street.
        body->useGravity = false;
        o->AddComponent<Bullet>()->minZ = kBackZ - kStreetDepth;
        o->MarkTemplate();
        o->SetActive(false);
        return o;
    }

    // The alarm lamp high on the left wall and the red wash over the screen.
    void Alarm() {
        content::MeshFactory& m = kit.meshes;
        GameObject* lamp = s.CreateObject("SignalLamp", c.room);
        lamp->transform().localPosition = {-kHalfWidth + 0.02f, 2.55f, -0.4f};
        // Tips the lamp's local y into the room, so the dome's offset along y sticks out from the
        // left wall instead of upwards.
        lamp->transform().localRotation = Quat::Euler(0, 0, -90);
        Shape(s, "Base", lamp, m.Cylinder(0.16f, 0.06f, 20), Mat("cr_lamp_base", Color::Hex(0x9aa3ad), 0.4f), {});
        auto glass = Mat("cr_lamp_glass", Color::Hex(0x8a2a2a), 0.5f);
        Shape(s, "Dome", lamp, m.Sphere(0.13f, 16, 10), glass, {0, 0.07f, 0}, {1, 0.9f, 1});
        auto* signal = lamp->AddComponent<SignalLight>();
        signal->mainMat = glass;
        // The dome is drawn with glass itself, while the off and on looks are separate copies.
        // Changing mainMat at run time thus leaves both references intact.
        signal->offMat = std::make_shared<Material>(*glass);
        signal->onMat = std::make_shared<Material>(*glass);
        signal->onMat->color = Color::Hex(0xff4a3d);
        signal->onMat->emissionColor = Color::Hex(0xff2a1a);
        auto* red = s.CreateObject("LightRed", lamp)->AddComponent<Light>();
        red->color = Color::Hex(0xff3b30);
        red->intensity = 0;
        red->SetEnabled(false);  // the sun lights the room; the lamp's light is the wash below
        signal->lightRed = red;
        signal->room_sounds = c.roomSounds;
        signal->levels = c.levels;
        signal->zb_sleep = c.sleep;
        GameObject* wash = main_scene::UiImage(s, "RedWash", c.canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720},
                                               Color(1, 0.1f, 0.05f, 0));
        wash->GetComponent<RectTransform>()->Stretch();
        // The wash is stretched over the whole canvas; as a raycast target it would take the taps
        // meant for the controls beneath it. It starts inactive and with zero alpha, so the screen
        // stays clear until the alarm.
        wash->GetComponent<Image>()->raycastTarget = false;
        wash->SetActive(false);
        signal->glow = wash->GetComponent<Image>();
        c.signalLight = signal;
    }

    // The clock under the experience bar.
    void Clock(Attack_timer& timer) {
        GameObject* panel = Panel(s, kit, "AttackTimer", c.canvas, {0.5f, 1}, {-30, -100}, {170, 60});
        UiIcon(s, kit, "Icon", panel, "clock", {0, 0.5f}, {10, 0}, {44, 44});
        // The text is a starting value; the length of the attack comes from the tuning's
        // timeAttack, set in Build.
        Text* text = Label(s, "Time", panel, {1, 0.5f}, {-14, 0}, {110, 52}, "01:00", 34, true);
        text->color = Color::Hex(0xd8332a);
        text->alignH = TextAlignH::Right;
        panel->SetActive(false);
        timer.timerObj = panel;
        timer.timerText = text;
    }

    // The order follows the pointers: the wall needs the pivot, the gun needs the sound and the
    // wall, and Alarm must have stored c.signalLight before Attack copies it.
    void Build() {
        Attack& a = *c.attack;
        GameObject* owner = a.gameObject();
        GameObject* pivot = FallingWall();
        Street();

        // The wall and its dust, with the fall's clip and its four events.
        auto* wall = owner->AddComponent<WallFall>();
        wall->wall = pivot;
        auto* wallAnim = pivot->AddComponent<Animator>();
        wallAnim->AddState({"Stand", 1.0f, true, ""});
        wallAnim->AddParameter("Fall");
        // The clip's length and the event times all derive from fallAnim, so one change keeps them
        // in step. For a fall of 2 seconds the sound starts at 0, the dust at 1.7, the bang at 1.8
        // and the attack's song call at 2.
        wallAnim->AddState({"Fall", wall->fallAnim, false, "Fall"});
        wallAnim->AddEvent("Fall", 0.0f, [wall] { wall->WallFallSound(); });
        wallAnim->AddEvent("Fall", 0.85f * wall->fallAnim, [wall] { wall->Paricle(); });
        wallAnim->AddEvent("Fall", 0.9f * wall->fallAnim, [wall] { wall->WallBam(); });
        wallAnim->AddEvent("Fall", wall->fallAnim, [wall] { wall->AttackSound(); });
        wall->wallAnimator = wallAnim;
        // The dust belongs to the room and not to the pivot, so it doesn't swing round with the
        // wall.
        GameObject* dust = s.CreateObject("WallDust", c.room);
        dust->transform().localPosition = {0, 0.1f, kBackZ - 1.6f};
        auto* fx = dust->AddComponent<ParticleEffect>();
        fx->startColor = Color::Hex(0xd9cbb8, 0.85f);
        fx->endColor = Color::Hex(0xeee4d6, 0.0f);
        // One puff per fall: a burst of 40, then 60 a second for 0.4 seconds, about 24 more.
        fx->loop = false;
        fx->duration = 0.4f;
        fx->burst = 40;
        fx->rate = 60;
        fx->lifetime = 1.6f;
        fx->size = 0.7f;
        fx->speed = 2.2f;
        fx->spreadDegrees = 85;
        fx->gravity = {0, -0.6f, 0};
        wall->wallEffect = fx;
        wall->room_sounds = c.roomSounds;
        wall->parasite_animation = c.parasite;
        wall->levels = c.levels;

        auto* spawner = owner->AddComponent<CM_Instantiate>();
        spawner->attack = &a;
        spawner->cm_template = CameraManTemplate();
        SpawnPoints(*spawner);

        auto* sound = owner->AddComponent<AttackSound>();
        sound->audioSource = owner->AddComponent<AudioSource>();
        sound->attackSong = kit.sounds.Get("ZB_attackSong");
        sound->audioSource->clip = sound->attackSong;
        sound->audioSource->loop = true;
        sound->audioSource->volume = 0.7f;
        sound->shootLev1 = kit.sounds.Get("ZB_shoot1");
        sound->shootLev2 = kit.sounds.Get("ZB_shoot2");
        sound->shootLev3 = kit.sounds.Get("ZB_shoot3");
        // Set late because the sound component didn't exist when the wall was made. The clip's
        // last event reaches it through the wall at run time, so it has to be in place before the
        // first fall.
        wall->attackSound = sound;

        auto* gun = owner->AddComponent<Weapon>();
        gun->bulletTemplateLev1 = BulletTemplate(1, Color::Hex(0xffe14d));
        gun->bulletTemplateLev2 = BulletTemplate(2, Color::Hex(0x5ff2ff));
        gun->bulletTemplateLev3 = BulletTemplate(3, Color::Hex(0xff6bd6));
        // Created without a parent, so its position counts from the scene's origin and not from
        // the room or the attack's object.
        gun->spawnBullet = s.CreateObject("Muzzle");
        gun->spawnBullet->transform().localPosition = {0.45f, 0.75f, 2.7f};
        gun->shootForce = t.shootForce;
        gun->attack = &a;
        gun->attackSound = sound;
        gun->levels = c.levels;
        gun->wallFall = wall;

        Alarm();
        auto* timer = owner->AddComponent<Attack_timer>();
        timer->timeAttack = t.timeAttack;
        timer->attack = &a;
        Clock(*timer);

        auto* start = owner->AddComponent<StartAttack>();
        start->timeFirstAttack = t.timeFirstAttack;
        start->timeForStart = t.timeForStart;
        start->attack = &a;
        start->levels = c.levels;
        start->zb_sleep = c.sleep;
        start->zb_tutorial = c.tutorial;
        // Filled in by BuildCare; run in the other order, the scheduler would be given whatever
        // Core held before the sponge was made.
        start->zb_gubka_drag_and_drop = c.sponge;

        // Gets just the attack here. The controls it handles come from other builders and are
        // added by WireAttack.
        c.disableButtons = owner->AddComponent<Attack_Disable_Buttons>();
        c.disableButtons->attack = &a;

        // Attack and its helpers point at each other, so these links can be made only now, with
        // both sides built.
        a.parasite_animattion = c.parasite;
        a.wallFall = wall;
        a.signalLight = c.signalLight;
        a.cm_instantiate = spawner;
        a.attack_tmer = timer;
        a.zb_getCoins = c.coins;
        a.zb_getExperience = c.experienceFlight;
        a.levels = c.levels;
        a.zb_tutorial = c.tutorial;
        a.startAttack = start;
        a.attackSound = sound;
        c.startAttack = start;
        c.wallFall = wall;
        c.cmInstantiate = spawner;
        c.attackTimer = timer;
        c.attackSound = sound;
        c.weapon = gun;
    }
};

}  // namespace

void BuildAttack(Scene& s, Kit& kit, Core& c, const CreatureTuning& t) { AttackArea{s, kit, c, t}.Build(); }

// Needs the component made by BuildAttack, plus the care buttons and the shower arm that BuildCare
// puts into Core. Calling it before BuildAttack would go through an unset pointer.
void WireAttack(Core& c) {
    c.disableButtons->buttons = c.careButtons;
    c.disableButtons->cloud = c.cloud;
    c.disableButtons->foodMenu = c.foodMenu;
    c.disableButtons->zb_foodButton = c.zbFoodButton;
    c.disableButtons->zb_dush_upDown = c.showerArm;
}

}  // namespace wumple::creature_scene
