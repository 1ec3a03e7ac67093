#include "scenes/MainScene.h"

#include <cmath>
#include <string>

#include "core/AgeFloat.h"
#include "core/AgeIcon.h"
#include "core/AgeIconProgressAge.h"
#include "core/AgePlayer.h"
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
#include "rooms/MoveBath.h"
#include "scenes/SceneRegistry.h"
#include "tutorial/TutorialPrefs.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

using namespace platform;

namespace {

constexpr int kStageCount = 14;  // gift box, egg, eleven growing stages, the last stage

// ---- shapes, colours and sounds made on the spot until the content kit provides them

MeshPtr BoxMesh() {
    auto m = std::make_shared<Mesh>();
    m->name = "box";
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // Two axes spanning the face, chosen so the winding faces outwards.
        Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        Vec3 v = Cross(n, u);
        const auto base = static_cast<uint32_t>(m->positions.size());
        const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vec2& c : corners) {
            m->positions.push_back((n + u * c.x + v * c.y) * 0.5f);
            m->normals.push_back(n);
            m->uvs.push_back({(c.x + 1) / 2, (c.y + 1) / 2});
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m->indices.push_back(base + i);
    }
    m->RecalculateBounds();
    return m;
}

MeshPtr SphereMesh(int rings = 12, int segments = 18) {
    auto m = std::make_shared<Mesh>();
    m->name = "sphere";
    constexpr float kPi = 3.14159265f;
    for (int r = 0; r <= rings; ++r) {
        const float theta = kPi * float(r) / float(rings);
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2 * kPi * float(s) / float(segments);
            Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            m->positions.push_back(n * 0.5f);
            m->normals.push_back(n);
            m->uvs.push_back({float(s) / float(segments), float(r) / float(rings)});
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = r * row + s, b = a + row;
            for (uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) m->indices.push_back(i);
        }
    m->RecalculateBounds();
    return m;
}

MaterialPtr Paint(const std::string& name, Color color, Shading shading = Shading::Toon) {
    auto mat = std::make_shared<Material>();
    mat->name = name;
    mat->color = color;
    mat->shading = shading;
    return mat;
}

// A short tone that rises (or falls) in pitch, as a stand-in voice.
AudioClipPtr Chime(const std::string& name, float seconds, float fromHz, float toHz) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    const int n = static_cast<int>(seconds * float(clip->sampleRate));
    clip->samples.resize(static_cast<std::size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / float(n);
        phase += 2 * 3.14159265358979 * double(fromHz + (toHz - fromHz) * t) / clip->sampleRate;
        clip->samples[static_cast<std::size_t>(i)] = 0.4f * (1 - t) * static_cast<float>(std::sin(phase));
    }
    return clip;
}

// Egg shell with `cracks` dark zig-zags across it.
TexturePtr ShellTexture(int cracks) {
    auto tex = std::make_shared<Texture>("egg_shell_" + std::to_string(cracks), 32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) tex->SetPixel(x, y, Color(0.98f, 0.94f, 0.84f));
    for (int c = 0; c < cracks; ++c) {
        const int y0 = 8 + c * 6;
        for (int x = 0; x < 32; ++x) tex->SetPixel(x, y0 + ((x / 3) % 2), Color(0.35f, 0.28f, 0.2f));
    }
    return tex;
}

struct Kit {
    MeshPtr box = BoxMesh();
    MeshPtr sphere = SphereMesh();
};

GameObject* Shape(Scene& s, const std::string& name, GameObject* parent, const MeshPtr& mesh, MaterialPtr mat,
                  Vec3 pos, Vec3 scale) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform().localPosition = pos;
    o->transform().localScale = scale;
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->sharedMaterial = std::move(mat);
    return o;
}

// ---- UI helpers: rects in canvas units (1280 x 720, origin bottom-left)

