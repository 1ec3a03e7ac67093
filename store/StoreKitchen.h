// The kitchen's store: foods for the food menu, wallpapers, floors, the two furniture colours,
// chairs, tables, plates and decorations.
#pragma once

#include <vector>

#include "store/RoomStore.h"

namespace wumple {

class StoreKitchen : public RoomStore {
    WUMPLE_COMPONENT(StoreKitchen)
public:
    struct Products : ProductItem {};
    struct Wallpapers : TextureItem {};
    struct FurnColor : ColorItem {};
    struct OtherObjects : ObjectItem {};

    std::vector<Products> products;
    std::vector<Wallpapers> wallpapers, floors;
    std::vector<FurnColor> furnColors, furnBoxColors;
    std::vector<OtherObjects> chairs, tables, plates, otherObjects;
    // The buttons of the texture and colour categories, in item order.
    std::vector<BuyButton*> productsList, wallpappersList, floorsList, furnList, furnBoxList;

    StoreKitchen();
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
