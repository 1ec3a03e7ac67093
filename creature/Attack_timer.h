// The attack's clock: shown while an attack runs, reading the time left as "MM:SS"; past
// `timeAttack` it says the time is up. In peace it is hidden, and reset so that the next attack
// gets its whole time.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class Attack;

class Attack_timer : public platform::Component {
    WUMPLE_COMPONENT(Attack_timer)
public:
    float timer = 0;
    float timeAttack = 60;
    platform::GameObject* timerObj = nullptr;
    platform::Text* timerText = nullptr;
    Attack* attack = nullptr;
    bool timerOn = false;
    bool finishTimer = false;
    float seconds = 0, minutes = 0;

    // "MM:SS" of the whole seconds left of an attack `timeAttack` long, `elapsed` seconds in.
    static std::string Format(float timeAttack, float elapsed);

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
