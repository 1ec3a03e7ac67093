// Washing and the hospital: the cleaning button that brings out the sponge and the shower, the
// sponge with its lather, the shower on its arm from the ceiling, the toilet brush that asks to
// be used, the flies of a dirty room, the creature's skins, and the syringe with its fee.
#include <string>

#include "content/models/ModelBuilder.h"
#include "content/textures/TexturePatterns.h"
#include "creature/Brain.h"
#include "creature/Ershik.h"
#include "creature/GL_Electricy.h"
#include "creature/WallDoor.h"
#include "rooms/TapArea.h"
#include "creature/Levels.h"
#include "creature/MuhaParticle.h"
#include "creature/Shpric.h"
#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_Dush.h"
#include "creature/ZB_Dush_UpDown.h"
#include "creature/ZB_Gubka.h"
#include "creature/ZB_Gubka_Drag_Drop.h"
#include "creature/ZB_Materials.h"
#include "creature/ZB_Sounds.h"
#include "pet/UI_Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/CreatureSceneParts.h"

namespace wumple::creature_scene {

using namespace platform;
using content::TexturePatterns;
using main_scene::Shape;
using main_scene::UiIcon;

namespace {

// Builds the washing and hospital half of the creature scene. CareArea::Build makes a tools object
// that holds the sponge's stool and the shower's arm, and a button shows or hides the two
// together; the brush, flies, lather and syringe hang on the room instead and don't depend on it.
// Its steps share the sponge, arm and brush through members, so Sponge has to precede Shower and
// Brush. At the end the sponge, arm and tools go into Core, where the attack's builder picks up
// the first two, and the buttons join careButtons for the attack to handle.
constexpr Vec3 kArmUp{0.95f, 3.0f, 0.45f};
// The arm's lowered place, in the same local space as kArmUp. The head hangs 0.22 below the arm,
// so it comes down from 2.78 to 1.40.
constexpr Vec3 kArmDown{0.42f, 1.62f, 0.55f};

MaterialPtr Mat(const std::string& name, Color c, float rim = 0.3f) {
    return content::ModelBuilder::MakeMaterial(name, c, Shading::Lit, rim);
}

// The end colour repeats the start colour with zero alpha, so particles fade out without changing
// hue. The lifetime is fixed at 0.9 here; the flies and the sparks overwrite it after the call.
ParticleEffect* Fx(Scene& s, GameObject* parent, const std::string& name, Vec3 at, Color color, float rate, float size,
                   float speed, float spread, bool loop) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform().localPosition = at;
    auto* fx = o->AddComponent<ParticleEffect>();
    fx->startColor = color;
    fx->endColor = Color(color.r, color.g, color.b, 0);
    fx->rate = rate;
    fx->size = size;
    fx->speed = speed;
    fx->spreadDegrees = spread;
    fx->loop = loop;
    fx->lifetime = 0.9f;
    return fx;
}

// The pointers start as null and are filled by the steps that build them, for use by later steps.
// The object is gone once BuildCare returns, so no callback may hold on to it.
struct CareArea {
    Scene& s;
    Kit& kit;
    Core& c;
    const CreatureTuning& t;
    GameObject* tools = nullptr;
    ZB_Gubka_Drag_Drop* sponge = nullptr;
    ZB_Dush_UpDown* arm = nullptr;
    Ershik* brush = nullptr;

    // The level models take the sponge; their china shows the worst need.
    void Creatures() {
        Levels& l = *c.levels;
        // The three textures are made once, outside the loop, and shared by the three models.
        const TexturePtr dirty = TexturePatterns::Dots(Color::Hex(0xf4efe6), Color::Hex(0x9a7b55), 5, 0.2f, 128);
        const TexturePtr hungry = TexturePatterns::Stripes(Color::Hex(0xfdf6d8), Color::Hex(0xf3e6b0), 10, 64);
        const TexturePtr sick = TexturePatterns::Dots(Color::Hex(0xe9f4de), Color::Hex(0xa7cf7e), 7, 0.18f, 128);
        for (GameObject* model : {l.zorbo, l.glitch_toilet, l.kelvo_broken}) {
            // The tag is the sponge's own constant, so the models carry exactly the name that its
            // class declares.
            model->SetTag(ZB_Gubka_Drag_Drop::kCreatureTag);
            auto* skin = model->AddComponent<ZB_Materials>();
            skin->zb_wumple = c.wumple;
            // A model without a part called Bowl, or whose bowl has no renderer, leaves material1
            // unset here. The need textures are meant for the bowl's shared material, so parts
            // drawn with that same material would change with it.
            if (GameObject* bowl = content::ModelBuilder::FindPart(model, "Bowl"))
                if (auto* r = bowl->GetComponent<MeshRenderer>()) skin->material1 = r->sharedMaterial;
            skin->dirtyText = dirty;
            skin->hungryTex = hungry;
            skin->sickTex = sick;
        }
    }

