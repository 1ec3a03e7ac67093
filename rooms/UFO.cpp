/*
 * UFOGo starts FlySequence, which keeps isGo set for animationClip seconds and then stops the
 * clip; taps during that time are refused.
 */
#include "rooms/UFO.h"

#include "core/ParametrsMain.h"
#include "platform/anim/Animator.h"

namespace wumple {

void UFO::Start() {
    if (parametrsMain) AddHappyUfoFloat = parametrsMain->AddHappyUfoFloat;
}

bool UFO::UFOGo() {
    if (isGo) return false;
    StartSequence(FlySequence());
    return true;
}

platform::Sequence UFO::FlySequence() {
    if (clipPlayer) clipPlayer->Play("Fly");
    isGo = true;
    co_await platform::Wait(animationClip);
    isGo = false;
    if (clipPlayer) clipPlayer->Stop();
}

// If disabling cuts the flight off during its wait, the sequence never lowers isGo itself, and
// without this reset later taps would be refused.
void UFO::OnDisable() { isGo = false; }

void UFO::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("clipPlayer", clipPlayer);
    r.Field("animationClip", animationClip);
    r.Field("AddHappyUfoFloat", AddHappyUfoFloat);
    r.Field("isGo", isGo);
    r.Field("parametrsMain", parametrsMain);
    r.Op("UFOGo", this, &UFO::UFOGo);
}

}  // namespace wumple
