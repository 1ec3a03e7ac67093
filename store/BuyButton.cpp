/*
 * One item's button in a room's store: it passes buying and selecting on to the RoomStore and
 * shows whether the item is owned. The store gets the button itself as the argument, so without a
 * roomStore the clicks do nothing.
 */
#include "store/BuyButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "pet/GameSound.h"
#include "store/RoomStore.h"
#include "store/ScoreCoinsMain.h"
#include "store/StoreMain.h"

namespace wumple {

namespace {
// The select control of an item not bought yet: greyed over the picture.
const platform::Color kNotBought{0.84f, 0.8f, 0.79f, 1};
}  // namespace

void BuyButton::ClickBuyButton() {
    if (roomStore) roomStore->Buy(*this);
}

// Sets the look from isBuyed alone and does not change it, so it has to be called again after
// isBuyed changes. An item not owned shows its price and a greyed select control that cannot be
// pressed; an owned one hides the price.
void BuyButton::isByedUpdatePriceButt() {
    if (priceBack) {
        priceBack->color = isBuyed ? platform::Color::White() : kNotBought;
        if (auto* select = priceBack->gameObject()->GetComponent<platform::Button>()) select->interactable = isBuyed;
    }
    if (priceButt) priceButt->gameObject()->SetActive(!isBuyed);
}

// Selects under the button's own category; if the store does not know that category, the click is
// ignored.
void BuyButton::ClickSelect() {
    if (!roomStore) return;
    if (const auto* cat = roomStore->Category(category)) roomStore->Select(*this, cat->info->field);
}

void BuyButton::ReflectAs(platform::Reflector& r, std::string_view storeField) {
    Component::Reflect(r);
    r.Field("storeMain", storeMain);
    r.Field(storeField, roomStore);
    r.Field("scoreCoinsMain", scoreCoinsMain);
    r.Field("gameSound", gameSound);
    r.Field("imageWallp", imageWallp);
    r.Field("priceText", priceText);
    r.Field("priceButt", priceButt);
    r.Field("priceBack", priceBack);
    r.Field("galka", galka);
    r.Field("isBuyed", isBuyed);
    r.Field("isSelect", isSelect);
    r.Field("countProductText", countProductText);
    r.Field("category", category);
    r.Field("nameText", nameText);
    r.Op("ClickBuyButton", this, &BuyButton::ClickBuyButton);
    r.Op("isByedUpdatePriceButt", this, &BuyButton::isByedUpdatePriceButt);
    // The select operations come from the store's categories, so they are registered only if
    // roomStore is set by this point.
    if (!roomStore) return;
    // Every select operation of the room, each acting on its own category.
    for (const auto& cat : roomStore->categories()) {
        if (cat.info->selectOp.empty()) continue;
        // The operation keeps a view, not a copy, so the category's text must outlive it.
        // roomStore is tested again inside because the operation runs later, when the link may
        // have changed.
        const std::string_view field = cat.info->field;
        r.Op(cat.info->selectOp, 0, [this, field](const platform::OpArgs&, std::string&) -> std::string {
            if (roomStore) roomStore->Select(*this, field);
            return "";
        });
    }
}

}  // namespace wumple
