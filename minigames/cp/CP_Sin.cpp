/*
 * Carries the ball from A to B along an arc. Go arms a flight by setting loop and resetting t_;
 * Update then moves the ball each frame until t_ reaches 1, and clears loop so the next Go is
 * accepted.
 */
#include "minigames/cp/CP_Sin.h"

#include <algorithm>

#include "minigames/cp/CP_Arc.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflect.h"

namespace wumple {

void CP_Sin::Go() {
    // A call in mid-flight is dropped, or the ball would snap back to A.
    if (loop) return;
    loop = true;
    t_ = 0;
}

void CP_Sin::Update() {
    if (!loop || !ball || !A || !B) return;
    const platform::Vec3 from = A->transform().position(), to = B->transform().position();
    ball->transform().SetPosition(cp::ArcPoint(from, to, offset, offsetScale, std::min(t_, 1.0f)));
    // t_ is a share of the path, so a flight lasts 1 / speed seconds at any distance: 0.5 s at
    // speed 2.
    t_ += static_cast<float>(services().time->deltaTime) * speed;
    if (t_ < 1) return;
    ball->transform().SetPosition(to);
    loop = false;
}

void CP_Sin::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("A", A);
    r.Field("B", B);
    r.Field("ball", ball);
    r.Field("offset", offset);
    r.Field("offsetScale", offsetScale);
    r.Field("speed", speed);
    r.Field("loop", loop);
    r.Op("Go", this, &CP_Sin::Go);
}

}  // namespace wumple
