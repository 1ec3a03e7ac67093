/*
 * Each frame shifts the object along its own forward direction by speed times frame time: at speed
 * 1, a frame of 0.02 seconds moves it 0.02 units.
 */
#include "minigames/hp/HP_Duck_move.h"

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void HP_Duck_move::Update() {
    platform::Transform& t = gameObject()->transform();
    t.SetPosition(t.position() + t.forward() * (speed_move * static_cast<float>(services().time->deltaTime)));
}

void HP_Duck_move::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("speed_move", speed_move);
}

}  // namespace wumple
