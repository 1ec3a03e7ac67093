// Step 7: the mini-game menu opened; the launcher also writes this step's flag.
#pragma once

#include <string>

#include "platform/sequence/Sequence.h"
#include "tutorial/TutorialStep.h"

namespace wumple {

class StoreMain;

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
