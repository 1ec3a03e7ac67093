/*
 * Assembles the main scene once, in a fixed sequence of builder calls; after that, only the button
 * callbacks set up here run. BuildMainScene first settles the tunings and catalogues, taking each
 * from the config or from the shipped defaults. BuildCore then creates the components for time,
 * needs and age and returns a Core, a bundle of raw pointers that later steps read and extend. The
 * Kit passed beside it supplies meshes, sounds and icons. Order matters throughout: a builder can
 * use only the Core fields that earlier ones have set, and WireSaves registers only the components
 * present when it runs.
 */
#include "scenes/MainScene.h"

#include "scenes/MainSceneParts.h"
#include "scenes/BathBuilder.h"
#include "scenes/BedroomBuilder.h"
#include "scenes/FeedingBuilder.h"
#include "scenes/HospitalBuilder.h"
#include "scenes/AdsBuilder.h"
#include "scenes/AlbumBuilder.h"
#include "scenes/EndStoryBuilder.h"
#include "scenes/MiniGameLauncherBuilder.h"
#include "scenes/MiniGameTuning.h"
#include "scenes/GiftFoodsBuilder.h"
#include "scenes/MissionsBuilder.h"
#include "scenes/MoodBuilder.h"
#include "scenes/RewardsBuilder.h"
#include "scenes/ServicesBuilder.h"
#include "scenes/StoreBuilder.h"
#include "scenes/StageCharactersBuilder.h"
#include "scenes/ToiletBuilder.h"
#include "scenes/TouchBuilder.h"
#include "store/ScoreCoinsMain.h"
#include "store/StoreSaveLoad_Bathroom.h"
#include "store/StoreSaveLoad_Kitchen.h"
#include "store/StoreSaveLoad_bedroom.h"
#include "store/StoreSaveLoad_livRoom.h"

#include <string>

#include "content/meshes/MeshFactory.h"
#include "content/models/EggModel.h"
#include "content/models/GiftModel.h"
#include "content/models/ModelBuilder.h"
#include "content/models/PigModel.h"
#include "content/poses/PoseAnimator.h"
#include "content/sound/SoundBank.h"
#include "content/textures/TexturePatterns.h"
#include "core/AgeBadgeLook.h"
#include "core/AgeFloat.h"
#include "core/AgeIcon.h"
#include "core/AgeIconProgressAge.h"
#include "core/AgeIconsProgressMenu.h"
#include "core/AgePlayer.h"
#include "core/AgeReward.h"
#include "core/ChangeEggText.h"
#include "core/EnableMenuAge.h"
#include "core/FillAgeIcon.h"
#include "core/FocusPauseFloatAge.h"
#include "core/GameManager.h"
#include "core/Loading.h"
#include "core/ParametrsMain.h"
#include "core/SaveAllPrefs.h"
#include "core/SpeedValueParam.h"
#include "core/Stage01.h"
#include "core/TimeGame.h"
#include "core/Wumple.h"
#include "pet/Bedroom.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PhysicsRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "minigames/CloudGame.h"
#include "minigames/CloudsMessageGame.h"
#include "missions/CloudMissions.h"
#include "missions/ManagerMissions.h"
#include "missions/MissionsPrefs.h"
#include "missions/MissoinMain.h"
#include "rewards/DropdownHat.h"
#include "rewards/DropdownHatAlt.h"
#include "rewards/PhotoAlbum.h"
#include "rewards/PhotoAlbumAlt.h"
#include "rooms/HospitalMove.h"
#include "rooms/Kaka.h"
#include "rooms/MoveBath.h"
#include "scenes/HouseBuilder.h"
#include "scenes/SceneRegistry.h"
#include "tutorial/TutorialPrefs.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

using namespace platform;

using namespace main_scene;

