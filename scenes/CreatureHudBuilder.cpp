// The screen over the creature's room: the five need gauges, the thought cloud, the experience
// bar, the coin counter, the sleep and happy buttons with the happy actions' tray, and the two
// piles of reward icons that fly to their counters.
#include <string>

#include "content/Rng.h"
#include "creature/CloudMessages.h"
#include "creature/Levels.h"
#include "creature/NextExperience.h"
#include "creature/UiPulse.h"
#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_Buttons_Fill.h"
#include "creature/ZB_Coin_TextCanvas.h"
#include "creature/ZB_Experience.h"
#include "creature/ZB_GetCoins.h"
#include "creature/ZB_GetExperience.h"
#include "creature/ZB_HappyButtons.h"
#include "creature/ZB_ScoreCoinsMain.h"
#include "creature/ZB_Sleep.h"
#include "creature/ZB_Wumple.h"
#include "pet/UI_Sounds.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/CreatureSceneParts.h"

namespace wumple::creature_scene {

using namespace platform;
using main_scene::Place;
using main_scene::UiIcon;
using main_scene::UiImage;
using main_scene::UiSlider;
using main_scene::UiText;

namespace {

// The shared text colour; Label applies it, and callers such as the experience level override it
// afterwards.
const Color kInk = Color::Hex(0x4d3b47);
const Color kPaper = Color::Hex(0xfffaf4, 0.95f);

// Builds the HUD part by part and leaves in Core the pointers that the food builder and the reward
// flights use. The struct is a local of BuildHud, so the button callbacks copy the pointers they
// need and do not capture it.
struct Hud {
    Scene& s;
    Kit& kit;
    Core& c;
    const CreatureTuning& t;

    // Five round gauges along the top left, filling from the bottom, each with its percent.
    void Needs() {
        GameObject* bar = s.CreateObject("Needs", c.canvas);
        // Each gauge takes 86: 76 for the circle and 10 for the gap. The height beyond 76 leaves
        // room for the percent beneath.
        Place(bar, {0, 1}, {20, -14}, {5 * 86, 110});
        auto* fill = bar->AddComponent<ZB_Buttons_Fill>();
        fill->zb_wumple = c.wumple;
        // Holds the addresses of ZB_Buttons_Fill's own fields, so a single loop can create each
        // gauge and store its image and text straight into the right member.
        struct Need {
            const char* name;
            const char* icon;
            Image** image;
            Text** text;
        };
        // The order here is the order on screen, from left to right.
        const Need needs[] = {{"Hunger", "hunger", &fill->hungerFillImage, &fill->hungerText},
                              {"Toilet", "toilet", &fill->toiletFillImage, &fill->toiletText},
                              {"Sleep", "sleep", &fill->sleepFillImage, &fill->sleepText},
                              {"Happy", "happiness", &fill->happyFillImage, &fill->happyText},
                              {"Sick", "health", &fill->sickFillImage, &fill->sickText}};
        float x = 0;
        for (const Need& n : needs) {
            GameObject* back = UiImage(s, n.name, bar, {0, 1}, {x, 0}, {76, 76}, kPaper);
            back->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
            // The level disc is 68 wide inside a 76 circle, which leaves a rim of 4 all round, and
            // it starts in the fill component's green.
            GameObject* level = UiImage(s, "Fill", back, {0.5f, 0.5f}, {0, 0}, {68, 68}, fill->colorFillGreen);
            auto* img = level->GetComponent<Image>();
            img->sprite = kit.icons->Get("disc");
            img->fillMethod = FillMethod::Vertical;
            img->raycastTarget = false;
            UiIcon(s, kit, "Icon", back, n.icon, {0.5f, 0.5f}, {0, 0}, {50, 50});
            Text* percent = UiText(s, "Percent", back, {0.5f, 0}, {0, -26}, {80, 26}, "100%", 20);
            percent->color = kInk;
            percent->bold = true;
            *n.image = img;
            *n.text = percent;
            x += 86;
        }
        // Copied only after the loop, because the loop is what fills these members. The food slots
        // take hungerFill from here.
        c.hungerFill = fill->hungerFillImage;
        c.toiletFill = fill->toiletFillImage;
        c.sickFill = fill->sickFillImage;
        // The happy actions' count-ups move the happiness gauge with them.
        for (ZB_Animation_Toilet* a : {c.levels->zb_anim_lev1, c.levels->zb_anim_lev2, c.levels->zb_anim_lev3})
            a->happyFillImage = fill->happyFillImage;
    }

