/*
 * Holds the one table that describes the categories of all four rooms, with lookups over it. The
 * table is built on the first call of StoreCategories() and lives until the program ends, so the
 * pointers from StoreCategoriesOf and the references that StoreMain keeps in its operations stay
 * valid. Order carries meaning: each room's rows stand in save order, and the room stores bind
 * their arrays in the same order. A row is identified by room and field together, since a field
 * name may occur in several rooms.
 */
#include "store/StoreCategories.h"

namespace wumple {

namespace {

using R = StoreRoom;
using S = ItemShape;
using A = ApplyKind;
using T = StoreTab;

// Columns follow StoreCategory: room, field, shape, apply kind, the two save key prefixes, tab,
// select operation, apply operation, mission names. Shape and apply kind have to agree, because
// StoreMain casts items by the apply kind: a Texture row needs TextureItem records, a Colour row
// ColorItem, an object row ObjectItem.
std::vector<StoreCategory> Build() {
    // The save key prefixes do not follow one pattern (floor_kitchen but floors_bedroom, livroom
    // for the living room), so they are spelled out and cannot be derived from room and field.
    // Changing one would cut existing saves off from their items. Select operations repeat between
    // rooms, while the apply operations are distinct except for UpdateOtherObjSelect, which the
    // four Multi rows share.
    return {
        // kitchen
        {R::Kitchen, "products", S::Product, A::None, "", "", T::Product, "", "", {"Donut", "Burger", "Pizza", "Raspberry"}},
        {R::Kitchen, "wallpapers", S::Texture, A::Texture, "wallp_kitchen_buyed", "wallp_kitchen_isSelect", T::Wallp,
         "ClickBuyedWallpapper", "UpdateKItchenWallp", {}},
        {R::Kitchen, "floors", S::Texture, A::Texture, "floor_kitchen_buyed", "floor_kitchen_isSelect", T::Floor,
         "ClickBuyedFloor", "UpdateKitchenFloor", {}},
        {R::Kitchen, "furnColors", S::Colour, A::Colour, "furnColor_kitchen_buyed", "furnColor_kitchen_isSelect", T::Furn,
         "ClickBuyedFurn", "UpdateFurnitColorKitchen", {}},
        {R::Kitchen, "furnBoxColors", S::Colour, A::Colour, "furnBoxColor_kitchen_buyed", "furnBoxColor_kitchen_isSelect",
         T::FurnBox, "ClickBuyedBoxFurn", "UpdateBoxFurnitColorKitchen", {}},
        {R::Kitchen, "chairs", S::Object, A::ObjectDefault, "chairs_kitchen_buyed", "chairs_kitchen_isSelect", T::Other,
         "ClickBuyedChairs", "UpdateChairKitchen", {}},
        {R::Kitchen, "tables", S::Object, A::ObjectDefault, "tables_kitchen_buyed", "tables_kitchen_isSelect", T::Other,
         "ClickBuyedTables", "UpdateTablesKitchen", {}},
        {R::Kitchen, "plates", S::Object, A::Plates, "plates_kitchen_buyed", "plates_kitchen_isSelect", T::Other,
         "ClickBuyedPlates", "UpdatePlatesKitchen", {}},
        {R::Kitchen, "otherObjects", S::Object, A::Multi, "otherObjects_kitchen_buyed", "otherObjects_kitchen_isSelect",
         T::Other, "ClickBuyedOther", "UpdateOtherObjSelect", {"Plant", "Carpet", "Decor"}},
        // bathroom
        {R::Bathroom, "wallpapersBathroom", S::Texture, A::Texture, "wallp_bathroom_buyed", "wallp_bathroom_isSelect",
         T::Wallp, "ClickBuyedWallpapper", "UpdateWallpBathroom", {}},
        {R::Bathroom, "floorBathroom", S::Texture, A::Texture, "floor_bathroom_buyed", "floor_bathroom_isSelect", T::Floor,
         "ClickBuyedFloors", "UpdateFloorBathroom", {}},
        {R::Bathroom, "furnColorBathroom", S::Colour, A::Colour, "furnColor_bathroom_buyed", "furnColor_bathroom_isSelect",
         T::Furn, "ClickBuyedFurn", "UpdateFurnColorBathroom", {}},
        {R::Bathroom, "boxFurnColorBathrooms", S::Colour, A::Colour, "furnBoxColor_bathroom_buyed",
         "furnBoxColor_bathroom_isSelect", T::FurnBox, "ClickBuyedBoxFurn", "UpdateBoxFurnColorBathroom", {}},
        {R::Bathroom, "bathObjects", S::Object, A::ObjectDefault, "bathObjects_bathroom_buyed",
         "bathObjects_bathroom_isSelect", T::Other, "ClickBuyedBath", "UpdateBathObj", {"bath"}},
        {R::Bathroom, "unitazObjects", S::Object, A::ObjectDefault, "unitazObjects_bathroom_buyed",
         "unitazObjects_bathroom_isSelect", T::Other, "ClickBuyedUnitaz", "UpdateUnitazObj", {"toiletBath"}},
        {R::Bathroom, "pictBathroom", S::Object, A::ObjectNoDefault, "pictBathroom_bathroom_buyed",
         "pictBathroom_bathroom_isSelect", T::Other, "ClickBuyedPictures", "UpdatePictBathObj", {"paintBath"}},
        {R::Bathroom, "otherObjects", S::Object, A::Multi, "otherObjects_bathroom_buyed", "otherObjects_bathroom_isSelect",
         T::Other, "ClickBuyedOther", "UpdateOtherObjSelect", {"decorBath", "carpetBath"}},
        // bedroom
        {R::Bedroom, "wallpapers", S::Texture, A::Texture, "wallp_bedroom_buyed", "wallp_bedroom_isSelect", T::Wallp,
         "ClickBuyedWallpapper", "UpdateWallpBedroom", {}},
        {R::Bedroom, "floors", S::Texture, A::Texture, "floors_bedroom_buyed", "floors_bedroom_isSelect", T::Floor,
         "ClickBuyedFloor", "UpdateFloorsBedroom", {}},
        {R::Bedroom, "furnColors", S::Colour, A::Colour, "furnColors_bedroom_buyed", "furnColors_bedroom_isSelect", T::Furn,
         "ClickBuyedFurn", "UpdateFurnColorBedroom", {}},
        {R::Bedroom, "furnBoxColors", S::Colour, A::Colour, "furnBoxColors_bedroom_buyed",
         "furnBoxColors_bedroom_isSelect", T::FurnBox, "ClickBuyedBoxFurn", "UpdateFurnBoxColorBedroom", {}},
        {R::Bedroom, "beds", S::Object, A::ObjectDefault, "beds_bedroom_buyed", "beds_bedroom_isSelect", T::Other,
         "ClickBuyedBeds", "UpdateBedObj", {"bed"}},
        {R::Bedroom, "lusters", S::Object, A::ObjectNoDefault, "lusters_bedroom_buyed", "lusters_bedroom_isSelect",
         T::Other, "ClickBuyedLusters", "UpdateLustersObj", {"luster"}},
        {R::Bedroom, "otherObjects", S::Object, A::Multi, "otherObjects_bedroom_buyed", "otherObjects_bedroom_isSelect",
         T::Other, "ClickBuyedOther", "UpdateOtherObjSelect", {"flower", "toy", "lamp"}},
        // living room
        {R::LivingRoom, "wallpapers", S::Texture, A::Texture, "wallp_livroom_buyed", "wallp_livroom_isSelect", T::Wallp,
         "ClickBuyedWallpapper", "UpdateWallpLivingRoom", {}},
        {R::LivingRoom, "floors", S::Texture, A::Texture, "floors_livroom_buyed", "floors_livroom_isSelect", T::Floor,
         "ClickBuyedFloor", "UpdateFloorsLivingRoom", {}},
        {R::LivingRoom, "furnColors", S::Colour, A::Colour, "furnColors_livroom_buyed", "furnColors_livroom_isSelect",
         T::Furn, "ClickBuyedFurn", "UpdateFurnColorLivingRoom", {}},
        {R::LivingRoom, "furnBoxColors", S::Colour, A::Colour, "furnBoxColors_livroom_buyed",
         "furnBoxColors_livroom_isSelect", T::FurnBox, "ClickBuyedBoxFurn", "UpdateFurnBoxColorLivRoom", {}},
        {R::LivingRoom, "chairs", S::Object, A::ObjectDefault, "chairs_livroom_buyed", "chairs_livroom_isSelect", T::Other,
         "ClickBuyedChairs", "UpdateChairsLivingRoom", {}},
        {R::LivingRoom, "pillows", S::Object, A::ObjectDefault, "pillows_livroom_buyed", "pillows_livroom_isSelect",
         T::Other, "ClickBuyedPillows", "UpdatePillowsLivingRoom", {}},
        {R::LivingRoom, "lusters", S::Object, A::ObjectDefault, "lusters_livroom_buyed", "lusters_livroom_isSelect",
         T::Other, "ClickBuyedLusters", "UpdateLustersLivingRoom", {}},
        {R::LivingRoom, "otherObjects", S::Object, A::Multi, "otherObjects_livroom_buyed", "otherObjects_livroom_isSelect",
         T::Other, "ClickBuyedOther", "UpdateOtherObjSelect", {"Aquarium", "FishFeed", "Train", "TV"}},
    };
}

}  // namespace

// Returns the same vector on each call, so the address of a row can be kept.
const std::vector<StoreCategory>& StoreCategories() {
    // A function-local static is initialised once, on first use, even when several threads arrive
    // together; it also spares other files' static constructors any worry about initialisation
    // order.
    static const std::vector<StoreCategory> all = Build();
    return all;
}

// Filters the table without reordering it. The kitchen fills rows 0 to 8, so the bathroom's result
// is eight pointers to rows 9 to 16, and position 0 there is wallpapersBathroom.
std::vector<const StoreCategory*> StoreCategoriesOf(StoreRoom room) {
    std::vector<const StoreCategory*> out;
    // Iterating by reference matters: the pointers pushed must lead into the static table and not
    // to a loop copy.
    for (const StoreCategory& c : StoreCategories())
        if (c.room == room) out.push_back(&c);
    // The vector is made anew for each call, but the rows it points to are shared and outlive it.
    return out;
}

// The view refers to a string literal, so it never dangles. The living room is livingRoom here but
// livroom in the save key prefixes; the two spellings are not interchangeable.
std::string_view StoreRoomKey(StoreRoom room) {
    // With no default case, a compiler can warn when a room is added to the enum and not named
    // here.
    switch (room) {
        case StoreRoom::Kitchen: return "kitchen";
        case StoreRoom::Bathroom: return "bathroom";
        case StoreRoom::Bedroom: return "bedroom";
        case StoreRoom::LivingRoom: return "livingRoom";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

}  // namespace wumple
