// Progression on screen: the level icon with its development bar and rings, the level map it
// opens, the fireworks and the new-level panel of a level-up, the level-up reward, the
// experience reward, and the food menu's slots that experience unlocks.
#include <string>

#include "creature/Levels.h"
#include "creature/NextExperience.h"
#include "creature/NextLevel.h"
#include "creature/NextLevelSalute.h"
#include "creature/UiPulse.h"
#include "creature/ZB_AgeIcon.h"
#include "creature/ZB_Development.h"
#include "creature/ZB_GetReward.h"
#include "creature/ZB_NewGame.h"
#include "creature/ZB_OpenAgeMap.h"
#include "pet/UI_Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/CreatureSceneParts.h"

namespace wumple::creature_scene {

using namespace platform;
using main_scene::Place;
using main_scene::UiButton;
using main_scene::UiIcon;
using main_scene::UiImage;

namespace {

// The creature's colours at each level, for the map's cards.
const Color kLevelColors[] = {Color::Hex(0x9fd8ff), Color::Hex(0xc9b8ff), Color::Hex(0xb9d3b0)};

// Builds the progression widgets and writes their pointers into the components that Core already
// holds. LevelIcon has to come first: it sets ageIcon and c.ageIcon, which LevelMap and LevelUp
// then read. The struct lives only for one call of BuildProgressPanels, so the click handlers
// capture component pointers by value and never the struct.
struct Panels {
    Scene& s;
    Kit& kit;
    Core& c;

    GameObject* ageIcon = nullptr;
    Button* ageButton = nullptr;

    // A wide button with a word on it.
    Button* WordButton(GameObject* parent, const std::string& name, const std::string& word, Vec2 pos,
                       std::function<void()> onClick) {
        GameObject* b = UiImage(s, name, parent, {0.5f, 0}, pos, {220, 72}, Color::White());
        b->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
        Label(s, "Word", b, {0.5f, 0.5f}, {0, 2}, {200, 60}, word, 32, true);
        return UiButton(b, std::move(onClick));
    }

    // A centred dialog with a title.
    GameObject* Dialog(const std::string& name, Vec2 size, const std::string& title) {
        // Comes back active with its title in place, 20 units clear of each side: the 760 wide map
        // gets a 720 wide title. Callers add their own content and then switch the dialog off
        // themselves.
        GameObject* d = Panel(s, kit, name, c.canvas, {0.5f, 0.5f}, {0, 0}, size);
        d->GetComponent<Image>()->color = Color::Hex(0xfff7f0);
        Label(s, "Title", d, {0.5f, 1}, {0, -22}, {size.x - 40, 56}, title, 40, true);
        return d;
    }

