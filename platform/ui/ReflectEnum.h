// Exposes an enum member to the console as a getter and a setter operation taking its index.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "platform/scene/Reflect.h"

namespace wumple::platform {

// "name" returns the index; "Setname" (capitalised) takes one in 0..count-1.
template <class E>
void ReflectEnum(Reflector& r, std::string_view name, E& value, int count) {
    r.Op(name, 0, [&value](const OpArgs&, std::string&) { return std::to_string(static_cast<int>(value)); });
    std::string setter = "Set" + std::string(name);
    if (setter.size() > 3) setter[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(setter[3])));
    r.Op(setter, 1, [&value, count](const OpArgs& args, std::string& error) -> std::string {
        int v = 0;
        if (!detail::ParseArg(args[0], v) || v < 0 || v >= count) {
            error = "expects an index from 0 to " + std::to_string(count - 1);
            return {};
        }
        value = static_cast<E>(v);
        return {};
    });
}

}  // namespace wumple::platform
