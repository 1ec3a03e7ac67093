#include "scenes/FeedingBuilder.h"

#include <string>
#include <vector>

#include "content/models/ModelBuilder.h"
#include "core/AgePlayer.h"
#include "core/SaveAllPrefs.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "rooms/CurrentFood.h"
#include "rooms/FoodButton.h"
#include "rooms/FoodCook.h"
#include "rooms/Cereal.h"
#include "rooms/ClipWobble.h"
#include "rooms/DoorsTransform.h"
#include "rooms/DragAndDropHandler.h"
#include "rooms/DropFood.h"
#include "rooms/SwipeFoodMenu.h"
#include "rooms/Saucepan.h"
#include "rooms/DragHint.h"
#include "rooms/FoodsMenu.h"
#include "rooms/IconInstantiate.h"
#include "rooms/TimerForEat.h"
#include "scenes/HouseBuilder.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

// Scene values: the foods of the menu, what each gives and what its dish looks like.
struct Food {
    const char* name;
    int countFood;
    Color color;
};
constexpr Food kFoods[] = {
    {"apple", 10, Color(0.9f, 0.2f, 0.2f)},     {"carrot", 10, Color(1.0f, 0.55f, 0.1f)},
    {"bread", 15, Color(0.85f, 0.65f, 0.4f)},   {"cheese", 15, Color(1.0f, 0.85f, 0.3f)},
    {"milk", 10, Color(0.97f, 0.97f, 0.95f)},   {"watermelon", 20, Color(0.3f, 0.75f, 0.3f)},
    {"icecream", 20, Color(1.0f, 0.75f, 0.85f)}, {"cake", 25, Color(0.95f, 0.6f, 0.7f)},
    // The kitchen store's foods: their stock comes from the store.
    {"donut", 15, Color(1.0f, 0.55f, 0.7f)},     {"burger", 25, Color(0.85f, 0.55f, 0.3f)},
    {"pizza", 25, Color(1.0f, 0.8f, 0.35f)},     {"raspberry", 10, Color(0.9f, 0.25f, 0.4f)},
};
// The gift foods, after the others: each has an after-meal reaction of its own.
constexpr Food kGiftFoods[] = {
    {"beans", 10, Color(0.8f, 0.35f, 0.2f)}, {"soda", 5, Color(0.35f, 0.75f, 0.95f)},
    {"lemon", 5, Color(1.0f, 0.9f, 0.3f)},   {"candy", 10, Color(1.0f, 0.35f, 0.5f)},
};
constexpr float kSlot = 76, kGap = 8, kPad = 10;

// A tap on a thing that is dragged rocks it and shows "Drag me!" over it for a moment.
void AddDragHint(Scene& s, Kit& kit, Core& c, GameObject* target, GameObject* rocked, const std::string& name) {
    auto* clip = rocked->AddComponent<ClipPlayer>();
    clip->AddClip({DragHint::kNudgeClip, 0.45f, false});
    auto* rock = rocked->AddComponent<ClipWobble>();
    rock->player = clip;
    rock->axis = {0, 0, 1};
    rock->degrees = 8;
    rock->swings = 2;
    rock->ownsPosition = false;  // the drag places it
    auto* hint = target->AddComponent<DragHint>();
    hint->nudge = clip;
    Vec2 over;
    if (c.canvas && CanvasPointOf(s, target->transform().position() + Vec3{0, 0.3f, 0}, over))
        hint->hint = UiHint(s, kit, name + "Hint", c.canvas, {0.5f, 0.5f}, over + Vec2{0, 30}, {170, 52}, "Drag me!", 26);
}
// The row shows five foods and a half, so the half one says there are more; the arrows glide it
// a step at a time, a quick swipe scrolls it, and a press held a moment takes a food out.
constexpr float kShownSlots = 5.5f;
constexpr float kArrow = 44;
constexpr float kBar = 8;
constexpr float kArrowStep = 0.35f;  // scrollbar distance per arrow press
constexpr float kGlideSpeed = 3.5f;  // glide progress per second: a step takes under a third of a second

MaterialPtr Mat(const std::string& name, Color c) {
    return content::ModelBuilder::MakeMaterial(name, c, Shading::Lit, 0.2f);
}

