/*
 * Switches a store panel between its pages by walking the shared page list, so a page takes part
 * in the switching only if it is in that list. Start hides them all and opens one according to the
 * kitchen's state.
 */
#include "store/SelectStoreMenu.h"

#include "platform/scene/GameObject.h"

namespace wumple {

void SelectStoreMenu::Start() {
    for (platform::GameObject* page : menuList)
        if (page) page->SetActive(false);
    // Chosen once, at start, so the kitchen object must already be active or inactive by then; a
    // null kitchen opens the wallpapers.
    platform::GameObject* first = kitchenRoom && kitchenRoom->activeSelf() ? selectProduct : selectWallp;
    if (first) first->SetActive(true);
}

void SelectStoreMenu::ShowOnly(platform::GameObject* page) {
    // A null page matches no entry, so every listed page is hidden.
    for (platform::GameObject* p : menuList)
        if (p) p->SetActive(p == page);
}

void SelectStoreMenu::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("selectProduct", selectProduct);
    r.Field("selectWallp", selectWallp);
    r.Field("selectFloor", selectFloor);
    r.Field("selectFurn", selectFurn);
    r.Field("selectFurnBox", selectFurnBox);
    r.Field("selectOther", selectOther);
    r.Field("kitchenRoom", kitchenRoom);
    r.Field("menuList", menuList);
    r.Op("SelectProduct", this, &SelectStoreMenu::SelectProduct);
    r.Op("SelectWallp", this, &SelectStoreMenu::SelectWallp);
    r.Op("SelectFloor", this, &SelectStoreMenu::SelectFloor);
    r.Op("SelectFurn", this, &SelectStoreMenu::SelectFurn);
    r.Op("SelectFurnBox", this, &SelectStoreMenu::SelectFurnBox);
    r.Op("SelectOther", this, &SelectStoreMenu::SelectOther);
}

}  // namespace wumple
