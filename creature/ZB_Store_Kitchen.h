// The creature's food store: one buy button per food, made when the scene starts, and the
// foods' stocks, which it loads then and saves at each save point (the menu with their slots
// is mostly hidden, and hidden slots hear no save point).
#pragma once

#include <string>
#include <vector>

#include "core/SavesOnLeave.h"
#include "platform/math/Math.h"
#include "platform/render/Texture.h"

namespace wumple {

class ZB_ScoreCoinsMain;
class Room_sounds;
class ZB_Experience;
class FoodButton;
class ZB_BuyButtonFood;

class ZB_Store_Kitchen : public SavesOnLeave {
    WUMPLE_COMPONENT(ZB_Store_Kitchen)
public:
    struct Products {
        std::string nameProduct;
        int price = 0;
        platform::SpritePtr sprite;
        platform::GameObject* BuyButtonTemplate = nullptr;
        platform::GameObject* content = nullptr;
        platform::GameObject* newButPref = nullptr;
        int countProducts = 0;
        FoodButton* foodButton = nullptr;
    };
    struct ProductsExperience : Products {
        int unlockLevel = 2;
    };

    ZB_ScoreCoinsMain* zb_scoreCoinsMain = nullptr;
    Room_sounds* room_sounds = nullptr;
    ZB_Experience* zb_experience = nullptr;
    std::vector<Products> products;
    std::vector<ProductsExperience> productsExperience;
    std::vector<platform::GameObject*> productsList;
    // Our UI has no layout groups: the buttons fill rows of `columns` cells of `cell` units
    // from the content's top left.
    int columns = 4;
    platform::Vec2 cell{170, 190};

    // One of `name` bought, if the coins reach: true when it was.
    bool BuyNamed(const std::string& name, bool locked, platform::GameObject* button);

    void Start() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override;
    void LoadKeys() override;

private:
    void MakeButton(Products& p, const ProductsExperience* locked);
};

}  // namespace wumple
