/*
 * Makes the pet respond to touch and gives it its places to sit and lie. BuildTouch walks the age
 * stages, adds the touch states to each animator, then attaches the seat scripts and one touch
 * script wired to the house and the shared Core pieces. After the loop it sets up what the pet has
 * once, whatever its age: MoveToChair with its points, the basket, the food target on the canvas
 * and the vibration test panel. The age player with its stages, the pet and the house must exist
 * before it runs.
 */
#include "scenes/TouchBuilder.h"

#include <string>
#include <vector>

#include "content/models/ModelBuilder.h"
#include "content/poses/Poses.h"
#include "content/sound/SoundBank.h"
#include "content/textures/TexturePatterns.h"
#include "core/AgePlayer.h"
#include "core/Wumple.h"
#include "pet/BasketFit.h"
#include "pet/Bedroom.h"
#include "pet/EmotionOnCloud.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "pet/MoveToChair.h"
#include "pet/SeatOrStayForTouchWumple.h"
#include "pet/TouchWumple.h"
#include "pet/TouchWumpleEvents.h"
#include "pet/TouchWumpleSeat.h"
#include "pet/VibrateTest.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/Bathroom.h"
#include "rooms/ChangeRoom.h"
#include "scenes/HouseBuilder.h"
#include "scenes/MainTuning.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

// The touch scripts receive these names and their clip lengths as two separate lists matched by
// index, so both must be made from the same constant.
const std::vector<std::string> kDances{"Dance1", "Dance2", "Dance3"};
const std::vector<std::string> kBadTouches{"BadTouch1", "BadTouch2"};
const std::vector<std::string> kBadTouchesSeat{"BadTouchSeat1"};
// The touch states each pig's animator gains, in the order they win over one another.
const std::vector<std::string> kTouchStates{"BadTouch1", "BadTouch2", "BadTouchSeat1", "GoodTouch", "GoodTouchSeat",
                                            "LongTouch", "Dance1",    "Dance2",        "Dance3",    "Seat"};
// The pet's feet rest on the basket's cushion; asleep it lies on the blanket.
constexpr float kCushionTop = 0.13f;
// Added to the bed point's world position, so it is an offset along the world axes and does not
// turn with the bed.
const Vec3 kBedLift{0, 0.06f, 0.1f};

// Keeps the order of the names, so entry i is the length of state i. The states must already be in
// the animator, which is why AddTouchStates runs first.
std::vector<float> Lengths(const Animator& anim, const std::vector<std::string>& states) {
    std::vector<float> out;
    for (const std::string& s : states) out.push_back(anim.ClipLength(s));
    return out;
}

// One name serves as parameter, state and trigger. A parameter that is already there means the
// state is skipped, so an animator that brings its own version keeps it and a second call adds
// nothing.
void AddTouchStates(Animator& anim) {
    for (const std::string& name : kTouchStates) {
        if (anim.HasParameter(name)) continue;
        anim.AddParameter(name);
        anim.AddState({name, content::DefaultClipLength(name), content::IsLoopingState(name), name});
    }
}

// Starts inactive, so no hearts show until something switches the object on. The end colour has
// zero alpha, which fades each heart out over its lifetime instead of cutting it off.
ParticleEffect* StrokeHearts(Scene& s, Kit& kit, GameObject* parent) {
    GameObject* o = s.CreateObject("GoodTouchHearts", parent);
    auto* fx = o->AddComponent<ParticleEffect>();
    fx->sprite = kit.icons->Get("heart");
    fx->startColor = Color(1, 0.4f, 0.58f, 1);
    fx->endColor = Color(1, 0.55f, 0.7f, 0);
    fx->rate = 7;
    fx->burst = 3;
    fx->lifetime = 1.1f;
    fx->speed = 0.45f;
    fx->spreadDegrees = 40;
    fx->size = 0.11f;
    o->SetActive(false);
    return fx;
}

// The point is a child of the model, so it follows the model as it moves, and its offset is in the
// model's own space.
GameObject* Point(Scene& s, GameObject* model, const std::string& name, Vec3 local) {
    GameObject* p = s.CreateObject(name, model);
    p->transform().localPosition = local;
    return p;
}