RectTransform* Place(GameObject* o, Vec2 anchor, Vec2 pos, Vec2 size) {
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

GameObject* UiImage(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                    Color color) {
    GameObject* o = s.CreateObject(name, parent);
    Place(o, anchor, pos, size);
    o->AddComponent<Image>()->color = color;
    return o;
}

Text* UiText(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
             const std::string& text, int fontSize) {
    GameObject* o = s.CreateObject(name, parent);
    Place(o, anchor, pos, size);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignH = TextAlignH::Center;
    t->alignV = TextAlignV::Middle;
    return t;
}

Slider* UiSlider(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = UiImage(s, name, parent, anchor, pos, size, Color(0.2f, 0.2f, 0.25f, 0.8f));
    auto* slider = o->AddComponent<Slider>();
    slider->interactable = false;  // shows progress; the player cannot drag it
    slider->targetGraphic = o->GetComponent<Image>();
    return slider;
}

// ---- the parts of the scene

struct Core {
    TimeGame* timeGame = nullptr;
    SpeedValueParam* speed = nullptr;
    ParametrsMain* amounts = nullptr;
    Bedroom* bedroom = nullptr;
    Wumple* wumple = nullptr;
    AgeFloat* ageFloat = nullptr;
    AgePlayer* agePlayer = nullptr;
    FocusPauseFloatAge* focusAge = nullptr;
    EnableMenuAge* menus = nullptr;
    SaveAllPrefs* saveAll = nullptr;
    TutorialWumple* tutorial = nullptr;
    TutorialPrefs* tutorialPrefs = nullptr;
};

void BuildCameraAndLight(Scene& s) {
    GameObject* cam = s.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().localPosition = {0, 1.1f, -3.2f};
    cam->transform().LookAt({0, 0.45f, 0});
    cam->AddComponent<Camera>()->fieldOfView = 45;
    cam->AddComponent<PhysicsRaycaster>();

    GameObject* sun = s.CreateObject("Directional Light");
    sun->transform().SetLocalEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->color = Color(1, 0.96f, 0.9f);
}

void BuildRoom(Scene& s, Kit& kit) {
    GameObject* room = s.CreateObject("Room");
    Shape(s, "Floor", room, kit.box, Paint("floor", Color(0.76f, 0.6f, 0.42f), Shading::Lit), {0, -0.05f, 0},
          {6, 0.1f, 6});
    Shape(s, "BackWall", room, kit.box, Paint("wall", Color(0.72f, 0.85f, 0.95f), Shading::Lit), {0, 1.5f, 2.5f},
          {6, 3, 0.1f});
}

// The core components sit on one always-active object, created in the order their frames
// must run: clock, rates, needs, stage durations, then the age that judges growth.
Core BuildCore(Scene& s, const MainTuning& t) {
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
        Reflector r;
        c.amounts->Reflect(r);
        for (const auto& [name, value] : t.amounts)
            if (const FieldInfo* f = r.FindField(name)) *static_cast<float*>(f->value) = value;
    }
    c.wumple = gm->AddComponent<Wumple>();
    c.ageFloat = gm->AddComponent<AgeFloat>();
    for (int stage = 2; stage <= 14; ++stage)
        *c.ageFloat->StageDuration(stage) = t.stageMinutes[static_cast<std::size_t>(stage - 2)];
    c.agePlayer = gm->AddComponent<AgePlayer>();
    c.agePlayer->timeFor_0_Stage = t.timeFor_0_Stage;
    c.focusAge = gm->AddComponent<FocusPauseFloatAge>();
    c.menus = gm->AddComponent<EnableMenuAge>();
    c.saveAll = gm->AddComponent<SaveAllPrefs>();

    // After the age component, so the tutorial starts knowing the restored stage.
    GameObject* tut = s.CreateObject("Tutorial");
    c.tutorial = tut->AddComponent<TutorialWumple>();
    c.tutorialPrefs = tut->AddComponent<TutorialPrefs>();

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
    const Clip clips[] = {{"Cry", 1.6f, true},     {"Eat", 3.0f, true},      {"No", 1.0f, false},
                          {"Happy", 1.5f, true},   {"BadTouch", 1.0f, false}, {"Otrizhka", 1.2f, false},
                          {"PickEgg", 0.5f, false}, {"Pick", 0.8f, false},    {"Finish", 1.2f, false},
                          {"Sleep", 4.0f, true},   {"Yes", 0.8f, false}};
    anim->AddState({"Idle", 2.0f, true, ""});
    for (const Clip& c : clips) {
        anim->AddParameter(c.name);
        anim->AddState({c.name, c.length, c.loop, c.name});
    }
}

