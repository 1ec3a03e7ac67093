// Feeding the creature: the food button and its scrolling menu of food slots (hold a slot to
// take the food out, drag it onto the creature), the dragged icon and the splash of a food that
// falls, and the food store with a buy button per food, the locked ones behind their level.
#include <string>

#include "creature/Levels.h"
#include "creature/NextExperience.h"
#include "creature/Room_sounds.h"
#include "creature/ZB_BuyButtonFood.h"
#include "creature/ZB_Buttons_Fill.h"
#include "creature/ZB_DragAndDropHandler.h"
#include "creature/ZB_DropFood.h"
#include "creature/ZB_Experience.h"
#include "creature/ZB_FoodButton.h"
#include "creature/ZB_FoodMenu.h"
#include "creature/ZB_Icon_Instantiate.h"
#include "creature/ZB_NewGame.h"
#include "creature/ZB_ScoreCoinsMain.h"
#include "creature/ZB_StoreOpenClose.h"
#include "creature/ZB_Store_Kitchen.h"
#include "creature/ZB_TextCountFood.h"
#include "pet/UI_Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rooms/FoodButton.h"
#include "scenes/CreatureSceneParts.h"

namespace wumple::creature_scene {

using namespace platform;
using main_scene::Place;
using main_scene::UiIcon;
using main_scene::UiImage;

namespace {

// The pitch from one slot to the next is kSlot + kGap = 94, with kPad before the first, so slots
// start at x = 10, 104, 198 and so on. Menu sizes its row from the same three numbers, so a change
// here moves both together.
constexpr float kSlot = 84, kGap = 10, kPad = 10;
// Five slots and their padding make a view 5 * 94 + 10 = 480 wide; further foods are reached by
// scrolling.
constexpr int kShownSlots = 5;

// A placed object without an Image, for holders and colliders that draw nothing themselves.
GameObject* Rect(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = s.CreateObject(name, parent);
    Place(o, anchor, pos, size);
    return o;
}

// Builds everything for feeding in one pass through Build. The methods pass results to each other
// through the pointers below and through Core, so their order matters: DragLayer and Menu fill
// what Slot copies into its components, and Store needs the finished slots. The struct lives only
// for that call, so the button callbacks capture the component pointers they need and never this
// struct.
struct FoodArea {
    Scene& s;
    Kit& kit;
    Core& c;
    const CreatureTuning& t;
    // These stay null until DragLayer sets them. Slot copies their values into its components, so
    // setting them after the slots are built would not reach those components.
    GameObject* dragLayer = nullptr;
    GameObject* iconTemplate = nullptr;
    GameObject* splash = nullptr;
    // Set by Menu and given to each slot's hold handler, since a press on a slot may be either a
    // scroll or the start of a drag.
    ScrollRect* scroll = nullptr;

    // Dragged icons and the splash of a fallen food, over the whole canvas; the creature's
    // mouth, where an icon is eaten.
    void DragLayer() {
        // The mouth has a trigger collider but no Image, so it takes up room on the canvas without
        // being seen. Its tag comes from ZB_Icon_Instantiate's own constant, which keeps the mark
        // and the icon's code on one value.
        GameObject* mouth = Rect(s, "PlayerColliderFood", c.canvas, {0.5f, 0.5f}, {0, -40}, {250, 300});
        mouth->SetTag(ZB_Icon_Instantiate::kCreatureTag);
        mouth->AddComponent<BoxCollider2D>()->isTrigger = true;
        dragLayer = s.CreateObject("FoodDrag", c.canvas);
        // Stretched over the canvas, so that its children, anchored at {0, 0}, are placed from the
        // canvas's own corner.
        dragLayer->AddComponent<RectTransform>()->Stretch();
        iconTemplate = Rect(s, "IconFood", dragLayer, {0, 0}, {0, 0}, {76, 76});
        auto* image = iconTemplate->AddComponent<Image>();
        image->preserveAspect = true;
        // The icon lies under the pointer while it is dragged; as a raycast target it would catch
        // the pointer in place of what is beneath it.
        image->raycastTarget = false;
        iconTemplate->AddComponent<BoxCollider2D>()->isTrigger = true;
        auto* icon = iconTemplate->AddComponent<ZB_Icon_Instantiate>();
        // Set once on the template, which is the one icon object that every slot's handler
        // receives.
        icon->levels = c.levels;
        icon->zb_wumple = c.wumple;
        // Inactive, so the template itself is neither drawn nor able to touch the mouth's trigger.
        iconTemplate->SetActive(false);
        iconTemplate->MarkTemplate();
        // One splash serves all the foods: each slot's ZB_DropFood gets this same object.
        splash = UiImage(s, "FoodBreak", dragLayer, {0, 0}, {0, 0}, {120, 76}, Color(0.75f, 0.45f, 0.3f, 0.85f));
        splash->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
        splash->GetComponent<Image>()->raycastTarget = false;
        splash->SetActive(false);
    }

