/*
 * Turns the parsed catalogue table into one item list per store category and refuses the whole
 * catalogue at the first problem. ReadStoreCatalogue works in four passes: room and category keys
 * against StoreCategories(), then the items through Reader::Item, then names repeated within a
 * room, then the names missions ask for. The order matters, because the item pass dereferences
 * what the key pass has proved. A failure leaves its place and reason in the caller's error string
 * and returns nullopt, so a half-read catalogue never gets out.
 */
#include "scenes/StoreCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/data/DataFile.h"

namespace wumple {

namespace {

// Of() returns a reference, so the empty list it falls back on has to outlive the call.
const std::vector<CatalogueItem> kNone;

// Takes only '#' and six hex digits of either case. Each digit shifts the value four bits, so
// "#ff8000" ends as 0xff8000, while a short "#fff" fails the length test.
std::optional<platform::Color> ParseHex(std::string_view s) {
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    unsigned v = 0;
    for (char ch : s.substr(1)) {
        v <<= 4;
        if (ch >= '0' && ch <= '9') v |= unsigned(ch - '0');
        else if (ch >= 'a' && ch <= 'f') v |= unsigned(ch - 'a' + 10);
        else if (ch >= 'A' && ch <= 'F') v |= unsigned(ch - 'A' + 10);
        else return std::nullopt;
    }
    return platform::Color::Hex(v);
}

// Holds references only, so it must not outlive the ReadStoreCatalogue call that makes it.
struct Reader {
    const std::string& source;
    const CatalogueNames& names;
    std::string& error;

    // The result is false in every case, so a check can report and give up in one return
    // statement.
    bool Fail(const toml::node* at, const std::string& message) {
        error = platform::DataErrorAt(source, at, message);
        return false;
    }

    // A missing key is reported at its table, a wrong type at the value itself. The type test has
    // to precede the dereference, since value() is empty for anything but a string.
    bool Text(const toml::table& t, const std::string& where, const char* key, std::string& out) {
        const toml::node* n = t.get(key);
        if (!n) return Fail(&t, where + " has no " + key);
        if (!n->is_string()) return Fail(n, where + "." + key + " must be text");
        out = *n->value<std::string>();
        return true;
    }