    // The sponge on a little stool right of the creature, and the lather it leaves.
    void Sponge() {
        content::MeshFactory& m = kit.meshes;
        // Hung on the tools object, which must exist by now; it's what makes the sponge appear and
        // vanish with the shower.
        GameObject* stool = s.CreateObject("Stool", tools);
        stool->transform().localPosition = {1.25f, 0, 0.55f};
        Shape(s, "Seat", stool, m.Cylinder(0.2f, 0.05f, 24), Mat("cr_stool", Color::Hex(0x8fd3c7)), {0, 0.42f, 0});
        Shape(s, "Leg", stool, m.Cylinder(0.05f, 0.4f, 12), Mat("cr_stool_leg", Color::Hex(0xd6dde6), 0.5f), {0, 0.2f, 0});
        // The seat's top is at 0.445 and the sponge's underside at 0.46, so it rests just above
        // the stool.
        GameObject* o = Shape(s, "Gubka", stool, m.Box({0.26f, 0.12f, 0.16f}, 0.05f, 3),
                              Mat("cr_sponge", Color::Hex(0xffd84d), 0.35f), {0, 0.52f, 0});
        auto* box = o->AddComponent<BoxCollider>();
        box->size = {0.26f, 0.14f, 0.9f};  // reaches back into the creature: the sponge stays in front
        // With a depth of 0.9 the box runs from 0.05 in front to 0.85 behind the sponge's centre,
        // far deeper than the 0.16 of the visible block.
        box->center = {0, 0, -0.4f};
        auto* body = o->AddComponent<Rigidbody>();
        // Kinematic, so the dragging code sets its position and collisions don't push it away.
        body->isKinematic = true;
        body->useGravity = false;
        sponge = o->AddComponent<ZB_Gubka_Drag_Drop>();
        sponge->needDistance = t.needDistance;
        sponge->ZOffsetPlus = 0.42f;
        sponge->needRotation = Quat::Euler(0, 0, 15);
        sponge->zb_sounds = c.sounds;
        sponge->zb_tutorial = c.tutorial;
        sponge->levels = c.levels;
        auto* gubka = o->AddComponent<ZB_Gubka>();
        gubka->audioSource = o->AddComponent<AudioSource>();
        gubka->audioSource->clip = kit.sounds.Get("ZB_gubka");
        gubka->audioSource->loop = true;
        // The drag component and the lather component point at each other. The shower later
        // reaches the lather through this link, so it has to be complete before Shower runs.
        gubka->zb_gubkaDragDrop = sponge;
        sponge->zb_gubka = gubka;
        // A bubble: a glossy ball with a glint of its own.
        GameObject* bubble = s.CreateObject("Bubble", c.room);
        // One material serves both balls of the bubble; the faint emission keeps the foam bright
        // in shade.
        auto foam = Mat("cr_foam", Color(1, 1, 1, 0.9f), 0.7f);
        foam->emissionColor = Color(0.15f, 0.17f, 0.2f);
        Shape(s, "Ball", bubble, m.Sphere(0.06f, 12, 8), foam, {});
        Shape(s, "Small", bubble, m.Sphere(0.035f, 10, 6), foam, {0.06f, 0.03f, 0.01f});
        auto* glint = bubble->AddComponent<ParticleEffect>();
        glint->startColor = Color(1, 1, 1, 0.8f);
        glint->rate = 3;
        glint->size = 0.03f;
        glint->speed = 0.1f;
        glint->lifetime = 0.6f;
        glint->playOnAwake = true;
        bubble->MarkTemplate();
        // The pattern for the lather stays inactive; ZB_Gubka gets it together with the parent for
        // its bubbles.
        bubble->SetActive(false);
        gubka->bubbleObj = bubble;
        // This parent hangs on the room and not on the tools, so putting the tools away doesn't
        // hide the lather already on the creature. The shower is given the same object.
        gubka->parentBubble = s.CreateObject("CreatureBubbles", c.room);
    }

