// A store button: the item's picture or colour swatch, its price and buy control, the select
// control over the picture, the check mark and, for kitchen foods, the stock. Each room has its
// own button class (BuyButtonKitchen, ...) on this one, with its room's select operations.
#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Button;
class Image;
class Text;
}  // namespace wumple::platform

namespace wumple {

class GameSound;
class RoomStore;
class ScoreCoinsMain;
class StoreMain;

class BuyButton : public platform::Component {
public:
    StoreMain* storeMain = nullptr;
    RoomStore* roomStore = nullptr;  // shown under the room's name (storeKitchen, ...)
    ScoreCoinsMain* scoreCoinsMain = nullptr;
    GameSound* gameSound = nullptr;
    platform::Image* imageWallp = nullptr;
    platform::Text* priceText = nullptr;
    platform::Button* priceButt = nullptr;
    platform::Image* priceBack = nullptr;
    platform::GameObject* galka = nullptr;
    bool isBuyed = false;
    bool isSelect = false;
    platform::Text* countProductText = nullptr;  // kitchen foods only
    int category = -1;  // the room store's category this button was made for
    platform::Text* nameText = nullptr;  // the item's name under the picture

    void ClickBuyButton();
    // Bought: the select control turns white and takes presses, the buy control goes.
    void isByedUpdatePriceButt();
    // The select operation of the button's own category.
    void ClickSelect();

protected:
    // The room store's field name and select operations, for the console.
    void ReflectAs(platform::Reflector& r, std::string_view storeField);
};

}  // namespace wumple
