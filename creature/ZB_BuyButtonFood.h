// A buy button of the food store: shows the food, its price and its stock; a press buys one if
// the coins reach. The locked kind also hides its food, and shows its lock, below its level.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
class Text;
}

namespace wumple {

class ZB_ScoreCoinsMain;
class Room_sounds;
class ZB_Store_Kitchen;
class ZB_Experience;

class ZB_BuyButtonFood : public platform::Component {
    WUMPLE_COMPONENT(ZB_BuyButtonFood)
public:
    platform::Text* priceText = nullptr;
    platform::Text* countProductText = nullptr;
    ZB_ScoreCoinsMain* zb_scoreCoinsMain = nullptr;
    Room_sounds* room_sounds = nullptr;
    platform::Image* imageFood = nullptr;
    platform::GameObject* foodMenuObj = nullptr;
    ZB_Store_Kitchen* zb_store_kitchen = nullptr;

    virtual void Buy();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void ReflectButton(platform::Reflector& r);
    // The store's entries of this button's kind.
    virtual bool Locked() const { return false; }
};

class ZB_BuyFoodExperience : public ZB_BuyButtonFood {
    WUMPLE_COMPONENT(ZB_BuyFoodExperience)
public:
    platform::GameObject* LockImageObj = nullptr;
    ZB_Experience* zb_experience = nullptr;
    int unlockLevel = 2;

    void Buy() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    bool Locked() const override { return true; }
};

}  // namespace wumple