    // The shower hangs from an arm out of the ceiling, which comes down for the rinse.
    ZB_Dush* Shower() {
        content::MeshFactory& m = kit.meshes;
        auto chrome = Mat("cr_shower_chrome", Color::Hex(0xdde6ee), 0.6f);
        GameObject* armObj = s.CreateObject("DushArm", tools);
        // Starts raised, matching the up position that the arm component receives below.
        armObj->transform().localPosition = kArmUp;
        // The pipe is 1.6 long and centred 0.8 above the arm, so it begins at the hook. Lowered,
        // its top is still at 3.22, which keeps the end above the arm's raised height of 3.0.
        Shape(s, "Pipe", armObj, m.Cylinder(0.025f, 1.6f, 12), chrome, {0, 0.8f, 0});
        arm = armObj->AddComponent<ZB_Dush_UpDown>();
        // The component takes its two places as single numbers; both sets come from the constants,
        // so the built position and the moves can't drift apart.
        arm->dushUpPos_x = kArmUp.x, arm->dushUpPos_y = kArmUp.y, arm->dushUpPos_z = kArmUp.z;
        arm->dushDownPos_x = kArmDown.x, arm->dushDownPos_y = kArmDown.y, arm->dushDownPos_z = kArmDown.z;
        GameObject* hook = Shape(s, "Gvozd", armObj, m.Sphere(0.04f, 10, 8), chrome, {0, 0, 0});
        GameObject* head = s.CreateObject("Dush", armObj);
        head->transform().localPosition = {0, -0.22f, 0};
        Shape(s, "Hose", head, m.Cylinder(0.015f, 0.2f, 8), chrome, {0, 0.12f, 0});
        Shape(s, "Head", head, m.Ellipsoid({0.1f, 0.05f, 0.1f}, 18, 10), Mat("cr_shower_head", Color::Hex(0x8fd0ea), 0.6f),
              {0, 0, 0});
        head->AddComponent<SphereCollider>()->radius = 0.14f;
        auto* body = head->AddComponent<Rigidbody>();
        body->useGravity = false;
        // Unlike the sponge, the head is a free body: forces and velocities can move it, while the
        // lack of gravity keeps it from dropping off its hook.
        body->isKinematic = false;
        auto* dush = head->AddComponent<ZB_Dush>();
        dush->rigidbod = body;
        // The hook is a sibling of the head and stays at the arm's origin, giving ZB_Dush a fixed
        // point that moves with the arm but not with the head.
        dush->gvozd = hook;
        dush->radius = 0.9f;
        dush->timeDestroyBubble = t.timeDestroyBubble;
        dush->shineTime = t.shineTime;
        ParticleEffect* water = Fx(s, head, "Water", {0, -0.04f, 0}, Color(0.6f, 0.84f, 1, 0.95f), 90, 0.05f, 1.6f, 22, true);
        // Turned upside down so that the spray leaves towards the floor; the downward gravity then
        // bends the wide jets down as well.
        water->gameObject()->transform().localRotation = Quat::Euler(180, 0, 0);
        water->gravity = {0, -4, 0};
        dush->dushParticle = water;
        // Parented to the room, so the glow can outlast the tools being hidden. It starts inactive
        // although it is set to loop.
        ParticleEffect* shine = Fx(s, c.room, "Shine", {}, Color(1, 0.96f, 0.7f, 1), 60, 0.12f, 0.9f, 80, true);
        shine->sprite = kit.icons->Get("star");
        shine->gameObject()->SetActive(false);
        dush->shineParticle = shine;
        dush->audioSource = head->AddComponent<AudioSource>();
        dush->audioSource->clip = kit.sounds.Get("ZB_dush");
        dush->audioSource->loop = true;
        // Goes through the sponge, so Sponge must have run; otherwise this would follow a null
        // pointer.
        dush->zb_gubka = sponge->zb_gubka;
        dush->zb_gubkaDragDrop = sponge;
        dush->parentBubble = sponge->zb_gubka->parentBubble;
        dush->zb_sounds = c.sounds;
        dush->zb_wumple = c.wumple;
        dush->zb_tutorial = c.tutorial;
        dush->toiletFillImage = c.toiletFill;
        dush->zb_development = c.development;
        dush->levels = c.levels;
        sponge->zb_dush_UpDowm = arm;
        return dush;
    }

