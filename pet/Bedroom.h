// The bedroom: whether the pet sleeps and how fast sleep comes back. The rest of the bedroom
// (lights, bed, pillows, the paid shortcut) joins this component later.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class Bedroom : public platform::Component {
    WUMPLE_COMPONENT(Bedroom)
public:
    bool IsSleep = false;
    float SpeedSleep = 15;  // sleep points regained per second while asleep

    // "IsSleepBedroom": whether the pet was asleep at the last save. Without the key the flag
    // keeps its scene value.
    void SavePrefsBedroom();
    void LoadPrefsBedroom();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
