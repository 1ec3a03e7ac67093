// The attack controller of the creature's room: the 3-second siren, the wall coming down, the
// fight and its end once every attacker is down or the time is up. While it runs, taps pay
// nothing, the experience level waits and the care buttons are off.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class Parasite_Animation;
class WallFall;
class SignalLight;
class CM_Instantiate;
class Attack_timer;
class ZB_GetCoins;
class ZB_GetExperience;
class Levels;
class ZB_Tutorial;
class StartAttack;
class AttackSound;

class Attack : public platform::Component {
    WUMPLE_COMPONENT(Attack)
public:
    static constexpr float kSignalSeconds = 3;
    static constexpr float kEndDelay = 1;

    bool isAttack = false;
    bool a = false;             // this attack's first steps are done
    bool b = false;             // the wall was sent down
    bool isSignal = false;      // the siren is over
    bool finishAttack = false;  // the end has begun
    Parasite_Animation* parasite_animattion = nullptr;
    WallFall* wallFall = nullptr;
    SignalLight* signalLight = nullptr;
    CM_Instantiate* cm_instantiate = nullptr;
    Attack_timer* attack_tmer = nullptr;
    ZB_GetCoins* zb_getCoins = nullptr;
    ZB_GetExperience* zb_getExperience = nullptr;
    Levels* levels = nullptr;
    ZB_Tutorial* zb_tutorial = nullptr;
    StartAttack* startAttack = nullptr;
    AttackSound* attackSound = nullptr;
    platform::GameObject* pointCoin = nullptr;
    platform::GameObject* pointCoinAttack = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence SignalCorut();
    platform::Sequence EndCorut();
    [[gnu::noinline]] void EndSteps();
};

}  // namespace wumple