    // The toilet brush in its pot, left of the creature, and the flies of a dirty room.
    void Brush() {
        content::MeshFactory& m = kit.meshes;
        GameObject* pot = s.CreateObject("Ershik", c.room);
        pot->transform().localPosition = {-1.2f, 0, 0.45f};
        Shape(s, "Pot", pot, m.Cylinder(0.11f, 0.26f, 20), Mat("cr_brush_pot", Color::Hex(0xb7a7f0)), {0, 0.13f, 0});
        // The stick is its own object with its origin at the lower end, 0.2 up in the pot. Turning
        // it swings the knob while the pot stays still.
        GameObject* stick = s.CreateObject("Brush", pot);
        stick->transform().localPosition = {0, 0.2f, 0};
        Shape(s, "Handle", stick, m.Cylinder(0.02f, 0.5f, 10), Mat("cr_brush_handle", Color::Hex(0xff8fb0)), {0, 0.25f, 0});
        Shape(s, "Knob", stick, m.Sphere(0.04f, 10, 8), Mat("cr_brush_knob", Color::Hex(0xff8fb0)), {0, 0.52f, 0});
        brush = pot->AddComponent<Ershik>();
        brush->brush = stick;
        brush->zb_wumple = c.wumple;
        auto* anim = pot->AddComponent<Animator>();
        anim->AddState({"Idle", 1.0f, true, ""});
        // Both states loop and are named after the parameter that leads to them, so one word
        // serves for the pair.
        for (const char* p : {"NeedWash", "Wash"}) {
            anim->AddParameter(p);
            anim->AddState({p, 0.6f, true, p});
        }
        brush->animator = anim;
        brush->audioSource = pot->AddComponent<AudioSource>();
        brush->audioSource->clip = kit.sounds.Get("ZB_ershik");
        brush->audioSource->loop = true;
        sponge->ershik = brush;

        GameObject* flies = s.CreateObject("Muhi", c.room);
        auto* muha = flies->AddComponent<MuhaParticle>();
        // At 6 a second and a life of 2.5 seconds, set just below, about 15 flies are in the air
        // at once. The slight upward gravity keeps them from sinking.
        ParticleEffect* swarm = Fx(s, flies, "Flies", {0, 1.2f, 0.1f}, Color::Hex(0x2a2238), 6, 0.045f, 0.5f, 120, true);
        swarm->lifetime = 2.5f;
        swarm->gravity = {0, 0.05f, 0};
        // The swarm is inactive, but MuhaParticle sits on its parent, which stays active and so
        // can switch the flies on.
        swarm->gameObject()->SetActive(false);
        muha->MuhiParticle = swarm;
        muha->zb_wumple = c.wumple;
        muha->audioSource = flies->AddComponent<AudioSource>();
        muha->audioSource->clip = kit.sounds.Get("ZB_muha");
        muha->audioSource->loop = true;
        muha->audioSource->volume = 0.5f;
    }

