// The arc the fly and the ball follow: the straight line from A to B with a sideways bulge that
// is largest halfway and gone at both ends.
#pragma once

#include <cmath>

#include "platform/math/Math.h"

namespace wumple::cp {

inline platform::Vec3 ArcPoint(platform::Vec3 a, platform::Vec3 b, platform::Vec3 offset, float offsetScale, float t) {
    return a + (b - a) * t + offset * (std::sin(t * platform::kPi) * offsetScale);
}

}  // namespace wumple::cp
