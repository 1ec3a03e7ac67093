// Step 9: the pet falls ill and takes a free trip to the hospital.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple::platform {
class Button;
class Dropdown;
class ParticleEffect;
class Text;
}  // namespace wumple::platform

namespace wumple {

class AgeIcon;
class Bathroom;
class ChangeMenu;
class Gift;
class GameSound;
class MissionsCanvas;
class OpenMissions;
class ScoreCoinsMain;
class Stage01;
class StoreMain;
class TouchWumpleEvents;
class TutorialWumple;
class UI_Sounds;
class Wumple;

class TutorialNeedHospital : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedHospital)
public:
    bool isFinishHospital = false;
    bool a = false;  // the step was set up
    platform::GameObject* hospitalButton = nullptr;  // the tutorial hospital button

    void ClickHospital();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