    // The syringe beside the creature, shown while it works; the button with its fee.
    void Hospital() {
        content::MeshFactory& m = kit.meshes;
        GameObject* syringe = s.CreateObject("Shpric", c.room);
        syringe->transform().localPosition = {0.5f, 0.75f, 0.45f};
        syringe->transform().localRotation = Quat::Euler(0, 0, 60);
        auto glass = Mat("cr_syringe_glass", Color(0.8f, 0.92f, 1, 0.85f), 0.7f);
        glass->transparent = true;
        Shape(s, "Barrel", syringe, m.Cylinder(0.045f, 0.26f, 16), glass, {0, 0.05f, 0});
        Shape(s, "Medicine", syringe, m.Cylinder(0.035f, 0.18f, 16), Mat("cr_medicine", Color::Hex(0x8ef0b0), 0.4f),
              {0, 0.03f, 0});
        Shape(s, "Needle", syringe, m.Cylinder(0.006f, 0.14f, 8), Mat("cr_needle_steel", Color::Hex(0xc9d1da), 0.6f),
              {0, -0.14f, 0});
        GameObject* plunger = Shape(s, "Plunger", syringe, m.Cylinder(0.012f, 0.2f, 8),
                                    Mat("cr_plunger", Color::Hex(0xff6b6b)), {0, 0.16f, 0});
        Shape(s, "Thumb", plunger, m.Cylinder(0.05f, 0.015f, 16), Mat("cr_plunger", Color::Hex(0xff6b6b)), {0, 0.1f, 0});
        // Sits on the room because the syringe is inactive between treatments; a component there
        // would be inactive too.
        auto* shpric = c.room->AddComponent<Shpric>();
        auto* anim = syringe->AddComponent<Animator>();
        anim->AddState({"Idle", 1.0f, true, ""});
        anim->AddParameter("Hospital");
        anim->AddState({"Hospital", 2.0f, false, "Hospital"});
        // The sound belongs to a moment of the clip, 0.6 seconds into its 2.0, and the callback
        // holds the component's pointer by value.
        anim->AddEvent("Hospital", 0.6f, [shpric] { shpric->SoundShpric(); });
        syringe->SetActive(false);
        shpric->animator = anim;
        // Taken from the clip, so the state must be added first; a longer clip lengthens this
        // value as well.
        shpric->shpricAnimation = anim->ClipLength("Hospital");
        shpric->syringe = syringe;
        shpric->plunger = plunger;
        // The price tag below prints the same tuning value, so the number shown and the number
        // given to Shpric agree.
        shpric->coinCount = t.coinCount;
        shpric->zb_sounds = c.sounds;
        shpric->zb_wumple = c.wumple;
        shpric->sc_scoreCoinMain = c.wallet;
        shpric->zb_scoreCoinsMain = c.wallet;
        shpric->room_sounds = c.roomSounds;
        shpric->zb_tutorial = c.tutorial;
        shpric->sickFillImage = c.sickFill;
        shpric->zb_development = c.development;
        shpric->attack = c.attack;
        shpric->levels = c.levels;
        shpric->zb_getExperience = c.experienceFlight;
        UI_Sounds* ui = c.uiSounds;
        // The two pointers are captured by value since CareArea no longer exists when the button
        // is clicked.
        Button* button = RoundButton(s, kit, "HospitalButton", c.canvas, "first_aid", {0, 0}, {360, 24}, 96,
                                     Color::Hex(0xffd6d6), [shpric, ui] {
                                         ui->ClickSound();
                                         shpric->Hospital();
                                     });
        // A child of the button, so the fee moves and hides with it.
        GameObject* tag = Panel(s, kit, "Fee", button->gameObject(), {0.5f, 1}, {0, 18}, {86, 34});
        UiIcon(s, kit, "Coin", tag, "coin", {0, 0.5f}, {4, 0}, {26, 26});
        Text* fee = Label(s, "Price", tag, {1, 0.5f}, {-8, 0}, {54, 30}, std::to_string(t.coinCount), 22, true);
        fee->alignH = TextAlignH::Right;
        c.careButtons.push_back(button);
        c.shpric = shpric;
    }