    // The menu: a row of slots over the food button that scrolls sideways.
    GameObject* Menu(GameObject*& content) {
        // With five shown slots the view is 480 by 104 and the panel around it 500 by 112.
        const float viewWidth = kShownSlots * (kSlot + kGap) + kPad;
        const float height = kSlot + 2 * kPad;
        // The food button stands 24 from the bottom and is 96 high, so it ends at 120; a menu at
        // 130 clears it by 10.
        GameObject* menu = Panel(s, kit, "FoodMenu", c.canvas, {0, 0}, {20, 130}, {viewWidth + 2 * kPad, height + 8});
        // Alpha 0 lets the panel's paper show through the view.
        GameObject* view = UiImage(s, "Foods", menu, {0.5f, 0.5f}, {0, 0}, {viewWidth, height}, Color(1, 1, 1, 0));
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = true;
        scroll->vertical = false;
        content = s.CreateObject("Content", view);
        // The row has room for each food in the tuning, locked ones included, because slot
        // positions are fixed when built. Seven foods give 7 * 94 + 10 = 668, which is wider than
        // the 480 view and so scrolls.
        const float width = float(t.foods.size()) * (kSlot + kGap) + kPad;
        scroll->content = Place(content, {0, 0.5f}, {0, 0}, {width, height});
        // Starts closed; the food button opens it through ZB_FoodButton.
        menu->SetActive(false);
        return menu;
    }

    // Builds one slot with its picture, its count badge and the components that handle holding,
    // dragging and dropping. It reads scroll, iconTemplate, dragLayer and splash, so DragLayer and
    // Menu must have run. It also copies c.hungerFill, which the HUD's Needs sets, so the HUD has
    // to be built before the food.
    FoodButton* Slot(GameObject* content, const CreatureTuning::Food& f, float x) {
        GameObject* slot = UiImage(s, f.name, content, {0, 0.5f}, {x, 0}, {kSlot, kSlot}, Color(1, 1, 1, 0.95f));
        slot->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
        UiIcon(s, kit, "Icon", slot, f.sprite, {0.5f, 0.5f}, {0, 4}, {56, 56});
        GameObject* badge = UiImage(s, "CountBadge", slot, {1, 0}, {2, -2}, {36, 30}, Color::Hex(0xfff7f0));
        badge->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
        // The badge and its count are left out of raycasts, so a press that lands on them still
        // reaches the slot underneath.
        badge->GetComponent<Image>()->raycastTarget = false;
        Text* count = Label(s, "Count", badge, {0.5f, 0.5f}, {0, 1}, {36, 30}, "1", 22, true);
        count->raycastTarget = false;
        count->gameObject()->AddComponent<ZB_TextCountFood>();

        auto* food = slot->AddComponent<FoodButton>();
        // What the food does when eaten is copied out of the tuning into the slot's own
        // FoodButton.
        food->addHunger = f.addHunger;
        food->puk = f.puk;
        food->otrizhka = f.otrizhka;
        food->be = f.be;
        food->mmm = f.mmm;
        food->levels = c.levels;
        auto* anim = slot->AddComponent<Animator>();
        // Idle loops and names no condition, which makes it the resting state; the other state
        // plays once for 0.4 seconds.
        anim->AddState({"Idle", 1.0f, true, ""});
        anim->AddState({"Store_NullProducts", 0.4f, false, "Store_NullProducts"});
        // All three are added before any is wired, because they point at each other: the drop
        // knows the hold and the release, and both of those know the drop.
        auto* drop = slot->AddComponent<ZB_DropFood>();
        auto* hold = slot->AddComponent<ZB_DragAndDropHandler>();
        auto* release = slot->AddComponent<ZB_FoodMenu>();
        hold->scrollRect = scroll;
        hold->foodButton = food;
        hold->IconInstantiate = iconTemplate;
        hold->foodMenuParent = dragLayer;
        hold->uiSounds = c.uiSounds;
        hold->zb_dropFood = drop;
        hold->mainCanvas = c.canvas->GetComponent<Canvas>();
        release->dropFood = drop;
        release->handler = hold;
        drop->zb_drag_drop = hold;
        drop->zb_foodMenu = release;
        drop->foodBreak = splash;
        drop->ui_sounds = c.uiSounds;
        drop->zb_wumple = c.wumple;
        // The pointer is copied now, so a gauge created after this slot would never be seen by it.
        drop->hungerImageFill = c.hungerFill;
        drop->zb_development = c.development;
        drop->levels = c.levels;
        drop->zb_sleep = c.sleep;
        drop->zb_tutorial = c.tutorial;
        drop->foodButton = food;
        // Locked foods wait for their experience level (the level-up shows them).
        if (f.unlockLevel) slot->SetActive(false);
        // A hidden slot is returned like the others, so that the list Build collects stays in step
        // with the tuning's foods, index for index.
        return food;
    }