void AddTearPoints(Scene& s, GameObject* model) {
    s.CreateObject("TearPointL", model)->transform().localPosition = {-0.18f, 0.12f, -0.42f};
    s.CreateObject("TearPointR", model)->transform().localPosition = {0.18f, 0.12f, -0.42f};
}

GameObject* BuildGiftModel(Scene& s, Kit& kit, GameObject* pet) {
    GameObject* gift = Shape(s, "Stage0", pet, kit.box, Paint("gift", Color(0.86f, 0.2f, 0.3f)), {0, 0.3f, 0},
                             {0.6f, 0.6f, 0.6f});
    MaterialPtr ribbon = Paint("ribbon", Color(1, 0.85f, 0.25f));
    Shape(s, "RibbonX", gift, kit.box, ribbon, {0, 0, 0}, {1.02f, 1.02f, 0.2f});
    Shape(s, "RibbonZ", gift, kit.box, ribbon, {0, 0, 0}, {0.2f, 1.02f, 1.02f});
    gift->AddComponent<BoxCollider>();
    return gift;
}

GameObject* BuildEggModel(Scene& s, Kit& kit, GameObject* pet) {
    MaterialPtr shell = Paint("egg", Color::White());
    GameObject* egg = Shape(s, "Stage1", pet, kit.sphere, shell, {0, 0.33f, 0}, {0.5f, 0.65f, 0.5f});
    egg->AddComponent<SphereCollider>();
    auto* look = egg->AddComponent<ChangeEggText>();
    look->eggMaterial = shell;
    look->startTexture = ShellTexture(0);
    for (int cracks = 0; cracks <= 3; ++cracks) look->textures.push_back(ShellTexture(cracks));
    MaterialPtr crack = Paint("egg_crack", Color(0.3f, 0.24f, 0.18f), Shading::Unlit);
    for (int k = 0; k < 3; ++k) {
        const float y = 0.25f - 0.2f * float(k);
        look->eggParts.push_back(
            Shape(s, "Crack" + std::to_string(k + 1), egg, kit.box, crack, {0, y, -0.48f}, {0.5f, 0.03f, 0.05f}));
    }
    return egg;
}

// Stage 2 is a piglet; each stage after it is a little bigger. The last stage wears a cap.
GameObject* BuildPigModel(Scene& s, Kit& kit, GameObject* pet, int stage) {
    const float size = 0.45f + 0.05f * float(stage - 2);
    MaterialPtr skin = Paint("pig_" + std::to_string(stage), Color(1, 0.72f, 0.76f));
    GameObject* pig = Shape(s, "Stage" + std::to_string(stage), pet, kit.sphere, skin, {0, size * 0.5f, 0},
                            {size, size * 0.9f, size});
    Shape(s, "Snout", pig, kit.sphere, Paint("snout", Color(0.95f, 0.55f, 0.62f)), {0, -0.05f, -0.45f},
          {0.35f, 0.25f, 0.2f});
    MaterialPtr eye = Paint("eye", Color(0.1f, 0.1f, 0.12f), Shading::Unlit);
    Shape(s, "EyeL", pig, kit.sphere, eye, {-0.17f, 0.15f, -0.43f}, {0.08f, 0.08f, 0.08f});
    Shape(s, "EyeR", pig, kit.sphere, eye, {0.17f, 0.15f, -0.43f}, {0.08f, 0.08f, 0.08f});
    if (stage == kStageCount - 1)
        Shape(s, "Cap", pig, kit.box, Paint("cap", Color(0.12f, 0.12f, 0.16f)), {0, 0.52f, 0}, {0.7f, 0.06f, 0.7f});
    pig->AddComponent<SphereCollider>();
    return pig;
}

