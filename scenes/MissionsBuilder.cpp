/*
 * Builds the missions in the main scene in three steps that must run in order. BuildMissionsCore
 * puts the manager, the counters and the missions on one "Missions" object; BuildMissionLine adds
 * the on-screen line and the panels' components, still disabled; BuildMissionPanels fetches those
 * components again, builds their panels and links them to the store, the rooms and the wallet. The
 * steps share their results through Core. Canvas order matters too, as a panel created later lies
 * over the earlier ones.
 */
#include "scenes/MissionsBuilder.h"

#include <string>

#include "core/AgePlayer.h"
#include "missions/ActivateMissions.h"
#include "missions/CheckBoughtProducts.h"
#include "missions/CloudMissions.h"
#include "missions/ManagerMissions.h"
#include "missions/MissionCoin.h"
#include "missions/MissionFinish.h"
#include "missions/MissionSprites.h"
#include "missions/Mission_template.h"
#include "missions/Missions.h"
#include "missions/MissionsCanvas.h"
#include "missions/MissionsPrefs.h"
#include "missions/OpenMissions.h"
#include "missions/Task.h"
#include "missions/Task_Instantiate.h"
#include "missions/UpdateTextMission.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/data/DataFile.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/Bathroom.h"
#include "rooms/Cereal.h"
#include "rooms/Dush.h"
#include "rooms/FoodCook.h"
#include "rooms/FoodsMenu.h"
#include "rooms/Saucepan.h"
#include "scenes/MissionCatalogue.h"
#include "scenes/StoreCatalogue.h"
#include "store/CoinMenuAnim.h"
#include "store/ScoreCoinsMain.h"
#include "store/StoreMain.h"
#include "tutorial/TutorialWumple.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

const Color kCard = Color::Hex(0xfff7f0);
const Color kDim(0.25f, 0.18f, 0.2f, 0.45f);
const Color kLit = Color::Hex(0xff9fb8);
const Color kGrey = Color::Hex(0xd9d2d6);
const Color kDone = Color::Hex(0xd8f2df);
// Eight entries at 104 take 832 of the list card's 920; starting 44 from the left they leave 44 on
// the right. An entry is 92 wide, so 12 stays free between two.
constexpr float kEntryStep = 104;
constexpr int kEntriesPerRow = 8;
// Goal rows are 68 high, so 10 stays free between them.
constexpr float kRowStep = 78;

// The goals without a store item of their own.
const char* OwnIcon(MissionGoal g) {
    // nullptr sends GoalSprite on to the store. A new goal with neither a case here nor an item in
    // the store ends up with the star.
    switch (g) {
        case MissionGoal::Eat: return "hunger";
        case MissionGoal::Wash: return "shower";
        case MissionGoal::Toilet: return "toilet";
        case MissionGoal::Money: return "coins";
        case MissionGoal::Hp: return "game1";
        case MissionGoal::Apg: return "game2";
        case MissionGoal::Cp: return "game3";
        default: return nullptr;
    }
}

// A goal's picture: its own icon, or the icon its item has in the store.
SpritePtr GoalSprite(Kit& kit, const StoreCatalogue& store, MissionGoal g) {
    // Own icons win over the store. An item whose sprite name is empty does not count as found, so
    // the search goes on and may end at the star.
    if (const char* own = OwnIcon(g)) return kit.icons->Get(own);
    const MissionGoalInfo& info = GoalInfo(g);
    for (const StoreCategory& cat : StoreCategories()) {
        if (cat.room != info.room || cat.field != info.category) continue;
        for (const CatalogueItem& item : store.Of(cat))
            if (item.name == info.item && !item.sprite.empty()) return kit.icons->Get(item.sprite);
    }
    return kit.icons->Get("star");
}

// Texts take no presses, so a caption lying on a button does not keep the tap from it.
Text* Label(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
            const std::string& text, int font, Color color = kInk) {
    Text* t = UiText(s, name, parent, anchor, pos, size, text, font);
    t->color = color;
    t->raycastTarget = false;
    return t;
}

GameObject* Card(Scene& s, Kit& kit, const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* card = UiImage(s, name, parent, {0.5f, 0.5f}, {0, 0}, size, kCard);
    card->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    return card;
}