namespace {

// From a height of 1.1 to a target at 0.45, over a distance of 3.2, the view tilts down by about
// 11 degrees.
void BuildCameraAndLight(Scene& s) {
    // The pet faces +Z: the camera looks back at it from there.
    MainCamera(s, {0, 1.1f, 3.2f}, {0, 0.45f, 0}, 45);

    GameObject* sun = s.CreateObject("Directional Light");
    sun->transform().SetLocalEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->color = Color(1, 0.96f, 0.9f);
}

// The core components sit on one always-active object, created in the order their frames
// must run: clock, rates, needs, stage durations, then the age that judges growth.
Core BuildCore(Scene& s, const MainTuning& t) {
    // Only part of the bundle is filled in this function; the canvas, wallet, sounds and the rest
    // are set by later builders, so a field is usable only after the step that sets it.
    Core c;
    GameObject* bedroomObj = s.CreateObject("Bedroom");
    c.bedroom = bedroomObj->AddComponent<Bedroom>();

    GameObject* gm = s.CreateObject("GameManager");
    c.timeGame = gm->AddComponent<TimeGame>();
    c.speed = gm->AddComponent<SpeedValueParam>();
    c.speed->timeNull_2_4 = t.timeNull_2_4;
    c.speed->timeNull_5_7 = t.timeNull_5_7;
    c.speed->timeNull_8 = t.timeNull_8;
    c.amounts = gm->AddComponent<ParametrsMain>();
    c.amounts->HungerNorm = t.HungerNorm;
    {
        // The amounts come as name and value pairs. Reflect lists the component's fields in the
        // Reflector, and each name found is written through the field's raw pointer. A name with
        // no matching field is skipped silently, and the cast requires every field named in the
        // tuning to be a float.
        Reflector r;
        c.amounts->Reflect(r);
        for (const auto& [name, value] : t.amounts)
            if (const FieldInfo* f = r.FindField(name)) *static_cast<float*>(f->value) = value;
    }
    c.wumple = gm->AddComponent<Wumple>();
    c.ageFloat = gm->AddComponent<AgeFloat>();
    // StageDuration returns a pointer to the stage's slot, which is written in place. The tuning
    // array starts at stage 2, so stage 2 reads index 0 and stage 14 reads index 12: it needs 13
    // entries.
    for (int stage = 2; stage <= 14; ++stage)
        *c.ageFloat->StageDuration(stage) = t.stageMinutes[static_cast<std::size_t>(stage - 2)];
    c.agePlayer = gm->AddComponent<AgePlayer>();
    c.agePlayer->timeFor_0_Stage = t.timeFor_0_Stage;
    c.focusAge = gm->AddComponent<FocusPauseFloatAge>();
    c.menus = gm->AddComponent<EnableMenuAge>();
    c.saveAll = gm->AddComponent<SaveAllPrefs>();
    // Here rather than on the tutorial object, which hides once the tutorial is over: the
    // developer reset must still reach it.
    c.tutorialPrefs = gm->AddComponent<TutorialPrefs>();

    // After the age component, so the tutorial starts knowing the restored stage.
    GameObject* tut = s.CreateObject("Tutorial");
    // The tutorial has an object of its own, so hiding it does not touch the core components on
    // GameManager.
    c.tutorial = tut->AddComponent<TutorialWumple>();

    // The wiring waits until all the components exist, because several refer to each other:
    // AgePlayer points to the tutorial and the tutorial points back to AgePlayer. A component
    // added above needs its links added here too.
    c.speed->agePlayer = c.agePlayer;
    c.wumple->speedValueParam = c.speed;
    c.wumple->timeGame = c.timeGame;
    c.wumple->agePlayer = c.agePlayer;
    c.wumple->bedroom = c.bedroom;
    c.wumple->parametrsMain = c.amounts;
    c.ageFloat->agePlayer = c.agePlayer;
    AgePlayer& age = *c.agePlayer;
    age.wumple = c.wumple;
    age.timeGame = c.timeGame;
    age.ageFloatComponent = c.ageFloat;
    age.enableMenuAge = c.menus;
    age.tutorialWumple = c.tutorial;
    age.tutorialPrefs = c.tutorialPrefs;
    // This is the tutorial's whole object, next to the component pointer set above. BuildPet
    // passes the same object on to the gift and the egg.
    age.tutorialObject = tut;
    age.parametrsMain = c.amounts;
    c.focusAge->agePlayer = c.agePlayer;
    c.menus->agePlayer = c.agePlayer;
    c.menus->tutorialWumple = c.tutorial;
    c.tutorial->agePlayer = c.agePlayer;
    c.tutorialPrefs->tutorialWumple = c.tutorial;
    return c;
}

// Bool parameters every stage model's animator carries, and the clips they choose.
void AddPetAnimator(GameObject* model) {
    auto* anim = model->AddComponent<Animator>();
    struct Clip {
        const char* name;
        float length;
        bool loop;
    };
    // The lengths are read back elsewhere: BuildPet asks the animator for the length of PickEgg,
    // 0.5 here, and hands it to the tap handling and to the egg's look. A change in this table
    // therefore changes their timing too.
    const Clip clips[] = {{"Cry", 1.6f, true},     {"Eat", 3.0f, true},      {"No", 1.0f, false},
                          {"Happy", 1.5f, true},   {"BadTouch", 1.0f, false}, {"Otrizhka", 1.2f, false},
                          {"PickEgg", 0.5f, false}, {"Pick", 0.8f, false},    {"Finish", 1.2f, false},
                          {"Sleep", 4.0f, true},   {"Yes", 0.8f, false}};
    anim->AddState({"Idle", 2.0f, true, ""});
    for (const Clip& c : clips) {
        // One string serves as the parameter, the state's name and the condition that selects it,
        // so a misspelt name at a caller matches none of the three.
        anim->AddParameter(c.name);
        anim->AddState({c.name, c.length, c.loop, c.name});
    }
}

// A pig's tears well up just under each eye, a little in front of the face so the head does not
// hide them, and follow the eye as the head sobs. The box and the egg keep a point of their own.
void AddTearPoints(Scene& s, GameObject* model) {
    // Both branches below create points with the same two names, so a lookup by name works on any
    // stage model. With an eye, the offset is local to that eye; without one, both points land on
    // the same spot of the model, at 0.62 high and 0.42 forward.
    const std::pair<const char*, const char*> sides[] = {{"TearPointL", "EyeL"}, {"TearPointR", "EyeR"}};
    for (const auto& [point, eye] : sides) {
        if (GameObject* e = content::ModelBuilder::FindPart(model, eye))
            s.CreateObject(point, e)->transform().localPosition = {0, -0.07f, 0.05f};
        else
            s.CreateObject(point, model)->transform().localPosition = {0, 0.62f, 0.42f};
    }
}

// Builds stage 0. The collider's centre is raised by half the size, 0.275 for a size of 0.55, to
// sit in the middle of a box that stands on the ground. Only the centre is set; the collider keeps
// its default extents.
GameObject* BuildGiftModel(content::ModelBuilder& b, GameObject* pet) {
    content::GiftModel gift;
    gift.size = 0.55f;
    GameObject* root = gift.Build(b, pet, "Stage0");
    root->AddComponent<BoxCollider>()->center = {0, gift.size * 0.5f, 0};
    return root;
}

// The egg's look: its shell shows ever longer cracks, and a flake of shell falls with each tap.
GameObject* BuildEggModel(content::ModelBuilder& b, GameObject* pet) {
    content::EggModel egg;
    GameObject* root = egg.Build(b, pet, "Stage1");
    // Centre height and radius are both half the egg's height, so the sphere reaches from the
    // ground exactly to the tip.
    auto* collider = root->AddComponent<SphereCollider>();
    collider->center = {0, egg.height * 0.5f, 0};
    collider->radius = egg.height * 0.5f;
    auto* look = root->AddComponent<ChangeEggText>();
    // The model must contain a part named Shell with a MeshRenderer, since both lookups are used
    // without a check.
    auto* shell = content::ModelBuilder::FindPart(root, "Shell")->GetComponent<MeshRenderer>();
    shell->sharedMaterial = std::make_shared<Material>(*shell->sharedMaterial);  // this egg's own
    // The look and the renderer now share this one material, so a texture set through eggMaterial
    // shows on the shell at once.
    look->eggMaterial = shell->sharedMaterial;
    // The whole shell as built, then the cracked ones (smaller: they are only seen for a moment).
    look->startTexture = shell->sharedMaterial->mainTexture;
    // The index in textures equals the crack level: entry 0 is the whole shell and the loop adds
    // levels 1 to maxCrackLevel, giving maxCrackLevel + 1 entries. This push must stay ahead of
    // the loop.
    look->textures.push_back(look->startTexture);
    for (int level = 1; level <= egg.maxCrackLevel; ++level)
        look->textures.push_back(content::TexturePatterns::EggShell(egg.shell, egg.speckle, level, egg.maxCrackLevel, 128));
    auto flake = content::ModelBuilder::MakeMaterial("egg_flake", egg.shell);
    // One flake for each crack level, laid in a row on the ground in front of the egg. The first
    // three stand at x = -0.12, 0 and 0.12; further ones would continue to the right.
    for (int k = 0; k < egg.maxCrackLevel; ++k) {
        const float x = -0.12f + 0.12f * float(k);
        look->eggParts.push_back(b.AddPart(root, "Flake" + std::to_string(k + 1), b.meshes().Ellipsoid({0.05f, 0.015f, 0.04f}),
                                           flake, {x, 0.01f, 0.3f}));
    }
    return root;
}

// Builds stages 2 and up. The collider's numbers are in the root's local space, and BuildStagePig
// scales that root from 0.55 up to 1, so they are written for the full-size pig.
GameObject* BuildPigModel(content::ModelBuilder& b, GameObject* pet, int stage) {
    GameObject* root = BuildStagePig(b, pet, stage, "Stage" + std::to_string(stage));
    auto* collider = root->AddComponent<SphereCollider>();
    collider->center = {0, 0.5f, 0};
    collider->radius = 0.5f;
    return root;
}

// Builds a model for every stage under one Pet object and links them to AgePlayer, so BuildCore
// has to run first. The pet and its two audio sources are also left in the Core for later
// builders: the voice becomes AgePlayer's emotionAudio, while the other source plays the tap
// sounds of the gift and the egg.
void BuildPet(Scene& s, Kit& kit, Core& c, const MainTuning& t) {
    GameObject* pet = s.CreateObject("Pet");
    auto* voice = s.CreateObject("EmotionAudio", pet)->AddComponent<AudioSource>();
    auto* effects = s.CreateObject("GameAudio", pet)->AddComponent<AudioSource>();
    c.pet = pet;
    c.voice = voice;
    c.effects = effects;
    content::ModelBuilder b(s, kit.meshes);

    AgePlayer& age = *c.agePlayer;
    // Each pass adds the animator before the parts that read it, and ends by appending the model
    // to PlayerStages.
    for (int stage = 0; stage < kStageCount; ++stage) {
        GameObject* model = stage == 0   ? BuildGiftModel(b, pet)
                            : stage == 1 ? BuildEggModel(b, pet)
                                         : BuildPigModel(b, pet, stage);
        AddPetAnimator(model);
        // The pig's moods move its parts: head, ears, snout, legs and tail.
        if (stage >= 2) model->AddComponent<content::PoseAnimator>();
        AddTearPoints(s, model);
        // The range is 2 to kStageCount - 2, so the gift, the egg and the last stage get no
        // MoveBath.
        if (stage >= 2 && stage < kStageCount - 1) model->AddComponent<MoveBath>();
        // The gift and the egg are opened by tapping. Each gets its own Stage01 with the same tap
        // count, and AgePlayer keeps them in separate fields, Stage01_0 and Stage01_1.
        if (stage <= 1) {
            auto* egg = model->AddComponent<Stage01>();
            egg->PickCount = t.eggTaps;
            // AddPetAnimator has already run on this model, so the Animator exists and knows the
            // PickEgg clip. Moving that call below this block would leave a null pointer for the
            // ClipLength call.
            egg->animator = model->GetComponent<Animator>();
            egg->animationClipPickEgg1 = egg->animator->ClipLength("PickEgg");
            egg->audioSource = effects;
            egg->pickEggClip = kit.sounds.Get("PickEgg");
            egg->tutorialObject = age.tutorialObject;
            (stage == 0 ? age.Stage01_0 : age.Stage01_1) = egg;
            // BuildEggModel adds the ChangeEggText and BuildGiftModel does not, hence the check.
            // The look gets the same clip length as the tap handling, so the two stay in step.
            if (auto* look = model->GetComponent<ChangeEggText>()) look->pickAnimClip = egg->animationClipPickEgg1;
        }
        // Models are appended in stage order, so the index in PlayerStages is the stage number;
        // skipping a stage would shift all the later ones.
        age.PlayerStages.push_back(model);
    }

    // AgePlayer receives the whole effect object, not the particle component. With playOnAwake
    // set, the sparkles need no separate call to start them.
    GameObject* effect = s.CreateObject("EffectGroth", pet);
    effect->transform().localPosition = {0, 0.4f, 0};
    auto* sparkles = effect->AddComponent<ParticleEffect>();
    sparkles->playOnAwake = true;
    sparkles->rate = 40;
    sparkles->speed = 0.8f;
    sparkles->spreadDegrees = 70;
    sparkles->startColor = Color(1, 0.95f, 0.5f);
    age.EffectGroth = effect;
    age.emotionAudio = voice;
    age.stageMagicClip = kit.sounds.Get("AgeStageMagic");
}

// Five need gauges in a bar: a round badge whose colour rises from the bottom as the need is
// met, with the need's picture on top.
void BuildNeedIcons(Scene& s, Kit& kit, GameObject* canvas, Core& c) {
    GameObject* bar = s.CreateObject("MainMenu", canvas);
    // Five cells of 88 units: each badge is 76 wide, which leaves 12 units between neighbours.
    Place(bar, {0, 1}, {20, -16}, {5 * 88, 84});
    // GameManager goes on the object BuildCore made, the one that carries Wumple. It is added
    // before the table below because the table stores the addresses of its image fields.
    auto* gm = c.wumple->gameObject()->AddComponent<GameManager>();
    gm->wumple = c.wumple;
    struct Need {
        const char* name;
        const char* icon;
        Color color;
        // Address of the GameManager field that receives this gauge's fill image, so the loop can
        // wire all five without naming them. Pairing a name with the wrong field would make one
        // badge show another need.
        Image** fill;
    };
    const Need needs[] = {{"IconFood", "hunger", Color::Hex(0xffb067), &gm->IconFullFood},
                          {"IconHappiness", "happiness", Color::Hex(0xffd95c), &gm->IconFullHappiness},
                          {"IconToilet", "toilet", Color::Hex(0x8fd0ff), &gm->IconFullToilet},
                          {"IconSleep", "sleep", Color::Hex(0xb5a6ff), &gm->IconFullSleep},
                          {"IconSick", "health", Color::Hex(0x8fe3a0), &gm->IconFullSick}};
    float x = 0;
    for (const Need& n : needs) {
        GameObject* back = UiImage(s, n.name, bar, {0, 1}, {x, 0}, {76, 76}, Color::Hex(0xfff7f0, 0.95f));
        back->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
        // The fill measures 68 inside a badge of 76, so a rim of 4 units stays visible even when
        // the need is fully met.
        GameObject* fill = UiImage(s, "Fill", back, {0.5f, 0.5f}, {0, 0}, {68, 68}, n.color);
        auto* img = fill->GetComponent<Image>();
        img->sprite = kit.icons->Get("button_round");
        img->fillMethod = FillMethod::Vertical;
        img->fillOrigin = 0;
        // The fill and the picture both ignore touches, so that neither lies in the way of the
        // badge behind them.
        img->raycastTarget = false;
        GameObject* icon = UiImage(s, "Icon", back, {0.5f, 0.5f}, {0, 0}, {52, 52}, Color::White());
        icon->GetComponent<Image>()->sprite = kit.icons->Get(n.icon);
        icon->GetComponent<Image>()->raycastTarget = false;
        *n.fill = img;
        // The badges start at 0, 88, 176, 264 and 352; the last one ends at 428, inside the bar's
        // 440.
        x += 88;
    }
    // The bar is registered as a single entry, so the gauges are switched together through their
    // parent.
    c.menus->deactivateMenu.push_back(bar);
}


// A row of stage icons along the bottom of a panel: each a label, and a star once reached.
std::vector<GameObject*> StageIconRow(Scene& s, Kit& kit, GameObject* panel) {
    // The returned list is indexed by stage and holds only the round icons; the label and the star
    // are children, found by name or order. The age screen and the reward panel each call this for
    // a row of their own.
    std::vector<GameObject*> icons;
    GameObject* row = s.CreateObject("StageIcons", panel);
    Place(row, {0.5f, 0}, {0, 48}, {kStageCount * 50.0f, 60});
    for (int k = 0; k < kStageCount; ++k) {
        // Every icon is 44 wide in a cell of 50, with 3 units on either side: stage 3 covers 153
        // to 197 of the cell from 150 to 200.
        GameObject* stageIcon = UiImage(s, "Stage" + std::to_string(k), row, {0, 0.5f}, {k * 50.0f + 3, 0}, {44, 44},
                                        Color::Hex(0xffe3ea));
        stageIcon->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
        Text* label = UiText(s, "Label", stageIcon, {0.5f, 0.5f}, {0, 0}, {44, 44}, std::to_string(k), 22);
        label->color = kInk;
        GameObject* tick = UiImage(s, "Tick", stageIcon, {0.5f, 0.5f}, {0, 0}, {36, 36}, Color::Hex(0xffc93c));
        tick->GetComponent<Image>()->sprite = kit.icons->Get("star");
        icons.push_back(stageIcon);
    }
    return icons;
}

// Gives an existing image the wide rounded sprite and keeps its colour. The object must already
// have an Image, as those from UiImage do, because the pointer is used unchecked.
Image* Panel(Kit& kit, GameObject* o) {
    auto* img = o->GetComponent<Image>();
    img->sprite = kit.icons->Get("button_wide");
    return img;
}

// Builds the age badge in the top right corner and the larger screen it opens. A single AgeIcon
// component holds pointers into both, so the press on the badge and the press on the close button
// end up in the same object.
void BuildAgeIcon(Scene& s, Kit& kit, GameObject* canvas, Core& c) {
    GameObject* iconObj = UiImage(s, "AgeIcon", canvas, {1, 1}, {-20, -16}, {220, 96}, Color::Hex(0xfff7f0, 0.95f));
    Panel(kit, iconObj);
    auto* icon = iconObj->AddComponent<AgeIcon>();
    icon->agePlayer = c.agePlayer;
    icon->ageFloat = c.ageFloat;
    // The callback captures the raw AgeIcon pointer; button and component sit on the same object,
    // so they share a lifetime.
    UiButton(iconObj, [icon] { icon->ClickAgeIcon(); });
    GameObject* badge = UiImage(s, "AgeBadge", iconObj, {0, 0.5f}, {10, 0}, {70, 70}, Color::Hex(0xff9fb8));
    badge->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
    badge->GetComponent<Image>()->raycastTarget = false;
    icon->ageTextIconAge = UiText(s, "AgeNumber", badge, {0.5f, 0.5f}, {0, 0}, {70, 70}, "0", 36);
    icon->ageTextIconAge->bold = true;
    auto* look = iconObj->AddComponent<AgeBadgeLook>();
    look->agePlayer = c.agePlayer;
    look->number = icon->ageTextIconAge->gameObject();
    // The pictures are stored in stage order, gift at index 0 and egg at index 1, matching the
    // models Stage0 and Stage1. Both start hidden.
    for (const char* picture : {"gift", "egg"}) {
        Image* img = UiIcon(s, kit, std::string("Badge_") + picture, badge, picture, {0.5f, 0.5f}, {0, 0}, {56, 56});
        img->raycastTarget = false;
        img->gameObject()->SetActive(false);
        look->pictures.push_back(img->gameObject());
    }
    // The hint takes the same place as the clock below: both start 88 units from the left, just
    // past the badge, which ends at 80.
    look->hint = UiText(s, "BadgeHint", iconObj, {0, 0.5f}, {88, 0}, {124, 60}, "", 22);
    look->hint->color = kInk;
    look->hint->bold = true;
    look->hint->raycastTarget = false;

    // The remaining time and its slider share this parent, so switching ClockObj shows or hides
    // both together.
    GameObject* clock = s.CreateObject("ClockObj", iconObj);
    Place(clock, {0, 0}, {88, 12}, {120, 72});
    icon->ClockObj = clock;
    icon->minutesTextIconAge = UiText(s, "TimeLeft", clock, {0, 1}, {0, 0}, {120, 44}, "", 26);
    icon->minutesTextIconAge->color = kInk;
    auto* fill = clock->AddComponent<FillAgeIcon>();
    fill->slider = UiSlider(s, "Slider", clock, {0, 0}, {0, 6}, {120, 14});
    fill->agePlayer = c.agePlayer;
    fill->ageFloat = c.ageFloat;
    icon->CoinsObj = UiImage(s, "CoinsObj", iconObj, {1, 1}, {-6, -6}, {26, 26}, Color::White());
    icon->CoinsObj->GetComponent<Image>()->sprite = kit.icons->Get("star");
    icon->CoinsObj->GetComponent<Image>()->raycastTarget = false;

    // The age screen: hidden until the icon is pressed.
    GameObject* screen = UiImage(s, "AgeScreen", canvas, {0.5f, 0.5f}, {0, 0}, {760, 440}, Color::Hex(0xfff7f0, 0.98f));
    Panel(kit, screen);
    icon->ageScreen = screen;
    icon->ageText = UiText(s, "AgeText", screen, {0.5f, 1}, {0, -36}, {400, 60}, "Age: ", 44);
    icon->ageText->color = kInk;
    icon->ageText->bold = true;
    icon->minutesText = UiText(s, "MinutesText", screen, {0.5f, 1}, {0, -104}, {500, 50}, "", 32);
    icon->minutesText->color = kInk;
    icon->slider = UiSlider(s, "Slider", screen, {0.5f, 1}, {0, -170}, {560, 24});
    // The close button belongs to the screen, so it disappears along with it. Its callback goes to
    // the AgeIcon on the badge, which stays active while the screen is hidden.
    GameObject* close = UiImage(s, "Close", screen, {1, 1}, {-16, -16}, {56, 56}, Color::Hex(0xff8a8a));
    close->GetComponent<Image>()->sprite = kit.icons->Get("close");
    UiButton(close, [icon] { icon->CloseAgeIcon(); });

    auto* progress = screen->AddComponent<AgeIconProgressAge>();
    progress->agePlayer = c.agePlayer;
    progress->icons = StageIconRow(s, kit, screen);
    screen->SetActive(false);
}

// The age reward panel's own row of stage ticks (its rewards come with the age rewards).
void BuildRewardMenuProgress(Scene& s, Kit& kit, Core& c, GameObject* rewardPanel) {
    // Without a reward panel nothing is linked: the age screen gets no reward icons and
    // rewardMenuIcons in the Core is left as it was.
    if (!rewardPanel) return;
    auto* progress = rewardPanel->AddComponent<AgeIconsProgressMenu>();
    progress->agePlayer = c.agePlayer;
    progress->icons = StageIconRow(s, kit, rewardPanel);
    // Ties the age screen to this panel, and so must run after BuildMenus has created that screen.
    // The screen is already inactive by then, which means the search has to cover inactive
    // objects. Both components then share the same list of icons.
    for (AgeIconProgressAge* screen : s.FindComponents<AgeIconProgressAge>()) {
        screen->rewardMenu = rewardPanel;
        screen->rewardIcons = progress->icons;
    }
    c.rewardMenuIcons = progress;
}

// Creates the canvas and stores it in the Core before anything is hung on it, as later builders
// attach their menus there. The loading screen is made last, so it is drawn over the gauges and
// the age badge.
void BuildMenus(Scene& s, Kit& kit, Core& c) {
    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    c.canvas = canvas;
    BuildNeedIcons(s, kit, canvas, c);
    BuildAgeIcon(s, kit, canvas, c);
    c.loading = BuildLoadingScreen(s, canvas);
}

// Every persistent component's save, in the order the main scene saves them; components that
// join the scene later append theirs here.
void WireSaves(Core& c) {
    // SaveAllPrefs keeps raw pointers, so every component registered here has to live as long as
    // it does. Entries without a check, such as the wallet, the bedroom and the mission parts,
    // must have been set by earlier builders.
    SaveAllPrefs& all = *c.saveAll;
    all.Add(c.agePlayer, &AgePlayer::SavePrefsAgePlayer, "SavePrefsAgePlayer");
    all.Add(c.wumple, &Wumple::SavePrefsWumple, "SavePrefsWumple");
    all.Add(c.timeGame, &TimeGame::SavePrefsTimeGame, "SavePrefsTimeGame");
    // The store before the wallet: a purchase's price and its bought flag go in the same flush.
    if (auto* k = dynamic_cast<StoreSaveLoad_Kitchen*>(c.storeSaves[0]))
        all.Add(k, &StoreSaveLoad_Kitchen::SavePrefsStoreKitchen, "SavePrefsStoreKitchen");
    // The slots of storeSaves are fixed: 0 kitchen, 1 bathroom, 2 bedroom, 3 living room. The cast
    // gives null for an empty slot or one of another type, and that room's save is then left out
    // without a message.
    if (auto* b = dynamic_cast<StoreSaveLoad_Bathroom*>(c.storeSaves[1]))
        all.Add(b, &StoreSaveLoad_Bathroom::SavePrefsStoreBathroom, "SavePrefsStoreBathroom");
    if (auto* d = dynamic_cast<StoreSaveLoad_bedroom*>(c.storeSaves[2]))
        all.Add(d, &StoreSaveLoad_bedroom::SavePrefsStoreBedroom, "SavePrefsStoreBedroom");
    if (auto* l = dynamic_cast<StoreSaveLoad_livRoom*>(c.storeSaves[3]))
        all.Add(l, &StoreSaveLoad_livRoom::SavePrefsStoreLivRoom, "SavePrefsStoreLivRoom");
    all.Add(c.wallet, &ScoreCoinsMain::SavePrefsScore, "SavePrefsScore");
    all.Add(c.bedroom, &Bedroom::SavePrefsBedroom, "SavePrefsBedroom");
    all.Add(c.tutorialPrefs, &TutorialPrefs::SavePrefs, "SavePrefs");
    // The toilet, cloud game and hospital parts are optional; a null pointer here only means there
    // is nothing to save.
    if (c.kaka) all.Add(c.kaka, &Kaka::SavePrefsKaka, "SavePrefsKaka");
    if (c.cloudGame) all.Add(c.cloudGame, &CloudGame::SavePrefs, "SavePrefs");
    if (c.hospital) all.Add(c.hospital, &HospitalMove::SavePrefsHospital, "SavePrefsHospital");
    all.Add(c.cloudMissions, &CloudMissions::SavePrefs, "SavePrefs");
    all.Add(c.missionsPrefs, &MissionsPrefs::SavePrefs, "SavePrefs");
    // The missions are added straight to the routine list because their names are put together at
    // run time. Each lambda captures its own mission pointer by value, so it does not depend on
    // the loop variable.
    for (MissoinMain* m : c.managerMissions->missions) {
        // Under each mission's own type name: "Mission3.SavePrefs".
        all.routines.push_back({std::string(m->TypeName()) + ".SavePrefs", m, [m] { m->SavePrefs(); }});
    }
    // The flavours with keys; they load on the first frame even while their panel is hidden.
    if (auto* d = dynamic_cast<DropdownHat*>(c.rewardDropdown)) all.Add(d, &DropdownHat::SavePrefs, "SavePrefs");
    // The dropdown and the album each come in two classes behind one base pointer, and the casts
    // find out which was built so that the matching SavePrefs is registered. A null pointer simply
    // fails both casts.
    if (auto* d = dynamic_cast<DropdownHatAlt*>(c.rewardDropdown)) all.Add(d, &DropdownHatAlt::SavePrefs, "SavePrefs");
    if (auto* p = dynamic_cast<PhotoAlbum*>(c.polaroidAlbum)) all.Add(p, &PhotoAlbum::SavePrefs, "SavePrefs");
    if (auto* p = dynamic_cast<PhotoAlbumAlt*>(c.polaroidAlbum)) all.Add(p, &PhotoAlbumAlt::SavePrefs, "SavePrefs");
    if (c.cloudsMessageGame) all.Add(c.cloudsMessageGame, &CloudsMessageGame::SavePrefs, "SavePrefs");
}

}  // namespace

