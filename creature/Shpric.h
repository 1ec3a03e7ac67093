// The hospital: the syringe cures the creature for a fee. A balance only equal to the fee is
// not enough; then, after the tutorial, an attack comes instead. The fee is taken after the
// cure as a count-down that never goes below 0, so coins spent or won meanwhile stay.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class Image;
}

namespace wumple {

class ZB_Sounds;
class ZB_Wumple;
class ZB_ScoreCoinsMain;
class Room_sounds;
class ZB_Tutorial;
class ZB_Development;
class Attack;
class Levels;
class ZB_GetExperience;
class CountUp;

class Shpric : public platform::Component {
    WUMPLE_COMPONENT(Shpric)
public:
    static constexpr float kHealthy = 95;
    static constexpr float kCure = 20;
    static constexpr float kCountUpSpeed = 0.5f;
    static constexpr float kFeeDelay = 1.5f;

    platform::Animator* animator = nullptr;
    float shpricAnimation = 2;  // the syringe's clip, seconds
    ZB_Sounds* zb_sounds = nullptr;
    ZB_Wumple* zb_wumple = nullptr;
    bool isHospital = false;
    int coinCount = 30;
    ZB_ScoreCoinsMain* sc_scoreCoinMain = nullptr;
    Room_sounds* room_sounds = nullptr;
    ZB_Tutorial* zb_tutorial = nullptr;
    platform::Image* sickFillImage = nullptr;
    ZB_Development* zb_development = nullptr;
    Attack* attack = nullptr;
    Levels* levels = nullptr;
    int expCount = 0;
    ZB_GetExperience* zb_getExperience = nullptr;
    ZB_ScoreCoinsMain* zb_scoreCoinsMain = nullptr;
    platform::GameObject* syringe = nullptr;  // shown while its clip plays, the plunger going in
    platform::GameObject* plunger = nullptr;

    void Hospital();
    void SoundShpric();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence HospitalCorut();
    platform::Sequence FeeCorut(int fee);
    // One frame of the fee (kept out of the coroutine: the web compiler's coroutine pass
    // crashed on it inlined); true when it is all taken.
    [[gnu::noinline]] bool FeeStep(CountUp& count);
    [[gnu::noinline]] bool CureStart();
    [[gnu::noinline]] void CureDone();
    [[gnu::noinline]] void Refuse();
};

}  // namespace wumple
