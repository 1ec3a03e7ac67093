/*
 * Brings out a copy of the template duck after a first delay and then at a fixed interval, for as
 * long as the sequence runs. Each copy is given its own time to live.
 */
#include "minigames/hp/HP_Duck_Instantiate.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace wumple {

void HP_Duck_Instantiate::Start() { StartSequence(Ducks()); }

void HP_Duck_Instantiate::Hatch() {
    if (!utkaObj) return;
    platform::GameObject* duck = scene().Instantiate(*utkaObj, gameObject());
    // Local values, so the duck stands to this object as the template does to its own parent.
    duck->transform().localPosition = utkaObj->transform().localPosition;
    duck->transform().localRotation = utkaObj->transform().localRotation;
    duck->SetActive(true);
    // Ducks overlap when destroy_time exceeds time_inst_duck.
    scene().Destroy(duck, destroy_time);
}

platform::Sequence HP_Duck_Instantiate::Ducks() {
    co_await platform::Wait(startRepeatDelay);
    for (;;) {
        Hatch();
        co_await platform::Wait(time_inst_duck);
    }
}

void HP_Duck_Instantiate::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("utkaObj", utkaObj);
    r.Field("time_inst_duck", time_inst_duck);
    r.Field("destroy_time", destroy_time);
    r.Field("startRepeatDelay", startRepeatDelay);
}

}  // namespace wumple