// A round wicker basket with a cushion: the pet's own spot in every room but the kitchen.
GameObject* Basket(Scene& s, Kit& kit) {
    // The heights depend on one another: the wall is 0.1 high and centred at 0.05, so it stands on
    // the floor with the rim on its top edge. The cushion reaches 0.1 + 0.035 = 0.135, which
    // kCushionTop nearly matches; change them together or the feet will float or sink.
    GameObject* basket = s.CreateObject("PetBasket");
    auto wicker = content::ModelBuilder::MakeMaterial(
        "pet_basket", Color::White(), Shading::Lit, 0.2f,
        content::TexturePatterns::Checks(Color::Hex(0xe2b57e), Color::Hex(0xc28b55), 16, 64));
    auto cushion = content::ModelBuilder::MakeMaterial(
        "pet_cushion", Color::White(), Shading::Lit, 0.3f,
        content::TexturePatterns::Dots(Color::Hex(0xffd6e0), Color::Hex(0xffffff), 6, 0.18f, 64));
    Shape(s, "Wall", basket, kit.meshes.Cylinder(0.44f, 0.1f, 40), wicker, {0, 0.05f, 0});
    Shape(s, "Rim", basket, kit.meshes.Torus(0.44f, 0.045f), wicker, {0, 0.1f, 0});
    Shape(s, "Cushion", basket, kit.meshes.Ellipsoid({0.4f, 0.035f, 0.4f}), cushion, {0, 0.1f, 0});
    return basket;
}

void BuildVibrateTest(Scene& s, Kit& kit, Core& c) {
    if (!c.canvas) return;
    GameObject* root = s.CreateObject("VibrateTest", c.canvas);
    Place(root, {0, 0.5f}, {0, 0}, {1, 1});
    auto* test = root->AddComponent<VibrateTest>();
    const Color ink = Color::Hex(0x6b4a3b);
    // Builds every button of the test, with the action given as a pointer to a VibrateTest method
    // so the table of rows below can hold it.
    auto button = [&](GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                      const std::string& label, void (VibrateTest::*op)()) {
        GameObject* b = UiImage(s, name, parent, anchor, pos, size, Color::Hex(0xffd1dc));
        b->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
        Text* t = UiText(s, "Label", b, {0.5f, 0.5f}, {0, 0}, size, label, 24);
        t->color = ink;
        // Captures by value, because op is a parameter that is gone by the time the button is
        // pressed. The test object itself must live as long as its buttons.
        UiButton(b, [test, op] { (test->*op)(); });
        return b;
    };
    test->openButton = button(c.canvas, "VibrateTestOpen", {0, 0.5f}, {20, -120}, {120, 48}, "Vibrate", &VibrateTest::OpenPanel);
    GameObject* panel = UiImage(s, "VibrateTestPanel", c.canvas, {0.5f, 0.5f}, {0, 0}, {420, 400}, Color::Hex(0xfff7f0, 0.97f));
    panel->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    Text* title = UiText(s, "Title", panel, {0.5f, 1}, {0, -16}, {380, 40}, "Vibration test", 28);
    title->color = ink;
    title->bold = true;
    const struct {
        const char* name;
        const char* label;
        void (VibrateTest::*op)();
    } rows[] = {{"Default", "Default", &VibrateTest::VibrateDefault}, {"Ms100", "100 ms", &VibrateTest::Vibrate100},
                {"Ms500", "500 ms", &VibrateTest::Vibrate500},       {"Ms2000", "2000 ms", &VibrateTest::Vibrate2000},
                {"Cancel", "Cancel", &VibrateTest::Cancel}};
    // Rows hang from the panel's top edge. A step of 56 is a 48-high button plus a gap of 8, so
    // the five rows sit at -70, -126, -182, -238 and -294 in a panel 400 high; another row needs
    // the height checked.
    float y = -70;
    for (const auto& row : rows) {
        button(panel, row.name, {0.5f, 1}, {0, y}, {260, 48}, row.label, row.op);
        y -= 56;
    }
    button(panel, "Close", {1, 1}, {-12, -12}, {48, 48}, "X", &VibrateTest::ClosePanel);
    test->panel = panel;
}

}  // namespace

