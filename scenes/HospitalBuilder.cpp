#include "scenes/HospitalBuilder.h"

#include <string>

#include "content/models/ModelBuilder.h"
#include "core/AgePlayer.h"
#include "core/EnableMenuAge.h"
#include "pet/DayNight.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/HospitalMove.h"
#include "rooms/ReflectCalls.h"
#include "rooms/SickButtonsEnable.h"
#include "rooms/SickMenu.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

const Color kInk = Color::Hex(0x6b4a2b);

MaterialPtr Mat(const std::string& name, Color c, float rim = 0.25f) {
    return content::ModelBuilder::MakeMaterial(name, c, Shading::Lit, rim);
}


struct Builder {
    Scene& s;
    Kit& kit;
    Core& c;
    const HouseParts& house;
    const MainTuning& t;
    SickMenu* menu = nullptr;
    HospitalMove* move = nullptr;

    void Ward();
    void Stay();
    void Buttons();
    void Panel();
    void StayCard();
};

// A cheerful touch for the ward: balloons tied to the bed, a get-well card on the wall,
// and the sign that spins over the pet while it is treated.
void Builder::Ward() {
    GameObject* room = house.hospital;
    GameObject* bed = room->Find("HospitalBed");
    GameObject* anchor = bed ? bed : room;

    // Two balloons tied to the foot of the bed.
    struct Balloon {
        const char* name;
        Color color;
        float height, lean;
    };
    for (const Balloon& k : {Balloon{"BalloonPink", Color::Hex(0xff7fa8), 0.3f, -10},
                             Balloon{"BalloonYellow", Color::Hex(0xffd45c), 0.2f, 12}}) {
        GameObject* balloon = s.CreateObject(k.name, anchor);
        balloon->transform().localPosition = {-0.58f, 0.62f, 0.95f};
        balloon->transform().localRotation = Quat::Euler(0, 0, k.lean);
        auto skin = Mat(std::string(k.name) + "_skin", k.color, 0.45f);
        skin->emissionColor = k.color * 0.12f;
        Shape(s, "String", balloon, kit.meshes.Cylinder(0.004f, k.height, 8), Mat("balloon_string", Color::White(), 0.1f),
              {0, k.height * 0.5f, 0});
        Shape(s, "Knot", balloon, kit.meshes.Cone(0.025f, 0.04f, 12), skin, {0, k.height + 0.01f, 0});
        Shape(s, "Balloon", balloon, kit.meshes.Ellipsoid({0.12f, 0.15f, 0.12f}, 20, 14), skin, {0, k.height + 0.16f, 0});
    }

    GameObject* card = s.CreateObject("GetWellCard", room);
    card->transform().localPosition = {0.5f, 1.15f, -2.58f};
    Shape(s, "Card", card, kit.meshes.Box({0.5f, 0.36f, 0.02f}, 0.01f, 2), Mat("card", Color::Hex(0xfff3c4), 0.2f), {});
    auto red = Mat("card_heart", Color::Hex(0xff6f8f), 0.3f);
    Shape(s, "HeartA", card, kit.meshes.Ellipsoid({0.06f, 0.06f, 0.01f}, 12, 8), red, {-0.04f, 0.03f, 0.015f});
    Shape(s, "HeartB", card, kit.meshes.Ellipsoid({0.06f, 0.06f, 0.01f}, 12, 8), red, {0.04f, 0.03f, 0.015f});
    GameObject* tip = Shape(s, "HeartTip", card, kit.meshes.Box({0.09f, 0.09f, 0.02f}, 0.01f, 2), red, {0, -0.02f, 0.015f});
    tip->transform().localRotation = Quat::Euler(0, 0, 45);

    // The treatment sign: a glowing red cross over the bed, shown only while a stay runs.
    GameObject* sign = s.CreateObject("TreatmentSign", anchor);
    // Beside the pet rather than over it: the biggest stages are as tall as the sign is high.
    sign->transform().localPosition = {0.9f, 1.35f, 0.2f};
    auto cross = Mat("treatment_cross", Color::Hex(0xf0565e), 0.4f);
    cross->emissionColor = Color(0.35f, 0.05f, 0.06f);
    Shape(s, "CrossV", sign, kit.meshes.Box({0.1f, 0.32f, 0.08f}, 0.02f, 3), cross, {});
    Shape(s, "CrossH", sign, kit.meshes.Box({0.32f, 0.1f, 0.08f}, 0.02f, 3), cross, {});
    sign->SetActive(false);
    move->treatmentSign = sign;
}

void Builder::Stay() {
    GameObject* obj = s.CreateObject("HospitalMove");
    move = obj->AddComponent<HospitalMove>();
    move->rooms = {house.kitchen, house.bathroom, house.bedroom, house.livingRoom};
    move->hospitalRoom = house.hospital;
    move->livingRoom = house.livingRoom;
    move->timeInHospital = t.timeInHospital;
    move->wumple = c.wumple;
    move->tutorialObject = c.agePlayer->tutorialObject;
    move->agePlayer = c.agePlayer;
    move->hospitalBedPoint = house.hospitalBedPoint;
    move->gameSound = c.gameSound;
    move->dayNight = s.FindComponent<DayNight>();
    c.hospital = move;

    // On the canvas, which stays shown: the treatment's pause must outlive the panel it hides.
    menu = c.canvas->AddComponent<SickMenu>();
    menu->sickPrice = t.sickPrice;
    menu->ui_sounds = c.uiSounds;
    menu->gameSound = c.gameSound;
    menu->scoreCoinsMain = c.wallet;
    menu->coinMenuAnim = c.coinMenu;
    menu->hospitalMove = move;
    menu->dayNight = move->dayNight;
}