    // Top right: the level number on a badge, the development bar, and the two rings: the one
    // that fades after each gain and the one that glows through a level-up.
    void LevelIcon() {
        ageIcon = Panel(s, kit, "AgeIcon", c.canvas, {1, 1}, {-20, -16}, {220, 96});
        auto* icon = ageIcon->AddComponent<ZB_AgeIcon>();
        icon->levels = c.levels;
        c.ageIcon = icon;
        // Both pointers are copied into the handler when it is built, so c.uiSounds has to be set
        // by then. The panel behind OpenAge does not exist yet; LevelMap attaches it.
        ageButton = UiButton(ageIcon, [icon, ui = c.uiSounds] {
            ui->OpenMenuSound();
            icon->OpenAge();
        });
        // Busy through a level-up rather than faded out.
        ageButton->disabledColor = Color(0.92f, 0.92f, 0.92f, 1);
        auto* anim = ageIcon->AddComponent<Animator>();
        // The last field of the two later states names the parameter that leads into them, so
        // those strings must match the AddParameter calls exactly. NextLevel runs once for 1.5
        // seconds, while NextLevelEnd loops.
        anim->AddState({"Idle", 1, true, ""});
        anim->AddParameter("NextLevel");
        anim->AddParameter("NextLevelEnd");
        anim->AddState({"NextLevel", 1.5f, false, "NextLevel"});
        anim->AddState({"NextLevelEnd", 1.0f, true, "NextLevelEnd"});

        GameObject* badge = UiImage(s, "AgeBadge", ageIcon, {0, 0.5f}, {10, 0}, {72, 72}, Color::Hex(0x6fc7ff));
        badge->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
        // Lets a tap on the badge through to the button on ageIcon beneath it; the rings and the
        // bar's fill do the same.
        badge->GetComponent<Image>()->raycastTarget = false;
        // This player drives the badge's breathing and also goes to NextLevel as animationRing at
        // the end. The clip's 1.6 seconds equal the pulse's period, which gives one whole breath
        // per loop.
        auto* pulse = badge->AddComponent<ClipPlayer>();
        pulse->AddClip({"Pulse", 1.6f, true});
        pulse->playAutomatically = "Pulse";
        auto* breathe = badge->AddComponent<UiPulse>();
        breathe->player = pulse;
        breathe->amount = 0.04f;
        breathe->period = 1.6f;
        icon->textNumber = Label(s, "Number", badge, {0.5f, 0.5f}, {0, 0}, {72, 72}, "1", 38, true);
        icon->textNumber->color = Color::White();

        // Placed from its left edge, a ring has to shift by half the size difference to share the
        // badge's centre. The badge covers 10 to 82, centre 46. At size 92 the offset is 10 - 10 =
        // 0, covering 0 to 92; at 104 it is 10 - 16 = -6, covering -6 to 98. Both centres are 46.
        auto ring = [&](const char* name, Color color, float size) {
            GameObject* r = UiImage(s, name, ageIcon, {0, 0.5f}, {10 + (72 - size) * 0.5f, 0}, {size, size}, color);
            r->GetComponent<Image>()->sprite = kit.icons->Get("ring");
            r->GetComponent<Image>()->raycastTarget = false;
            r->SetActive(false);
            return r;
        };
        GameObject* fade = ring("RingImage", Color::Hex(0xffd45c), 92);
        GameObject* glow = ring("AgeRing", Color::Hex(0xff8fc8), 104);
        auto* glowPulse = glow->AddComponent<UiPulse>();
        glowPulse->animator = anim;
        glowPulse->amount = 0.15f;
        glowPulse->period = 0.5f;

        Label(s, "Caption", ageIcon, {0, 1}, {92, -12}, {116, 30}, "Level", 22, true)->alignH = TextAlignH::Left;
        GameObject* track = UiImage(s, "DevelopmentBar", ageIcon, {0, 0}, {92, 22}, {116, 20}, Color::Hex(0xe6dfe6));
        track->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
        // As wide as its track from the start: progress shows by the horizontal fill amount, from
        // 0 for empty to 1 for full, not by resizing.
        GameObject* fillObj = UiImage(s, "Fill", track, {0, 0.5f}, {0, 0}, {116, 20}, Color::Hex(0x7fd6a0));
        auto* fill = fillObj->GetComponent<Image>();
        fill->fillMethod = FillMethod::Horizontal;
        fill->raycastTarget = false;
        fill->SetFillAmount(0);
        Text* plus = Label(s, "PlusDevelopment", ageIcon, {1, 0}, {-4, 40}, {40, 30}, "+", 30, true);
        plus->color = Color::Hex(0x3fa866);
        // The 0.8 second clip plays once and matches the pulse's period, so one play gives one
        // full pulse. ZB_Development receives this same player below as ageTextAnimation.
        auto* plusClip = plus->gameObject()->AddComponent<ClipPlayer>();
        plusClip->AddClip({"Add", 0.8f, false});
        auto* plusPulse = plus->gameObject()->AddComponent<UiPulse>();
        plusPulse->player = plusClip;
        plusPulse->amount = 0.5f;
        plusPulse->period = 0.8f;
        plusPulse->hiddenWhileIdle = true;

        ZB_Development& d = *c.development;
        d.ageIconFillImage = fill;
        d.ageTextAnimation = plusClip;
        d.ringImage = fade->GetComponent<Image>();
        NextLevel& next = *c.nextLevel;
        next.animator = anim;
        // Read from the animator rather than written as 1.5 again, so a change to the clip above
        // carries over. The NextLevel state must already be added at this point.
        next.ageAnimation = anim->ClipLength("NextLevel");
        next.ageRing = glow;
        next.ageButton = ageButton;
        next.animationRing = pulse;
    }

