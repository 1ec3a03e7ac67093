// How a game of jumping ends: won with the last donut, or left; and what each button of the win
// and leave panels hands back to the main scene.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class CP_Score;
class Loading;

class CP_FinishGame : public platform::Component {
    WUMPLE_COMPONENT(CP_FinishGame)
public:
    platform::GameObject* YouWin = nullptr;
    platform::GameObject* ReturnGameObj = nullptr;  // "leave the game?"
    bool a = false;                                // won
    platform::GameObject* pointsDonut = nullptr;    // the bubbles' parent
    CP_Score* cp_Score = nullptr;
    Loading* loading = nullptr;

    void NoButton();
    void ReturnGame();
    void SaveScoreCP();
    void ClaimCoinsWin();
    void ClaimExit();
    void Exit();
    void PlayAgain();

    // Bubbles still to eat (one being eaten this frame no longer counts).
    int BubblesLeft() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void Finish(const char* operation);
    void SetTimeScale(float scale);
};

}  // namespace wumple
