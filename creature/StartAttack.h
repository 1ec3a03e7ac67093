// Schedules the attacks: the first one a while after the tutorial, then one every
// `timeForStart` seconds of peace. The clock stands still while the sponge carries soap, and a
// due attack waits for sleep, a meal or a song to end.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class Attack;
class Levels;
class ZB_Sleep;
class ZB_Tutorial;
class ZB_Gubka_Drag_Drop;

class StartAttack : public platform::Component {
    WUMPLE_COMPONENT(StartAttack)
public:
    float timer = 0;
    float timeForStart = 300;
    float timeFirstAttack = 60;
    bool firstAttack = false;
    bool isReady = false;  // an attack was started and has not finished
    Attack* attack = nullptr;
    Levels* levels = nullptr;
    ZB_Sleep* zb_sleep = nullptr;
    ZB_Tutorial* zb_tutorial = nullptr;
    ZB_Gubka_Drag_Drop* zb_gubka_drag_and_drop = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
