/*
 * Adds behaviour components to stage models that already stand in the age player's list, and
 * creates the helper objects those components point at. BuildStageCharacters gives the last model
 * its tap reactions, then walks the stages from the first walking one up to the one before the
 * last and adds a placing component to each, with a stroll for the walkers. The models, the pet
 * root, the rooms and the wallet are read from Core and HouseParts, so they must be built before
 * it is called.
 */
#include "scenes/StageCharactersBuilder.h"

#include <string>

#include "content/poses/Poses.h"
#include "core/AgePlayer.h"
#include "core/Pig5.h"
#include "core/Pig6.h"
#include "core/Pig8.h"
#include "core/MoveEffects.h"
#include "content/models/ModelBuilder.h"
#include "pet/GameSound.h"
#include "pet/LookAtWumple.h"
#include "pet/TouchWumple.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Services.h"
#include "rooms/CursorA.h"
#include "rooms/MagicWand.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "rooms/TapArea.h"
#include "pet/MovePlayer.h"
#include "pet/RotatePlayer.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Scene.h"
#include "scenes/HouseBuilder.h"
#include "scenes/MainTuning.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

// How far either way of its start point a walker strolls, and how it faces while it does:
// turned enough to show it goes that way, not so far that its face is lost.
constexpr float kStroll = 0.75f;
constexpr float kWalkSpeed = 0.35f;
constexpr float kRestSeconds = 1.5f;
constexpr float kFacing = 60;

// The places of a stage model under the pet root. MoveToChair takes the root to the room's spot
// (chair, bed, toilet, basket), so the model's own place there is the root itself.
struct Points {
    GameObject *kitchen, *start, *bed, *bath, *toilet;
};

// The points are created without an offset, so they lie on the pet root and follow it when it
// moves to another spot. The stage number in the holder's name keeps one stage's points apart from
// another's.
Points MakePoints(Scene& s, GameObject* pet, int stage) {
    GameObject* holder = s.CreateObject("Stage" + std::to_string(stage) + "Points", pet);
    auto point = [&](const char* name) { return s.CreateObject(name, holder); };
    // The list fills Points by position, so its order must stay that of the members: kitchen,
    // start, bed, bath, toilet.
    return {point("KitchenPointChair"), point("StartPoint"), point("BedPoint"), point("BathPoint"), point("ToiletPoint")};
}

void AddWalkState(Animator& anim) {
    // An existing parameter means the state has been added already, so a second call changes
    // nothing.
    if (anim.HasParameter("Walk")) return;
    anim.AddParameter("Walk");
    anim.AddState({"Walk", content::DefaultClipLength("Walk"), true, "Walk"});
}

// The two targets are children of the pet, not of the model. As the model's own children they
// would move along with it and it could never reach them. They stand at x -0.75 and 0.75, which
// makes a walk of 1.5 units.
void Stroll(Scene& s, Core& c, GameObject* model, StagePlacing& place, int stage) {
    GameObject* left = s.CreateObject("Stage" + std::to_string(stage) + "WalkLeft", c.pet);
    left->transform().localPosition = {-kStroll, 0, 0};
    GameObject* right = s.CreateObject("Stage" + std::to_string(stage) + "WalkRight", c.pet);
    right->transform().localPosition = {kStroll, 0, 0};
    auto* move = model->AddComponent<MovePlayer>();
    move->Speed = kWalkSpeed;
    move->StopTime = kRestSeconds;
    move->leftTarget = left;
    move->rightTarget = right;
    auto* turn = model->AddComponent<RotatePlayer>();
    turn->LeftAngles = {0, -kFacing, 0};
    turn->RightAngles = {0, kFacing, 0};
    turn->TargetAngles = turn->RightAngles;
    // The pairing is crossed: the mover's right-turn event calls RotateLeft and its left-turn
    // event calls RotateRight. Matching them by name would turn the model the opposite way.
    move->onTurnRight = [turn] { turn->RotateLeft(); };
    move->onTurnLeft = [turn] { turn->RotateRight(); };
    place.MovePlayer = move;
    place.RotatePlayer = turn;
}

// The last stage: a tap runs its next reaction, its eyes follow the camera.
void LastStage(Scene& s, Core& c, GameObject* model, const MainTuning& t) {
    auto* pig = model->AddComponent<Pig8>();
    pig->animator = model->GetComponent<Animator>();
    pig->GameSound = c.gameSound;
    pig->LE = content::ModelBuilder::FindPart(model, "EyeL");
    pig->RE = content::ModelBuilder::FindPart(model, "EyeR");
    for (GameObject* eye : {pig->LE, pig->RE})
        if (eye) eye->AddComponent<LookAtWumple>();
    // The rest angles come from the left eye alone. A model without that part keeps the field's
    // initial value.
    if (pig->LE) pig->eyesVectorDefault = pig->LE->transform().localRotation.EulerAngles();
    pig->timeTouch = t.timeTouch;
    // The two tuning lists run in parallel, so touchSound needs at least as many entries as
    // TouchPig8. Name and sound are copied into the closure, because it runs on a tap, long after
    // this reference to the tuning may have ended.
    for (std::size_t k = 0; k < t.TouchPig8.size(); ++k) {
        const std::string name = t.TouchPig8[k];
        const int sound = t.touchSound[k];
        pig->TouchPig8.push_back([pig, name, sound] {
            pig->Pig8Animation(name);
            pig->TouchSound(sound);
        });
    }
    // The source is made only when the sound component has none yet, so one set earlier is kept.
    if (c.gameSound && !c.gameSound->audioSourcePig8)
        c.gameSound->audioSourcePig8 = s.CreateObject("Pig8Audio", model)->AddComponent<AudioSource>();
    // Its reactions take the place of the plain tap ones.
    if (auto* touch = model->GetComponent<TouchWumple>()) touch->SetEnabled(false);
    model->AddComponent<TapArea>()->onTap = [pig] { pig->NextTouch(); };
}