    // The cloud above the creature's right shoulder, and the sleeping cloud in its place.
    void Cloud() {
        // The parent carries CloudMessages and stays active, while its two child clouds can be
        // shown and hidden separately.
        GameObject* clouds = s.CreateObject("Clouds", c.canvas);
        c.cloud = clouds;
        Place(clouds, {0.5f, 0.5f}, {175, 150}, {150, 110});
        GameObject* needCloud = UiImage(s, "NeedCloud", clouds, {0.5f, 0.5f}, {0, 0}, {150, 110}, Color(1, 1, 1, 0.94f));
        needCloud->GetComponent<Image>()->sprite = kit.icons->Get("cloud");
        // The cloud floats near the creature, so it is kept out of raycasts and does not catch
        // presses itself.
        needCloud->GetComponent<Image>()->raycastTarget = false;
        Image* picture = UiIcon(s, kit, "Picture", needCloud, "hunger", {0.5f, 0.5f}, {0, 4}, {62, 62});
        GameObject* sleeping = UiImage(s, "SleepingCloud", clouds, {0.5f, 0.5f}, {-20, 10}, {150, 110}, Color(1, 1, 1, 0.9f));
        sleeping->GetComponent<Image>()->sprite = kit.icons->Get("cloud");
        sleeping->GetComponent<Image>()->raycastTarget = false;
        UiIcon(s, kit, "Zzz", sleeping, "zzz", {0.5f, 0.5f}, {0, 4}, {64, 64});
        // Hidden at the start, so that the two clouds do not overlap.
        sleeping->SetActive(false);
        auto* cloud = clouds->AddComponent<CloudMessages>();
        cloud->cloudObj = needCloud;
        cloud->cloudSleeping = sleeping;
        // One picture serves all the needs; the sprites below are what it can be changed to.
        cloud->imageCloud = picture;
        cloud->hungerSprite = kit.icons->Get("hunger");
        cloud->toiletSprite = kit.icons->Get("toilet");
        cloud->sleepSprite = kit.icons->Get("sleep");
        cloud->sleepingSprite = kit.icons->Get("zzz");
        cloud->sickSprite = kit.icons->Get("health");
        cloud->zb_wumple = c.wumple;
        cloud->levels = c.levels;
    }

    // The experience bar at the top: the gem with the experience level, the bar, its percent and
    // the points, and the ring that spins up round the gem at a level-up.
    void Experience() {
        GameObject* bar = Panel(s, kit, "ExperienceBar", c.canvas, {0.5f, 1}, {-30, -14}, {330, 76});
        // Ring and gem share a centre: the ring runs from -8 to 88 and the gem from 4 to 76, both
        // centred on 40. Changing the size of one means shifting its x as well. The ring is
        // created first so that the gem lies over it.
        GameObject* ring = UiImage(s, "RingExp", bar, {0, 0.5f}, {-8, 0}, {96, 96}, Color::Hex(0xb48cff));
        ring->GetComponent<Image>()->sprite = kit.icons->Get("ring");
        ring->GetComponent<Image>()->raycastTarget = false;
        ring->AddComponent<UiPulse>()->amount = 0.18f;
        // Hidden until a level-up; NextExperience receives it below for that.
        ring->SetActive(false);
        GameObject* gem = UiIcon(s, kit, "Gem", bar, "experience", {0, 0.5f}, {4, 0}, {72, 72})->gameObject();
        Text* level = Label(s, "Level", gem, {0.5f, 0.5f}, {0, 4}, {40, 40}, "1", 28, true);
        level->color = Color::White();
        // Starts at 88, exactly where the ring ends, so the spinning ring does not cover the bar.
        Slider* slider = UiSlider(s, "Slider", bar, {0, 0.5f}, {88, 8}, {220, 18});
        Text* percent = Label(s, "Percent", bar, {1, 0.5f}, {-10, 8}, {70, 30}, "0%", 22, true);
        percent->alignH = TextAlignH::Right;
        Text* points = Label(s, "Points", bar, {0, 0}, {88, 6}, {220, 26}, "0/0", 18);
        points->alignH = TextAlignH::Left;
        ZB_Experience& e = *c.experience;
        e.slider = slider;
        e.textProcent = percent;
        e.textExp = points;
        e.levExpText = level;
        c.nextExperience->ringExpObj = ring;
        c.nextExperience->ringAnim = 0.6f;
        // The experience icons fly to the gem, as the coins fly to the coin icon.
        c.experienceFlight->anchor = gem;
    }