    // The room's extras: a brain in a jar on the shelf, a sliding hatch in the left wall, and the
    // sparks of the glitching creature in a fight.
    void Extras() {
        content::MeshFactory& m = kit.meshes;
        // The path names the shelf directly under Room. BuildAttack later moves the shelf onto the
        // falling wall, and the jar, as its child, goes along. After that move the path would no
        // longer match and the jar would hang on the room, at an offset meant for the shelf.
        GameObject* shelf = s.Find("Room/Shelf");
        GameObject* jar = s.CreateObject("BrainJar", shelf ? shelf : c.room);
        jar->transform().localPosition = {0.5f, 0.02f, 0.02f};
        auto glass = Mat("cr_jar", Color(0.85f, 0.95f, 1, 0.45f), 0.8f);
        glass->transparent = true;
        GameObject* brainObj = Shape(s, "Brain", jar, m.Sphere(0.07f, 16, 10), Mat("cr_brain", Color::Hex(0xff9fb8), 0.4f),
                                     {0, 0.09f, 0}, {1.2f, 0.9f, 1});
        Shape(s, "Jar", jar, m.Cylinder(0.1f, 0.22f, 20), glass, {0, 0.11f, 0});
        auto* brain = jar->AddComponent<Brain>();
        auto* anim = jar->AddComponent<Animator>();
        anim->AddState({"Idle", 1.0f, true, ""});
        anim->AddParameter("Pick");
        anim->AddState({"Pick", 0.8f, false, "Pick"});
        brain->animator = anim;
        brain->pickAnim = anim->ClipLength("Pick");
        brain->room_Sounds = c.roomSounds;
        brain->body = brainObj;
        // A little larger than the jar, 0.22 against a width of 0.2, and centred at the same
        // height of 0.11.
        jar->AddComponent<BoxCollider>()->size = {0.22f, 0.24f, 0.22f};
        jar->GetComponent<BoxCollider>()->center = {0, 0.11f, 0};
        jar->AddComponent<TapArea>()->onTap = [brain] { brain->Pick(); };

        GameObject* frame = s.CreateObject("WallDoor", c.room);
        frame->transform().localPosition = {-kHalfWidth + 0.01f, 0, 0.9f};
        // After this quarter turn the frame's local z points into the room and its local x runs
        // along the wall towards the back. Offsets below are in that turned space.
        frame->transform().localRotation = Quat::Euler(0, 90, 0);
        Shape(s, "Frame", frame, m.Box({0.9f, 1.5f, 0.02f}, 0.0f, 1), Mat("cr_door_frame", Color::Hex(0x5a6f86), 0.2f),
              {0, 0.75f, 0});
        GameObject* door = Shape(s, "Door", frame, m.Box({0.84f, 1.44f, 0.05f}, 0.02f, 2),
                                 Mat("cr_door", Color::Hex(0xf2a58e), 0.3f), {0, 0.75f, 0.03f});
        Shape(s, "Knob", door, m.Sphere(0.035f, 10, 8), Mat("cr_door_knob", Color::Hex(0xf0c35a), 0.5f), {0.3f, 0, 0.04f});
        auto* hatch = frame->AddComponent<WallDoor>();
        hatch->door = door;
        // Must equal the position at which the door was built above, or its first move would begin
        // with a jump.
        hatch->closePos = {0, 0.75f, 0.03f};
        // Slides along the wall by 0.8 of the door's 0.84 width, with height and distance from the
        // wall unchanged.
        hatch->openPos = {0.8f, 0.75f, 0.03f};
        hatch->room_sounds = c.roomSounds;
        // Collider and tap area are on the door itself, so the place to tap slides along with it.
        door->AddComponent<BoxCollider>()->size = {0.84f, 1.44f, 0.1f};
        door->AddComponent<TapArea>()->onTap = [hatch] { hatch->ClickDoor(); };

        Levels& l = *c.levels;
        auto* sparks = l.glitch_toilet->AddComponent<GL_Electricy>();
        // A child of the model, so the sparks share its position and visibility. With 40 a second
        // living 0.3 seconds, about 12 show at a time.
        ParticleEffect* fx = Fx(s, l.glitch_toilet, "Electricy", {0, 0.9f, 0}, Color::Hex(0x9ff4ff), 40, 0.04f, 1.6f, 120, true);
        fx->lifetime = 0.3f;
        sparks->electricyParticle = fx;
        sparks->animator = l.animator_lev2;
        sparks->levels = c.levels;
    }

    // The tools object comes before Sponge and Shower, which parent to it, and is hidden once
    // everything in it is built and linked.
    void Build() {
        Extras();
        tools = s.CreateObject("WashTools", c.room);
        Creatures();
        Sponge();
        Shower();
        Brush();
        Hospital();
        tools->SetActive(false);
        // Local copies for the callback: naming the members inside it would capture this, which is
        // gone by the first click.
        GameObject* toolsObj = tools;
        ZB_Dush_UpDown* shower = arm;
        UI_Sounds* ui = c.uiSounds;
        c.careButtons.push_back(RoundButton(s, kit, "ToiletButton", c.canvas, "toilet", {0, 0}, {248, 24}, 96,
                                            Color::Hex(0xcfeeff), [toolsObj, shower, ui] {
                                                ui->OpenMenuSound();
                                                // The tools' own active flag is the state, so no
                                                // second flag can fall out of step with it.
                                                const bool show = !toolsObj->activeSelf();
                                                // The arm is sent up while it is still active,
                                                // before the tools are hidden, so a later opening
                                                // doesn't start from a lowered shower.
                                                if (!show) shower->DushUp();
                                                toolsObj->SetActive(show);
                                            }));
        // BuildAttack copies the sponge into its scheduler, and WireAttack reads the arm, so
        // neither may run before this point.
        c.sponge = sponge;
        c.showerArm = arm;
        c.washTools = tools;
    }
};

}  // namespace

void BuildCare(Scene& s, Kit& kit, Core& c, const CreatureTuning& t) { CareArea{s, kit, c, t}.Build(); }

}  // namespace wumple::creature_scene
