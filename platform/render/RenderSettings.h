// Per-scene lighting environment: ambient and sky colours, background colour.
#pragma once

#include "platform/math/Math.h"

namespace wumple::platform {

struct RenderSettings {
    Color ambientColor = Color::Hex(0x8a8f9c);
    Color skyColor = Color::Hex(0xbfe3ff);
    Color groundColor = Color::Hex(0x7a6a5a);
    float ambientIntensity = 1.0f;
    Color backgroundColor = Color::Hex(0xf4e9dc);
    bool fog = false;
    Color fogColor = Color::Hex(0xffffff);
    float fogDensity = 0.0f;
};

}  // namespace wumple::platform
