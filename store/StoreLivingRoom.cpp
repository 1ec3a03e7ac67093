/*
 * Ties the living room's item arrays to their category rows by name and reflects the button lists
 * of the texture and colour categories.
 */
#include "store/StoreLivingRoom.h"

#include "store/BuyButton.h"

namespace wumple {

// In save order: an item's index in its array is its save key.
StoreLivingRoom::StoreLivingRoom() : RoomStore(StoreRoom::LivingRoom) {
    // The eight names and their order match the LivingRoom rows of StoreCategories(). Several
    // names also occur in other rooms, so the room given to RoomStore tells them apart.
    Bind(&StoreLivingRoom::wallpapers, &StoreLivingRoom::wallpappersList, "wallpapers");
    Bind(&StoreLivingRoom::floors, &StoreLivingRoom::floorsList, "floors");
    Bind(&StoreLivingRoom::furnColors, &StoreLivingRoom::furnList, "furnColors");
    Bind(&StoreLivingRoom::furnBoxColors, &StoreLivingRoom::furnBoxList, "furnBoxColors");
    Bind(&StoreLivingRoom::chairs, "chairs");
    Bind(&StoreLivingRoom::pillows, "pillows");
    Bind(&StoreLivingRoom::lusters, "lusters");
    Bind(&StoreLivingRoom::otherObjects, "otherObjects");
}

void StoreLivingRoom::Reflect(platform::Reflector& r) {
    ReflectStore(r, "storeLivingRoom");
    r.Field("wallpappersList", wallpappersList);
    r.Field("floorsList", floorsList);
    r.Field("furnList", furnList);
    r.Field("furnBoxList", furnBoxList);
}

}  // namespace wumple