    // The map: a card per level with the creature's colour, its name and a star once reached.
    void LevelMap() {
        GameObject* map = Dialog("LevelMap", {760, 440}, "Levels");
        auto* m = map->AddComponent<ZB_OpenAgeMap>();
        m->levels = c.levels;
        m->ageIconNextLevel = ageIcon;
        GameObject* row = s.CreateObject("LevelsObj", map);
        Place(row, {0.5f, 0.5f}, {0, -20}, {660, 250});
        m->levelsObj = row;
        const char* names[] = {"Level 1", "Level 2", "Level 3"};
        for (int k = 0; k < 3; ++k) {
            // Cards start at 0, 230 and 460 and are 200 wide, so the gaps are 30 and the last card
            // ends at 660, exactly the width of the row.
            GameObject* card = UiImage(s, "Card" + std::to_string(k + 1), row, {0, 0.5f}, {float(k) * 230, 0}, {200, 240},
                                       Color::White());
            card->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
            GameObject* face = UiImage(s, "Stage", card, {0.5f, 0.5f}, {0, 20}, {130, 130}, Color::White());
            auto* stage = face->GetComponent<Image>();
            stage->sprite = kit.icons->Get("button_round");
            stage->raycastTarget = false;
            // k indexes kLevelColors as well as names, and both hold three entries; a fourth card
            // needs a new entry in each, or this reads past the end.
            UiIcon(s, kit, "Creature", face, "toilet", {0.5f, 0.5f}, {0, 0}, {96, 96})->color = kLevelColors[k];
            Text* label = Label(s, "Name", card, {0.5f, 0}, {0, 14}, {180, 40}, names[k], 28, true);
            GameObject* star = UiIcon(s, kit, "Reached", card, "star", {1, 1}, {-6, -6}, {48, 48})->gameObject();
            // The four lists grow together, so index k in each of them refers to the same card,
            // level k + 1. Skipping one push would shift the later entries.
            m->imagesLevel.push_back(card->GetComponent<Image>());
            m->stages.push_back(stage);
            m->text.push_back(label);
            m->levelCircles.push_back(star);
        }
        ZB_AgeIcon* icon = c.ageIcon;
        RoundButton(s, kit, "Close", map, "close", {1, 1}, {-18, -18}, 60, Color::Hex(0xff9a9a), [icon, ui = c.uiSounds] {
            ui->ClickSound();
            icon->CloseAge();
        });
        icon->openAge = map;
        map->SetActive(false);
    }

    // A level-up: fireworks under the level icon, and the panel that frames the new creature in
    // the room behind it.
    void LevelUp() {
        GameObject* fireworks = s.CreateObject("SalutNextLevel");
        auto* fx = fireworks->AddComponent<ParticleEffect>();
        fx->loop = false;
        fx->duration = 0.3f;
        // Most stars come at once: 90 in the burst, then 40 a second for 0.3 seconds, about 12
        // more. With a life of 1.4 seconds the last are gone after roughly 1.7.
        fx->burst = 90;
        fx->rate = 40;
        fx->lifetime = 1.4f;
        fx->speed = 1.6f;
        fx->spreadDegrees = 180;
        fx->size = 0.06f;
        fx->gravity = {0, -1.2f, 0};
        fx->startColor = Color::Hex(0xffd45c);
        fx->endColor = Color::Hex(0xff6fb0, 0.0f);
        fx->sprite = kit.icons->Get("star");
        auto* salute = fireworks->AddComponent<NextLevelSalute>();
        salute->objectA = ageIcon;
        salute->objectB = fireworks;
        fireworks->SetActive(false);
        c.nextLevel->salutNextLevel = fx;

        // Open in the middle, so the creature that has just grown shows through.
        GameObject* panel = s.CreateObject("OpenAgeNextLevel", c.canvas);
        // Stretched over the whole canvas but given no Image, so the panel itself draws nothing;
        // only the banner and the button cover part of the view.
        panel->AddComponent<RectTransform>()->Stretch();
        auto* panelAnim = panel->AddComponent<Animator>();
        panelAnim->AddState({"Idle", 1, true, ""});
        for (const char* b : {"Level1_2", "Level2_3"}) {
            panelAnim->AddParameter(b);
            panelAnim->AddState({b, 1.0f, false, b});
        }
        GameObject* banner = Panel(s, kit, "Banner", panel, {0, 0.5f}, {40, 40}, {360, 150});
        Label(s, "Title", banner, {0.5f, 1}, {0, -18}, {330, 56}, "A new level!", 42, true);
        Label(s, "Text", banner, {0.5f, 0}, {0, 22}, {330, 70}, "Your creature\nhas grown.", 28);
        NextLevel* next = c.nextLevel;
        WordButton(panel, "Close", "OK", {0, 40}, [next, ui = c.uiSounds] {
            ui->ClickSound();
            next->CloseOpenAgeNextLevel();
        });
        panel->SetActive(false);
        next->OpenAgeNextLevel = panel;
    }