// The callback usually holds a plain pointer to a component, which must live as long as the button
// does.
GameObject* CloseButton(Scene& s, Kit& kit, GameObject* card, std::function<void()> onClick) {
    GameObject* close = UiImage(s, "Close", card, {1, 1}, {-16, -14}, {60, 60}, Color::Hex(0xff8a8a));
    close->GetComponent<Image>()->sprite = kit.icons->Get("close");
    UiButton(close, std::move(onClick));
    return close;
}

// A full-screen dim layer, so nothing behind a panel takes a tap.
GameObject* Overlay(Scene& s, const std::string& name, GameObject* canvas) {
    // The size is fixed at 1280 by 720 canvas units, so the layer covers the screen as long as the
    // canvas is no larger.
    return UiImage(s, name, canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720}, kDim);
}

// The disc takes no presses, so taps go to the object that carries it.
GameObject* RoundBadge(Scene& s, Kit& kit, const std::string& name, GameObject* parent, Vec2 size, Color color) {
    GameObject* o = UiImage(s, name, parent, {0.5f, 0.5f}, {0, 0}, size, color);
    o->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
    o->GetComponent<Image>()->raycastTarget = false;
    return o;
}

// A burst of sparks that falls as it fades; `colour` tints the sparks, white at their birth.
ParticleEffect* Firework(Scene& s, Kit& kit, const std::string& name, GameObject* parent, Vec3 at, Color colour) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform().localPosition = at;
    auto* fx = o->AddComponent<ParticleEffect>();
    // A burst with no rate and no loop gives one puff of 60 sparks each time it plays.
    fx->burst = 60;
    fx->rate = 0;
    fx->loop = false;
    fx->duration = 0.1f;
    fx->lifetime = 1.4f;
    fx->speed = 0.9f;
    fx->spreadDegrees = 180;
    fx->size = 0.07f;
    fx->gravity = {0, -0.7f, 0};
    // The sparks start 60% of the way from white to the tint: a blue channel of 60 in the gold
    // starts at 138. They end in the pure tint with alpha 0, so they fade out without turning
    // dark.
    fx->startColor = Lerp(Color::White(), colour, 0.6f);
    fx->endColor = Color(colour.r, colour.g, colour.b, 0);
    fx->sprite = kit.icons->Get("star");
    // Created inactive, so nothing shows until the object is switched on.
    o->SetActive(false);
    return fx;
}

// One entry of the list: a lit and a grey disc, each with the number, and the tick.
GameObject* EntryTemplate(Scene& s, Kit& kit, GameObject* panel) {
    // The root image is fully transparent and is there to take the tap, as the discs and texts on
    // it let presses through.
    GameObject* t = UiImage(s, "MissionTemplate", panel, {0, 1}, {0, 0}, {92, 92}, Color(1, 1, 1, 0));
    auto* entry = t->AddComponent<Mission_template>();
    UiButton(t, [entry] { entry->OpenMisCanvas(); });
    entry->activeMission = RoundBadge(s, kit, "ActiveMission", t, {88, 88}, kLit);
    // The number has an object of its own inside the lit disc, so it can be hidden while the disc
    // stays and the tick, centred on the same spot, is shown.
    entry->textNumber = s.CreateObject("TextNumber", entry->activeMission);
    Place(entry->textNumber, {0.5f, 0.5f}, {0, 0}, {88, 88});
    entry->textActive = Label(s, "TextActive", entry->textNumber, {0.5f, 0.5f}, {0, 0}, {88, 88}, "", 40, Color::White());
    entry->textActive->bold = true;
    entry->noActiveMission = RoundBadge(s, kit, "NoActiveMission", t, {88, 88}, kGrey);
    entry->textNoActive = Label(s, "TextNoActive", entry->noActiveMission, {0.5f, 0.5f}, {0, 0}, {88, 88}, "", 40,
                                Color::Hex(0x9a8e94));
    entry->textNoActive->bold = true;
    entry->galka = UiIcon(s, kit, "Galka", entry->activeMission, "check", {0.5f, 0.5f}, {0, 0}, {60, 60})->gameObject();
    entry->galka->SetActive(false);
    // Hidden because the template itself lies on the panel and is not an entry of the list.
    t->SetActive(false);
    t->MarkTemplate();
    return t;
}