void BuildPet(Scene& s, Kit& kit, Core& c, const MainTuning& t) {
    GameObject* pet = s.CreateObject("Pet");
    auto* voice = s.CreateObject("EmotionAudio", pet)->AddComponent<AudioSource>();
    auto* effects = s.CreateObject("GameAudio", pet)->AddComponent<AudioSource>();
    AudioClipPtr pickEgg = Chime("PickEgg", 0.12f, 900, 600);

    AgePlayer& age = *c.agePlayer;
    for (int stage = 0; stage < kStageCount; ++stage) {
        GameObject* model = stage == 0   ? BuildGiftModel(s, kit, pet)
                            : stage == 1 ? BuildEggModel(s, kit, pet)
                                         : BuildPigModel(s, kit, pet, stage);
        AddPetAnimator(model);
        AddTearPoints(s, model);
        if (stage >= 2 && stage < kStageCount - 1) model->AddComponent<MoveBath>();
        if (stage <= 1) {
            auto* egg = model->AddComponent<Stage01>();
            egg->PickCount = t.eggTaps;
            egg->animator = model->GetComponent<Animator>();
            egg->animationClipPickEgg1 = egg->animator->ClipLength("PickEgg");
            egg->audioSource = effects;
            egg->pickEggClip = pickEgg;
            egg->tutorialObject = age.tutorialObject;
            (stage == 0 ? age.Stage01_0 : age.Stage01_1) = egg;
            if (auto* look = model->GetComponent<ChangeEggText>()) look->pickAnimClip = egg->animationClipPickEgg1;
        }
        age.PlayerStages.push_back(model);
    }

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
    age.stageMagicClip = Chime("AgeStageMagic", 0.8f, 500, 1400);
}

// Five need icons in a bar: a dim backing and a fill that empties from the top.
void BuildNeedIcons(Scene& s, GameObject* canvas, Core& c) {
    GameObject* bar = s.CreateObject("MainMenu", canvas);
    Place(bar, {0, 1}, {20, -20}, {5 * 84, 84});
    auto* gm = c.wumple->gameObject()->AddComponent<GameManager>();
    gm->wumple = c.wumple;
    struct Need {
        const char* name;
        Color color;
        Image** icon;
    };
    const Need needs[] = {{"IconFood", Color(0.95f, 0.6f, 0.2f), &gm->IconFullFood},
                          {"IconHappiness", Color(0.95f, 0.85f, 0.2f), &gm->IconFullHappiness},
                          {"IconToilet", Color(0.4f, 0.7f, 0.95f), &gm->IconFullToilet},
                          {"IconSleep", Color(0.55f, 0.5f, 0.9f), &gm->IconFullSleep},
                          {"IconSick", Color(0.4f, 0.85f, 0.45f), &gm->IconFullSick}};
    float x = 0;
    for (const Need& n : needs) {
        GameObject* back = UiImage(s, n.name, bar, {0, 1}, {x, 0}, {72, 72}, Color(0.15f, 0.15f, 0.2f, 0.6f));
        GameObject* fill = UiImage(s, "Fill", back, {0.5f, 0.5f}, {0, 0}, {64, 64}, n.color);
        auto* img = fill->GetComponent<Image>();
        img->fillMethod = FillMethod::Vertical;
        img->fillOrigin = 0;
        *n.icon = img;
        x += 84;
    }
    c.menus->deactivateMenu.push_back(bar);
}

