// The bathroom's store: wallpapers, floors, the two furniture colours, baths, toilets, pictures
// and decorations.
#pragma once

#include <vector>

#include "store/RoomStore.h"

namespace wumple {

class StoreBathroom : public RoomStore {
    WUMPLE_COMPONENT(StoreBathroom)
public:
    struct WallpapersBathroom : TextureItem {};
    struct FloorBathroom : WallpapersBathroom {};
    struct FurnColorBathroom : ColorItem {};
    struct BoxFurnColorBathroom : FurnColorBathroom {};
    struct OtherObjectsBathroom : ObjectItem {};

    std::vector<WallpapersBathroom> wallpapersBathroom;
    std::vector<FloorBathroom> floorBathroom;
    std::vector<FurnColorBathroom> furnColorBathroom;
    std::vector<BoxFurnColorBathroom> boxFurnColorBathrooms;
    std::vector<OtherObjectsBathroom> bathObjects, unitazObjects, pictBathroom, otherObjects;
    // The buttons of the texture and colour categories, in item order.
    std::vector<BuyButton*> wallpappersList, floorsList, furnList, boxFurnList;

    StoreBathroom();
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
