// The creature at its three levels (zorbo, glitch_toilet, kelvo_broken), each with its
// controller, poses, reactions, effects and touch, and the parasite beside it.
#include <string>

#include "content/models/ModelBuilder.h"
#include "content/models/ToiletModel.h"
#include "content/poses/CreaturePoses.h"
#include "content/poses/PoseAnimator.h"
#include "creature/Levels.h"
#include "creature/Parasite_Animation.h"
#include "creature/SP_WalkOut.h"
#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_Development.h"
#include "creature/ZB_FoodReactions.h"
#include "creature/ZB_Food_Anim_event.h"
#include "creature/ZB_GetCoins.h"
#include "creature/ZB_GetExperience.h"
#include "creature/ZB_Sleep.h"
#include "creature/ZB_Sounds.h"
#include "creature/ZB_TouchHappy.h"
#include "creature/ZB_Tutorial.h"
#include "creature/ZB_Wumple.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "rooms/TapArea.h"
#include "scenes/CreatureSceneParts.h"

namespace wumple::creature_scene {

using namespace platform;

namespace {

// A controller with one state per pose of the kit's clips, each chosen by the bool of its name;
// the clips' order is their priority.
Animator* AddController(GameObject* model, std::span<const content::PoseClip> clips, const content::PoseKit& kit) {
    // The first clip must be the resting pose: it is registered as Idle whatever its own name is,
    // loops, and has no condition. The span must therefore hold at least one clip.
    auto* anim = model->AddComponent<Animator>();
    anim->AddState({"Idle", clips[0].length, true, ""});
    for (const content::PoseClip& clip : clips.subspan(1)) {
        const std::string name(clip.state);
        // Parameter and state share the clip's name, so setting the bool of that name selects the
        // pose.
        anim->AddParameter(name);
        anim->AddState({name, clip.length, clip.loop, name});
    }
    auto* poses = model->AddComponent<content::PoseAnimator>();
    poses->animator = anim;
    // Only the address is kept, so the pose kit has to outlive the model.
    poses->kit = &kit;
    return anim;
}

ParticleEffect* Effect(Scene& s, GameObject* parent, const std::string& name, Vec3 pos, Color from, Color to,
                       float size, float speed, Vec3 gravity, SpritePtr sprite = nullptr) {
    // A child of the model, so the effect follows its movement and scale, and pos is in the
    // model's own units. By default it is a single burst of 0.6 seconds at 24 a second, about 14
    // particles; callers change loop and rate on the returned effect.
    GameObject* o = s.CreateObject(name, parent);
    o->transform().localPosition = pos;
    auto* fx = o->AddComponent<ParticleEffect>();
    fx->startColor = from;
    fx->endColor = to;
    fx->loop = false;
    fx->duration = 0.6f;
    fx->rate = 24;
    fx->lifetime = 0.9f;
    fx->size = size;
    fx->speed = speed;
    fx->spreadDegrees = 50;
    fx->gravity = gravity;
    fx->sprite = std::move(sprite);
    return fx;
}

// Builds the three creature models and the parasite under c.creature. The components they point
// to, such as the sounds, the wallet flights and the sleep, are read from Core and must already be
// there.
struct Creatures {
    Scene& s;
    Kit& kit;
    Core& c;
    const CreatureTuning& t;

