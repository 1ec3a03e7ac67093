// The room stores' catalogue (data/store.toml, built into the game): every item of the 32
// categories, read and checked before anything runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "platform/math/Math.h"
#include "store/StoreCategories.h"

namespace wumple {

struct CatalogueItem {
    std::string name;
    int price = 0;
    std::string texture;  // wallpapers and floors
    platform::Color color = platform::Color::White();  // colours; the piece's colour for furniture
    std::string mesh;     // furniture and decorations
    std::string sprite;   // furniture, decorations, foods
    std::string food;     // foods: the food-menu slot
    int line = 0;
};

struct StoreCatalogue {
    // One entry per category of StoreCategories(), in that order.
    std::vector<std::vector<CatalogueItem>> items;
    const std::vector<CatalogueItem>& Of(const StoreCategory& category) const;
};

// The names the catalogue may use.
struct CatalogueNames {
    std::function<bool(std::string_view)> texture, mesh, sprite, food;
};

// Checks every item; nullopt with error = "FILE:LINE: what is wrong".
std::optional<StoreCatalogue> ReadStoreCatalogue(const toml::table& table, const std::string& source,
                                                 const CatalogueNames& names, std::string& error);

// The shipped data/store.toml, as built into the game.
std::string_view ShippedStoreText();
inline constexpr const char* kShippedStoreName = "data/store.toml";

}  // namespace wumple