// One goal row: its number, then the picture and the text, plain while open and green with a
// tick once met.
GameObject* TaskTemplate(Scene& s, Kit& kit, GameObject* panel) {
    // Both looks have the same size and place, so the row changes state by showing one and hiding
    // the other. The number badge is created after them to lie on top of either, and so needs to
    // be set only once.
    GameObject* t = s.CreateObject("TaskTemplate", panel);
    Place(t, {0.5f, 1}, {0, 0}, {660, 68});
    auto* row = t->AddComponent<Task>();
    auto look = [&](const char* name, Color back, bool done) {
        GameObject* o = UiImage(s, name, t, {0.5f, 0.5f}, {0, 0}, {660, 68}, back);
        o->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
        o->GetComponent<Image>()->raycastTarget = false;
        // Across the 660 of a row the badge takes 12 to 58, the picture 70 to 122, the text 136 to
        // 576 and the tick 598 to 646, so a wider text would run under the tick.
        Image* pic = UiIcon(s, kit, "Picture", o, "star", {0, 0.5f}, {70, 0}, {52, 52});
        Text* text = Label(s, "Text", o, {0, 0.5f}, {136, 0}, {440, 60}, "", 26);
        text->alignH = TextAlignH::Left;
        if (done) UiIcon(s, kit, "Galka", o, "check", {1, 0.5f}, {-14, 0}, {48, 48});
        return std::tuple{o, pic, text};
    };
    // The targets in std::tie must keep the order of the tuple that `look` returns: object,
    // picture, text.
    std::tie(row->NoDoneTaskObj, row->imageTaskNoDone, row->noDoneText) = look("NoDoneTask", Color::Hex(0xffffff), false);
    std::tie(row->DoneTaskObj, row->imageTaskDone, row->DoneText) = look("DoneTask", kDone, true);
    GameObject* badge = UiImage(s, "Number", t, {0, 0.5f}, {12, 0}, {46, 46}, Color::Hex(0xffd84a));
    badge->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
    badge->GetComponent<Image>()->raycastTarget = false;
    row->taskNumber = Label(s, "TaskNumber", badge, {0.5f, 0.5f}, {0, 0}, {46, 46}, "", 24);
    row->taskNumber->bold = true;
    t->SetActive(false);
    t->MarkTemplate();
    return t;
}

// The three components that BuildMissionLine put on the "Missions" object, gathered so that the
// panels can be built around them.
struct Panels {
    MissionsCanvas* list = nullptr;
    OpenMissions* open = nullptr;
    Task_Instantiate* rows = nullptr;
};

// Builds the list's card and gives the list component what it needs to lay out the entries.
void BuildList(Scene& s, Kit& kit, Core& c, GameObject* panel, MissionsCanvas* list) {
    GameObject* card = Card(s, kit, "Card", panel, {920, 470});
    UiIcon(s, kit, "Icon", card, "mission", {0, 1}, {24, -14}, {56, 56});
    Text* title = Label(s, "Title", card, {0, 1}, {92, -18}, {420, 50}, "Missions", 34);
    title->alignH = TextAlignH::Left;
    title->bold = true;
    CloseButton(s, kit, card, [list] { list->CloseMissions(); });
    GameObject* content = s.CreateObject("Content", card);
    // Room for three rows of eight, so 24 entries; more missions than that would need a taller
    // area and card.
    Place(content, {0, 1}, {44, -96}, {kEntriesPerRow * kEntryStep, 3 * kEntryStep});
    // The template hangs on the panel and not in the content, so the content starts out empty.
    list->missionTemplate = EntryTemplate(s, kit, panel);
    list->content = content;
    list->managerMissions = c.managerMissions;
    list->canvasMissions = panel;
    // The same step and row length that sized the content go to the component, so its layout and
    // the area agree.
    list->entryStep = kEntryStep;
    list->perRow = kEntriesPerRow;
}