    // One level's model and everything on it.
    void Level(int level) {
        // Takes levels 1 to 3 only, as names is indexed by level - 1. The animator comes first,
        // because the reaction times below are read from its clips.
        content::ModelBuilder b(s, kit.meshes);
        const content::ToiletModel look = content::ToiletModel::Level(level);
        static const char* names[] = {"zorbo", "glitch_toilet", "kelvo_broken"};
        GameObject* model = look.Build(b, c.creature, names[level - 1]);
        Animator* anim = AddController(model, content::CreatureClips(), content::CreaturePoseKit());
        auto length = [anim](const char* state) { return anim->ClipLength(state); };

        auto* reactions = model->AddComponent<ZB_Animation_Toilet>();
        ZB_Animation_Toilet& r = *reactions;
        r.animator = anim;
        r.zb_sounds = c.sounds;
        // The reactions take their durations from the clips themselves, so a pose that is made
        // longer or shorter keeps its reaction in step.
        r.pick1Anim = length("Pick1");
        r.pick2Anim = length("Pick2");
        r.washOutAnim = length("WashOut");
        r.zorboSongAnim = length("Song");
        r.noAnim = length("No");
        r.shricAnimation = length("Hospital");
        r.greenButtonAnim = length("GreenButton");
        r.noWantAnim = length("NoWant");
        r.eatAnim = length("Eat");
        r.AddHappyWashOutInt = t.AddHappyWashOutInt;
        r.AddHappyGreenButInt = t.AddHappyGreenButInt;
        r.AddHappySongInt = t.AddHappySongInt;
        r.zb_wumple = c.wumple;
        r.zb_tutorial = c.tutorial;
        r.zb_development = c.development;
        r.attack = c.attack;
        r.zb_getExperience = c.experienceFlight;
        r.zb_getcoins = c.coins;
        r.zb_sleep = c.sleep;
        r.zb_touchHappy = c.touchHappy;
        // Positions below are local to a root that is already scaled by size, so the world height
        // is divided by it. A creature 1.8 high with size 1.5 gives h = 1.2, which lands back at
        // 1.8 once scaled.
        const float h = look.height() / look.size;  // model units inside the scaled root
        r.eatParticle = Effect(s, model, "EatParticle", {0, 0.6f, 0.25f}, Color::Hex(0xffc46b), Color(1, 0.7f, 0.3f, 0), 0.035f,
                               0.9f, {0, -2.5f, 0});
        r.happyTouchParticle = Effect(s, model, "HappyTouchParticle", {0, h, -0.2f}, Color(1, 0.45f, 0.6f, 1),
                                      Color(1, 0.45f, 0.6f, 0), 0.1f, 0.5f, {0, 0.3f, 0}, kit.icons->Get("heart"));
        // Stroking lasts as long as the press, so this effect loops, unlike the others, and at 5 a
        // second instead of 24.
        r.happyTouchParticle->loop = true;
        r.happyTouchParticle->rate = 5;
        // A marker at the top of the model, at the same height as the hearts; being a child, it
        // moves with the model.
        r.coinPoint = s.CreateObject("CoinPoint", model);
        r.coinPoint->transform().localPosition = {0, h, 0};

        auto* food = model->AddComponent<ZB_FoodReactions>();
        food->levels = c.levels;
        food->pukAnim = length("Puk");
        food->otrizhkaAnim = length("Otrizhka");
        food->BeAnim = length("Be");
        food->pukParticle = Effect(s, model, "PukParticle", {0, 0.35f, -0.35f}, Color::Hex(0xb6e07a, 0.9f),
                                   Color::Hex(0xdff5b0, 0.0f), 0.16f, 0.4f, {0, 0.2f, 0});
        food->beParticle = Effect(s, model, "BeParticle", {0, 0.65f, 0.2f}, Color::Hex(0xb58cff, 0.9f),
                                  Color::Hex(0xd9c6ff, 0.0f), 0.05f, 1.0f, {0, -2.0f, 0});
        food->zb_sounds = c.sounds;
        food->zb_tutorial = c.tutorial;
        food->zb_development = c.development;
        auto* events = model->AddComponent<ZB_Food_Anim_event>();
        events->zb_food_reaction = food;
        events->zb_sounds = c.sounds;
        // The effect is timed as a share of the clip: 0.4 of a one second clip fires at 0.4
        // seconds, and a longer clip moves it along. The event goes through ZB_Food_Anim_event,
        // which holds both the reaction and the sounds.
        anim->AddEvent("Puk", 0.4f * length("Puk"), [events] { events->PukEffect(); });
        anim->AddEvent("Be", 0.15f * length("Be"), [events] { events->BeEffect(); });

        // A tap plays with it; a press held on it strokes it.
        auto* col = model->AddComponent<BoxCollider>();
        // In the model's local units, so the box scales with each level. It reaches from about
        // -0.015 to 1.135 in height, which covers the body from the floor up.
        col->size = {0.72f, 1.15f, 0.85f};
        col->center = {0, 0.56f, -0.02f};
        // Taps and presses go to this level's own reactions; only the active model can be touched,
        // so no check of the level is needed here.
        auto* tap = model->AddComponent<TapArea>();
        tap->onTap = [reactions] { reactions->Pick(); };
        tap->onPress = [reactions] { reactions->HappyTouchStart(); };
        tap->onRelease = [reactions] { reactions->HappyTouchStop(); };

        // Files each part under its level in Levels, which the rest of the scene uses to find the
        // current creature. Whatever is not 1 or 2 falls through to the third set.
        Levels& l = *c.levels;
        (level == 1 ? l.zorbo : level == 2 ? l.glitch_toilet : l.kelvo_broken) = model;
        (level == 1 ? l.zb_anim_lev1 : level == 2 ? l.zb_anim_lev2 : l.zb_anim_lev3) = reactions;
        (level == 1 ? l.animator_lev1 : level == 2 ? l.animator_lev2 : l.animator_lev3) = anim;
        (level == 1 ? l.zb_food_reac1 : level == 2 ? l.zb_food_react2 : l.zb_food_react3) = food;
        // Level 1 shows until a level is set, so the first frame has a creature.
        model->SetActive(level == 1);
    }

