// Reaching components whose classes the rooms do not include (toys, shampoo bottles, the store,
// the mission manager): operations called and fields read by their registered names, so a room
// works before they exist and picks them up as soon as the scene wires them.
#pragma once

#include <string_view>

#include "platform/scene/Reflect.h"

namespace wumple::platform {
class Component;
class GameObject;
}  // namespace wumple::platform

namespace wumple {

// Runs the operation if the component is there and has it; false otherwise.
bool CallOperation(platform::Component* c, std::string_view op, const platform::OpArgs& args = {});
// Adds `delta` to an int field; false when the component or the field is missing.
bool AddToIntField(platform::Component* c, std::string_view field, int delta);
// Sets a bool field; false when the component or the field is missing.
bool SetBoolField(platform::Component* c, std::string_view field, bool value);
// The first component of the object whose registered type is `typeName`, or null.
platform::Component* ComponentOfType(const platform::GameObject* o, std::string_view typeName);

}  // namespace wumple