    // Two rows of an icon and an amount.
    void Amounts(GameObject* panel, Text*& coins, Text*& exp) {
        // The first round makes the coin row 30 above the centre, the second the experience row 50
        // below it. The texts go back through references to the caller's pointers, so the fields
        // of ZB_GetReward that Rewards passes are filled directly.
        for (int k = 0; k < 2; ++k) {
            const float y = k == 0 ? 30 : -50;
            UiIcon(s, kit, k == 0 ? "CoinIcon" : "ExpIcon", panel, k == 0 ? "coin" : "experience", {0.5f, 0.5f},
                   {-70, y}, {64, 64});
            Text* amount = Label(s, k == 0 ? "Coins" : "Experience", panel, {0.5f, 0.5f}, {40, y}, {140, 60}, "0", 40, true);
            amount->alignH = TextAlignH::Left;
            (k == 0 ? coins : exp) = amount;
        }
    }

    void Rewards() {
        GameObject* reward = Dialog("GetRewardObj", {560, 380}, "Level reward");
        ZB_GetReward& r = *c.reward;
        Amounts(reward, r.coinText, r.expText);
        // A pointer for the handler to copy; capturing r by value would copy the component itself.
        ZB_GetReward* claim = &r;
        WordButton(reward, "Claim", "Claim", {0, 22}, [claim, ui = c.uiSounds] {
            ui->ClickSound();
            claim->ClaimAgeReward();
        });
        reward->SetActive(false);
        r.GetRewardObj = reward;

        GameObject* foods = Dialog("GetExpReward", {560, 380}, "New foods!");
        NextExperience& n = *c.nextExperience;
        // Centres at -80 and 80 with a width of 130 leave a gap of 30 in the middle, from -15 to
        // 15. The left image becomes unlockedItem1, the right one unlockedItem2.
        for (int k = 0; k < 2; ++k) {
            GameObject* slot = UiImage(s, "Item" + std::to_string(k + 1), foods, {0.5f, 0.5f}, {k == 0 ? -80.0f : 80.0f, 0},
                                       {130, 130}, Color::Hex(0xfff1d6));
            slot->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
            Image* item = UiIcon(s, kit, "Food", slot, "cake", {0.5f, 0.5f}, {0, 0}, {96, 96});
            (k == 0 ? n.unlockedItem1 : n.unlockedItem2) = item;
        }
        NextExperience* next = &n;
        WordButton(foods, "Claim", "Claim", {0, 22}, [next] { next->Claim(); });
        foods->SetActive(false);
        n.GetExpReward = foods;
    }
};

}  // namespace

void BuildProgressPanels(Scene& s, Kit& kit, Core& c) {
    Panels p{s, kit, c};
    p.LevelIcon();
    p.LevelMap();
    p.LevelUp();
    p.Rewards();
}

}  // namespace wumple::creature_scene