    void Parasite() {
        // Built like a creature, with its own clips and pose kit, and placed beside it under the
        // same parent.
        content::ModelBuilder b(s, kit.meshes);
        GameObject* bug = content::ParasiteModel{}.Build(b, c.creature, "Parasite");
        bug->transform().localPosition = {-0.62f, 0, 0.32f};
        bug->transform().localRotation = Quat::Euler(0, 20, 0);
        bug->transform().localScale = {1.3f, 1.3f, 1.3f};
        Animator* anim = AddController(bug, content::ParasiteClips(), content::ParasitePoseKit());
        auto* p = bug->AddComponent<Parasite_Animation>();
        c.parasite = p;
        p->audiosource = bug->AddComponent<AudioSource>();
        p->shipenie = kit.sounds.Get("PS_shipenie");
        p->pisk = kit.sounds.Get("PS_pisk");
        p->wash = kit.sounds.Get("PS_wash");
        p->walk = kit.sounds.Get("PS_walk");
        p->levels = c.levels;
        p->animator = anim;
        // Read from the controller, so AddController has to come before this.
        p->pick1Anim = anim->ClipLength("Pick1");
        p->pick2Anim = anim->ClipLength("Pick2");
        p->zb_sleep = c.sleep;
        auto* walk = bug->AddComponent<SP_WalkOut>();
        walk->parasite_animation = p;
        walk->needPlaceTime = t.needPlaceTime;
        walk->needOutTime = t.needOutTime;
        // The animation and the outing hold each other, so this second link waits until both
        // components exist.
        p->sp_walkOut = walk;
        // Three walking sounds at fixed seconds into WalkOut, not at shares of its length as with
        // the creature's effects, so they need checking if that clip's timing changes.
        for (float at : {0.0f, 0.6f, 1.2f}) anim->AddEvent("WalkOut", at, [walk] { walk->WalkSound(); });
        // The tap lands on the moving body, wherever the outing has taken it.
        GameObject* body = content::ModelBuilder::FindPart(bug, "Model");
        auto* col = body->AddComponent<SphereCollider>();
        // The collider and TapArea both go on the part named Model, so the touch area follows the
        // body. The parasite model must keep a part of that name.
        col->center = {0, 0.07f, 0.02f};
        col->radius = 0.13f;
        body->AddComponent<TapArea>()->onTap = [p] { p->Pick(); };
    }
};

}  // namespace

void BuildCreatures(Scene& s, Kit& kit, Core& c, const CreatureTuning& t) {
    c.creature = s.CreateObject("Creature");
    Creatures built{s, kit, c, t};
    // In level order: the console's ZB_Animation_Toilet#0..2 are levels 1..3.
    for (int level = 1; level <= 3; ++level) built.Level(level);
    Levels& l = *c.levels;
    // The current set points to level 1, matching the one model that Level leaves active, so code
    // that reads it before a level is set finds a creature that can be seen.
    l.cur_zb_animation_toilet = l.zb_anim_lev1;
    l.cur_animator = l.animator_lev1;
    l.cur_food_react = l.zb_food_reac1;
    built.Parasite();
}

}  // namespace wumple::creature_scene
