/*
 * Moves the clock to and fro between A and B. Update turns time_ into a point through Wave, then
 * runs time_ up to 1 and back down to 0, with the flag a holding the direction.
 */
#include "minigames/hp/HP_ClockMove.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

platform::Vec3 HP_ClockMove::Wave(platform::Vec3 a, platform::Vec3 b, float t, float freq, float waveScale) {
    const platform::Vec3 n = (b - a).Normalized();
    // The second term is the line's direction turned by 90 degrees. From (0,0) to (10,0) with t
    // 0.5, freq 30 and waveScale 1 it gives (5, sin 15), about (5, 0.65).
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f) + platform::Vec3{-n.y, n.x, 0} * (std::sin(t * freq) * waveScale);
}

// It sets off from the end nearer to where it appeared.
void HP_ClockMove::Start() {
    if (!A || !B) return;
    const platform::Vec3 at = gameObject()->transform().position();
    if ((at - B->transform().position()).Length() < (at - A->transform().position()).Length()) std::swap(A, B);
}

void HP_ClockMove::Update() {
    const float dt = static_cast<float>(services().time->deltaTime);
    startDelay -= dt;
    // Placed before the delay check, so a waiting clock already sits on its path.
    if (!isClicked && A && B)
        gameObject()->transform().SetPosition(Wave(A->transform().position(), B->transform().position(), time_, freq, waveScale));
    if (startDelay > 0) return;
    if (!a) {
        time_ += dt * speed;
        // time_ may overshoot by part of a frame; Wave clamps it along the line.
        if (time_ >= 1) a = true;
    } else {
        time_ -= dt * speed;
        if (time_ <= 0) a = false;
    }
}

void HP_ClockMove::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("A", A);
    r.Field("B", B);
    r.Field("startDelay", startDelay);
    r.Field("speed", speed);
    r.Field("time_", time_);
    r.Field("freq", freq);
    r.Field("waveScale", waveScale);
    r.Field("a", a);
    r.Field("isClicked", isClicked);
}

}  // namespace wumple
