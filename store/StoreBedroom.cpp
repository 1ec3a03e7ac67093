/*
 * Ties the bedroom's item arrays to their category rows by name and reflects the button lists of
 * the texture and colour categories.
 */
#include "store/StoreBedroom.h"

#include "store/BuyButton.h"

namespace wumple {

// In save order: an item's index in its array is its save key.
StoreBedroom::StoreBedroom() : RoomStore(StoreRoom::Bedroom) {
    // The names match the field column of the seven Bedroom rows, in the same order; a renamed
    // field has to change in both places and in StoreMain::TargetOf.
    Bind(&StoreBedroom::wallpapers, &StoreBedroom::wallpappersList, "wallpapers");
    Bind(&StoreBedroom::floors, &StoreBedroom::floorsList, "floors");
    Bind(&StoreBedroom::furnColors, &StoreBedroom::furnList, "furnColors");
    Bind(&StoreBedroom::furnBoxColors, &StoreBedroom::furnBoxList, "furnBoxColors");
    Bind(&StoreBedroom::beds, "beds");
    Bind(&StoreBedroom::lusters, "lusters");
    Bind(&StoreBedroom::otherObjects, "otherObjects");
}

void StoreBedroom::Reflect(platform::Reflector& r) {
    ReflectStore(r, "storeBedroom");
    r.Field("wallpappersList", wallpappersList);
    r.Field("floorsList", floorsList);
    r.Field("furnList", furnList);
    r.Field("furnBoxList", furnBoxList);
}

}  // namespace wumple
