/*
 * Lowers its object each frame by speed times the frame's time, so the fall does not depend on the
 * frame rate: at speed 2, half a second moves it down 1 unit.
 */
#include "minigames/apg/APG_MoveInstantObjs.h"

#include "platform/render/ParticleEffect.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void APG_MoveInstantObjs::Update() {
    platform::Transform& t = gameObject()->transform();
    t.SetPosition(t.position() - platform::Vec3{0, speed * static_cast<float>(services().time->deltaTime), 0});
}

void APG_MoveInstantObjs::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("speed", speed);
    r.Field("klaksa", klaksa);
    r.Field("effect", effect);
}

}  // namespace wumple
