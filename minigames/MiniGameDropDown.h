// The mini-game launcher on the main menu's drop-down: choosing a game saves everything the main
// scene keeps, in one flush, and loads the game through the loading screen. It starts with
// nothing chosen, so any game (the first entry too) is a choice; a game not in this build shows
// greyed and launches nothing.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Dropdown;
}

namespace wumple {

class SaveAllPrefs;
class Loading;
class CloudGame;
class Wumple;
class AgePlayer;
class FoodButton;
class MissionsPrefs;
class ManagerMissions;

class MiniGameDropDown : public platform::Component {
    WUMPLE_COMPONENT(MiniGameDropDown)
public:
    // The drop-down's entries in order: the scene each one loads.
    static constexpr std::array<const char*, 3> kScenes = {"HamsterPig", "AngryPigGifts", "CirclePig"};
    static constexpr const char* kTutorialKey = "isFinishTutorialMiniGames";

    platform::Dropdown* dropdown = nullptr;
    SaveAllPrefs* saveAllPrefs = nullptr;
    Loading* loading = nullptr;
    // The tutorial's mini-game step, reached by name; while the scene has none the launcher
    // writes the step's key itself.
    platform::Component* tutorialNeedMiniGames = nullptr;
    CloudGame* cloudGame = nullptr;
    Wumple* wumple = nullptr;
    AgePlayer* agePlayer = nullptr;
    std::vector<FoodButton*> foodsButtons;
    MissionsPrefs* missionsPrefs = nullptr;
    ManagerMissions* managerMissions = nullptr;

    // Bound to the drop-down: launches the game of its new entry.
    void OnValueChangedAPG();
    // The launch's save steps, in the order the launch runs them (none flushes).
    void SavePrefs();
    void MiniGamesTutorial();
    void SavePrefsMissions();
    // Launches the game of entry `index` (0 .. 2); anything else, or a game not built, does nothing.
    void Launch(int index);
    // Whether the game of entry `index` can be played in this build.
    bool IsBuilt(int index) const;

    void Start() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
