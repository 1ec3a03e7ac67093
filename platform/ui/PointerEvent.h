// What a pointer handler is told: where the pointer is and was, which objects it pressed and
// drags, and what it is over (a UI object, or a 3D collider with the hit point).
#pragma once

#include "platform/math/Math.h"

namespace wumple::platform {

class GameObject;
class Collider;

struct PointerEvent {
    Vec2 position{};       // screen pixels, (0,0) top-left
    Vec2 delta{};          // movement since this pointer's previous sample
    Vec2 pressPosition{};  // where it went down
    int pointerId = 0;     // 0 = mouse or first finger
    int button = 0;        // 0 = primary
    bool touch = false;
    bool dragging = false;  // moved past the drag threshold since it went down

    GameObject* pointerPress = nullptr;  // receiver of the press
    GameObject* pointerDrag = nullptr;   // receiver of the drag
    // What the pointer is over now, before bubbling to a handler: a Graphic's object or a
    // collider's object (hit3D). Null over nothing.
    GameObject* currentObject = nullptr;

    bool hit3D = false;
    Collider* collider = nullptr;
    Vec3 worldPosition{};
    Vec3 worldNormal{};
};

}  // namespace wumple::platform