void BuildAgeIcon(Scene& s, GameObject* canvas, Core& c) {
    GameObject* iconObj = UiImage(s, "AgeIcon", canvas, {1, 1}, {-20, -20}, {200, 110}, Color(1, 1, 1, 0.85f));
    auto* icon = iconObj->AddComponent<AgeIcon>();
    icon->agePlayer = c.agePlayer;
    icon->ageFloat = c.ageFloat;
    auto* button = iconObj->AddComponent<Button>();
    button->targetGraphic = iconObj->GetComponent<Image>();
    button->onClick.AddListener([icon] { icon->ClickAgeIcon(); });
    icon->ageTextIconAge = UiText(s, "AgeNumber", iconObj, {0, 1}, {10, -10}, {50, 50}, "0", 36);

    GameObject* clock = s.CreateObject("ClockObj", iconObj);
    Place(clock, {0, 0}, {60, 10}, {130, 90});
    icon->ClockObj = clock;
    icon->minutesTextIconAge = UiText(s, "TimeLeft", clock, {0, 1}, {0, 0}, {130, 50}, "", 24);
    auto* fill = clock->AddComponent<FillAgeIcon>();
    fill->slider = UiSlider(s, "Slider", clock, {0, 0}, {0, 10}, {130, 16});
    fill->agePlayer = c.agePlayer;
    fill->ageFloat = c.ageFloat;
    icon->CoinsObj = UiImage(s, "CoinsObj", iconObj, {0, 0}, {10, 10}, {40, 40}, Color(1, 0.8f, 0.2f));

    // The age screen: hidden until the icon is pressed.
    GameObject* screen = UiImage(s, "AgeScreen", canvas, {0.5f, 0.5f}, {0, 0}, {720, 420}, Color(1, 1, 1, 0.95f));
    icon->ageScreen = screen;
    icon->ageText = UiText(s, "AgeText", screen, {0.5f, 1}, {0, -30}, {400, 60}, "Age: ", 40);
    icon->minutesText = UiText(s, "MinutesText", screen, {0.5f, 1}, {0, -100}, {500, 50}, "", 30);
    icon->slider = UiSlider(s, "Slider", screen, {0.5f, 1}, {0, -160}, {560, 24});
    GameObject* close = UiImage(s, "Close", screen, {1, 1}, {-10, -10}, {48, 48}, Color(0.9f, 0.3f, 0.3f));
    auto* closeButton = close->AddComponent<Button>();
    closeButton->targetGraphic = close->GetComponent<Image>();
    closeButton->onClick.AddListener([icon] { icon->CloseAgeIcon(); });

    auto* progress = screen->AddComponent<AgeIconProgressAge>();
    progress->agePlayer = c.agePlayer;
    GameObject* row = s.CreateObject("StageIcons", screen);
    Place(row, {0.5f, 0}, {0, 40}, {kStageCount * 48.0f, 60});
    for (int k = 0; k < kStageCount; ++k) {
        GameObject* stageIcon = s.CreateObject("Stage" + std::to_string(k), row);
        Place(stageIcon, {0, 0.5f}, {k * 48.0f, 0}, {44, 44});
        UiText(s, "Label", stageIcon, {0.5f, 0.5f}, {0, 0}, {44, 44}, std::to_string(k), 22);
        UiImage(s, "Tick", stageIcon, {0.5f, 0.5f}, {0, 0}, {36, 36}, Color(0.3f, 0.8f, 0.4f));
        progress->icons.push_back(stageIcon);
    }
    screen->SetActive(false);
}

void BuildLoadingScreen(Scene& s, GameObject* canvas) {
    GameObject* bar = UiImage(s, "ProgressBar", canvas, {0.5f, 0}, {0, 60}, {800, 40}, Color(0.1f, 0.1f, 0.15f, 0.9f));
    GameObject* fillObj = UiImage(s, "Progress", canvas, {0.5f, 0}, {0, 64}, {792, 32}, Color(0.4f, 0.8f, 0.5f));
    auto* fill = fillObj->GetComponent<Image>();
    fill->fillMethod = FillMethod::Horizontal;
    fill->SetFillAmount(0);
    auto* loading = canvas->AddComponent<Loading>();
    loading->progressImage = fill;
    loading->progressBar = bar;
}

void BuildMenus(Scene& s, Core& c) {
    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    BuildNeedIcons(s, canvas, c);
    BuildAgeIcon(s, canvas, c);
    BuildLoadingScreen(s, canvas);
}

// Every persistent component's save, in the order the main scene saves them; components that
// join the scene later append theirs here.
void WireSaves(Core& c) {
    SaveAllPrefs& all = *c.saveAll;
    all.Add(c.agePlayer, &AgePlayer::SavePrefsAgePlayer, "SavePrefsAgePlayer");
    all.Add(c.wumple, &Wumple::SavePrefsWumple, "SavePrefsWumple");
    all.Add(c.timeGame, &TimeGame::SavePrefsTimeGame, "SavePrefsTimeGame");
    all.Add(c.tutorialPrefs, &TutorialPrefs::SavePrefs, "SavePrefs");
}

}  // namespace

void BuildMainScene(Scene& scene, const GameConfig& config) {
    const MainTuning tuning = config.main ? *config.main : ShippedTuning();
    Kit kit;
    BuildCameraAndLight(scene);
    BuildRoom(scene, kit);
    Core core = BuildCore(scene, tuning);
    BuildPet(scene, kit, core, tuning);
    BuildMenus(scene, core);
    WireSaves(core);
}

}  // namespace wumple
