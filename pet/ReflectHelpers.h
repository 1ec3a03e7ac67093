// Small helpers around the reflect registry: assets (clips, materials, textures, sprites) shown
// by name in the console, and flags read from components whose classes this code does not include.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

// Assets are not console values: each shows up as an operation that prints the asset's name
// ("null" when unset); a list prints its names separated by commas.
template <class T>
void ReflectAsset(platform::Reflector& r, std::string_view name, const std::shared_ptr<T>& asset) {
    r.Op(name, 0, [&asset](const platform::OpArgs&, std::string&) -> std::string {
        return asset ? asset->name : "null";
    });
}

template <class T>
void ReflectAssets(platform::Reflector& r, std::string_view name, const std::vector<std::shared_ptr<T>>& assets) {
    r.Op(name, 0, [&assets](const platform::OpArgs&, std::string&) {
        std::string out;
        for (std::size_t i = 0; i < assets.size(); ++i) {
            if (i) out += ",";
            out += assets[i] ? assets[i]->name : "null";
        }
        return out;
    });
}

// Reads a bool field of any component by its registered name; the fallback when the component is
// null or has no such field.
bool ReadBoolField(platform::Component* c, std::string_view field, bool fallback = false);

}  // namespace wumple
