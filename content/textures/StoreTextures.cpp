/*
 * Maps each store texture name to a recipe, a small function that paints its pattern at whatever
 * size is asked for. Names and Has read only this table and paint nothing. Get runs the recipe on
 * the first request for a name and size, then hands the same shared texture to later callers. The
 * cache keeps its own reference, so a texture outlives its last user.
 */
#include "content/textures/StoreTextures.h"

#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "content/textures/TexturePatterns.h"

namespace wumple::content {

namespace {

using platform::Color;
using platform::TexturePtr;
using P = TexturePatterns;
using Recipe = std::function<TexturePtr(int size)>;

Color H(uint32_t rgb) { return Color::Hex(rgb); }

// Counts are per 128 pixels, so a button's small copy shows the same pattern.
const std::map<std::string, Recipe, std::less<>>& Recipes() {
    // std::less<> lets find take a string_view without building a std::string. The table is filled
    // on first use and only read afterwards, so lookups need no lock.
    static const std::map<std::string, Recipe, std::less<>> recipes = {
        // wallpapers
        {"wall_mint_stripes", [](int n) { return P::Stripes(H(0xdff5ea), H(0xc4ead8), 10, n); }},
        {"wall_peach_dots", [](int n) { return P::Dots(H(0xffe6d6), H(0xffc2a8), 6, 0.2f, n); }},
        {"wall_lemon_checks", [](int n) { return P::Checks(H(0xfff6c9), H(0xffeaa0), 8, n); }},
        {"wall_sky_tiles", [](int n) { return P::Tiles(H(0xdcefff), H(0xffffff), 6, n); }},
        {"wall_rose_stripes", [](int n) { return P::Stripes(H(0xffe0ea), H(0xffc9da), 12, n); }},
        {"wall_lilac_dots", [](int n) { return P::Dots(H(0xeee6ff), H(0xcdbaf5), 5, 0.24f, n); }},
        {"wall_sea_tiles", [](int n) { return P::Tiles(H(0xb9ecea), H(0xf4fffe), 6, n); }},
        {"wall_sun_stripes", [](int n) { return P::Stripes(H(0xfff0c2), H(0xffe08f), 8, n); }},
        {"wall_cream_checks", [](int n) { return P::Checks(H(0xfff8ee), H(0xf5e4cf), 10, n); }},
        {"wall_night_dots", [](int n) { return P::Dots(H(0xc9d3f5), H(0xfff3b0), 6, 0.14f, n); }},
        // floors
        {"floor_oak", [](int n) { return P::WoodPlanks(H(0xe8c190), H(0xc99763), 6, n); }},
        {"floor_walnut", [](int n) { return P::WoodPlanks(H(0xb98457), H(0x8a5a38), 6, n, 19); }},
        {"floor_birch", [](int n) { return P::WoodPlanks(H(0xf6e2c2), H(0xe0c39a), 5, n, 5); }},
        {"floor_blue_checks", [](int n) { return P::Checks(H(0xffffff), H(0xb7d7f2), 8, n); }},
        {"floor_red_checks", [](int n) { return P::Checks(H(0xfff4ec), H(0xf2a99a), 8, n); }},
        {"floor_stone_tiles", [](int n) { return P::Tiles(H(0xe9e4dc), H(0xbdb3a6), 4, n); }},
        {"floor_mint_tiles", [](int n) { return P::Tiles(H(0xd7f3e6), H(0xffffff), 5, n); }},
        {"floor_pink_tiles", [](int n) { return P::Tiles(H(0xffdbe6), H(0xffffff), 5, n); }},
        // pictures
        {"art_sunset", [](int n) { return P::Gradient(H(0xffb98a), H(0x9fc8f2), n); }},
        {"art_sea", [](int n) { return P::Gradient(H(0xbfeaff), H(0x3f8fc9), n); }},
    };
    return recipes;
}

}  // namespace

const std::vector<std::string>& StoreTextures::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        // The map iterates in key order, so the names come out sorted, art_ before floor_ before
        // wall_, whatever order the table lists them in.
        for (const auto& [name, recipe] : Recipes()) v.push_back(name);
        return v;
    }();
    return names;
}

bool StoreTextures::Has(std::string_view name) { return Recipes().find(name) != Recipes().end(); }

TexturePtr StoreTextures::Get(std::string_view name, int size) {
    auto it = Recipes().find(name);
    if (it == Recipes().end()) return nullptr;
    static std::mutex mutex;
    static std::map<std::pair<std::string, int>, TexturePtr> made;
    // Held while painting too, so two threads asking for the same new texture paint it once;
    // requests for other textures wait meanwhile.
    std::lock_guard<std::mutex> lock(mutex);
    auto key = std::make_pair(std::string(name), size);
    if (auto found = made.find(key); found != made.end()) return found->second;
    TexturePtr tex = it->second(size);
    // The pattern functions name their result after the pattern, such as "stripes", so the store
    // name replaces that before the texture is shared.
    tex->name = std::string(name);
    return made[key] = tex;
}

}  // namespace wumple::content
