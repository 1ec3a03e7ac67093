// Step 7: the mini-game menu opened; the launcher also writes this step's flag.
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

class TutorialNeedMiniGames : public TutorialStep {
    WUMPLE_COMPONENT(TutorialNeedMiniGames)
public:
    bool isNeedPickGame = false;
    bool isFinishTutorialMiniGames = false;
    bool a = false;  // the cloud and panel were shown
    platform::GameObject* panel = nullptr;       // the mini-game panel
    platform::GameObject* listTarget = nullptr;  // on the open list
    StoreMain* storeMain = nullptr;

    void ActivateMiniZone();
    // The mini-game menu was chosen (through GameManager.SelectDropMiniGames).
    void SelectDropMiniGames();
    void SavePrefsMiniGames();
    void LoadPrefsMiniGames();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