void BuildTouch(Scene& s, Kit& kit, Core& c, const HouseParts& house, const MainTuning& t) {
    AgePlayer* age = c.agePlayer;
    // Found by searching the scene, not taken from Core, so the cloud has to be built before this
    // runs.
    EmotionOnCloud* cloud = s.FindComponent<EmotionOnCloud>();
    const auto& stages = age->PlayerStages;
    // Stages 0 and 1 get no touch scripts or states.
    for (std::size_t n = 2; n < stages.size(); ++n) {
        GameObject* model = stages[n];
        auto* anim = model->GetComponent<Animator>();
        // A stage without an animator is left without touch, since the scripts below are wired to
        // it and read clip lengths from it.
        if (!anim) continue;
        // Must come before the clip lengths are read below, as it adds the very states they ask
        // for.
        AddTouchStates(*anim);
        GameObject* point = Point(s, model, "GoodTouchPoint", {0, 1.0f, 0.25f});
        ParticleEffect* hearts = StrokeHearts(s, kit, point);

        // Made first because both the seat script and the ordinary touch script keep a pointer to
        // this same component.
        auto* seatOrStay = model->AddComponent<SeatOrStayForTouchWumple>();
        seatOrStay->kitchen = house.kitchen;
        auto* seat = model->AddComponent<TouchWumpleSeat>();
        seat->animator = anim;
        seat->changeRoom = house.changeRoom;
        seat->seatOrStayForTouchWumple = seatOrStay;

        // One stage gets the event-driven script in place of TouchWumple. The continue at the end
        // of this block keeps the two from ending up on the same model.
        if (static_cast<int>(n) == kEventTouchStage) {
            auto* ev = model->AddComponent<TouchWumpleEvents>();
            ev->needTime = t.needTime;
            ev->StringTriggerAnimatorDance = kDances;
            ev->AnimationClipsDance = Lengths(*anim, kDances);
            ev->happyAnimationSeat = anim->ClipLength("Happy");
            ev->badTouchClip = anim->ClipLength("BadTouch");
            ev->heartParticleSystem = hearts;
            ev->goodTouchPoint = point;
            ev->kitchen = house.kitchen;
            ev->mainEmocions = c.emotions;
            ev->bedroom = c.bedroom;
            ev->bathroom = house.bathroomScript;
            ev->emotionOnCloud = cloud;
            ev->gameSound = c.gameSound;
            ev->wumple = c.wumple;
            ev->animator = anim;
            ev->audioSource = model->AddComponent<AudioSource>();
            continue;
        }
        auto* touch = model->AddComponent<TouchWumple>();
        touch->needTimetoReadTouch = t.needTimetoReadTouch;
        touch->needTouchesToBad = t.needTouchesToBad;
        touch->StringTriggerAnimatorDance = kDances;
        touch->AnimationClipsDance = Lengths(*anim, kDances);
        touch->StringTriggerAnimatorBadTouch = kBadTouches;
        touch->AnimationsClipsBadTouch = Lengths(*anim, kBadTouches);
        touch->StrTrigAniBadTouchSeat = kBadTouchesSeat;
        touch->seatHappyAnimCl = anim->ClipLength("Happy");
        touch->goodTouchParticle = hearts;
        touch->goodTouchPoint = point;
        // Lower and a little further forward than the standing point, 0.85 against 1.0 in height
        // and 0.3 against 0.25 in depth, for the seated pose.
        touch->goodTouchPointSeat = Point(s, model, "GoodTouchPointSeat", {0, 0.85f, 0.3f});
        touch->agePlayer = age;
        touch->wumple = c.wumple;
        touch->mainEmocions = c.emotions;
        touch->bedroom = c.bedroom;
        touch->bathroom = house.bathroomScript;
        touch->gameSound = c.gameSound;
        touch->animator = anim;
        touch->seatOrStayForTouchWumple = seatOrStay;
    }

    // Sits on the pet, not on a stage model, so there is one for all ages.
    auto* place = c.pet->AddComponent<MoveToChair>();
    // Read once, here, so the pet must already stand at its starting place. A pet at height 0 gets
    // a start point at 0.13, on the cushion.
    place->startPoint = c.pet->transform().position() + Vec3{0, kCushionTop, 0};
    place->kitchenPoint = house.kitchenSeat;
    // A house without a bed or toilet point leaves that field at its default.
    if (house.bedPoint) place->bedPoint = house.bedPoint->transform().position() + kBedLift;
    if (house.toiletPoint) place->toiletPoint = house.toiletPoint->transform().position();
    place->kitchen = house.kitchen;
    place->bathroomRoom = house.bathroom;
    place->bedroomRoom = house.bedroom;
    place->hospitalRoom = house.hospital;
    place->agePlayer = age;
    place->bedroom = c.bedroom;
    place->bathroom = house.bathroomScript;
    GameObject* basket = Basket(s, kit);
    // The basket has no parent, so its local position is a world position. It takes the pet's
    // place without the cushion height, which puts it on the floor under the start point.
    basket->transform().localPosition = c.pet->transform().position();
    place->basket = basket;
    auto* fit = basket->AddComponent<BasketFit>();
    fit->agePlayer = age;
    // One width for each stage, in stage order, so the list can be indexed by age.
    for (int stage = 0; stage < kStageCount; ++stage) fit->widthByAge.push_back(BasketWidth(stage));

    // Food is dropped onto the pet where it sits at the table.
    Vec2 seat;
    // The canvas, the rectangle and a canvas point for the seat must all be found; otherwise the
    // food target stays where it was laid out. The point is taken 0.4 above the seat, nearer the
    // pet's body than the chair.
    if (GameObject* foodRect = c.canvas ? c.canvas->Find("PlayerColliderFood") : nullptr)
        if (CanvasPointOf(s, house.kitchenSeat + Vec3{0, 0.4f, 0}, seat))
            if (auto* rt = foodRect->GetComponent<RectTransform>()) rt->anchoredPosition = seat;

    BuildVibrateTest(s, kit, c);
}

}  // namespace wumple::main_scene