    bool Item(const toml::table& t, const StoreCategory& cat, const std::string& where, CatalogueItem& item) {
        // The keys an item may have depend on its category's shape: a wallpaper with a "mesh" is
        // refused although furniture needs one.
        std::vector<std::string> known{"name", "price"};
        switch (cat.shape) {
            case ItemShape::Texture: known.push_back("texture"); break;
            case ItemShape::Colour: known.push_back("color"); break;
            case ItemShape::Object: known.insert(known.end(), {"mesh", "color", "sprite"}); break;
            case ItemShape::Product: known.insert(known.end(), {"sprite", "food"}); break;
        }
        // Runs before the required keys are read, so a misspelt "pric" is reported as an unknown
        // key and not as a missing price.
        for (auto&& [k, node] : t)
            if (std::find(known.begin(), known.end(), k.str()) == known.end())
                return Fail(&node, "unknown key " + where + "." + std::string(k.str()));
        // Kept because the duplicate check works on finished items and no longer has their nodes.
        item.line = static_cast<int>(t.source().begin.line);
        if (!Text(t, where, "name", item.name)) return false;
        if (item.name.empty() || item.name.find_first_of(" \t") != std::string::npos)
            return Fail(t.get("name"), where + ".name must be one word, got \"" + item.name + "\"");
        const toml::node* price = t.get("price");
        if (!price) return Fail(&t, where + " has no price");
        if (!price->is_integer()) return Fail(price, where + ".price must be a whole number");
        // The range is tested in 64 bits before narrowing, so 3000000000 is refused instead of
        // wrapping in an int. Zero is allowed; 5.0 has already failed as not being a whole number.
        const int64_t p = *price->value<int64_t>();
        if (p < 0 || p > 1000000) return Fail(price, where + ".price must be from 0 to 1000000, got " + std::to_string(p));
        item.price = static_cast<int>(p);
        // The parameter known hides the key list above. An empty function skips the lookup, and
        // then any text passes.
        auto named = [&](const char* key, std::string& out, const std::function<bool(std::string_view)>& known,
                         const char* what) {
            if (!Text(t, where, key, out)) return false;
            if (known && !known(out)) return Fail(t.get(key), where + "." + key + ": unknown " + what + " \"" + out + "\"");
            return true;
        };
        // Furniture may leave its colour out and keeps the default white, but a colour that is
        // given must parse.
        auto colour = [&](bool required) {
            const toml::node* n = t.get("color");
            if (!n) return required ? Fail(&t, where + " has no color") : true;
            auto text = n->value<std::string>();
            auto c = text ? ParseHex(*text) : std::nullopt;
            if (!n->is_string() || !c) return Fail(n, where + ".color must be \"#rrggbb\"");
            item.color = *c;
            return true;
        };
        switch (cat.shape) {
            case ItemShape::Texture: return named("texture", item.texture, names.texture, "texture");
            case ItemShape::Colour: return colour(true);
            case ItemShape::Object:
                return named("mesh", item.mesh, names.mesh, "mesh") && named("sprite", item.sprite, names.sprite, "sprite") &&
                       colour(false);
            case ItemShape::Product:
                return named("sprite", item.sprite, names.sprite, "sprite") && named("food", item.food, names.food, "food");
        }
        return true;
    }
};

}  // namespace

// Matches by address, not by value: pass a reference to an element of StoreCategories(), because a
// copy gets the empty list. The second bound covers a catalogue whose items were never filled.
const std::vector<CatalogueItem>& StoreCatalogue::Of(const StoreCategory& category) const {
    const auto& all = StoreCategories();
    for (std::size_t k = 0; k < all.size() && k < items.size(); ++k)
        if (&all[k] == &category) return items[k];
    return kNone;
}

std::optional<StoreCatalogue> ReadStoreCatalogue(const toml::table& root, const std::string& source,
                                                 const CatalogueNames& names, std::string& error) {
    Reader rd{source, names, error};
    const auto& cats = StoreCategories();
    StoreCatalogue out;
    // Sized up front so that index k means the same category here and in StoreCategories(), even
    // for one with no items.
    out.items.resize(cats.size());
    for (auto&& [roomKey, roomNode] : root) {
        bool known = false;
        for (StoreRoom room : {StoreRoom::Kitchen, StoreRoom::Bathroom, StoreRoom::Bedroom, StoreRoom::LivingRoom})
            known = known || StoreRoomKey(room) == roomKey.str();
        if (!known) {
            rd.Fail(&roomNode, "unknown room " + std::string(roomKey.str()));
            return std::nullopt;
        }
        if (!roomNode.is_table()) {
            rd.Fail(&roomNode, std::string(roomKey.str()) + " must be a table");
            return std::nullopt;
        }
        for (auto&& [catKey, catNode] : *roomNode.as_table()) {
            const std::string where = std::string(roomKey.str()) + "." + std::string(catKey.str());
            bool found = false;
            // Room and field must match in the same category; a field that belongs to another room
            // is still unknown here.
            for (const StoreCategory& c : cats) found = found || (StoreRoomKey(c.room) == roomKey.str() && c.field == catKey.str());
            if (!found) {
                rd.Fail(&catNode, "unknown category " + where);
                return std::nullopt;
            }
            // This lets the item pass call as_table() on every entry without a test. An empty
            // array fails too, so a category with nothing to sell is left out of the file.
            if (!catNode.is_array_of_tables()) {
                rd.Fail(&catNode, where + " must be a list of [[" + where + "]] items");
                return std::nullopt;
            }
        }
    }
    for (std::size_t k = 0; k < cats.size(); ++k) {
        const StoreCategory& cat = cats[k];
        const std::string where = std::string(StoreRoomKey(cat.room)) + "." + std::string(cat.field);
        const toml::table* room = root.get_as<toml::table>(StoreRoomKey(cat.room));
        const toml::array* list = room ? room->get_as<toml::array>(cat.field) : nullptr;
        if (!list) continue;  // an empty category sells nothing
        for (std::size_t i = 0; i < list->size(); ++i) {
            const toml::table& entry = *list->get(i)->as_table();
            CatalogueItem item;
            if (!rd.Item(entry, cat, where + "[" + std::to_string(i) + "]", item)) return std::nullopt;
            out.items[k].push_back(std::move(item));
        }
    }
    // Names are unique in their room: the console and the missions find items by them.
    for (StoreRoom room : {StoreRoom::Kitchen, StoreRoom::Bathroom, StoreRoom::Bedroom, StoreRoom::LivingRoom}) {
        // A fresh map per room, so two rooms may both sell an item of the same name.
        std::map<std::string, int> seen;
        for (std::size_t k = 0; k < cats.size(); ++k) {
            if (cats[k].room != room) continue;
            for (const CatalogueItem& item : out.items[k]) {
                if (auto [it, added] = seen.emplace(item.name, item.line); !added) {
                    const int first = std::min(it->second, item.line), second = std::max(it->second, item.line);
                    error = source + ":" + std::to_string(second) + ": " + std::string(StoreRoomKey(room)) + " sells \"" +
                            item.name + "\" twice (first on line " + std::to_string(first) + ")";
                    return std::nullopt;
                }
            }
        }
    }
    // The missions' goals must be reachable.
    for (std::size_t k = 0; k < cats.size(); ++k)
        for (std::string_view name : cats[k].missionNames) {
            // Only the mission's own category counts; the same name sold elsewhere in the room
            // does not satisfy it.
            bool found = false;
            for (const CatalogueItem& item : out.items[k]) found = found || item.name == name;
            if (!found) {
                error = source + ":1: " + std::string(StoreRoomKey(cats[k].room)) + "." + std::string(cats[k].field) +
                        " has no \"" + std::string(name) + "\", which a mission asks for";
                return std::nullopt;
            }
        }
    return out;
}

}  // namespace wumple
