// The living room's store: wallpapers, floors, the two furniture colours, sofas, cushions,
// ceiling lamps and the toys and decorations.
#pragma once

#include <vector>

#include "store/RoomStore.h"

namespace wumple {

class StoreLivingRoom : public RoomStore {
    WUMPLE_COMPONENT(StoreLivingRoom)
public:
    struct Wallpapers : TextureItem {};
    struct FurnColor : ColorItem {};
    struct OtherObjects : ObjectItem {};

    std::vector<Wallpapers> wallpapers, floors;
    std::vector<FurnColor> furnColors, furnBoxColors;
    std::vector<OtherObjects> chairs, pillows, lusters, otherObjects;
    // The buttons of the texture and colour categories, in item order.
    std::vector<BuyButton*> wallpappersList, floorsList, furnList, furnBoxList;

    StoreLivingRoom();
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