// Runs all the builders on the given scene. The sequence encodes their dependencies, so before
// moving a call, check which Core and HouseParts fields it reads and which step sets them.
void BuildMainScene(Scene& scene, const GameConfig& config) {
    // Each part of the config is optional, and a null pointer selects the shipped values. The
    // chosen values are copied into locals, so the build does not depend on the caller's objects
    // after this point.
    const MainTuning tuning = config.main ? *config.main : ShippedTuning();
    const StoreCatalogue catalogue = config.store ? *config.store : ShippedStoreCatalogue();
    // The shipped missions are derived from the catalogue, so the store has to be settled first: a
    // custom store given without missions also changes the missions.
    const MissionCatalogue missions = config.missions ? *config.missions : ShippedMissionCatalogue(catalogue);
    const MiniGameTuning miniGames = config.minigames ? *config.minigames : ShippedMiniGameTuning();
    // Passing assets in saves painting the icons again, since constructing a GameAssets builds the
    // whole atlas. The kit reference below stays valid through this local shared pointer.
    std::shared_ptr<GameAssets> assets = config.assets ? config.assets : std::make_shared<GameAssets>();
    Kit& kit = *assets;
    BuildCameraAndLight(scene);
    BuildSocialSdk(scene);
    // The Core is a local value and disappears when this function returns; the components it
    // points to belong to the scene. Whatever needs one of these pointers later must keep its own
    // copy.
    Core core = BuildCore(scene, tuning);
    BuildPet(scene, kit, core, tuning);
    BuildMenus(scene, kit, core);
    BuildSounds(scene, kit, core);
    BuildMoods(scene, kit, core);
    BuildMissionsCore(scene, core, missions, tuning.needMissCloudTime);
    BuildWallet(scene, kit, core);
    BuildGift(scene, kit, core);
    // The braces fill a struct by position, so their order must match its fields. The catalogue
    // and the tuning are passed as pointers to locals of this function: they may be read during
    // the build but not kept beyond it.
    HouseParts house = BuildHouse(scene, kit.meshes, kit.sounds, *kit.icons,
               {core.agePlayer, core.wumple, core.bedroom, core.amounts, core.tutorial, core.agePlayer->tutorialObject,
                core.menus, core.gameSound, core.music, core.emotions, core.canvas, &catalogue, &tuning, kit.icons.get()});
    // Needs both the reward panel from BuildHouse and the age screen from BuildMenus.
    BuildRewardMenuProgress(scene, kit, core, house.ageRewardPanel);
    BuildRewards(scene, kit, core, house, tuning, config.ads);
    // This builder takes the shared pointer itself instead of the kit reference, so it can share
    // ownership of the assets.
    BuildAlbum(scene, assets, core, house, tuning, config.ads);
    BuildBedroom(scene, kit, core, tuning);
    BuildBath(scene, kit, core);
    BuildToilet(scene, kit, core, house, tuning.timeToKaka);
    BuildHospitalStay(scene, kit, core, house, tuning);
    BuildStoreCore(scene, core);
    BuildMiniGamesCore(scene, kit, core, miniGames);
    // Everything WireSaves looks up must be in the Core by now. Moving the builder of an optional
    // part below this line would drop its save without any error, because the null checks skip it.
    WireSaves(core);
    // After the others' saves: the food slots append theirs last.
    BuildFeeding(scene, kit, core, house);
    BuildGiftFoods(scene, kit, core, house, tuning);
    BuildTouch(scene, kit, core, house, tuning);
    BuildStageCharacters(scene, kit, core, house, tuning);
    BuildMiniGameLauncher(scene, kit, core, miniGames);
    BuildMissionLine(scene, kit, core);
    BuildStore(scene, kit, core, house, catalogue);
    // The panels that cover the house are drawn over every menu, whichever builder made it.
    for (GameObject* panel : {house.ageRewardPanel, core.ageReward ? core.ageReward->openGiftObj : nullptr, house.photoAlbum})
        if (panel) panel->SetAsLastSibling();
    // Built after the panels above were moved to the end of their siblings, so whatever this and
    // the next steps append to the same parent is drawn over them.
    BuildMissionPanels(scene, kit, core, catalogue);
    BuildAdOffers(scene, kit, core, config.ads);
    BuildEndStory(scene, kit, core, house);
    BuildReminders(scene, core, tuning);
}

}  // namespace wumple
