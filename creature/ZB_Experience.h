// Experience: three experience levels and a final state. Each level-up unlocks foods; the bar
// shows the way to the next one. Level-ups wait while an attack runs.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Slider;
class Text;
}

namespace wumple {

class NextExperience;
class Attack;

class ZB_Experience : public platform::Component {
    WUMPLE_COMPONENT(ZB_Experience)
public:
    int experience = 0;
    int needExperience1lev = 100, needExperience2lev = 200, needExperience3lev = 300;
    bool expLev1 = false, expLev2 = false, expLev3 = false, expLev4 = false;
    int curExpLevel = 1;
    platform::Slider* slider = nullptr;
    float procent = 0;
    platform::Text* textProcent = nullptr;
    platform::Text* textExp = nullptr;
    platform::Text* levExpText = nullptr;
    NextExperience* nextExperience = nullptr;
    Attack* attack = nullptr;

    void LoadPrefs();
    // The experience and its level flags ("expLev4" too); nothing before LoadPrefs has run.
    void SavePrefs();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void Show(int level, int need);
    bool loaded_ = false;
};

}  // namespace wumple
