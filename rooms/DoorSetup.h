// One door leaf of a DoorsTransform: which object swings, about which hinge axis and between
// which angles, and where it slides between.
#pragma once

#include "platform/math/Math.h"

namespace wumple::platform {
class GameObject;
}

namespace wumple {

struct DoorSetup {
    platform::GameObject* Door = nullptr;  // the leaf
    platform::Vec3 Axis{0, 1, 0};           // hinge axis in the parent's space
    float StartAngle = 0;                   // degrees about Axis at swing phase 0 (closed)
    float EndAngle = 90;                    // and at phase 1 (open)
    platform::Vec3 StartMove{};             // local position at slide phase 0
    platform::Vec3 EndMove{};               // and at phase 1
};

}  // namespace wumple
