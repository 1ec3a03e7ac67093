// The bedroom's store: wallpapers, floors, the two furniture colours, beds, lusters and
// decorations.
#pragma once

#include <vector>

#include "store/RoomStore.h"

namespace wumple {

class StoreBedroom : public RoomStore {
    WUMPLE_COMPONENT(StoreBedroom)
public:
    struct Wallpapers : TextureItem {};
    struct FurnColor : ColorItem {};
    struct OtherObjects : ObjectItem {};

    std::vector<Wallpapers> wallpapers, floors;
    std::vector<FurnColor> furnColors, furnBoxColors;
    std::vector<OtherObjects> beds, lusters, otherObjects;
    // The buttons of the texture and colour categories, in item order.
    std::vector<BuyButton*> wallpappersList, floorsList, furnList, furnBoxList;

    StoreBedroom();
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