// Two components share this panel: `open` holds the panel itself and its close button, `rows` the
// title, the goal rows and the "Complete!" sign. They point at each other, so both must exist
// before this runs.
void BuildDetail(Scene& s, Kit& kit, Core& c, GameObject* panel, OpenMissions* open, Task_Instantiate* rows) {
    GameObject* card = Card(s, kit, "Card", panel, {760, 470});
    UiIcon(s, kit, "Icon", card, "mission", {0, 1}, {24, -14}, {56, 56});
    rows->missionText = Label(s, "MissionText", card, {0, 1}, {92, -18}, {420, 50}, "Mission", 34);
    rows->missionText->alignH = TextAlignH::Left;
    rows->missionText->bold = true;
    CloseButton(s, kit, card, [open] { open->CloseMisCanv(); });
    GameObject* content = s.CreateObject("TaskContent", card);
    Place(content, {0.5f, 1}, {0, -100}, {660, 4 * kRowStep});
    rows->taskTemplate = TaskTemplate(s, kit, panel);
    rows->taskContent = content;
    rows->managerMissions = c.managerMissions;
    rows->openMissions = open;
    rows->missionCoin = c.missionCoin;
    rows->rowStep = kRowStep;
    GameObject* complete = UiImage(s, "CompleteObj", card, {0.5f, 0}, {0, 26}, {300, 64}, Color::White());
    complete->GetComponent<Image>()->sprite = kit.icons->Get("button_wide_green");
    complete->GetComponent<Image>()->raycastTarget = false;
    UiIcon(s, kit, "Star", complete, "star", {0, 0.5f}, {14, 0}, {44, 44});
    Label(s, "Text", complete, {0.5f, 0.5f}, {22, 0}, {220, 56}, "Complete!", 30, Color::White())->bold = true;
    // The sign starts hidden and is handed to `rows`, which holds the goals it speaks for.
    complete->SetActive(false);
    rows->completeObj = complete;
    open->managerMissions = c.managerMissions;
    open->OpenMissionCanvas = panel;
    open->tutorialWumple = c.tutorial;
    // Without an age player the tutorial object is simply null.
    open->tutorialObject = c.agePlayer ? c.agePlayer->tutorialObject : nullptr;
    open->task_Instantiate = rows;
}

// The card has no close button: Claim is the only button on it, so the reward is not passed by
// unnoticed. The caller sets the panel itself on `finish`.
void BuildReward(Scene& s, Kit& kit, Core& c, GameObject* panel, MissionFinish* finish) {
    GameObject* card = Card(s, kit, "Card", panel, {560, 400});
    UiIcon(s, kit, "Star", card, "star", {0.5f, 1}, {0, -20}, {96, 96});
    finish->missionComplText = Label(s, "MissionComplText", card, {0.5f, 1}, {0, -128}, {520, 56}, "", 38);
    finish->missionComplText->bold = true;
    GameObject* reward = UiImage(s, "Reward", card, {0.5f, 0.5f}, {0, -24}, {220, 76}, Color::Hex(0xfff0c9));
    reward->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    reward->GetComponent<Image>()->raycastTarget = false;
    UiIcon(s, kit, "Coin", reward, "coin", {0, 0.5f}, {12, 0}, {56, 56});
    finish->coinsText = Label(s, "CoinsText", reward, {1, 0.5f}, {-18, 0}, {130, 64}, "0", 42);
    finish->coinsText->alignH = TextAlignH::Right;
    finish->coinsText->bold = true;
    GameObject* claim = UiImage(s, "Claim", card, {0.5f, 0}, {0, 28}, {240, 72}, Color::White());
    claim->GetComponent<Image>()->sprite = kit.icons->Get("button_wide_green");
    UiButton(claim, [finish] { finish->Claim(); });
    Label(s, "Text", claim, {0.5f, 0.5f}, {0, 0}, {220, 64}, "Claim", 34, Color::White())->bold = true;
    (void)c;
}

}  // namespace

// Any failure gives an empty catalogue and drops the error text; BuildMissionsCore accepts that
// and leaves the missions the targets they were made with.
MissionCatalogue ShippedMissionCatalogue(const StoreCatalogue& store) {
    std::string error;
    auto table = platform::ParseDataText(std::string(ShippedMissionsText()), kShippedMissionsName, error);
    auto missions = table ? ReadMissionCatalogue(*table, kShippedMissionsName, store, error) : std::nullopt;
    return missions ? *missions : MissionCatalogue{};
}

