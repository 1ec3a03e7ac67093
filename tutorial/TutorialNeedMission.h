// Step 10: the mission list, a mission's window, and its refuse button.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple::platform {
class Button;
}  // namespace wumple::platform

namespace wumple {

class MissionsCanvas;
class OpenMissions;

class TutorialNeedMission : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedMission)
public:
    bool isFinishMissionTutorial = false;
    bool isClicked = false;
    bool isClickedMission1 = false;
    bool readyMission = false;  // the mission buttons work before the tutorial ends
    bool a = false, b = false, c = false, d = false, e = false;  // each once
    platform::Button* missionButton = nullptr;
    platform::Button* missionTextButton = nullptr;
    platform::GameObject* missionTarget = nullptr;
    platform::GameObject* menuTarget = nullptr;    // on the first mission of the list
    platform::GameObject* windowTarget = nullptr;  // on the mission window's refuse button
    platform::GameObject* refuseButton = nullptr;
    MissionsCanvas* missionsCanvas = nullptr;
    OpenMissions* openMissions = nullptr;

    void ClickMissionButton();
    void ClickButtonNoTut();
    // A mission window opened while the button had been pressed.
    void MissionWindowOpened();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void UpdateButtons();
};

}  // namespace wumple
