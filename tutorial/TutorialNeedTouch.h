// Step 11: the pet touched.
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

class TutorialNeedTouch : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedTouch)
public:
    bool isTouches = false;
    bool a = false;  // the step was set up
    platform::GameObject* touchTarget = nullptr;

    void ClickTouchDrag();
    void StartDrag();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool Active() const;
};

}  // namespace wumple