// Beside the room buttons, where no room has anything to tap: the sickness button, and the
// tutorial's hospital button on top of it, shown only by the tutorial's hospital step.
void Builder::Buttons() {
    GameObject* holder = s.CreateObject("SickButtons", c.canvas);
    Place(holder, {0.5f, 0}, {296, 32}, {84, 84});
    move->disableObjList.push_back(holder);

    GameObject* sick = UiImage(s, "ButtonSick", holder, {0.5f, 0.5f}, {0, 0}, {84, 84}, Color::Hex(0xdff5ec));
    sick->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
    UiIcon(s, kit, "Icon", sick, "first_aid", {0.5f, 0.5f}, {0, 0}, {60, 60});
    SickMenu* m = menu;
    Button* sickButton = UiButton(sick, [m] { m->OpenSickMenu(); });
    c.menus->deactivateMenu.push_back(sick);

    GameObject* tut = UiImage(s, "ButtonForTutorial", holder, {0.5f, 0.5f}, {0, 0}, {84, 84}, Color::Hex(0xfff0c2));
    tut->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
    UiIcon(s, kit, "Icon", tut, "first_aid", {0.5f, 0.5f}, {0, 0}, {60, 60});
    GameObject* tutorialObject = c.agePlayer->tutorialObject;
    // The tutorial's trip is free: the step has just made the pet ill for the lesson.
    Button* tutButton = UiButton(tut, [m, tutorialObject] {
        CallOperation(ComponentOfType(tutorialObject, "TutorialNeedHospital"), "ClickHospital");
        m->StartTreatment();
    });
    tut->SetActive(false);

    auto* rule = c.canvas->AddComponent<SickButtonsEnable>();
    rule->ButtonSick = sickButton;
    rule->ButtonForTutorial = tutButton;
    rule->tutorialWumple = c.tutorial;
    rule->agePlayer = c.agePlayer;
}

void Builder::Panel() {
    GameObject* panel = UiImage(s, "SickMenu", c.canvas, {0.5f, 0.5f}, {0, 0}, {560, 360}, Color::Hex(0xfff7f0));
    panel->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    Text* title = UiText(s, "Title", panel, {0.5f, 1}, {0, -34}, {480, 56}, "Off to the hospital?", 38);
    title->color = kInk;
    title->bold = true;
    Text* line = UiText(s, "Explain", panel, {0.5f, 1}, {0, -92}, {480, 40}, "The doctor makes your pet fully healthy.", 24);
    line->color = kInk;
    UiIcon(s, kit, "Icon", panel, "first_aid", {0.5f, 0.5f}, {-110, 0}, {96, 96});
    UiIcon(s, kit, "Coin", panel, "coin", {0.5f, 0.5f}, {10, 0}, {56, 56});
    menu->sickPriceText = UiText(s, "PriceText", panel, {0.5f, 0.5f}, {90, 0}, {110, 64}, std::to_string(t.sickPrice), 44);
    menu->sickPriceText->color = kInk;
    menu->sickPriceText->bold = true;

    // The glossy pill of the other menus' buttons, in green for yes.
    GameObject* yes = UiImage(s, "Yes", panel, {0.5f, 0}, {0, 32}, {220, 72}, Color::White());
    yes->GetComponent<Image>()->sprite = kit.icons->Get("button_wide_green");
    UiText(s, "Label", yes, {0.5f, 0.5f}, {0, 0}, {220, 72}, "Go!", 36)->bold = true;
    SickMenu* m = menu;
    UiButton(yes, [m] { m->Yes(); });

    GameObject* close = UiImage(s, "Close", panel, {1, 1}, {-14, -14}, {56, 56}, Color::Hex(0xff8a8a));
    close->GetComponent<Image>()->sprite = kit.icons->Get("close");
    UiButton(close, [m] { m->CloseSickMenu(); });

    panel->SetActive(false);
    menu->sickMenu = panel;
}

// Over the room buttons while the stay runs: the player sees the cure progress and cannot walk
// out of the ward before it is done.
void Builder::StayCard() {
    GameObject* card = UiImage(s, "HospitalStay", c.canvas, {0.5f, 0}, {0, 10}, {560, 128}, Color::Hex(0xf2fbf7));
    card->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    UiIcon(s, kit, "Icon", card, "first_aid", {0, 0.5f}, {22, 0}, {84, 84});
    Text* label = UiText(s, "Label", card, {0, 1}, {120, -16}, {410, 44}, "Getting better...", 32);
    label->color = kInk;
    label->bold = true;
    GameObject* track = UiImage(s, "Track", card, {0, 0}, {122, 26}, {400, 30}, Color::Hex(0xfff7f0));
    GameObject* fill = UiImage(s, "Fill", track, {0, 0.5f}, {0, 0}, {400, 30}, Color::Hex(0x6cd08a));
    auto* img = fill->GetComponent<Image>();
    img->fillMethod = FillMethod::Horizontal;
    img->SetFillAmount(0);
    card->SetActive(false);
    move->stayPanel = card;
    move->stayProgress = img;
}

}  // namespace

void BuildHospitalStay(Scene& s, Kit& kit, Core& c, const HouseParts& house, const MainTuning& t) {
    if (!house.hospital || !c.canvas) return;
    Builder b{s, kit, c, house, t};
    b.Stay();
    b.Ward();
    b.Buttons();
    b.Panel();
    b.StayCard();
}

}  // namespace wumple::main_scene
