/*
 * Turns each room's item arrays into working store buttons and handles their presses, reaching
 * every record through the bindings so that one body of code serves all record types. Start loads
 * the saved flags, then MakeButton clones, fills and wires a button per item. A press comes back
 * with the button, ItemOf finds its record, and Buy or Select changes that record before bringing
 * the button in line. The category's shape decides which record type a cast may assume, so the
 * binding and the record type must agree.
 */
#include "store/RoomStore.h"

#include <cassert>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "content/textures/StoreTextures.h"
#include "pet/GameSound.h"
#include "rooms/FoodButton.h"
#include "store/BuyButton.h"
#include "store/ScoreCoinsMain.h"
#include "store/StoreMain.h"
#include "store/StoreSaveLoad.h"

namespace wumple {

namespace {
constexpr float kButtonGap = 10;  // between the buttons of a row
}  // namespace

void StoreItem::UpdateGalka() {
    // The record is the source of truth and the button mirrors it; an item whose button has not
    // been made yet is left alone.
    auto* button = newButPref ? newButPref->GetComponent<BuyButton>() : nullptr;
    if (!button) return;
    button->isSelect = isSelect;
    if (button->galka) button->galka->SetActive(isSelect);
}

const platform::TexturePtr& TextureItem::Texture() {
    // Loaded on first request and then kept, so patterns nobody asks for are not fetched; an item
    // with no texture name keeps whatever texture it has.
    if (!texture && !textureName.empty()) texture = content::StoreTextures::Get(textureName);
    return texture;
}

const StoreCategory* RoomStore::Find(std::string_view field) const {
    for (const StoreCategory* c : StoreCategoriesOf(room_))
        if (c->field == field) return c;
    assert(false && "a room store binds only its own categories");
    return nullptr;
}

const RoomStore::Binding* RoomStore::Category(int index) const {
    // Out-of-range indexes give null, including the -1 that CategoryIndex returns for an unknown
    // field and that a new button carries, so callers need just one null check.
    if (index < 0 || static_cast<std::size_t>(index) >= bindings_.size()) return nullptr;
    return &bindings_[static_cast<std::size_t>(index)];
}

int RoomStore::CategoryIndex(std::string_view field) const {
    for (std::size_t k = 0; k < bindings_.size(); ++k)
        if (bindings_[k].info->field == field) return static_cast<int>(k);
    return -1;
}

StoreItem* RoomStore::ItemOf(const BuyButton& button, int category) {
    const Binding* cat = Category(category);
    if (!cat) return nullptr;
    const std::size_t n = cat->count(*this);
    if (cat->list) {
        const std::vector<BuyButton*>& list = *cat->list(*this);
        // A button's place in the list is its item's index; the check against n keeps a list
        // longer than the item array from reading past its end.
        for (std::size_t k = 0; k < list.size(); ++k)
            if (list[k] == &button) return k < n ? &cat->at(*this, k) : nullptr;
        return nullptr;
    }
    // Categories without a button list are searched by the game object stored in each item when
    // its button was made.
    for (std::size_t k = 0; k < n; ++k) {
        StoreItem& item = cat->at(*this, k);
        if (item.newButPref && item.newButPref == button.gameObject()) return &item;
    }
    return nullptr;
}

void RoomStore::Start() {
    if (saveLoad) saveLoad->EnsureLoaded();  // the buttons show the saved flags
    // Item order matters here: it sets both the buttons' places in the row and their places in the
    // category's list.
    for (std::size_t c = 0; c < bindings_.size(); ++c)
        for (std::size_t i = 0; i < bindings_[c].count(*this); ++i) MakeButton(static_cast<int>(c), i);
    buttonsMade_ = true;
}

void RoomStore::MakeButton(int category, std::size_t index) {
    const Binding& cat = bindings_[static_cast<std::size_t>(category)];
    StoreItem& item = cat.at(*this, index);
    if (!item.BuyButtonTemplate || !item.content) return;
    // The buttons of a category stand in a row from the left of its container.
    const std::size_t place = item.content->childCount();
    // The place was counted before this clone joined the container, so the first button gets 0.
    // With buttons 100 wide, the third stands at 2 * (100 + 10) = 220.
    platform::GameObject* obj = scene().Instantiate(*item.BuyButtonTemplate, item.content);
    obj->SetName(item.nameProduct);
    if (auto* rt = obj->GetComponent<platform::RectTransform>())
        rt->anchoredPosition = {float(place) * (rt->sizeDelta.x + kButtonGap), 0};
    auto* button = obj->GetComponent<BuyButton>();
    if (!button) return;
    button->storeMain = storeMain;
    button->roomStore = this;
    button->scoreCoinsMain = scoreCoinsMain;
    button->gameSound = gameSound;
    button->category = category;
    // Only a textured item without a sprite gets one made here; the sprite is stored in the item,
    // which shares it with the button's image.
    if (cat.info->shape == ItemShape::Texture && !item.sprite) {
        // The button shows a small copy of the pattern; the room's copy waits until it is chosen.
        auto& textured = static_cast<TextureItem&>(item);
        if (auto tex = content::StoreTextures::Get(textured.textureName, content::StoreTextures::kButtonSize)) {
            item.sprite = std::make_shared<platform::Sprite>();
            item.sprite->name = textured.textureName;
            item.sprite->texture = tex;
        }
    }
    if (button->imageWallp) {
        if (cat.info->shape == ItemShape::Colour) button->imageWallp->color = static_cast<ColorItem&>(item).color;
        else button->imageWallp->sprite = item.sprite;
    }
    if (button->priceText) button->priceText->text = std::to_string(item.price);
    if (button->nameText) button->nameText->text = item.nameProduct;
    button->isBuyed = item.isBuyed;
    button->isSelect = item.isSelect;
    // Must be set before UpdateGalka below, which finds the button through this field and does
    // nothing while it is null.
    item.newButPref = obj;
    // ItemOf reads a button's position here as its item's index, so buttons have to be appended in
    // item order.
    if (cat.list) cat.list(*this)->push_back(button);
    if (cat.info->shape == ItemShape::Product) {
        auto& product = static_cast<ProductItem&>(item);
        // The food button's count wins over the record's own when the two are linked, so the badge
        // starts from the stock the room uses.
        if (product.foodButton) product.countProducts = product.foodButton->countProduct;
        if (button->countProductText) {
            button->countProductText->text = std::to_string(product.countProducts);
            if (platform::GameObject* badge = button->countProductText->gameObject()->parent()) badge->SetActive(true);
        }
    }
    item.UpdateGalka();
    if (button->priceButt) button->priceButt->onClick.AddListener([button] { button->ClickBuyButton(); });
    if (button->priceBack)
        if (auto* select = button->priceBack->gameObject()->GetComponent<platform::Button>())
            select->onClick.AddListener([button] { button->ClickSelect(); });
    obj->SetActive(true);
    // Comes last because the button's bought flag and controls have to be filled in before its
    // price control is refreshed.
    button->isByedUpdatePriceButt();
}

void RoomStore::Buy(BuyButton& button) {
    const Binding* cat = Category(button.category);
    StoreItem* item = cat ? ItemOf(button, button.category) : nullptr;
    if (!item || !scoreCoinsMain) return;
    // Payment comes after the item is found and before anything is granted, so a press that
    // matches no item costs nothing and a refused payment changes no record.
    if (!scoreCoinsMain->TrySpend(item->price, gameSound)) return;
    if (cat->info->shape == ItemShape::Product) {
        auto& product = static_cast<ProductItem&>(*item);
        // Products are stock, not possessions: each purchase adds one and leaves isBuyed alone, so
        // they can be bought again. A count of 2 becomes 3 in the record, the badge and the linked
        // food button.
        product.countProducts += 1;
        if (button.countProductText) button.countProductText->text = std::to_string(product.countProducts);
        if (product.foodButton) product.foodButton->countProduct = product.countProducts;
    } else {
        item->isBuyed = true;
        button.isBuyed = true;
    }
    if (storeMain) storeMain->CountPurchase(*cat->info, item->nameProduct);
    button.isByedUpdatePriceButt();
}

void RoomStore::Select(BuyButton& button, std::string_view field) {
    // The category comes from the field the caller names, not from the button; a button that
    // belongs to another category matches no item and the press is ignored.
    const int category = CategoryIndex(field);
    const Binding* cat = Category(category);
    StoreItem* pressed = cat ? ItemOf(button, category) : nullptr;
    // Only a bought item's select control takes presses.
    if (!pressed || !pressed->isBuyed || cat->info->shape == ItemShape::Product) return;
    // In a multi category each item toggles by itself, and its objects are shown or hidden at once
    // without going through StoreMain.
    if (cat->info->apply == ApplyKind::Multi) {
        pressed->isSelect = !pressed->isSelect;
        pressed->UpdateGalka();
        UpdateOtherObjSelect();
        return;
    }
    for (std::size_t k = 0; k < cat->count(*this); ++k) {
        StoreItem& item = cat->at(*this, k);
        // At most one item stays selected. With item 1 selected, pressing 2 leaves only 2 on, and
        // pressing 2 again leaves none, so ApplyCategory can meet a category with no selection.
        item.isSelect = &item == pressed ? !item.isSelect : false;
        item.UpdateGalka();
    }
    if (storeMain) storeMain->ApplyCategory(*this, category);
}

void RoomStore::UpdateOtherObjSelect() {
    const int category = CategoryIndex("otherObjects");
    // A room that binds no such category has nothing to show or hide.
    if (category < 0) return;
    for (std::size_t k = 0; k < ItemCount(category); ++k) {
        auto& item = static_cast<ObjectItem&>(Item(category, k));
        if (item.Object) item.Object->SetActive(item.isSelect);
    }
}

void RoomStore::ReflectStore(platform::Reflector& r, std::string_view selfField) {
    Component::Reflect(r);
    r.Field("storeMain", storeMain);
    // Registered under the room's own field name, this operation answers with the store object's
    // path, or an empty string when there is no object.
    r.Op(selfField, 0, [this](const platform::OpArgs&, std::string&) -> std::string {
        return gameObject() ? gameObject()->Path() : "";
    });
    r.Field("scoreCoinsMain", scoreCoinsMain);
    r.Field("gameSound", gameSound);
    r.Field("saveLoad", saveLoad);
    for (const Binding& cat : bindings_) {
        const std::string field(cat.info->field);
        for (std::size_t k = 0; k < cat.count(*this); ++k) {
            StoreItem& item = cat.at(*this, k);
            // Builds keys such as "floors[0].", to which each field name is added.
            const std::string at = field + "[" + std::to_string(k) + "].";
            r.Field(at + "nameProduct", item.nameProduct);
            r.Field(at + "price", item.price);
            r.Field(at + "newButPref", item.newButPref);
            r.Field(at + "content", item.content);
            r.Field(at + "BuyButtonTemplate", item.BuyButtonTemplate);
            // Products expose their stock and food button in place of the bought and selected
            // flags, which buying and selecting never set for them.
            switch (cat.info->shape) {
                case ItemShape::Texture:
                    r.Field(at + "isBuyed", item.isBuyed);
                    r.Field(at + "isSelect", item.isSelect);
                    break;
                case ItemShape::Colour:
                    r.Field(at + "color", static_cast<ColorItem&>(item).color);
                    r.Field(at + "isBuyed", item.isBuyed);
                    r.Field(at + "isSelect", item.isSelect);
                    break;
                case ItemShape::Object:
                    r.Field(at + "Object", static_cast<ObjectItem&>(item).Object);
                    r.Field(at + "isBuyed", item.isBuyed);
                    r.Field(at + "isSelect", item.isSelect);
                    break;
                case ItemShape::Product:
                    r.Field(at + "countProducts", static_cast<ProductItem&>(item).countProducts);
                    r.Field(at + "foodButton", static_cast<ProductItem&>(item).foodButton);
                    break;
            }
        }
    }
    r.Op("UpdateOtherObjSelect", this, &RoomStore::UpdateOtherObjSelect);
}

}  // namespace wumple
