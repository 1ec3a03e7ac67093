/*
 * Builds the store's buttons at start and carries out the sales. Start loads the stocks, then
 * MakeButton clones a template for each product and wires it to the shared components. A sale
 * comes back through BuyNamed, which finds the product by name, takes the coins from
 * ZB_ScoreCoinsMain and adds to the FoodButton's stock. Ordinary and level-locked products sit in
 * two lists but share this path.
 */
#include "creature/ZB_Store_Kitchen.h"

#include "creature/Room_sounds.h"
#include "creature/ZB_BuyButtonFood.h"
#include "creature/ZB_Experience.h"
#include "creature/ZB_ScoreCoinsMain.h"
#include "pet/ReflectHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/FoodButton.h"

namespace wumple {

void ZB_Store_Kitchen::LoadKeys() {
    for (Products& p : products)
        if (p.foodButton) p.foodButton->EnsureLoaded();
    for (Products& p : productsExperience)
        if (p.foodButton) p.foodButton->EnsureLoaded();
}

// The stock lives in the FoodButton, so a product without one has nothing to write; countProducts
// is just a copy for the label.
void ZB_Store_Kitchen::SaveForLeave() {
    for (Products& p : products)
        if (p.foodButton) p.foodButton->WritePrefs();
    for (Products& p : productsExperience)
        if (p.foodButton) p.foodButton->WritePrefs();
}

void ZB_Store_Kitchen::Start() {
    // Must come before the buttons are made: MakeButton copies each stock into its label, which
    // would otherwise show the count from before the load.
    EnsureLoaded();
    for (Products& p : products) MakeButton(p, nullptr);
    // The same entry goes in twice, once as its Products base and once for its unlockLevel.
    for (ProductsExperience& p : productsExperience) MakeButton(p, &p);
}

// A non-null `locked` means the product comes from the experience list, not that it is still
// locked now.
void ZB_Store_Kitchen::MakeButton(Products& p, const ProductsExperience* locked) {
    if (p.foodButton) p.countProducts = p.foodButton->countProduct;
    // A product without a template or a content parent gets no button and takes up no cell.
    if (!p.BuyButtonTemplate || !p.content) return;
    platform::GameObject* o = scene().Instantiate(*p.BuyButtonTemplate, p.content);
    o->SetName(p.nameProduct);
    o->SetActive(true);
    if (auto* rt = o->GetComponent<platform::RectTransform>()) {
        // Counts the buttons made so far from both lists, so locked foods continue the same grid.
        // With 4 columns and 170 by 190 cells, the sixth button has k = 5, column 1 and row 1, and
        // lands at (170, -190). columns must not be 0, and productsList must start empty for the
        // grid to begin in the corner.
        const int k = static_cast<int>(productsList.size());
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
        rt->anchoredPosition = {cell.x * float(k % columns), -cell.y * float(k / columns)};
    }
    ZB_BuyButtonFood* b = locked ? o->GetComponent<ZB_BuyFoodExperience>() : o->GetComponent<ZB_BuyButtonFood>();
    if (b) {
        // The template's press would reach the template's button.
        if (auto* press = o->GetComponent<platform::Button>()) {
            press->onClick.RemoveAllListeners();
            press->onClick.AddListener([b] { b->Buy(); });
        }
        b->zb_scoreCoinsMain = zb_scoreCoinsMain;
        b->room_sounds = room_sounds;
        if (b->imageFood) b->imageFood->sprite = p.sprite;
        if (b->priceText) b->priceText->text = std::to_string(p.price);
        b->zb_store_kitchen = this;
        b->foodMenuObj = p.foodButton ? p.foodButton->gameObject() : nullptr;
        if (b->countProductText) b->countProductText->text = std::to_string(p.countProducts);
        // The cast recovers the derived type, since b is held as a plain ZB_BuyButtonFood.
        if (auto* e = dynamic_cast<ZB_BuyFoodExperience*>(b); e && locked) {
            e->zb_experience = zb_experience;
            e->unlockLevel = locked->unlockLevel;
            if (e->LockImageObj)
                for (platform::Text* t : e->LockImageObj->GetComponentsInChildren<platform::Text>(true))
                    t->text = "Level " + std::to_string(locked->unlockLevel);
        }
    }
    // Kept so that BuyNamed can play its animations on this button.
    p.newButPref = o;
    productsList.push_back(o);
}

// Names should be unique within a list, because every match is bought and paid for. With 100 coins
// and two matches at 60, the first leaves 40 and the second is refused, yet the result is still
// true.
bool ZB_Store_Kitchen::BuyNamed(const std::string& name, bool locked, platform::GameObject* button) {
    bool bought = false;
    auto buy = [&](Products& p) {
        if (p.nameProduct != name || !zb_scoreCoinsMain) return;
        platform::Animator* anim = p.newButPref ? p.newButPref->GetComponent<platform::Animator>() : nullptr;
        // An exact balance is enough: 50 coins buy a food priced 50 and leave 0. A refusal changes
        // neither coins nor stock.
        if (zb_scoreCoinsMain->scoreMainInt < p.price) {
            if (room_sounds) room_sounds->PlayOneShot(room_sounds->cancel);
            if (anim) anim->Play("FoodCancel");
            return;
        }
        zb_scoreCoinsMain->scoreMainInt -= p.price;
        if (room_sounds) room_sounds->PlayOneShot(room_sounds->kassa);
        // Changes the live stock only: the copy in countProducts and the label set by MakeButton
        // are not touched here, and the save waits for SaveForLeave.
        if (p.foodButton) ++p.foodButton->countProduct;
        if (anim) anim->Play("FoodBuy");
        bought = true;
    };
    (void)button;
    // The flag just picks the list. unlockLevel is not compared here, so that check belongs to the
    // caller.
    if (locked)
        for (ProductsExperience& p : productsExperience) buy(p);
    else
        for (Products& p : products) buy(p);
    return bought;
}

void ZB_Store_Kitchen::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_scoreCoinsMain", zb_scoreCoinsMain);
    r.Field("room_sounds", room_sounds);
    r.Field("zb_experience", zb_experience);
    r.Field("productsList", productsList);
    auto entry = [&r](const std::string& at, Products& p) {
        r.Field(at + "nameProduct", p.nameProduct);
        r.Field(at + "price", p.price);
        ReflectAsset(r, at + "sprite", p.sprite);
        r.Field(at + "BuyButtonTemplate", p.BuyButtonTemplate);
        r.Field(at + "content", p.content);
        r.Field(at + "newButPref", p.newButPref);
        r.Field(at + "countProducts", p.countProducts);
        r.Field(at + "foodButton", p.foodButton);
    };
    // Fields get indexed names such as "products[0].price". The helper takes the Products base, so
    // it serves both lists, and unlockLevel is added separately below.
    for (std::size_t k = 0; k < products.size(); ++k) entry("products[" + std::to_string(k) + "].", products[k]);
    for (std::size_t k = 0; k < productsExperience.size(); ++k) {
        const std::string at = "productsExperience[" + std::to_string(k) + "].";
        entry(at, productsExperience[k]);
        r.Field(at + "unlockLevel", productsExperience[k].unlockLevel);
    }
}

}  // namespace wumple
