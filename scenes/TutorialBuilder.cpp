/*
 * Builds the tutorial on top of a main scene whose other parts already exist. BuildTutorial lifts
 * the tutorial object over the canvas, adds one component per step and copies scene references
 * into the root, then bundles them in a Tut for the step builders. Those create the clouds, rings,
 * pills and cards and hook the steps to buttons, drop-downs and drag handlers, so a player's
 * action calls back into a step or the GameManager. Order counts: the builders read slots the root
 * must already hold, and the cursor comes last because it collects list targets made by earlier
 * builders. Many scene lookups are optional, and a part that is absent leaves its target or
 * listener out.
 */
#include "scenes/TutorialBuilder.h"

#include <string>
#include <vector>

#include "core/AgeIcon.h"
#include "core/AgePlayer.h"
#include "core/AgeReward.h"
#include "core/GameManager.h"
#include "core/Loading.h"
#include "core/SaveAllPrefs.h"
#include "core/Stage01.h"
#include "creature/CloudMessages.h"
#include "minigames/MiniGameDropDown.h"
#include "missions/MissionFinish.h"
#include "missions/MissionsCanvas.h"
#include "missions/OpenMissions.h"
#include "pet/TouchWumpleEvents.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CutoutOverlay.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/Gift.h"
#include "rooms/DragAndDropHandler.h"
#include "rooms/CameraBath.h"
#include "rooms/Dush.h"
#include "rooms/GubkaDragDrop.h"
#include "rooms/HospitalMove.h"
#include "rooms/RaycastEnable.h"
#include "scenes/HouseBuilder.h"
#include "scenes/MainSceneParts.h"
#include "scenes/MainTuning.h"
#include "store/StoreMain.h"
#include "tutorial/DontDestroyTutorial.h"
#include "tutorial/TipsEvens.h"
#include "tutorial/TipsManager.h"
#include "tutorial/TutCursor.h"
#include "tutorial/TutorialEnableDisable.h"
#include "tutorial/TutorialPress.h"
#include "tutorial/TutorialPrefs.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialWorldTarget.h"
#include "tutorial/UITextTypeWriter.h"

