// Development: the creature's progress toward its next level, shown on the level icon's bar.
// Care actions add to it with a count-up and a ring that fades round the icon.
#pragma once

#include "creature/CountUp.h"

#include "platform/scene/Component.h"

namespace wumple::platform {
class Image;
class ClipPlayer;
}

namespace wumple {

class Levels;
class Room_sounds;

class ZB_Development : public platform::Component {
    WUMPLE_COMPONENT(ZB_Development)
public:
    float development = 0;
    float needDevelopmentLev1 = 50, needDevelopmentLev2 = 100, needDevelopmentLev3 = 200;
    float curNeedDevelopment = 50;
    float procent = 0;
    int addDevEat = 10, addDevSick = 10, addDevWash = 10, addDevHappy = 10, addDevSleep = 10;
    platform::Image* ageIconFillImage = nullptr;
    platform::ClipPlayer* ageTextAnimation = nullptr;
    platform::Image* ringImage = nullptr;
    Room_sounds* room_sounds = nullptr;
    Levels* levels = nullptr;

    // Adds `countDevelopment` over 1 / speed seconds in whole steps.
    void DevelopmentAdd(int countDevelopment, float speed);
    // Shows the ring at full strength; it fades by a third a second and hides 2 s after.
    void RingAge();

    void LoadPrefs();
    // Writes nothing before LoadPrefs has run.
    void SavePrefs();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence CountUpCorut(int amount, float speed);
    // One frame of a count-up; false once it has ended.
    bool CountUpStep(CountUp& count);
    platform::Sequence RingCorut();
    void ShowBar();
    platform::SequenceId ring_ = 0;
    bool loaded_ = false;
};

}  // namespace wumple
