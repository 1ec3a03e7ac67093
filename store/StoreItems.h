// The shapes of a room store's catalogue records. Each room declares its own record types on
// these (StoreKitchen::Wallpapers, StoreBathroom::FloorBathroom, ...); the room stores share the
// rules through the common fields.
#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace wumple::platform {
class GameObject;
}

namespace wumple {

class FoodButton;

struct StoreItem {
    std::string nameProduct;  // unique in its room; the missions look for some of them
    int price = 0;            // coins
    platform::SpritePtr sprite;  // the picture on the button
    bool isBuyed = false;
    bool isSelect = false;
    platform::GameObject* BuyButtonTemplate = nullptr;
    platform::GameObject* content = nullptr;    // the container the button is made in
    platform::GameObject* newButPref = nullptr;  // the button made for this item

    // Shows the button's check mark exactly when the item is selected.
    void UpdateGalka();
};

// A wallpaper or a floor.
struct TextureItem : StoreItem {
    platform::TexturePtr texture;
    std::string textureName;  // a store texture, painted the first time it is shown
    // The texture, painting it now if it has not been yet.
    const platform::TexturePtr& Texture();
};

// A furniture colour, put on a material every piece of the room's furniture shares.
struct ColorItem : StoreItem {
    platform::Color color = platform::Color::White();
};

// A piece of furniture or a decoration standing in the room.
struct ObjectItem : StoreItem {
    platform::GameObject* Object = nullptr;
};

// A food for the food menu (kitchen only): bought again and again, it keeps no flags.
struct ProductItem : StoreItem {
    int countProducts = 0;
    FoodButton* foodButton = nullptr;
};

}  // namespace wumple