// A plate with the food on it, kept inactive as the template a meal copies.
GameObject* DishTemplate(Scene& s, Kit& kit, GameObject* parent, const Food& f) {
    GameObject* dish = s.CreateObject(std::string("Dish_") + f.name, parent);
    Shape(s, "Plate", dish, kit.meshes.Cylinder(0.16f, 0.02f, 32), Mat("plate", Color::Hex(0xf7f3ee)), {0, 0.01f, 0});
    Shape(s, "Food", dish, kit.meshes.Ellipsoid({0.08f, 0.06f, 0.08f}, 20, 12), Mat(std::string("dish_") + f.name, f.color),
          {0, 0.07f, 0});
    dish->SetActive(false);
    dish->MarkTemplate();
    return dish;
}

GameObject* UiRect(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = s.CreateObject(name, parent);
    Place(o, anchor, pos, size);
    return o;
}

}  // namespace

bool IsFoodSlot(std::string_view name) {
    for (const Food& f : kFoods)
        if (name == f.name) return true;
    return false;
}

const std::vector<std::string>& GiftFoodSlots() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Food& f : kGiftFoods) out.push_back(f.name);
        return out;
    }();
    return names;
}

void BuildFeeding(Scene& s, Kit& kit, Core& c, const HouseParts& house) {
    auto* timer = s.CreateObject("TimerForEat")->AddComponent<TimerForEat>();

    // The holder sits on an always-active object, so the dishes run out while the kitchen is away.
    GameObject* holderRoot = s.CreateObject("CurrentFood");
    auto* current = holderRoot->AddComponent<CurrentFood>();
    GameObject* holder = s.CreateObject("FoodHolder", holderRoot);
    current->kitchenRoom = house.kitchen;
    current->currentFood = holder;
    if (c.emotions) c.emotions->currentFood = holder;

    GameObject* templates = s.CreateObject("DishTemplates");

    // The oven cooks from its own list of dishes. It runs off the kitchen, so its clock and a
    // dish under way go on while another room is shown.
    if (house.ovenDoor) {
        auto* oven = s.CreateObject("FoodCook")->AddComponent<FoodCook>();
        for (const Food& f : {Food{"pie", 0, Color(0.85f, 0.5f, 0.25f)}, Food{"roast", 0, Color(0.7f, 0.35f, 0.2f)},
                              Food{"pudding", 0, Color(0.95f, 0.8f, 0.5f)}})
            oven->Foods.push_back(DishTemplate(s, kit, templates, f));
        oven->PointInDuhovka = house.ovenPoint;
        oven->FoodPoint = house.foodPoint;
        oven->DoorsTransform = house.ovenDoor;
        oven->currentFood = holder;
        oven->currentFoodScript = current;
        oven->parametrsMain = c.amounts;
        oven->wumple = c.wumple;
        oven->MainEmocions = c.emotions;
        oven->TimerForEat = timer;
        if (c.agePlayer) c.agePlayer->DisableScripts.push_back(oven);
    }
    // On the worktop over the oven: the saucepan rests on the right, the burner on the left cooks.
    if (house.ovenDoor) {
        GameObject* oven = house.ovenDoor->gameObject();
        GameObject* burner = s.CreateObject("Burner", oven);
        burner->transform().localPosition = {-0.17f, 0.93f, 0.1f};
        burner->SetTag(Saucepan::kStoveTag);
        auto* zone = burner->AddComponent<BoxCollider>();
        zone->isTrigger = true;
        // Only under the pan's middle: a ray to the pan on the burner meets the pan first.
        zone->center = {0, 0.01f, 0};
        zone->size = {0.26f, 0.08f, 0.8f};
        Shape(s, "Ring", burner, kit.meshes.Cylinder(0.1f, 0.01f, 24), Mat("burner", Color::Hex(0x5a4a4a)), {0, 0.0f, 0});

        GameObject* pan = s.CreateObject("Saucepan", oven);
        pan->transform().localPosition = {0.19f, 0.98f, 0.1f};
        Shape(s, "Pot", pan, kit.meshes.Cylinder(0.11f, 0.12f, 24), Mat("pan", Color::Hex(0xc9ced6)), {0, 0, 0});
        Shape(s, "Handle", pan, kit.meshes.Box({0.14f, 0.02f, 0.03f}, 0.01f, 2), Mat("pan_handle", Color::Hex(0x4a3a3a)),
              {0.17f, 0.03f, 0});
        GameObject* lid = s.CreateObject("TopSausapan", pan);
        lid->transform().localPosition = {0, 0.07f, 0};
        Shape(s, "Lid", lid, kit.meshes.Cylinder(0.115f, 0.015f, 24), Mat("pan_lid", Color::Hex(0xdfe3ea)), {0, 0, 0});
        auto* lidClip = lid->AddComponent<ClipPlayer>();
        lidClip->AddClip({"Cook", 0.3f, true});
        auto* rattle = lid->AddComponent<ClipWobble>();
        rattle->player = lidClip;
        rattle->axis = {0, 0, 1};
        rattle->degrees = 6;
        rattle->hop = 0.01f;
        rattle->swings = 2;
        auto* body = pan->AddComponent<BoxCollider>();
        body->size = {0.24f, 0.16f, 0.24f};
        auto* rb = pan->AddComponent<Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;

        if (c.gameSound && !c.gameSound->SaucepanAudioSource) {
            auto* bubbling = pan->AddComponent<AudioSource>();
            bubbling->clip = kit.sounds.Get("SaucepanAudio");
            bubbling->loop = true;
            c.gameSound->SaucepanAudioSource = bubbling;
        }
        AddDragHint(s, kit, c, pan, pan, "Saucepan");
        auto* sp = pan->AddComponent<Saucepan>();
        sp->ZOffset = pan->transform().position().z;
        sp->CookingPoint = burner->transform().position() + Vec3{0, 0.05f, 0};
        sp->food = DishTemplate(s, kit, templates, Food{"stew", 0, Color(0.8f, 0.45f, 0.3f)});
        sp->FoodPoint = house.foodPoint;
        sp->lidAnimation = lidClip;
        sp->TopSausapan = lid;
        sp->currentFood = holder;
        sp->currentFoodScript = current;
        sp->wumple = c.wumple;
        sp->MainEmocions = c.emotions;
        sp->GameSound = c.gameSound;
        if (c.agePlayer) c.agePlayer->DisableScripts.push_back(sp);
    }

    // The cereal box stands on the table beside the pet's plate; tipped over the plate it pours.
    if (house.kitchen && house.foodPoint) {
        const Vec3 point = house.foodPoint->transform().position();
        GameObject* plate = s.CreateObject("Tarelka", house.kitchen);
        plate->transform().SetPosition(point);
        plate->SetTag(Cereal::kPlateTag);
        auto* zone = plate->AddComponent<BoxCollider>();
        zone->isTrigger = true;
        zone->center = {0, 0.05f, 0};
        zone->size = {0.3f, 0.1f, 0.5f};

        GameObject* box = s.CreateObject("CerealBox", house.kitchen);
        box->transform().SetPosition(point + Vec3{0.42f, 0.12f, 0});
        GameObject* tilt = s.CreateObject("ChildCereal", box);
        Shape(s, "Box", tilt, kit.meshes.Box({0.12f, 0.22f, 0.06f}, 0.01f, 2), Mat("cereal_box", Color::Hex(0xffc94a)), {});
        Shape(s, "Label", tilt, kit.meshes.Sphere(0.035f, 12, 8), Mat("cereal_label", Color::Hex(0xe2574c)), {0, 0.02f, 0.03f});
        auto* pour = tilt->AddComponent<ClipPlayer>();
        pour->AddClip({Cereal::kPourClip, 0.8f, false});
        auto* tip = tilt->AddComponent<ClipWobble>();
        tip->player = pour;
        tip->axis = {0, 0, 1};
        tip->degrees = 35;
        tip->swings = 1;
        GameObject* fx = s.CreateObject("Flakes", box);
        fx->transform().localPosition = {0, 0.1f, 0};
        auto* flakes = fx->AddComponent<ParticleEffect>();
        flakes->rate = 30;
        flakes->speed = 0.3f;
        flakes->startColor = Color::Hex(0xf4c46a);
        fx->SetActive(false);
        auto* col = box->AddComponent<BoxCollider>();
        col->size = {0.12f, 0.22f, 0.06f};
        auto* rb = box->AddComponent<Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        if (c.gameSound && !c.gameSound->CerealAudioSource) {
            auto* rustle = box->AddComponent<AudioSource>();
            rustle->clip = kit.sounds.Get("CerealAudio");
            c.gameSound->CerealAudioSource = rustle;
        }

        AddDragHint(s, kit, c, box, box, "CerealBox");
        auto* cereal = box->AddComponent<Cereal>();
        cereal->ZOffset = box->transform().position().z;
        cereal->pouring = pour;
        cereal->ChildCereal = tilt;
        cereal->CornFlakes = DishTemplate(s, kit, templates, Food{"cornflakes", 0, Color::Hex(0xf4c46a)});
        cereal->PointFood = house.foodPoint;
        cereal->flakes = flakes;
        cereal->parametrsMain = c.amounts;
        cereal->currentFood = holder;
        cereal->currentFoodScript = current;
        cereal->wumple = c.wumple;
        cereal->MainEmocions = c.emotions;
        cereal->GameSound = c.gameSound;
        if (c.agePlayer) c.agePlayer->DisableScripts.push_back(cereal);
    }

    GameObject* canvas = c.canvas;
    GameObject* panel = house.foodMenu;
    if (!canvas || !panel) return;
    auto* canvasC = canvas->GetComponent<Canvas>();

    // The pet's food collider: a rect over the pet, which stands at the middle of the screen.
    GameObject* petRect = UiRect(s, "PlayerColliderFood", canvas, {0.5f, 0.5f}, {0, 10}, {260, 250});
    petRect->SetTag(IconInstantiate::kPetTag);
    petRect->AddComponent<BoxCollider2D>()->isTrigger = true;

    // The row of slots, in view at the bottom above the room buttons; to the right, clear of
    // the toy mouse on the kitchen floor. Arrows at both ends, the scrollbar under the foods.
    const float contentWidth = float(std::size(kFoods) + std::size(kGiftFoods)) * (kSlot + kGap) - kGap + 2 * kPad;
    const float viewWidth = kShownSlots * (kSlot + kGap) + kPad;
    const float height = kSlot + 2 * kPad;
    const float width = viewWidth + 2 * (kArrow + 8);
    auto* row = panel->GetComponent<RectTransform>();
    row->anchorMin = row->anchorMax = row->pivot = {1, 0};
    row->anchoredPosition = {-24, 146};
    row->sizeDelta = {width, height + kBar + 6};
    // The same glossy panel as the menus and the hints.
    GameObject* backing = UiImage(s, "Backing", panel, {0.5f, 0.5f}, {0, 0}, {width, height + kBar + 6},
                                  Color::Hex(0xfff7f0, 0.95f));
    backing->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
    backing->GetComponent<Image>()->raycastTarget = false;

    GameObject* view = UiImage(s, "Foods", panel, {0.5f, 1}, {0, 0}, {viewWidth, height}, Color(1, 1, 1, 0));
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    GameObject* content = s.CreateObject("Content", view);
    scroll->content = Place(content, {0, 0.5f}, {0, 0}, {contentWidth, height});

    GameObject* barObj = UiImage(s, "Scrollbar", panel, {0.5f, 0}, {0, 4}, {viewWidth - 2 * kPad, kBar},
                                 Color::Hex(0xf3d9c6, 0.9f));
    auto* bar = barObj->AddComponent<Scrollbar>();
    bar->SetSize(viewWidth / contentWidth);
    bar->onValueChanged.AddListener([scroll](float v) { scroll->SetNormalizedPosition({v, 0}); });
    scroll->onValueChanged.AddListener([bar](Vec2 p) { bar->SetValueWithoutNotify(p.x); });

    auto* swipe = panel->AddComponent<SwipeFoodMenu>();
    swipe->scrollbar = bar;
    swipe->changeValue = kArrowStep;
    swipe->speed = kGlideSpeed;
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        GameObject* arrow = UiImage(s, left ? "ArrowLeft" : "ArrowRight", panel, {left ? 0.0f : 1.0f, 0.5f},
                                    {left ? 6.0f : -6.0f, (kBar + 6) * 0.5f}, {kArrow, kSlot}, Color::White());
        auto* image = arrow->GetComponent<Image>();
        image->sprite = kit.icons->Get(left ? "arrow_left" : "arrow_right");
        image->preserveAspect = true;
        UiButton(arrow, [swipe, left] { left ? swipe->ArrowLeft() : swipe->ArrowRight(); });
    }

    // Dragged icons and the food-fell splash live on a layer over the whole canvas.
    GameObject* dragLayer = s.CreateObject("FoodDrag", canvas);
    dragLayer->AddComponent<RectTransform>()->Stretch();
    GameObject* iconTemplate = UiRect(s, "IconFood", dragLayer, {0, 0}, {0, 0}, {68, 68});
    auto* iconImage = iconTemplate->AddComponent<Image>();
    iconImage->preserveAspect = true;
    iconImage->raycastTarget = false;
    iconTemplate->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* iconScript = iconTemplate->AddComponent<IconInstantiate>();
    iconScript->MainEmocions = c.emotions;
    iconScript->audioSource = c.gameSound ? c.gameSound->AudioSource : c.effects;
    iconScript->gruntClip = kit.sounds.Get("hru_hru_hru");
    iconTemplate->SetActive(false);
    iconTemplate->MarkTemplate();
    GameObject* splash = UiRect(s, "FoodBreak", dragLayer, {0, 0}, {0, 0}, {110, 70});
    auto* splashImage = splash->AddComponent<Image>();
    splashImage->sprite = kit.icons->Get("splat");
    splashImage->color = Color::Hex(0xffc48a);
    splashImage->raycastTarget = false;
    splash->SetActive(false);

    float x = kPad;
    auto addSlot = [&](const Food& f, bool gift) {
        GameObject* slot = UiImage(s, f.name, content, {0, 0.5f}, {x, 0}, {kSlot, kSlot}, Color(1, 1, 1, 0.9f));
        slot->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
        x += kSlot + kGap;
        GameObject* pic = UiRect(s, "Icon", slot, {0.5f, 0.5f}, {0, 4}, {56, 56});
        auto* picImage = pic->AddComponent<Image>();
        picImage->sprite = kit.icons->Get(f.name);
        picImage->preserveAspect = true;
        picImage->raycastTarget = false;
        // The stock on a small badge of its own, large enough to read on a small window.
        GameObject* badge = UiImage(s, "CountBadge", slot, {1, 0}, {2, -2}, {34, 30}, Color::Hex(0xfff7f0));
        badge->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
        badge->GetComponent<Image>()->raycastTarget = false;
        Text* count = UiText(s, "Count", badge, {0.5f, 0.5f}, {0, 1}, {34, 30}, "1", 24);
        count->color = Color::Hex(0x6b4a3b);
        count->bold = true;
        count->raycastTarget = false;

        auto* button = slot->AddComponent<FoodButton>();
        button->countText = count;
        button->addHunger = f.countFood;
        auto* menu = slot->AddComponent<FoodsMenu>();
        menu->countFood = f.countFood;
        menu->food = DishTemplate(s, kit, templates, f);
        menu->foodPoint = house.foodPoint;
        menu->currentFood = holder;
        menu->currentFoodScript = current;
        menu->IconInstantiate = iconTemplate;
        menu->foodMenuParent = dragLayer;
        menu->foodBreak = splash;
        menu->wumple = c.wumple;
        menu->MainEmocions = c.emotions;
        menu->TimerForEat = timer;
        menu->foodButton = button;
        menu->canvas = canvasC;
        // The slot decides between scrolling the row and taking the food out; feeding stays with
        // the menu, which makes the icon, so this one makes none of its own.
        slot->AddComponent<DropFood>();
        auto* hold = slot->AddComponent<DragAndDropHandler>();
        hold->scrollRect = scroll;
        hold->foodButton = button;
        hold->uiSounds = c.uiSounds;
        menu->holdToDrag = hold;
        if (c.agePlayer) c.agePlayer->DisableScripts.push_back(menu);
        if (c.saveAll) c.saveAll->Add(button, &FoodButton::WritePrefs, "SavePrefs");
        // A gift food wears a little ribbon: it does something funny to the pet.
        if (gift) UiIcon(s, kit, "GiftMark", slot, "gift", {0, 1}, {-4, 4}, {30, 30});
    };
    for (const Food& f : kFoods) addSlot(f, false);
    for (const Food& f : kGiftFoods) addSlot(f, true);
}

}  // namespace wumple::main_scene
