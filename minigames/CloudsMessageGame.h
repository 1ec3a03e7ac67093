// The play-wish cloud: a thought cloud over a well-kept pet with a game in it, once the tutorial
// is over. It stays up when a need drops afterwards and goes only with the stages that have no
// care (the gift box, the egg, the last stage).
#pragma once

#include <functional>

#include "core/SavesOnLeave.h"
#include "platform/math/Math.h"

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
    // The cloud hangs beside this point of the pet, wherever the room puts it.
    platform::GameObject* follow = nullptr;
    platform::Vec3 followOffset{};   // from the pet, in the world
    platform::Vec2 canvasOffset{};   // then on the canvas
    std::function<bool(platform::Vec3, platform::Vec2&)> toCanvas;

    void SavePrefs();

    void Start() override { EnsureLoaded(); }
    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    void SaveForLeave() override { SavePrefs(); }
    void LoadKeys() override;

private:
    void ShowWhenWellKept();
    void FollowThePet();
};

}  // namespace wumple