    // A store card: the food, its stock, its price with a coin; the locked kind has a lock
    // over it naming its level.
    GameObject* CardTemplate(GameObject* parent, bool locked) {
        // Makes a hidden card for the store to build its buttons from. Both kinds share the same
        // layout, and the locked kind adds only its cover and a different buy component.
        GameObject* card = UiImage(s, locked ? "BuyButtonLocked" : "BuyButton", parent, {0, 1}, {0, 0}, {156, 176},
                                   Color::Hex(0xfff1e6));
        card->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
        Image* picture = UiIcon(s, kit, "Food", card, "apple", {0.5f, 1}, {0, -12}, {84, 84});
        Text* count = Label(s, "Count", card, {1, 1}, {-8, -6}, {50, 30}, "0", 22, true);
        count->alignH = TextAlignH::Right;
        GameObject* price = UiImage(s, "Price", card, {0.5f, 0}, {0, 12}, {120, 48}, Color::Hex(0xffd977));
        price->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
        UiIcon(s, kit, "Coin", price, "coin", {0, 0.5f}, {6, 0}, {36, 36});
        Text* priceText = Label(s, "Text", price, {1, 0.5f}, {-10, 0}, {70, 40}, "0", 26, true);
        priceText->alignH = TextAlignH::Right;
        auto* anim = card->AddComponent<Animator>();
        anim->AddState({"Idle", 1.0f, true, ""});
        anim->AddState({"FoodBuy", 0.3f, false, "FoodBuy"});
        anim->AddState({"FoodCancel", 0.3f, false, "FoodCancel"});
        // ZB_BuyFoodExperience derives from ZB_BuyButtonFood, so the shared fields below are set
        // through the base pointer for either kind.
        ZB_BuyButtonFood* buy = locked ? card->AddComponent<ZB_BuyFoodExperience>() : card->AddComponent<ZB_BuyButtonFood>();
        buy->priceText = priceText;
        buy->countProductText = count;
        buy->imageFood = picture;
        main_scene::UiButton(card, [buy] { buy->Buy(); });
        if (locked) {
            // The cast holds because the same flag chose the derived component above; the two
            // tests must stay in agreement.
            auto* e = static_cast<ZB_BuyFoodExperience*>(buy);
            // The cover has the card's own size, 156 by 176, and is partly see-through, so the
            // food stays dimly visible. The lock icon and level text are its children, so hiding
            // LockImageObj removes all three at once.
            GameObject* lock = UiImage(s, "Lock", card, {0.5f, 0.5f}, {0, 0}, {156, 176}, Color::Hex(0x4d3b47, 0.7f));
            lock->GetComponent<Image>()->sprite = kit.icons->Get("button_wide");
            UiIcon(s, kit, "LockIcon", lock, "lock", {0.5f, 0.5f}, {0, 14}, {64, 64});
            Text* level = Label(s, "Level", lock, {0.5f, 0}, {0, 14}, {150, 30}, "Level", 22, true);
            level->color = Color::White();
            e->LockImageObj = lock;
        }
        card->MarkTemplate();
        card->SetActive(false);
        return card;
    }

