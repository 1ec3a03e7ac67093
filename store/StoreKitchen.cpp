/*
 * Ties the kitchen's item arrays to their category rows by name and reflects the button lists; it
 * is the one room with foods.
 */
#include "store/StoreKitchen.h"

#include "store/BuyButton.h"

namespace wumple {

// In save order: an item's index in its array is its save key.
StoreKitchen::StoreKitchen() : RoomStore(StoreRoom::Kitchen) {
    // Products come first, as in the table, so the wallpapers are category 1 here but 0 in the
    // other rooms. Unlike the furniture and decoration arrays, the foods are bound with a button
    // list.
    Bind(&StoreKitchen::products, &StoreKitchen::productsList, "products");
    Bind(&StoreKitchen::wallpapers, &StoreKitchen::wallpappersList, "wallpapers");
    Bind(&StoreKitchen::floors, &StoreKitchen::floorsList, "floors");
    Bind(&StoreKitchen::furnColors, &StoreKitchen::furnList, "furnColors");
    Bind(&StoreKitchen::furnBoxColors, &StoreKitchen::furnBoxList, "furnBoxColors");
    Bind(&StoreKitchen::chairs, "chairs");
    Bind(&StoreKitchen::tables, "tables");
    Bind(&StoreKitchen::plates, "plates");
    Bind(&StoreKitchen::otherObjects, "otherObjects");
}

void StoreKitchen::Reflect(platform::Reflector& r) {
    ReflectStore(r, "storeKitchen");
    r.Field("productsList", productsList);
    r.Field("wallpappersList", wallpappersList);
    r.Field("floorsList", floorsList);
    r.Field("furnList", furnList);
    r.Field("furnBoxList", furnBoxList);
}

}  // namespace wumple
