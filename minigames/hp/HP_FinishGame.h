// How a game of tapping ends: won when the time is up, lost with the last heart, or left; and
// what each button of the three panels hands back to the main scene.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class HP_Score;
class HP_Timer;
class Loading;

class HP_FinishGame : public platform::Component {
    WUMPLE_COMPONENT(HP_FinishGame)
public:
    platform::GameObject* YouWin = nullptr;
    platform::GameObject* ReturnGameObj = nullptr;  // "leave the game?"
    platform::GameObject* YouLoseCanvas = nullptr;
    int CountCoinsForWin = 0;
    bool a = false;  // won
    HP_Score* hp_Score = nullptr;
    HP_Timer* hp_Timer = nullptr;
    Loading* loading = nullptr;

    void YouLose();
    void NoButton();
    void ReturnGame();
    void SaveScoreHP();
    void ClaimExit();
    void ClaimCoinsWin();
    void Exit();
    void PlayAgain();

    // After every Awake, so the score's reset to 0 has run: a score saved before a replay is
    // carried in over it.
    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void Finish(const char* operation);
    void SetTimeScale(float scale);
};

}  // namespace wumple
