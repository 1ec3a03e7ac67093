// The tab bar of a store panel: six pages, one shown at a time. The panel opens on the food page
// in the kitchen and on the wallpapers elsewhere.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class SelectStoreMenu : public platform::Component {
    WUMPLE_COMPONENT(SelectStoreMenu)
public:
    platform::GameObject* selectProduct = nullptr;
    platform::GameObject* selectWallp = nullptr;
    platform::GameObject* selectFloor = nullptr;
    platform::GameObject* selectFurn = nullptr;
    platform::GameObject* selectFurnBox = nullptr;
    platform::GameObject* selectOther = nullptr;
    platform::GameObject* kitchenRoom = nullptr;
    std::vector<platform::GameObject*> menuList;  // the six pages, in the order above

    void SelectProduct() { ShowOnly(selectProduct); }
    void SelectWallp() { ShowOnly(selectWallp); }
    void SelectFloor() { ShowOnly(selectFloor); }
    void SelectFurn() { ShowOnly(selectFurn); }
    void SelectFurnBox() { ShowOnly(selectFurnBox); }
    void SelectOther() { ShowOnly(selectOther); }

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    void ShowOnly(platform::GameObject* page);
};

}  // namespace wumple