    // Expects slots to hold one entry per food in the tuning's order, since slots[k] is read
    // without a check.
    void Store(const std::vector<FoodButton*>& slots) {
        GameObject* root = s.CreateObject("FoodStore", c.canvas);
        root->AddComponent<RectTransform>()->Stretch();
        // Both components sit on the root and not on the menu, so hiding the menu does not switch
        // off the code that has to open it again.
        auto* store = root->AddComponent<ZB_Store_Kitchen>();
        auto* openClose = root->AddComponent<ZB_StoreOpenClose>();
        // The dark sheet behind the panel. Stretch then fits it to the canvas, whatever size is
        // passed here.
        GameObject* menu = UiImage(s, "StoreMenu", root, {0.5f, 0.5f}, {0, 0}, {1280, 720}, Color::Hex(0x2a2030, 0.45f));
        menu->GetComponent<RectTransform>()->Stretch();
        GameObject* panel = Panel(s, kit, "Panel", menu, {0.5f, 0.5f}, {0, -10}, {740, 500});
        Label(s, "Title", panel, {0.5f, 1}, {0, -14}, {400, 50}, "Food store", 38, true);
        // Margins of 30 on either side leave 680 of the panel's 740. Four cards of 156 across and
        // two of 176 down come to 624 by 352, inside this area.
        GameObject* content = Rect(s, "Content", panel, {0, 1}, {30, -74}, {680, 400});
        RoundButton(s, kit, "StoreClose", panel, "close", {1, 1}, {10, 10}, 72, Color::Hex(0xffd0d0),
                    [openClose, ui = c.uiSounds] {
                        ui->ClickSound();
                        openClose->StoreClose();
                    });
        openClose->storeMenu = menu;
        // The templates hang from the root and not from content, which keeps them apart from the
        // area the products are given.
        GameObject* plain = CardTemplate(root, false);
        GameObject* locked = CardTemplate(root, true);
        store->zb_scoreCoinsMain = c.wallet;
        store->room_sounds = c.roomSounds;
        store->zb_experience = c.experience;
        // Foods go into one of two lists by whether they have an unlock level, each list keeping
        // the tuning's order. With unlock levels 0, 2, 0, 3, products gets foods 0 and 2 and
        // productsExperience gets foods 1 and 3. A product's place in its list is therefore not
        // its food index.
        for (std::size_t k = 0; k < t.foods.size(); ++k) {
            const CreatureTuning::Food& f = t.foods[k];
            ZB_Store_Kitchen::ProductsExperience p;
            p.nameProduct = f.name;
            p.price = f.price;
            p.sprite = kit.icons->Get(f.sprite);
            p.BuyButtonTemplate = f.unlockLevel ? locked : plain;
            p.content = content;
            // Ties the product to its slot in the menu, taken by the tuning's index before the
            // foods are split into lists.
            p.foodButton = slots[k];
            p.unlockLevel = f.unlockLevel;
            if (f.unlockLevel)
                store->productsExperience.push_back(p);
            else
                store->products.push_back(p);
        }
        // Published here because Build reads c.storeOpenClose as soon as Store returns.
        c.foodStore = store;
        c.storeOpenClose = openClose;
    }

    // Runs the steps in the order they depend on each other: drag layer, menu, slots, store, and
    // last the references that other parts of the scene read from Core.
    void Build() {
        DragLayer();
        GameObject* content = nullptr;
        GameObject* menu = Menu(content);
        std::vector<FoodButton*> slots;
        float x = kPad;
        for (const CreatureTuning::Food& f : t.foods) {
            slots.push_back(Slot(content, f, x));
            x += kSlot + kGap;
        }
        // Placed on the canvas because the menu it controls starts inactive.
        auto* toggle = c.canvas->AddComponent<ZB_FoodButton>();
        toggle->foodMenu = menu;
        UI_Sounds* ui = c.uiSounds;
        c.careButtons.push_back(RoundButton(s, kit, "FoodButton", c.canvas, "hunger", {0, 0}, {24, 24}, 96,
                                            Color::Hex(0xffd9b8), [toggle, ui] {
                                                ui->OpenMenuSound();
                                                toggle->OpenFoodMenu();
                                            }));
        Store(slots);
        ZB_StoreOpenClose* openClose = c.storeOpenClose;
        // The food button covers 24 to 120 from the left, so starting at 136 leaves a gap of 16.
        c.careButtons.push_back(RoundButton(s, kit, "ShopButton", c.canvas, "store", {0, 0}, {136, 24}, 96,
                                            Color::Hex(0xd8f0c8), [openClose, ui] {
                                                ui->OpenMenuSound();
                                                openClose->StoreOpen();
                                            }));
        c.foodMenu = menu;
        c.foodContent = content;
        c.zbFoodButton = toggle;
        c.newGame->contentFoodButtons = content;
        // The level-ups' foods: the first two locked at level 2, the one at level 3.
        NextExperience& next = *c.nextExperience;
        // NextExperience has room for two foods at level 2 and one at level 3. A third food at
        // level 2 would replace the second, a second one at level 3 would replace the first, and
        // other levels are not handed over at all.
        for (std::size_t k = 0; k < t.foods.size(); ++k) {
            GameObject* o = slots[k]->gameObject();
            const SpritePtr sprite = kit.icons->Get(t.foods[k].sprite);
            if (t.foods[k].unlockLevel == 2) {
                // Read once, before either assignment. Testing the pointer again after the object
                // is stored would send the first food's sprite to the second pair. It relies on
                // foodMenuObj1_2 being null when the build starts.
                const bool second = next.foodMenuObj1_2 != nullptr;
                (second ? next.foodMenuObj2_2 : next.foodMenuObj1_2) = o;
                (second ? next.image2_2exp : next.image1_2exp) = sprite;
            }
            if (t.foods[k].unlockLevel == 3) {
                next.foodMenuObj1_3 = o;
                next.image1_3exp = sprite;
            }
        }
    }
};

}  // namespace

// Call after BuildHud, which provides c.hungerFill. The temporary FoodArea is gone when this
// returns, while the scene keeps the objects it made.
void BuildFood(Scene& s, Kit& kit, Core& c, const CreatureTuning& t) { FoodArea{s, kit, c, t}.Build(); }

}  // namespace wumple::creature_scene
