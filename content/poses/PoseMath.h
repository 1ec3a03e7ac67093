// Shapes every procedural pose is drawn with: clip phase from time, smooth bumps and pulses.
#pragma once

#include <cmath>

#include "platform/math/Math.h"

namespace wumple::content::pose {

// A smooth 0..1..0 bump centred at `at` (phase units), `width` wide; used for blinks and dips.
inline float Bump(float p, float at, float width) {
    float d = std::abs(p - at) / (width * 0.5f);
    if (d >= 1) return 0;
    return 0.5f + 0.5f * std::cos(d * platform::kPi);
}

// 0..1 and back over one cycle of the given frequency, smooth at both ends.
inline float Pulse(float w, float cycles = 1) { return 0.5f - 0.5f * std::cos(w * cycles); }

// Phase 0..1 of `time` into a clip: looping clips wrap, one-shots hold their end. A bad length
// falls back to `fallback`.
inline float Phase(float time, float length, float fallback, bool loop) {
    if (!(length > 0) || !std::isfinite(length)) length = fallback;
    if (!std::isfinite(time)) time = 0;
    if (!loop) return platform::Clamp01(time / length);
    float p = std::fmod(time, length) / length;
    return p < 0 ? p + 1.0f : p;
}

}  // namespace wumple::content::pose
