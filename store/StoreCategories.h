// The room stores' categories: what each holds, how it is chosen, where it is saved and which
// operations apply and select it. One table, read by the room stores, their save components and
// the catalogue reader, so a category is described once.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace wumple {

enum class StoreRoom { Kitchen, Bathroom, Bedroom, LivingRoom };
inline constexpr int kStoreRooms = 4;

enum class ItemShape { Texture, Colour, Object, Product };

// How a category reaches the room.
enum class ApplyKind {
    None,             // products: they only stock the food menu
    Texture,          // the first selected item's texture, else the default
    Colour,           // the first selected item's colour on a shared material, else the default
    ObjectDefault,    // one object among the parent's children, else the default object
    Plates,           // like ObjectDefault without the child test
    ObjectNoDefault,  // one object among the parent's children, else nothing
    Multi,            // each item's object shown exactly when selected
};

// The six pages of a panel's tab bar, in the order of SelectStoreMenu.menuList.
enum class StoreTab { Product, Wallp, Floor, Furn, FurnBox, Other };
inline constexpr int kStoreTabs = 6;

struct StoreCategory {
    StoreRoom room;
    std::string_view field;       // the category array of the room store
    ItemShape shape;
    ApplyKind apply;
    std::string_view keyBuyed;    // save key prefixes ("" for products)
    std::string_view keySelect;
    StoreTab tab;
    std::string_view selectOp;    // the button's select operation
    std::string_view applyOp;     // StoreMain's operation (the room store's for the multi category)
    std::vector<std::string_view> missionNames;  // names the missions look for
};

// All 32 categories, room by room, each room's in its save order.
const std::vector<StoreCategory>& StoreCategories();
// One room's categories in save order.
std::vector<const StoreCategory*> StoreCategoriesOf(StoreRoom room);
// "kitchen", "bathroom", "bedroom", "livingRoom": the catalogue's table names.
std::string_view StoreRoomKey(StoreRoom room);

}  // namespace wumple