// The first step: it needs no canvas and no store, and sets the Core pointers that the next two
// steps rely on.
void BuildMissionsCore(Scene& s, Core& c, const MissionCatalogue& catalogue, float needMissCloudTime) {
    GameObject* o = s.CreateObject("Missions");
    auto* sprites = o->AddComponent<MissionSprites>();
    // The counters load before the missions judge themselves on them.
    c.missionsPrefs = o->AddComponent<MissionsPrefs>();
    c.managerMissions = o->AddComponent<ManagerMissions>();
    c.missionCoin = o->AddComponent<MissionCoin>();
    // Made empty here, like the sprites; BuildMissionPanels fills both in from the store.
    auto* bought = o->AddComponent<CheckBoughtProducts>();
    ManagerMissions& manager = *c.managerMissions;
    // Missions count from 1 but are stored from 0: mission 3 takes entry 2 of the catalogue and
    // sits at index 2 in the manager's list, so the order of push_back matters.
    for (int k = 1; k <= kMissionCount; ++k) {
        MissoinMain* m = AddMission(o, k);
        const std::size_t i = static_cast<std::size_t>(k - 1);
        // A catalogue that is too short, or empty after a failed read, leaves the remaining
        // missions unchanged instead of reading past its end.
        if (i < catalogue.missions.size()) {
            m->targets = catalogue.missions[i].targets;
            m->rewardCoins = catalogue.missions[i].rewardCoins;
        }
        m->currentMission = k == 1;  // a first start begins at mission 1
        m->managerMissions = &manager;
        m->missionSprites = sprites;
        m->checkBoughtProducts = bought;
        manager.missions.push_back(m);
    }
    // The manager and the coin point at each other and the counters reach both, so these links are
    // set once all of them exist.
    manager.missionCoin = c.missionCoin;
    c.missionCoin->managerMissions = &manager;
    c.missionsPrefs->managerMissions = &manager;
    c.missionsPrefs->missionCoin = c.missionCoin;
    c.cloudMissions = o->AddComponent<CloudMissions>();
    c.cloudMissions->needMissCloudTime = needMissCloudTime;
}

// The second step: Core must already hold the manager, the canvas and the age player.
void BuildMissionLine(Scene& s, Kit& kit, Core& c) {
    GameObject* missions = c.managerMissions->gameObject();
    // The line waits for stage 2: created hidden, shown by the age gate. Bottom left, beside the
    // room buttons, where it covers only floor in every room; a long goal takes two lines.
    GameObject* line = s.CreateObject("MissionObj", c.canvas);
    Place(line, {0, 0}, {20, 18}, {372, 86});
    // The box is a child of the line, so there are two switches: the age gate holds the line and
    // UpdateTextMission the box, and hiding one does not undo the other.
    GameObject* box = UiImage(s, "MissionBox", line, {0.5f, 0.5f}, {0, 0}, {372, 86}, Color::Hex(0xfff7f0, 0.95f));
    box->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    UiIcon(s, kit, "Icon", box, "mission", {0, 0.5f}, {12, 0}, {56, 56});
    // The text runs from 76 to 360 of the box's 372, leaving 12 on the right as the icon does on
    // the left.
    Text* text = Label(s, "MainTextMission", box, {0, 0.5f}, {76, 0}, {284, 80}, "", 22);
    text->alignH = TextAlignH::Left;
    line->SetActive(false);

    // The gate sits on the "Missions" object and not on the line, so hiding the line does not
    // switch off the gate that has to show it.
    auto* gate = missions->AddComponent<ActivateMissions>();
    gate->missionObj = line;
    gate->agePlayer = c.agePlayer;
    auto* shown = missions->AddComponent<UpdateTextMission>();
    shown->managerMissions = c.managerMissions;
    shown->mainTextMission = text;
    shown->hideMissionBox = box;
    // The panels' components wait for the gate; their panels come after the store's.
    auto* list = missions->AddComponent<MissionsCanvas>();
    auto* open = missions->AddComponent<OpenMissions>();
    auto* rows = missions->AddComponent<Task_Instantiate>();
    // A component added enabled could run before its panel exists, so all three are switched off
    // here and handed to the gate.
    for (Component* panel : {static_cast<Component*>(list), static_cast<Component*>(open), static_cast<Component*>(rows)})
        panel->SetEnabled(false);
    gate->missionsCanvas = list;
    gate->openMissions = open;
    gate->task_Instantiate = rows;
    // The list gets its panel and template only in BuildMissionPanels, which must have run before
    // this button can be pressed.
    UiButton(box, [list] { list->OpenMissions(); });
}