    void Coins() {
        GameObject* counter = Panel(s, kit, "CoinCounter", c.canvas, {1, 1}, {-252, -16}, {170, 64});
        GameObject* icon = UiIcon(s, kit, "CoinIcon", counter, "coin", {0, 0.5f}, {8, 0}, {52, 52})->gameObject();
        Text* score = Label(s, "Score", counter, {1, 0.5f}, {-12, 0}, {100, 56}, "0", 34, true);
        score->alignH = TextAlignH::Right;
        // The wallet writes its total into this text, and the food store spends from the same
        // wallet.
        c.wallet->scoreMainMenu = score;
        c.coins->anchor = icon;
        // The counter's "+" that its animation shows and hides.
        Text* plus = Label(s, "CanvasText", counter, {0, 0}, {20, -30}, {60, 30}, "+", 30, true);
        plus->color = Color::Hex(0xf5a623);
        plus->gameObject()->SetActive(false);
        // Sits on the counter and not on the plus, which starts inactive.
        counter->AddComponent<ZB_Coin_TextCanvas>()->canvasText = plus->gameObject();
    }

    // Bottom right: sleep, and the happy button that opens the tray of the three happy actions.
    void Buttons() {
        ZB_Sleep* sleep = c.sleep;
        UI_Sounds* ui = c.uiSounds;
        c.careButtons.push_back(RoundButton(s, kit, "SleepButton", c.canvas, "sleep", {1, 0}, {-24, 24}, 96, Color::Hex(0xd9d2ff), [sleep, ui] {
            ui->ClickSound();
            sleep->Sleep();
        }));
        // The happy button ends at 24 + 96 = 120 from the bottom, so the tray at 132 opens 12
        // above it.
        GameObject* tray = Panel(s, kit, "HappyActions", c.canvas, {1, 0}, {-136, 132}, {320, 100});
        ZB_HappyButtons* happy = c.happyButtons;
        // A pointer to the member function lets one loop wire three buttons that differ only in
        // the method they call.
        struct Action {
            const char* name;
            const char* icon;
            Color color;
            void (ZB_HappyButtons::*press)();
        };
        const Action actions[] = {{"Button1", "flush", Color::Hex(0xcfeeff), &ZB_HappyButtons::Button1},
                                  {"Button2", "notes", Color::Hex(0xffe0ec), &ZB_HappyButtons::Button2},
                                  {"Button3", "green_button", Color::Hex(0xdcf7d6), &ZB_HappyButtons::Button3}};
        float x = 14;
        for (const Action& a : actions) {
            // The method pointer is copied into the callback, since a refers to an array that is
            // gone when Buttons returns. Pressing an action also closes the tray. The buttons are
            // 84 wide with a step of 100, so they start at 14, 114 and 214.
            RoundButton(s, kit, a.name, tray, a.icon, {0, 0.5f}, {x, 0}, 84, a.color, [happy, tray, press = a.press] {
                (happy->*press)();
                tray->SetActive(false);
            });
            x += 100;
        }
        tray->SetActive(false);
        // The same button opens and closes the tray, and the open-menu sound plays both ways.
        c.careButtons.push_back(RoundButton(s, kit, "HappyButton", c.canvas, "happiness", {1, 0}, {-136, 24}, 96,
                                            Color::Hex(0xffe6a8), [tray, ui] {
                                                ui->OpenMenuSound();
                                                tray->SetActive(!tray->activeSelf());
                                            }));
    }

