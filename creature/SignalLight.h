// The alarm lamp over the room: while the attack's signal is on it pulses red with the siren;
// while the creature sleeps it glows as a dim night light.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Light;
class Image;
}

namespace wumple {

class Room_sounds;
class Levels;
class ZB_Sleep;

class SignalLight : public platform::Component {
    WUMPLE_COMPONENT(SignalLight)
public:
    static constexpr float kSleepIntensity = 30;

    platform::MaterialPtr mainMat, onMat, offMat;
    bool isOn = false;
    float speed = 6;
    float intencity = 2;
    platform::Light* lightRed = nullptr;
    Room_sounds* room_sounds = nullptr;
    bool a = false;  // this signal's siren was played
    Levels* levels = nullptr;
    ZB_Sleep* zb_sleep = nullptr;
    // The red wash over the screen that pulses with the lamp (our renderer lights with one sun).
    platform::Image* glow = nullptr;
    float glowAlpha = 0.28f;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
