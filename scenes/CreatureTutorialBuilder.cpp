// The mode's tutorial: its layer over everything (the dark cut-out, the invisible button laid
// over each step's control, the pointing arrow), the areas its steps mark, the celebration with
// its reward panel, and the developer's test panel.
#include <string>

#include "creature/Attack.h"
#include "creature/IconsForTesting.h"
#include "creature/TutorialCursor.h"
#include "creature/WallFall.h"
#include "creature/ZB_GetCoins.h"
#include "creature/ZB_GetExperience.h"
#include "creature/ZB_TestButton.h"
#include "creature/ZB_Tutorial.h"
#include "creature/ZB_Tutorial_Finish.h"
#include "creature/ZB_Wumple.h"
#include "pet/UI_Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CutoutOverlay.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/CreatureSceneParts.h"

namespace wumple::creature_scene {

using namespace platform;
using main_scene::Place;
using main_scene::UiIcon;
using main_scene::UiImage;

namespace {

// Gives null both when the path finds nothing and when the object has no RectTransform. Renaming a
// control in another area therefore shows up as a null target in the tutorial, with no error at
// this point.
RectTransform* RectOf(Scene& s, const char* path) {
    GameObject* o = s.Find(path);
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

// Lives only for the BuildTutorial call, as it is created there as a temporary. Click handlers
// must therefore capture the pointers they need by value, not this or its references.
struct TutorialArea {
    Scene& s;
    Kit& kit;
    Core& c;
    const CreatureTuning& t;

    // An unseen rect over a part of the room that a step marks.
    RectTransform* Area(const std::string& name, Vec2 pos, Vec2 size) {
        GameObject* o = s.CreateObject(name, c.canvas);
        return Place(o, {0.5f, 0.5f}, pos, size);
    }

    // Builds the layer back to front: the dark overlay first, then the button over the opening.
    // The arrow hangs under that button through the cursor, so moving the button to a step's
    // control takes the arrow along.
    void Layer(ZB_Tutorial& tut) {
        GameObject* layer = s.CreateObject("CanvasTut", c.canvas);
        layer->AddComponent<RectTransform>()->Stretch();
        GameObject* dark = s.CreateObject("Unmask", layer);
        dark->AddComponent<RectTransform>()->Stretch();
        tut.unmask = dark->AddComponent<CutoutOverlay>();
        tut.unmask->color = Color(0.1f, 0.06f, 0.12f, 0.55f);
        // Alpha 0 keeps the button unseen. Its click handler is empty here; the tutorial gets the
        // button through unmaskButton.
        GameObject* hole = UiImage(s, "UnmaskButton", layer, {0.5f, 0.5f}, {0, 0}, {100, 100}, Color(1, 1, 1, 0));
        tut.unmaskButton = main_scene::UiButton(hole, [] {});
        GameObject* cursor = s.CreateObject("Cursor", hole);
        Place(cursor, {0.5f, 0.5f}, {0, 0}, {10, 10});
        // The arrow starts 60 units below the centre of the opening, pointing right;
        // TutorialCursor is given the sprites for both directions.
        GameObject* arrow = UiIcon(s, kit, "Arrow", cursor, "arrow_right", {0.5f, 0.5f}, {0, -60}, {84, 84})->gameObject();
        arrow->GetComponent<Image>()->color = Color::Hex(0xff7a59);
        auto* anim = cursor->AddComponent<Animator>();
        anim->AddState({"Idle", 1.0f, true, ""});
        // Each name serves both as a parameter and as the state tied to it, so one string must
        // stay the same in both calls.
        for (const char* p : {"DropFood", "RightUp", "DownRight", "UpLeft", "Dush", "Gubka"}) {
            anim->AddParameter(p);
            anim->AddState({p, 1.0f, true, p});
        }
        auto* moves = cursor->AddComponent<TutorialCursor>();
        moves->animator = anim;
        moves->arrow = arrow;
        moves->pointLeft = kit.icons->Get("arrow_left");
        moves->pointRight = kit.icons->Get("arrow_right");
        tut.cursor = cursor;
        tut.canvasTut = layer;
        // A child of the layer rather than of the opening, so it stays put when the opening moves.
        tut.cursorAnchor = s.CreateObject("CursorAnchor", layer);
        Place(tut.cursorAnchor, {0.5f, 0.5f}, {0, 0}, {10, 10});
    }

    // Looks the controls up by path, so the areas that own them must be built first. Only the two
    // marked areas of the room are created here, as they have no control to point at.
    void Targets(ZB_Tutorial& tut) {
        tut.foodButton = RectOf(s, "Canvas/FoodButton");
        tut.foodMenuMask = RectOf(s, "Canvas/FoodMenu");
        tut.foodMenuContent = RectOf(s, "Canvas/FoodMenu/Foods");
        tut.shopButton = RectOf(s, "Canvas/ShopButton");
        tut.contentFood = RectOf(s, "Canvas/FoodStore/StoreMenu/Panel/Content");
        tut.shopButtonNo = RectOf(s, "Canvas/FoodStore/StoreMenu/Panel/StoreClose");
        tut.toiletButton = RectOf(s, "Canvas/ToiletButton");
        tut.gubkaMask = Area("GubkaMask", {190, 20}, {620, 360});
        tut.dushMask = Area("DushMask", {60, 90}, {560, 460});
        tut.happyButton = RectOf(s, "Canvas/HappyButton");
        tut.buttonSongMask = RectOf(s, "Canvas/HappyActions");
        tut.hospitalButton = RectOf(s, "Canvas/HospitalButton");
        tut.sleepButton = RectOf(s, "Canvas/SleepButton");
        tut.ageIconRect = RectOf(s, "Canvas/AgeIcon");
        // Unlike RectOf, this goes straight through the found object, so AgeIcon must exist by
        // now.
        tut.ageButton = s.Find("Canvas/AgeIcon")->GetComponent<Button>();
        tut.ageButtonNo = RectOf(s, "Canvas/LevelMap/Close");
    }

    // Makes a one-shot burst: with rate 0 and no loop, its 60 stars come from the burst alone,
    // then fade as the end colour has alpha 0. It hangs under the room, so the position is in the
    // room's space, not the canvas's.
    ParticleEffect* Firework(const std::string& name, Vec3 at, Color color) {
        GameObject* o = s.CreateObject(name, c.room);
        o->transform().localPosition = at;
        auto* fx = o->AddComponent<ParticleEffect>();
        fx->startColor = color;
        fx->endColor = Color(1, 1, 1, 0);
        fx->loop = false;
        fx->burst = 60;
        fx->rate = 0;
        fx->duration = 0.1f;
        fx->lifetime = 1.4f;
        fx->size = 0.07f;
        fx->speed = 1.6f;
        fx->spreadDegrees = 180;
        fx->gravity = {0, -0.8f, 0};
        fx->sprite = kit.icons->Get("star");
        return fx;
    }

    // Builds the celebration and hands it to the tutorial. Sounds, coins and experience come from
    // Core, so those pointers must already be set.
    void Finish(ZB_Tutorial& tut) {
        // The celebration runs on an object of its own, which stays while the panel is hidden.
        GameObject* holder = s.CreateObject("TutorialFinish", c.canvas);
        holder->AddComponent<RectTransform>()->Stretch();
        GameObject* panel = Panel(s, kit, "FinishTutorial", holder, {0.5f, 0.5f}, {0, 0}, {560, 380});
        panel->GetComponent<Image>()->color = Color::Hex(0xfff7f0);
        Label(s, "Title", panel, {0.5f, 1}, {0, -22}, {520, 56}, "Well done!", 40, true);
        Label(s, "Line", panel, {0.5f, 1}, {0, -80}, {520, 40}, "Your creature is ready for anything.", 24);
        auto* finish = holder->AddComponent<ZB_Tutorial_Finish>();
        // Lays out coins on the left and experience on the right, each as an icon with its amount.
        // For k = 0, x is -110, which puts the icon at -150 and the amount at -80; for k = 1 they
        // are at 70 and 140.
        for (int k = 0; k < 2; ++k) {
            const float x = k == 0 ? -110.0f : 110.0f;
            UiIcon(s, kit, "Icon", panel, k == 0 ? "coin" : "experience", {0.5f, 0.5f}, {x - 40, 10}, {70, 70});
            Text* amount = Label(s, k == 0 ? "Coins" : "Experience", panel, {0.5f, 0.5f}, {x + 30, 10}, {90, 60}, "0",
                                 40, true);
            (k == 0 ? finish->coinText : finish->axpText) = amount;
        }
        GameObject* claim = UiImage(s, "Claim", panel, {0.5f, 0}, {0, 26}, {220, 72}, Color::Hex(0x7fd67a));
        claim->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
        Label(s, "Text", claim, {0.5f, 0.5f}, {0, 0}, {200, 60}, "Claim", 34, true)->color = Color::White();
        // Copied to a local so that the click handler holds the pointer itself; reaching it
        // through this would outlive the temporary builder.
        UI_Sounds* ui = c.uiSounds;
        main_scene::UiButton(claim, [finish, ui] {
            ui->ClickSound();
            finish->Claim();
        });
        // Sits on the holder, not on the panel, so that hiding the panel does not stop it. The
        // celebration state does not loop, unlike Idle.
        auto* anim = holder->AddComponent<Animator>();
        anim->AddState({"Idle", 1.0f, true, ""});
        anim->AddParameter("FinishTutorial");
        anim->AddState({"FinishTutorial", 3.0f, false, "FinishTutorial"});
        finish->animator = anim;
        finish->finishTutorialCanv = panel;
        // One burst on each side and a higher one in the middle, all with positive z, on the
        // camera's side of the creature.
        finish->salut1 = Firework("Salut1", {-0.9f, 1.7f, 0.8f}, Color::Hex(0xffd84d));
        finish->salut2 = Firework("Salut2", {0.9f, 1.8f, 0.8f}, Color::Hex(0xff7ab8));
        finish->salut3 = Firework("Salut3", {0, 2.1f, 0.6f}, Color::Hex(0x7fe0ff));
        finish->ui_sounds = c.uiSounds;
        finish->coinAdd = t.coinAdd;
        finish->expAdd = t.expAdd;
        finish->zb_getCoins = c.coins;
        finish->zb_GetExperience = c.experienceFlight;
        finish->zb_wumple = c.wumple;
        tut.zb_tutorial_finish = finish;
    }

    // The developer's panel, top left under the gauges; in normal play it is not there.
    void TestPanel() {
        GameObject* panel = Panel(s, kit, "TestIcons", c.canvas, {0, 1}, {20, -190}, {430, 250});
        auto* test = panel->AddComponent<IconsForTesting>();
        test->zb_wumple = c.wumple;
        test->attack = c.attack;
        test->zb_development = c.development;
        // The order of the entries sets their places in the grid, and each label also names its
        // button object.
        const struct {
            const char* label;
            void (IconsForTesting::*op)();
        } ops[] = {{"Level", &IconsForTesting::Development},  {"Wand", &IconsForTesting::MagicWand},
                   {"Attack", &IconsForTesting::Attack},      {"Hunger+", &IconsForTesting::HungerMax},
                   {"Hunger0", &IconsForTesting::HungerNull}, {"Clean+", &IconsForTesting::ToiletMax},
                   {"Dirt0", &IconsForTesting::DirtNull},     {"Happy+", &IconsForTesting::HappyMax},
                   {"Happy0", &IconsForTesting::HappyNull},   {"Sleep+", &IconsForTesting::SleepMax},
                   {"Sleep0", &IconsForTesting::SleepNull},   {"Sick+", &IconsForTesting::SickMax},
                   {"Sick0", &IconsForTesting::SickNull}};
        int k = 0;
        for (const auto& o : ops) {
            // Four buttons to a row, 104 units apart, with rows 58 apart. Sleep+ has k = 9, so
            // column 1 and row 2 put it at x 114, y -126. The 13 buttons take four rows and end at
            // 234 of the panel's 250 units; a 17th would start a fifth row that does not fit.
            GameObject* b = UiImage(s, o.label, panel, {0, 1}, {10 + 104.0f * float(k % 4), -10 - 58.0f * float(k / 4)},
                                    {98, 50}, Color::Hex(0xe8e2ff));
            b->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
            Label(s, "Text", b, {0.5f, 0.5f}, {0, 0}, {94, 44}, o.label, 20, true);
            // The member pointer is copied into the handler because o and ops are locals that are
            // gone when the button is pressed.
            main_scene::UiButton(b, [test, op = o.op] { (test->*op)(); });
            ++k;
        }
        // A child of the canvas rather than of the panel, so it can still be pressed while the
        // panel is hidden.
        GameObject* open = UiImage(s, "TestButton", c.canvas, {0, 1}, {460, -20}, {70, 50}, Color::Hex(0xe8e2ff));
        open->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
        Label(s, "Text", open, {0.5f, 0.5f}, {0, 0}, {66, 44}, "Test", 20, true);
        auto* button = open->AddComponent<ZB_TestButton>();
        button->testIcons = panel;
        button->isOn = true;  // the first press shows the panel
        main_scene::UiButton(open, [button] { button->OpenTestIcon(); });
    }

    // The layer is made after the test panel and the celebration so that it draws over them.
    // Core's pointers are copied as they stand now, so the earlier areas must have filled them; a
    // later change in Core would not reach the tutorial.
    void Build() {
        ZB_Tutorial& tut = *c.tutorial;
        TestPanel();
        Finish(tut);
        Layer(tut);
        Targets(tut);
        tut.ui_sounds = c.uiSounds;
        tut.zb_newGame = c.newGame;
        tut.attack = c.attack;
        tut.wallFall = c.wallFall;
        tut.analyticsEvents = c.analytics;
        tut.zb_sleep = c.sleep;
    }
};

}  // namespace

void BuildTutorial(Scene& s, Kit& kit, Core& c, const CreatureTuning& t) { TutorialArea{s, kit, c, t}.Build(); }

}  // namespace wumple::creature_scene
