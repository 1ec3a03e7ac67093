// The bathroom's tap areas (bath, toilet, radio, shampoos, cream, plunger) and its two timers:
// for three seconds after the toilet the pet is "on the toilet" and touch reactions wait.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class Shampoo;
class Vantuz;

class Wumple;
class AgePlayer;
class MainEmocions;
class GameSound;
class BackGroundSound;
class ParametrsMain;
class ManagerMissions;

class Bathroom : public platform::Component {
    WUMPLE_COMPONENT(Bathroom)
public:
    static constexpr float kBusySeconds = 3;
    static constexpr float kLeftRoomSeconds = 3.5f;

    float timerBathroom = 3;
    float timerToilet = 3;  // seconds since the last toilet visit
    bool IsToilet = false;
    bool IsBathForTouch = false;
    bool IsToiletForTouch = false;
    float AddHappyBath = 15;
    float AddToiletCount = 30;
    float AddBathCount = 0;
    float AddHappyKaka = 0;

    ::wumple::Wumple* wumple = nullptr;
    AgePlayer* agePlayer = nullptr;
    ::wumple::MainEmocions* MainEmocions = nullptr;
    ::wumple::GameSound* GameSound = nullptr;
    ::wumple::BackGroundSound* BackGroundSound = nullptr;
    ParametrsMain* parametrsMain = nullptr;
    // Three shampoo bottles and the cream jar, the plunger, and the mission manager (toiletCount,
    // CompaireMissoins), which is reached by name until it joins the house.
    Shampoo* ShampooScript1 = nullptr;
    Shampoo* ShampooScript2 = nullptr;
    Shampoo* ShampooScript3 = nullptr;
    Shampoo* ShampooScript4 = nullptr;
    ::wumple::Vantuz* Vantuz = nullptr;
    ManagerMissions* managerMissions = nullptr;

    void Wash();
    void Toilet();
    void Radio();
    void Shampoo1();
    void Shampoo2();
    void Shampoo3();
    void KremA();
    void VantuzA();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    void RefreshFlags();
};

}  // namespace wumple
