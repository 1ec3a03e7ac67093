// The play-wish cloud: a thought cloud over a well-kept pet with a game in it, once the tutorial
// is over. It stays up when a need drops afterwards and goes only with the stages that have no
// care (the gift box, the egg, the last stage).
#pragma once

#include "core/SavesOnLeave.h"

namespace wumple {

class Wumple;
class AgePlayer;
class TutorialWumple;

class CloudsMessageGame : public SavesOnLeave {
    WUMPLE_COMPONENT(CloudsMessageGame)
public:
    static constexpr const char* kKey = "isGame";

    platform::GameObject* cloudGame = nullptr;
    bool isGame = false;
    float timerCloud = 0;         // seconds; never reset
    float timeForOpenCloud = 60;  // seconds
    Wumple* wumple = nullptr;
    AgePlayer* agePlayer = nullptr;
    TutorialWumple* tutorialWumple = nullptr;

    void SavePrefs();

    void Start() override { EnsureLoaded(); }
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefs(); }
    void LoadKeys() override;

private:
    void ShowWhenWellKept();
};

}  // namespace wumple