namespace wumple::main_scene {

using namespace platform;

namespace {

// Shared by the rings that Target makes; the wallpaper button uses a ring with its own, more
// transparent tint.
constexpr Color kGlow = Color::Hex(0xffd84a);

// What the step builders share.
struct Tut {
    // Mostly references, and the Tut itself lives on BuildTutorial's stack. Callbacks outlive it,
    // so they must capture a step, button or GameManager pointer by value and never b.
    Scene& s;
    Kit& kit;
    Core& c;
    const HouseParts& house;
    const MainTuning& t;
    // Its step slots must be filled before a builder runs, because the builders dereference them
    // without a test.
    TutorialWumple& root;
    GameObject* object;  // the tutorial object, over the whole canvas
    // A child of object. What hangs here is hidden together with the chain; what hangs directly on
    // object, such as the coin cards, is not.
    GameObject* chain;   // the chain's clouds and panels, shown from hatching to the end
    GameManager* gm;
};

// A glowing ring over what a step points at; presses go through it. Starts hidden.
GameObject* Target(Tut& b, const std::string& name, GameObject* over, Vec2 size, Vec2 pos = {}) {
    // Passing null through lets callers hand over the result of a Find or an optional house part
    // directly: no thing to point at simply means no ring.
    if (!over) return nullptr;
    GameObject* o = UiImage(b.s, name, over, {0.5f, 0.5f}, pos, size, kGlow);
    auto* img = o->GetComponent<Image>();
    img->sprite = b.kit.icons->Get("ring");
    img->raycastTarget = false;
    // Set inactive last, after the image is configured, so a caller that needs another setup can
    // still change it before the ring is first shown.
    o->SetActive(false);
    return o;
}

// A target that stays over a thing in the room, on the tutorial's own layer.
GameObject* WorldTarget(Tut& b, const std::string& name, GameObject* parent, GameObject* point, Vec3 offset, Vec2 size) {
    // The ring is a child of the tutorial layer, not of the thing it marks, so it needs a
    // component that knows the point to follow. Only a null parent gives a null result here; a
    // null point still gives a ring.
    GameObject* o = Target(b, name, parent, size);
    if (!o) return nullptr;
    auto* follow = o->AddComponent<TutorialWorldTarget>();
    follow->point = point;
    follow->offset = offset;
    return o;
}

// A target on the first row of a drop-down's list, at the list's left edge, on the tutorial's
// layer: open lists are drawn over everything, so the hand waits beside it, not on it.
GameObject* ListRowTarget(Tut& b, const std::string& name, Dropdown* menu) {
    auto* box = menu ? menu->gameObject()->GetComponent<RectTransform>() : nullptr;
    // The menu's anchors and position are reused below under b.object. That works only because
    // b.object is stretched over the canvas, so both parents have the same rectangle; a menu
    // nested deeper would put the ring in the wrong place, and gets none.
    if (!box || menu->gameObject()->parent() != b.c.canvas) return nullptr;
    // With no item height set, a row is taken to be as tall as the closed menu box.
    const float row = menu->itemHeight > 0 ? menu->itemHeight : box->sizeDelta.y;
    GameObject* o = Target(b, name, b.object, {row + 10, row + 10});
    auto* rt = o->GetComponent<RectTransform>();
    rt->anchorMin = box->anchorMin;
    rt->anchorMax = box->anchorMax;
    // A centred pivot makes anchoredPosition the ring's centre, whatever pivot the menu has.
    rt->pivot = {0.5f, 0.5f};
    const Vec2 size = box->sizeDelta;
    // Position minus pivot times size gives the box's lower left corner; half a row further down
    // is the middle of the first row. For a 200 by 60 box at (-20, -20) with pivot (1, 1) and 60
    // high rows, the corner is (-220, -80) and the ring's centre (-220, -110).
    rt->anchoredPosition = {box->anchoredPosition.x - box->pivot.x * size.x,
                            box->anchoredPosition.y - box->pivot.y * size.y - row * 0.5f};
    return o;
}

// A glossy pill with a label that does `onClick`.
GameObject* Pill(Tut& b, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                 const std::string& label, Color color, std::function<void()> onClick) {
    GameObject* o = UiImage(b.s, name, parent, anchor, pos, size, color);
    o->GetComponent<Image>()->sprite = b.kit.icons->Get("button_wide");
    UiButton(o, std::move(onClick));
    // The label is inset by 20 across and 8 down, so a 240 by 72 pill gets a 220 by 64 text box.
    Text* t = UiText(b.s, "Label", o, {0.5f, 0.5f}, {0, 2}, {size.x - 20, size.y - 8}, label, 30);
    t->color = Color::White();
    t->bold = true;
    // The label lies over the pill, so it must let presses through to the image that carries the
    // button.
    t->raycastTarget = false;
    return o;
}

// A speech cloud beside the pet's head, its text typed out each time it shows.
GameObject* Cloud(Tut& b, const std::string& name, const std::string& text) {
    GameObject* o = UiHint(b.s, b.kit, name, b.chain, {0.5f, 0.5f}, {-270, 130}, {400, 96}, text, 27);
    auto* type = o->AddComponent<UITextTypeWriter>();
    // Relies on UiHint naming its text child "Text"; BuildTips depends on the same name.
    type->txt = o->Find("Text")->GetComponent<Text>();
    type->speed = b.t.typewriterSpeed;
    return o;
}

// A card in the middle of the screen with a title, a coin amount and a claim pill.
GameObject* CoinCard(Tut& b, const std::string& name, const std::string& title, Text*& amount,
                     std::function<void()> onClaim) {
    // Hangs on object rather than the chain, so hiding the chain does not hide an open card.
    GameObject* card = UiImage(b.s, name, b.object, {0.5f, 0.5f}, {0, 0}, {560, 340}, Color::Hex(0xfff7f0, 0.98f));
    card->GetComponent<Image>()->sprite = b.kit.icons->Get("button_wide");
    Text* head = UiText(b.s, "Title", card, {0.5f, 1}, {0, -30}, {500, 56}, title, 38);
    head->color = kInk;
    head->bold = true;
    GameObject* coins = UiImage(b.s, "Coins", card, {0.5f, 0.5f}, {0, 8}, {240, 90}, Color::Hex(0xfff0c9));
    coins->GetComponent<Image>()->sprite = b.kit.icons->Get("button_wide");
    coins->GetComponent<Image>()->raycastTarget = false;
    UiIcon(b.s, b.kit, "Coin", coins, "coin", {0, 0.5f}, {14, 0}, {66, 66});
    // Written straight into the caller's slot (the store step's coinText, the finish step's
    // rewardText). The text is left empty here, so the amount has to be set before the card is
    // worth showing.
    amount = UiText(b.s, "Amount", coins, {0, 0.5f}, {90, 0}, {140, 80}, "", 44);
    amount->color = kInk;
    amount->bold = true;
    Pill(b, "Claim", card, {0.5f, 0}, {0, 28}, {240, 72}, "Claim", Color::Hex(0x4fb36a), std::move(onClaim));
    card->SetActive(false);
    return card;
}

// The hand with its circle, and the nine animations that move it.
void BuildCursor(Tut& b) {
    // A one-unit holder at the canvas centre. The root receives both it and the cursor below it,
    // so the cursor has a known parent to belong to.
    GameObject* rest = b.s.CreateObject("CursorRest", b.object);
    Place(rest, {0.5f, 0.5f}, {0, 0}, {1, 1});
    GameObject* cursor = b.s.CreateObject("TutCursor", rest);
    Place(cursor, {0.5f, 0.5f}, {0, 0}, {1, 1});
    GameObject* circle = UiImage(b.s, "Circle", cursor, {0.5f, 0.5f}, {0, 0}, {64, 64}, Color(1, 1, 1, 0.85f));
    circle->GetComponent<Image>()->sprite = b.kit.icons->Get("ring");
    circle->GetComponent<Image>()->raycastTarget = false;
    circle->SetActive(false);
    GameObject* hand = UiImage(b.s, "Hand", cursor, {0.5f, 0.5f}, {0, 0}, {88, 88}, Color::White());
    auto* handImg = hand->GetComponent<Image>();
    handImg->sprite = b.kit.icons->Get("hand");
    handImg->raycastTarget = false;
    auto* rt = hand->GetComponent<RectTransform>();
    // Measured in 64ths of the icon, with y turned round because a pivot counts from the bottom:
    // 22.5 from the left and 4 from the top give about (0.352, 0.938). With the pivot there,
    // placing the hand places its fingertip.
    rt->pivot = {22.5f / 64, 1 - 4.0f / 64};  // the fingertip
    auto* anim = cursor->AddComponent<Animator>();
    auto* tc = cursor->AddComponent<TutCursor>();
    tc->circle = circle;
    tc->hand = rt;
    tc->handImage = handImg;
    tc->handUp = handImg->sprite;
    tc->handDown = b.kit.icons->Get("hand_down");
    tc->tipUp = rt->pivot;
    // The fingertip mirrored top to bottom for the hand_down icon: y goes from 0.9375 to 0.0625
    // while x stays.
    tc->tipDown = {rt->pivot.x, 1 - rt->pivot.y};
    tc->handRight = b.kit.icons->Get("hand_right");
    // The upright fingertip after a quarter turn clockwise: 4 from the top becomes 4 from the
    // right, and 22.5 from the left becomes 22.5 from the top, so the pivot is about (0.938,
    // 0.648). If the icons are redrawn, these pivots must change with them.
    tc->tipRight = {1 - 4.0f / 64, 1 - 22.5f / 64};
    tc->animator = anim;
    Vec2 pet;
    // When the point cannot be projected to the canvas, petPoint keeps the value it was created
    // with.
    if (CanvasPointOf(b.s, {0, 0.45f, 0}, pet)) tc->petPoint = pet;
    anim->AddState({"Idle", 1, true, ""});
    // Each motion's name serves as both state name and event key, so the two calls below must use
    // the same one.
    for (const TutCursor::Motion& m : TutCursor::kMotions) {
        anim->AddState({m.name, m.length, true, ""});
        // The circle shows while the finger is down: from the press to the lift.
        const bool tap = m.kind == TutCursor::Motion::Tap;
        // Event times are fractions of the motion's length. A one second tap shows the circle from
        // 0.3 to 0.72 seconds; a two second motion of another kind shows it from 0.3 to 1.6
        // seconds. Changing a length therefore keeps the circle in step with the finger.
        anim->AddEvent(m.name, (tap ? 0.3f : 0.15f) * m.length, [tc] { tc->CircleEnable(); });
        anim->AddEvent(m.name, (tap ? 0.72f : 0.8f) * m.length, [tc] { tc->CircleDisable(); });
    }
    // These are made by BuildRewardSteps and BuildMenuSteps, which is why BuildCursor runs after
    // them. Either can be null when its menu is absent or not directly on the canvas.
    for (GameObject* side : {b.root.tutorialNeedGardrobe->listTarget, b.root.tutorialNeedMiniGames->listTarget})
        if (side) tc->sideTargets.push_back(side);
    b.root.TutCursor = cursor;
    b.root.animationCursor = anim;
    b.root.parentKittenButton = rest;
}

void BuildTips(Tut& b) {
    // Tips hang on the canvas itself, apart from the tutorial object, so hiding the chain does not
    // touch them.
    GameObject* tips = b.s.CreateObject("Tips", b.c.canvas);
    Place(tips, {0.5f, 1}, {0, -98}, {540, 58});
    // Created with empty text; the manager gets both the box and its text so that it can fill in a
    // message.
    GameObject* box = UiHint(b.s, b.kit, "TipBox", tips, {0.5f, 0.5f}, {0, 0}, {540, 58}, "", 26);
    auto* manager = tips->AddComponent<TipsManager>();
    manager->box = box;
    manager->messageText = box->Find("Text")->GetComponent<Text>();
    auto* egg = tips->AddComponent<TipsEvens>();
    egg->agePlayer = b.c.agePlayer;
}

// Steps 0 and 1: the gift and the egg, then into the kitchen to eat.
void BuildFirstSteps(Tut& b) {
    auto* gift = b.root.tutorialGift;
    gift->gift = b.c.gift;
    gift->egg = b.c.agePlayer->Stage01_1;
    gift->target = WorldTarget(b, "GiftTarget", b.object, b.c.pet, {0.12f, 0.25f, 0.2f}, {96, 96});
    // Both egg stages share one gift step, and either stage may be absent.
    for (Stage01* egg : {b.c.agePlayer->Stage01_0, b.c.agePlayer->Stage01_1})
        if (egg) egg->tutorialGift = gift;

    auto* kitchen = b.root.tutorialNeedToKitchen;
    kitchen->cloud = Cloud(b, "CloudEat", "I'm so hungry! Feed me, please!");
    kitchen->kitchenButton = b.c.canvas->Find("RoomButtons/Room_kitchen/Button");
    // Target accepts a null button, so a canvas without this room button leaves the ring null too.
    kitchen->kitchenButtonTarget = Target(b, "Target", kitchen->kitchenButton, {118, 118});
    kitchen->foodMenu = b.house.foodMenu;
    kitchen->foodMenuTarget = Target(b, "Target", b.house.foodMenu, {150, 150}, {-150, 6});
    GameManager* gm = b.gm;
    // The food row has no button: a press on any of its slots counts.
    for (DragAndDropHandler* slot : b.s.FindComponents<DragAndDropHandler>())
        if (b.house.foodMenu && slot->gameObject()->IsChildOf(b.house.foodMenu))
            slot->gameObject()->AddComponent<TutorialPress>()->onPress = [gm] { gm->ClickFoodMenuTut(); };
}

// Step 2: the bathroom, the wash button, the sponge and the shower.
void BuildWashStep(Tut& b) {
    auto* wash = b.root.tutorialNeedToToilet;
    wash->cloud = Cloud(b, "CloudWashMe", "Yuck, I'm all dirty! Give me a bath!");
    wash->bathroom = b.house.bathroomScript;
    wash->cameraBath = b.s.FindComponent<CameraBath>();
    wash->bathroomButton = b.c.canvas->Find("RoomButtons/Room_bathroom/Button");
    wash->bathroomButtonTarget = Target(b, "Target", wash->bathroomButton, {118, 118});
    GameObject* zone = b.house.toiletZoneTutorial;
    // The zone needs a point in the room to follow. Without one it gets neither image nor button,
    // though the step still receives the pointer below.
    if (zone && b.house.toiletPoint) {
        // A press can only land on something with a graphic, so the bare zone needs an image even
        // though it should not be seen.
        auto* img = zone->AddComponent<Image>();
        img->color = Color(1, 1, 1, 0.01f);  // all but invisible: it only catches the tap
        auto* follow = zone->AddComponent<TutorialWorldTarget>();
        follow->point = b.house.toiletPoint;
        follow->offset = {0, 0.3f, 0};
        zone->GetComponent<RectTransform>()->sizeDelta = {190, 230};
        UiButton(zone, [wash] { wash->ToiletZonePick(); });
    }
    wash->toiletZone = zone;
    GameObject* button = Pill(b, "WashButton", b.chain, {0.5f, 0.5f}, {0, 0}, {190, 70}, "Wash", Color::Hex(0x5ab4e6),
                              [wash] { wash->ButtonWashPick(); });
    // Without a bath point the pill stays at the centre of the chain, where it was created.
    if (b.house.bathPoint) {
        auto* follow = button->AddComponent<TutorialWorldTarget>();
        follow->point = b.house.bathPoint;
        follow->offset = {0, 0.1f, 0.6f};
    }
    button->SetActive(false);
    wash->washTarget = button;
    auto* sponge = b.s.FindComponent<GubkaDragDrop>();
    auto* shower = b.s.FindComponent<Dush>();
    // One ring each, following the first sponge and the first shower found. If there is none, the
    // ring is still made, with a null point.
    wash->spongeTarget = WorldTarget(b, "SpongeTarget", b.chain, sponge ? sponge->gameObject() : nullptr, {}, {90, 90});
    wash->showerTarget = WorldTarget(b, "ShowerTarget", b.chain, shower ? shower->gameObject() : nullptr, {}, {90, 90});
    // Unlike the rings, the link to the step goes to each sponge and shower found, so the step can
    // be reached from whichever one is used.
    for (GubkaDragDrop* g : b.s.FindComponents<GubkaDragDrop>()) g->tutorialNeedToToilet = wash;
    for (Dush* d : b.s.FindComponents<Dush>()) d->tutorialNeedToToilet = wash;
}

// Steps 3 to 5: the age reward, a hat, the photo album.
void BuildRewardSteps(Tut& b) {
    AgeReward* reward = b.c.ageReward;
    if (reward) reward->tutorialNeedGetReward = b.root.tutorialNeedGetReward;
    GameManager* gm = b.gm;
    // Taking the reward and refusing it both call the same GameManager method, so the tutorial
    // does not get stuck on a refusal.
    for (const char* name : {"Claim", "Refuse"})
        if (GameObject* o = b.house.ageRewardPanel ? b.house.ageRewardPanel->Find(name) : nullptr)
            if (auto* button = o->GetComponent<Button>()) button->onClick.AddListener([gm] { gm->PickClaimOrNoTutorial(); });

    auto* hats = b.root.tutorialNeedGardrobe;
    hats->cloud = Cloud(b, "CloudHat", "A new hat! Let's try it on!");
    // BuildTutorial copied this from the age player's hat menu; with no menu the step gets neither
    // rings nor listeners.
    if (Dropdown* menu = b.root.DropdownGard) {
        GameObject* box = menu->gameObject();
        hats->menuTarget = Target(b, "Target", box, {250, 84});
        hats->listTarget = ListRowTarget(b, "HatListTarget", menu);
        // Opening the list and choosing from it are separate signals: the first goes to the step,
        // the second to the GameManager. The chosen index is ignored, so which hat is picked makes
        // no difference here.
        menu->onShow.AddListener([hats] { hats->ClickGardrobe(); });
        menu->onValueChanged.AddListener([gm](int) { gm->DropDownValueChangeTut(); });
    }
    if (GameObject* hearts = b.c.pet->Find("Hearts")) hats->hearts = hearts->GetComponent<ParticleEffect>();

    auto* photo = b.root.tutorialNeedPhoto;
    photo->cloud = Cloud(b, "CloudPhoto", "Look, my photo album!");
    photo->iconTarget = Target(b, "Target", b.house.fotoIcon, {104, 104});
    photo->album = b.house.photoAlbum;
    if (GameObject* close = b.house.photoAlbum ? b.house.photoAlbum->Find("Close") : nullptr)
        photo->closePanel = close->GetComponent<Button>();
    if (auto* icon = b.house.fotoIcon ? b.house.fotoIcon->GetComponent<Button>() : nullptr)
        icon->onClick.AddListener([photo] { photo->ClickNeedPhoto(); });
    if (b.house.photoAlbum) {
        // Must follow the Close lookup above, since the callback keeps this copy. It is null when
        // the album has no Close button, hence the test inside.
        Button* close = photo->closePanel;
        photo->insideButton = Pill(b, "TutorialButton", b.house.photoAlbum, {0.5f, 0}, {0, 20}, {260, 70}, "So sweet!",
                                   Color::Hex(0xff86ab), [photo, close] {
                                       // Runs before the flag is read, so if this call finishes
                                       // the lesson, the same press also closes the album.
                                       photo->ClosePhotoAlbum();
                                       // The lesson is over: the album closes as its own button would.
                                       if (photo->finishIconPhoto && close) close->Click();
                                   });
        photo->insideButton->SetActive(false);
    }
}

// Step 6: the store, its coin gift and the first wallpaper.
void BuildStoreStep(Tut& b) {
    auto* store = b.root.tutorialNeedStore;
    store->cloud = Cloud(b, "CloudStore", "Let's make my room pretty!");
    store->claimCoinInt = b.t.claimCoinInt;
    store->storeMain = b.c.storeMain;
    store->scoreCoinsMain = b.c.wallet;
    // Filled by BuildTutorial from the canvas's StoreIcon. Without it the step has no ring and no
    // press on the icon to react to.
    if (Button* icon = b.root.storeButton) {
        store->storeTarget = Target(b, "Target", icon->gameObject(), {104, 104});
        icon->onClick.AddListener([store] { store->ClickStoreButton(); });
    }
    // Passes store->coinText by reference, so this one call sets both the card and the text that
    // shows its amount.
    store->coinPanel = CoinCard(b, "CoinGift", "A gift for your shopping!", store->coinText,
                                [store] { store->GetCoinsClaimButt(); });
    // Everything dims but the wallpaper to buy.
    GameObject* dim = b.s.CreateObject("TutorialStorePanel", b.object);
    // Stretched to the tutorial object, and so to the whole canvas.
    dim->AddComponent<RectTransform>()->Stretch();
    dim->AddComponent<CutoutOverlay>()->color = Color(0, 0, 0, 0.45f);
    dim->SetActive(false);
    store->storePanel = dim;
    // Created after the dimming panel under the same parent, so it comes later in sibling order
    // and stays on top. It keeps its image as a press target, unlike the rings from Target,
    // because it is itself the button.
    GameObject* wallp = UiImage(b.s, "TutorialWallpaper", b.object, {0.5f, 0.5f}, {0, 0}, {100, 100}, Color(1, 0.85f, 0.3f, 0.35f));
    wallp->GetComponent<Image>()->sprite = b.kit.icons->Get("ring");
    UiButton(wallp, [store] { store->pickWallp(); });
    wallp->SetActive(false);
    store->wallpButton = wallp;
}

// Steps 7 to 9: the mini-game menu, the age screen, the hospital.
void BuildMenuSteps(Tut& b) {
    auto* games = b.root.tutorialNeedMiniGames;
    games->cloud = Cloud(b, "CloudGames", "Let's play a game together!");
    games->storeMain = b.c.storeMain;
    // Beside the games menu, top right, clear of the cloud.
    games->panel = UiHint(b.s, b.kit, "MiniGamePanel", b.chain, {1, 1}, {-300, -152}, {400, 58}, "Open the games menu!", 26);
    // Null when the scene has no mini-game launcher; the cloud and panel are made regardless.
    if (Dropdown* menu = b.root.miniGameIcon) {
        games->listTarget = ListRowTarget(b, "GameListTarget", menu);
        GameManager* gm = b.gm;
        // As with the hats, the chosen index is dropped: the GameManager is told that a game was
        // picked, not which one.
        menu->onValueChanged.AddListener([gm](int) { gm->SelectDropMiniGames(); });
    }

    auto* age = b.root.tutorialNeedAgeIcon;
    age->cloud = Cloud(b, "CloudAge", "See how old I am!");
    age->ageIcon = b.s.FindComponent<AgeIcon>();
    if (GameObject* icon = age->ageIcon ? age->ageIcon->gameObject() : nullptr) {
        // A tinted button laid on the age icon, so a tap there during the lesson goes to the step.
        // It starts hidden to leave the icon free otherwise.
        GameObject* over = UiImage(b.s, "TutorialAgeIcon", icon, {0.5f, 0.5f}, {0, 0}, {236, 112}, Color(1, 0.85f, 0.3f, 0.3f));
        over->GetComponent<Image>()->sprite = b.kit.icons->Get("button_wide");
        UiButton(over, [age] { age->PickAgeIcon(); });
        over->SetActive(false);
        age->tutAgeIcon = over;
    }
    // Covers both a scene without an age icon and an icon without a screen.
    if (GameObject* screen = age->ageIcon ? age->ageIcon->ageScreen : nullptr) {
        // A child of the age screen, so it can only be seen while that screen is open.
        age->closeButton = Pill(b, "TutorialClose", screen, {0.5f, 1}, {0, -218}, {240, 70}, "Got it!", Color::Hex(0x4fb36a),
                                [age] { age->CloseAgeIcon(); });
        age->closeButton->SetActive(false);
    }

    auto* hospital = b.root.tutorialNeedHospital;
    hospital->cloud = Cloud(b, "CloudSick", "I feel ill... Take me to the doctor!");
    hospital->hospitalButton = b.c.canvas->Find("SickButtons/ButtonForTutorial");
    // Set on each HospitalMove in the scene, so the step can be reached from any of them.
    for (HospitalMove* m : b.s.FindComponents<HospitalMove>()) m->tutorialNeedHospital = hospital;
}

// Steps 10 to 12: the missions, a touch, the celebration and the reward.
void BuildLastSteps(Tut& b) {
    auto* missions = b.root.tutorialNeedMission;
    missions->cloud = Cloud(b, "CloudMission", "Missions bring coins. Have a look!");
    missions->readyMission = b.t.readyMission;
    missions->missionsCanvas = b.s.FindComponent<MissionsCanvas>();
    missions->openMissions = b.s.FindComponent<OpenMissions>();
    // The link runs both ways: the step knows the missions window, and the window knows the step.
    if (missions->openMissions) missions->openMissions->tutorialNeedMission = missions;
    if (GameObject* box = b.c.canvas->Find("MissionObj/MissionBox")) {
        missions->missionButton = box->GetComponent<Button>();
        missions->missionTarget = Target(b, "Target", box, {396, 110});
        missions->missionButton->onClick.AddListener([missions] { missions->ClickMissionButton(); });
    }
    // Unlike the other rings here, this one is not laid over a particular object; it waits at the
    // canvas centre.
    missions->menuTarget = Target(b, "MissionEntryTarget", b.object, {100, 100});
    if (GameObject* refuse = b.c.canvas->Find("OpenMissionCanvas/Card/Close")) {
        missions->refuseButton = refuse;
        missions->windowTarget = Target(b, "Target", refuse, {84, 84});
        // Added to the window's ordinary close button, so closing the missions also reports to the
        // step.
        refuse->GetComponent<Button>()->onClick.AddListener([missions] { missions->ClickButtonNoTut(); });
    }

    auto* touch = b.root.tutorialNeedTouch;
    touch->cloud = Cloud(b, "CloudTouch", "Stroke me, I love it!");
    GameObject* target = WorldTarget(b, "TouchTarget", b.chain, b.c.pet, {0, 0.4f, 0.3f}, {150, 150});
    // Target turns this off so that presses pass through its rings. Here the ring itself has to
    // catch the press and the drag, so it is turned on again.
    target->GetComponent<Image>()->raycastTarget = true;
    auto* press = target->AddComponent<TutorialPress>();
    press->onPress = [touch] { touch->ClickTouchDrag(); };
    // The start of a drag is reported apart from the press, so the step can tell a stroke from a
    // tap.
    press->onBeginDrag = [touch] { touch->StartDrag(); };
    touch->touchTarget = target;

    auto* finish = b.root.tutorialFinishReward;
    finish->finalTutRewInt = b.t.finalTutRewInt;
    finish->scoreCoinsMain = b.c.wallet;
    finish->cloudMessages = b.s.FindComponent<CloudMessages>();
    // Borrows the three fireworks from the mission celebration instead of creating its own;
    // without that component the slots are left alone.
    if (auto* fireworks = b.s.FindComponent<MissionFinish>()) {
        finish->fireworks1 = fireworks->salut1;
        finish->fireworks2 = fireworks->salut2;
        finish->fireworks3 = fireworks->salut3;
    }
    finish->rewardPanel = CoinCard(b, "FinalReward", "Well done, you know it all!", finish->rewardText,
                                   [finish] { finish->ClaimFinalTutReward(); });
}

// T is deduced from the slot, so the slot's declared type decides which component is created.
// Passing the slot by reference fills it on the root, and the back pointer lets the step reach the
// root and, through it, the other steps.
template <class T>
T* Step(TutorialWumple& root, T*& slot) {
    slot = root.gameObject()->AddComponent<T>();
    slot->tutorialWumple = &root;
    return slot;
}

}  // namespace

// Call once the house and the rest of the main scene are built: it looks up their components by
// type and their objects by path, and it needs a tutorial root, an age player and a GameManager to
// be there.
void BuildTutorial(Scene& s, Kit& kit, Core& c, const HouseParts& house, const MainTuning& t) {
    TutorialWumple& root = *c.tutorial;
    GameObject* object = root.gameObject();
    // Over the whole canvas and over every menu: the cursor and clouds show on top.
    object->SetParent(c.canvas);
    object->AddComponent<RectTransform>()->Stretch();
    object->SetAsLastSibling();
    // Only the loading bar, the way out, is over it.
    if (c.loading) {
        // Moved after the tutorial object, because each such call puts its object last; done
        // earlier, the tutorial would cover the bar.
        if (c.loading->progressBar) c.loading->progressBar->SetAsLastSibling();
        if (c.loading->progressImage) c.loading->progressImage->gameObject()->SetAsLastSibling();
    }
    object->AddComponent<DontDestroyTutorial>();
    // The step components sit on the object and the visible parts that can be hidden sit on this
    // child, so hiding the chain does not switch the steps off.
    GameObject* chain = s.CreateObject("TutorialChain", object);
    chain->AddComponent<RectTransform>()->Stretch();

    // The steps are added before any builder runs, in the order of their numbers, 0 for the gift
    // to 12 for the final reward.
    Step(root, root.tutorialGift);
    Step(root, root.tutorialNeedToKitchen);
    Step(root, root.tutorialNeedToToilet);
    Step(root, root.tutorialNeedGetReward);
    Step(root, root.tutorialNeedGardrobe);
    Step(root, root.tutorialNeedPhoto);
    Step(root, root.tutorialNeedStore);
    Step(root, root.tutorialNeedMiniGames);
    Step(root, root.tutorialNeedAgeIcon);
    Step(root, root.tutorialNeedHospital);
    Step(root, root.tutorialNeedMission);
    Step(root, root.tutorialNeedTouch);
    Step(root, root.tutorialFinishReward);

    root.wumple = c.wumple;
    root.mainEmocions = c.emotions;
    root.touchWumpleEvents = s.FindComponent<TouchWumpleEvents>();
    root.ageReward = c.ageReward;
    root.gameSound = c.gameSound;
    root.uiSounds = c.uiSounds;
    root.kitchen = house.kitchen;
    root.bathrom = house.bathroom;
    root.bedroom = house.bedroom;
    root.livingroom = house.livingRoom;
    root.FotoIcon = house.fotoIcon;
    // This, the store button and the mini-game menu are read by the step builders, so they must be
    // set before the Build calls below.
    root.DropdownGard = c.agePlayer->hatDropdown;
    if (GameObject* icon = c.canvas->Find("StoreIcon")) root.storeButton = icon->GetComponent<Button>();
    // The mini-game menu, by its launcher's name: a scene without it skips that step.
    if (auto* launcher = s.FindComponent<MiniGameDropDown>()) {
        root.miniGameIcon = launcher->dropdown;
        launcher->tutorialNeedMiniGames = root.tutorialNeedMiniGames;
    }

    GameManager* gm = s.FindComponent<GameManager>();
    gm->tutorialWumple = &root;
    // The tutorial runs over the whole game from hatching on, and its steps need the room's taps
    // (the sponge, the shower): a panel that switched them off gives them back once it closes,
    // tutorial or not. The tutorial still hides from stage 3 on, through its finished flag.
    if (house.raycastEnable) house.raycastEnable->tutorial = nullptr;
    // Filled by position: the values must stay in the order of Tut's fields.
    Tut b{s, kit, c, house, t, root, object, chain, gm};
    BuildTips(b);
    BuildFirstSteps(b);
    BuildWashStep(b);
    BuildRewardSteps(b);
    BuildStoreStep(b);
    BuildMenuSteps(b);
    BuildLastSteps(b);
    BuildCursor(b);

    // Placed on the canvas, outside the chain it is given, so hiding the chain does not disable
    // the component too. The icon slots are null when the scene lacks that icon.
    auto* visibility = c.canvas->AddComponent<TutorialEnableDisable>();
    visibility->tutorialObj = chain;
    visibility->storeObj = root.storeButton ? root.storeButton->gameObject() : nullptr;
    visibility->miniGameObj = root.miniGameIcon ? root.miniGameIcon->gameObject() : nullptr;
    visibility->agePlayer = c.agePlayer;
    visibility->tutorialWumple = &root;

    // The mini-game step saves its own flag right after the others.
    auto& routines = c.saveAll->routines;
    TutorialNeedMiniGames* games = root.tutorialNeedMiniGames;
    // Finds the entry by its name, so renaming that routine means changing this string as well. If
    // no entry matches, nothing is inserted.
    for (auto it = routines.begin(); it != routines.end(); ++it)
        if (it->name == "TutorialPrefs.SavePrefs") {
            // Inserting can invalidate the iterator, so the loop must end here. With A,
            // TutorialPrefs.SavePrefs, B the list becomes A, TutorialPrefs.SavePrefs, the new
            // entry, B.
            routines.insert(it + 1, {"TutorialNeedMiniGames.SavePrefsMiniGames", games, [games] { games->SavePrefsMiniGames(); }});
            break;
        }
}

}  // namespace wumple::main_scene
