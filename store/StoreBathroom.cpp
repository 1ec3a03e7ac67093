/*
 * Ties the bathroom's item arrays to their rows in the category table, so that StoreMain can walk
 * them by index like any other room's, and hands the button lists to reflection.
 */
#include "store/StoreBathroom.h"

#include "store/BuyButton.h"

namespace wumple {

// In save order: an item's index in its array is its save key.
StoreBathroom::StoreBathroom() : RoomStore(StoreRoom::Bathroom) {
    // Each name repeats the field of a Bathroom row in StoreCategories(), and the eight calls keep
    // the table's order.
    Bind(&StoreBathroom::wallpapersBathroom, &StoreBathroom::wallpappersList, "wallpapersBathroom");
    Bind(&StoreBathroom::floorBathroom, &StoreBathroom::floorsList, "floorBathroom");
    Bind(&StoreBathroom::furnColorBathroom, &StoreBathroom::furnList, "furnColorBathroom");
    Bind(&StoreBathroom::boxFurnColorBathrooms, &StoreBathroom::boxFurnList, "boxFurnColorBathrooms");
    Bind(&StoreBathroom::bathObjects, "bathObjects");
    Bind(&StoreBathroom::unitazObjects, "unitazObjects");
    Bind(&StoreBathroom::pictBathroom, "pictBathroom");
    Bind(&StoreBathroom::otherObjects, "otherObjects");
}

void StoreBathroom::Reflect(platform::Reflector& r) {
    ReflectStore(r, "storeBathroom");
    r.Field("wallpappersList", wallpappersList);
    r.Field("floorsList", floorsList);
    r.Field("furnList", furnList);
    r.Field("boxFurnList", boxFurnList);
}

}  // namespace wumple
