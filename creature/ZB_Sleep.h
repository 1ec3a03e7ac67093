// The creature's sleep: the sleep button toggles it, with the snore; any reaction that clears
// the controller's "Sleep" bool wakes it (and the snore stops with it).
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class Levels;
class ZB_Sounds;

class ZB_Sleep : public platform::Component {
    WUMPLE_COMPONENT(ZB_Sleep)
public:
    Levels* levels = nullptr;
    bool isSleep = false;
    ZB_Sounds* zb_sounds = nullptr;

    void Sleep();
    void SleepStart();
    // Leaves isSleep to the next frame's rule (the tutorial wakes the creature this way).
    void WakeUp();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void StopSnore();
};

}  // namespace wumple
