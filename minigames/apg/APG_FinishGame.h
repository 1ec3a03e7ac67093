// How a game of gift catching ends: won at time-out, lost with the last heart, or left; and
// what each button of the three panels hands back to the main scene.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class APG_Score;
class APG_Timer;
class Loading;

class APG_FinishGame : public platform::Component {
    WUMPLE_COMPONENT(APG_FinishGame)
public:
    platform::GameObject* YouWin = nullptr;
    platform::GameObject* ReturnGameObj = nullptr;  // "leave the game?"
    platform::GameObject* YouLoseObj = nullptr;
    int CountCoinsForWin = 0;
    APG_Score* apg_Score = nullptr;
    APG_Timer* apg_Timer = nullptr;
    Loading* loading = nullptr;

    void YouLose();
    void NoButton();
    void ReturnGame();
    void SaveScoreAPG();
    void ClaimCoins();
    void ClaimExit();
    void Exit();
    void PlayAgain();
    void RestartLoseGame();

    void Awake() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void Finish(const char* operation);
    int Score() const;
    void SetTimeScale(float scale);
};

}  // namespace wumple