    // The piles sit over the creature: coins to its left, experience to its right. Their icons
    // are unseen until they fly.
    void Piles() {
        // The centres 585 and 695 lie 55 to either side of 640, the middle of a 1280 wide canvas.
        // Both owners are reached through RewardPile, so one loop fills both.
        const struct {
            const char* name;
            const char* icon;
            float x;
            int count;
            RewardPile* owner;
        } piles[] = {{"PileOfCoinParent", "coin", 585, t.coinPile, c.coins},
                     {"ExperienceParent", "experience", 695, t.experiencePile, c.experienceFlight}};
        // The fixed seed gives the same scatter on every build. Both piles draw from this one
        // generator, three numbers per icon, so changing the number of coins also rearranges the
        // experience icons.
        content::Rng rng(5);
        for (const auto& p : piles) {
            GameObject* parent = s.CreateObject(p.name, c.canvas);
            // Stretched, so that the icon positions below count from the canvas's corner.
            parent->AddComponent<RectTransform>()->Stretch();
            for (int i = 0; i < p.count; ++i) {
                // Coins land between 545 and 625 across and experience between 655 and 735, both
                // between 290 and 380 up. The braces fix the order of the two draws, x before y.
                const Vec2 at{p.x + rng.Range(-40, 40), 330 + rng.Range(-40, 50)};
                GameObject* icon = UiImage(s, "Icon" + std::to_string(i), parent, {0, 0}, at, {54, 54}, Color::White());
                auto* img = icon->GetComponent<Image>();
                img->sprite = kit.icons->Get(p.icon);
                img->preserveAspect = true;
                img->raycastTarget = false;
                icon->transform().SetLocalEulerAngles({0, 0, rng.Range(-30, 30)});
            }
            // Handed over once all its icons are in. A count of zero still gives the owner a
            // parent, only an empty one.
            p.owner->pile = parent;
        }
    }
};

}  // namespace

// The round button used by both the HUD and the food area. The icon takes 0.68 of the size, so a
// 96 button gets one of about 65. The Button is returned so that callers can keep it in
// c.careButtons.
Button* RoundButton(Scene& s, Kit& kit, const std::string& name, GameObject* parent, const std::string& icon, Vec2 anchor,
                    Vec2 pos, float size, Color color, std::function<void()> onClick) {
    GameObject* back = UiImage(s, name, parent, anchor, pos, {size, size}, color);
    back->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
    UiIcon(s, kit, "Icon", back, icon, {0.5f, 0.5f}, {0, 0}, {size * 0.68f, size * 0.68f});
    return main_scene::UiButton(back, std::move(onClick));
}

// The paper card behind the menus and counters. It comes back active, so callers that want it
// closed hide it themselves.
GameObject* Panel(Scene& s, Kit& kit, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = UiImage(s, name, parent, anchor, pos, size, kPaper);
    o->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    return o;
}

// UiText in the shared ink colour. Alignment is left as UiText sets it, and callers that need
// another side change it on the returned text.
Text* Label(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
            int fontSize, bool bold) {
    Text* t = UiText(s, name, parent, anchor, pos, size, text, fontSize);
    t->color = kInk;
    t->bold = bold;
    return t;
}

// Call between BuildCreatures and BuildFood: Needs writes to the creatures' reactions, and the
// food slots copy the hunger gauge made here. It also puts the sleep and happy buttons into
// c.careButtons ahead of the food and shop ones.
void BuildHud(Scene& s, Kit& kit, Core& c, const CreatureTuning& t) {
    Hud hud{s, kit, c, t};
    hud.Needs();
    hud.Cloud();
    hud.Experience();
    hud.Coins();
    hud.Buttons();
    hud.Piles();
}

}  // namespace wumple::creature_scene