// The last step: it uses the components of both earlier steps without a null check, and reads the
// wallet, store, sound and emotions from Core, so those must be set by now.
void BuildMissionPanels(Scene& s, Kit& kit, Core& c, const StoreCatalogue& store) {
    GameObject* missions = c.managerMissions->gameObject();
    ManagerMissions& manager = *c.managerMissions;
    manager.scoreCoinsMain = c.wallet;

    auto* sprites = missions->GetComponent<MissionSprites>();
    // Pictures are stored by goal number, the same index that the targets use.
    for (int g = 0; g < kMissionGoals; ++g)
        sprites->sprites[static_cast<std::size_t>(g)] = GoalSprite(kit, store, static_cast<MissionGoal>(g));
    auto* bought = missions->GetComponent<CheckBoughtProducts>();
    // Without a store the four links stay as they were made.
    if (c.storeMain) {
        bought->storeKitchen = c.storeMain->storeKitchen;
        bought->storeBathroom = c.storeMain->storeBathroom;
        bought->storeBedroom = c.storeMain->storeBedroom;
        bought->storeLivingRoom = c.storeMain->storeLivingRoom;
    }
    // What raises the counters: showers, toilet visits and every meal served.
    for (Dush* d : s.FindComponents<Dush>()) d->managerMissions = &manager;
    // The search finds only what is already in the scene, so the rooms must be built first; a
    // component added later would have no manager to report to.
    for (Bathroom* b : s.FindComponents<Bathroom>()) b->managerMissions = &manager;
    for (FoodsMenu* f : s.FindComponents<FoodsMenu>()) f->managerMissions = &manager;
    for (Cereal* f : s.FindComponents<Cereal>()) f->managerMissions = &manager;
    for (FoodCook* f : s.FindComponents<FoodCook>()) f->managerMissions = &manager;
    for (Saucepan* f : s.FindComponents<Saucepan>()) f->managerMissions = &manager;

    // The order follows the fields of Panels: list, open, rows.
    Panels p{missions->GetComponent<MissionsCanvas>(), missions->GetComponent<OpenMissions>(),
             missions->GetComponent<Task_Instantiate>()};
    GameObject* listPanel = Overlay(s, "MissionsCanvas", c.canvas);
    BuildList(s, kit, c, listPanel, p.list);
    // BuildList has just made the template. Its links are set here, before the list copies it, so
    // that a tapped entry can reach the detail panel.
    auto* entry = p.list->missionTemplate->GetComponent<Mission_template>();
    entry->openMissions = p.open;
    entry->task_Instantiate = p.rows;
    listPanel->SetActive(false);
    // The detail panel opens over the list.
    GameObject* detailPanel = Overlay(s, "OpenMissionCanvas", c.canvas);
    BuildDetail(s, kit, c, detailPanel, p.open, p.rows);
    detailPanel->SetActive(false);

    // Added here and not with the other panel components, so it is not behind the age gate; the
    // manager reaches it through missionFinish.
    auto* finish = missions->AddComponent<MissionFinish>();
    finish->managerMissions = &manager;
    finish->gameSound = c.gameSound;
    finish->mainEmocions = c.emotions;
    finish->scoreCoinsMain = c.wallet;
    finish->coinAnimator = c.coinMenu ? c.coinMenu->coinMenuAnimator : nullptr;
    manager.missionFinish = finish;
    // Over the pet, in front of the room: gold, pink and sky blue.
    GameObject* sky = s.CreateObject("Fireworks");
    // One burst on each side at 0.85 from the middle and a third, higher, in the centre.
    finish->salut1 = Firework(s, kit, "Salut1", sky, {-0.85f, 1.25f, 0.6f}, Color::Hex(0xffc93c));
    finish->salut2 = Firework(s, kit, "Salut2", sky, {0.85f, 1.35f, 0.6f}, Color::Hex(0xff5a9a));
    finish->salut3 = Firework(s, kit, "Salut3", sky, {0.0f, 1.55f, 0.4f}, Color::Hex(0x6ec6ff));
    // Created last of the three, so the reward lies over the list and the detail panel if they are
    // open.
    GameObject* rewardPanel = Overlay(s, "FinishMissionCanvas", c.canvas);
    BuildReward(s, kit, c, rewardPanel, finish);
    rewardPanel->SetActive(false);
    finish->finishMissionCanvas = rewardPanel;
}

}  // namespace wumple::main_scene