// The growth sparkles sit in the middle of whichever model is shown.
void SparklePoints(Scene& s, Core& c) {
    // One point is added per model in list order, so agePoints[3] belongs to PlayerStages[3].
    // Skipping a model here would shift the points of all later stages.
    GameObject* effect = c.agePlayer->EffectGroth;
    if (!effect) return;
    auto* move = effect->AddComponent<MoveEffects>();
    move->agePlayer = c.agePlayer;
    for (GameObject* model : c.agePlayer->PlayerStages) {
        GameObject* point = s.CreateObject("EffectPoint", model);
        point->transform().localPosition = {0, 0.4f, 0};
        move->agePoints.push_back(point);
    }
}

// The developer's wand: two buttons under the vibration test's, in developer mode only.
void WandPanel(Scene& s, Kit& kit, Core& c) {
    if (!c.canvas || !s.services().devMode) return;
    GameObject* root = s.CreateObject("MagicWand", c.canvas);
    // This object only carries the component. The buttons below are children of the canvas, so its
    // 1 by 1 size does not matter to them.
    Place(root, {0, 0.5f}, {0, 0}, {1, 1});
    auto* wand = root->AddComponent<MagicWand>();
    wand->wumple = c.wumple;
    wand->agePlayer = c.agePlayer;
    wand->ScoreCoinsMain = c.wallet;
    const struct {
        const char* name;
        const char* label;
        float y;
        void (MagicWand::*op)();
    } buttons[] = {{"MaxAll", "All 100", -176, &MagicWand::MaxAll}, {"PlusCoins", "+200 coins", -232, &MagicWand::PlusCoins}};
    // The buttons' positions are 56 apart and the buttons are 48 high, which leaves a gap of 8
    // between them.
    for (const auto& b : buttons) {
        GameObject* button = UiImage(s, b.name, c.canvas, {0, 0.5f}, {20, b.y}, {150, 48}, Color::Hex(0xd9ccff));
        button->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
        UiText(s, "Label", button, {0.5f, 0.5f}, {0, 0}, {150, 48}, b.label, 24)->color = Color::Hex(0x4a3b6b);
        // The member pointer is copied because the table is a local that ends with this function,
        // while the closure lives on in the button.
        auto op = b.op;
        UiButton(button, [wand, op] { (wand->*op)(); });
    }
}

// The drawn pointer, on a canvas of its own over everything.
void Pointer(Scene& s, Kit& kit) {
    GameObject* top = s.CreateObject("CursorCanvas");
    auto* canvas = top->AddComponent<Canvas>();
    canvas->sortingOrder = 1000;
    GameObject* hand = s.CreateObject("Cursor", top);
    // The centre pivot puts the middle of the picture, not its corner, on the position it is
    // given.
    Place(hand, {0, 0}, {0, 0}, {44, 44})->pivot = {0.5f, 0.5f};
    auto* image = hand->AddComponent<Image>();
    // The picture lies over everything, so as a raycast target it would take the taps meant for
    // the controls under it.
    image->raycastTarget = false;
    image->SetEnabled(false);
    auto* cursor = top->AddComponent<CursorA>();
    cursor->tex = kit.icons->Get("cursor");
    cursor->texPick = kit.icons->Get("cursor_pick");
    cursor->image = image;
    cursor->canvas = canvas;
}

}  // namespace

void BuildStageCharacters(Scene& s, Kit& kit, Core& c, const HouseParts& house, const MainTuning& t) {
    // The list must not be empty, since back() has no valid result then. A null last model is
    // allowed and just gets no reactions.
    if (GameObject* last = c.agePlayer->PlayerStages.back()) LastStage(s, c, last, t);
    SparklePoints(s, c);
    WandPanel(s, kit, c);
    Pointer(s, kit);
    const auto& stages = c.agePlayer->PlayerStages;
    // The bound leaves out the last model, handled above. With 13 stages, 5 to 9 walk, 10 and 11
    // stand, and 12 is the last. The models in this range are used without a null test.
    for (int stage = kFirstWalkingStage; stage + 1 < static_cast<int>(stages.size()); ++stage) {
        GameObject* model = stages[static_cast<std::size_t>(stage)];
        auto* anim = model->GetComponent<Animator>();
        const bool walks = stage < kFirstStandingStage;
        // Both branches are cast to the shared base, because a conditional expression cannot join
        // two different derived pointer types by itself.
        StagePlacing* place = walks ? static_cast<StagePlacing*>(model->AddComponent<Pig5>())
                                    : static_cast<StagePlacing*>(model->AddComponent<Pig6>());
        // The state is added before the stroll is set up. A model without an animator gets no walk
        // state but still gets its stroll.
        if (anim && walks) AddWalkState(*anim);
        const Points p = MakePoints(s, c.pet, stage);
        place->animator = anim;
        place->Kitchen_ = house.kitchen;
        place->Bathroom_ = house.bathroom;
        place->LivingRoom_ = house.livingRoom;
        place->Bedroom_ = house.bedroom;
        place->KitchenPointChair = p.kitchen;
        place->StartPoint = p.start;
        place->BedPoint = p.bed;
        place->BathPoint = p.bath;
        place->ToiletPoint = p.toilet;
        place->Bedroom = c.bedroom;
        place->Bathroom = house.bathroomScript;
        place->MainEmocions = c.emotions;
        if (walks) Stroll(s, c, model, *place, stage);
    }
}

}  // namespace wumple::main_scene
