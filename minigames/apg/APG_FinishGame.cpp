/*
 * Decides when a game ends and passes the outcome to the hand-back. Awake takes over an unpaid
 * result, Update watches the timer for the win, and YouLose and NoButton open the other two panels
 * with time stopped. Each button then names a row of kAPGFinish, which settles what is saved and
 * where the game goes.
 */
#include "minigames/apg/APG_FinishGame.h"

#include "core/Loading.h"
#include "minigames/MiniGameHandBack.h"
#include "minigames/apg/APG_Score.h"
#include "minigames/apg/APG_Timer.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

// Before any start: the panels hidden, and a result not paid yet carried into this game.
void APG_FinishGame::Awake() {
    for (platform::GameObject* panel : {YouWin, ReturnGameObj, YouLoseObj})
        if (panel) panel->SetActive(false);
    int score = 0;
    // With nothing carried, score stays 0 and the new game starts from there; otherwise
    // CountCoinsForWin grows by the stored count.
    MiniGameHandBack::TakeCarried(services(), kAPGKeys, score, CountCoinsForWin);
    if (apg_Score) apg_Score->apg_score = score;
}

// Every frame, with no latch: once the panel shows, time stands still until a button leaves.
void APG_FinishGame::Update() {
    // A timer at 0 means the game is won, so the timer must have been filled from its gameTime
    // before this first runs.
    if (!apg_Timer || apg_Timer->timer > 0) return;
    SetTimeScale(0);
    if (YouWin) YouWin->SetActive(true);
}

void APG_FinishGame::SetTimeScale(float scale) {
    if (services().time) services().time->timeScale = scale;
}

int APG_FinishGame::Score() const { return apg_Score ? apg_Score->apg_score : 0; }

void APG_FinishGame::YouLose() {
    SetTimeScale(0);
    if (YouLoseObj) YouLoseObj->SetActive(true);
}

void APG_FinishGame::NoButton() {
    SetTimeScale(0);
    if (ReturnGameObj) ReturnGameObj->SetActive(true);
}

// Undoes NoButton: time runs again and the game goes on where it stopped.
void APG_FinishGame::ReturnGame() {
    SetTimeScale(1);
    if (ReturnGameObj) ReturnGameObj->SetActive(false);
}

// Its row stays in the scene and leaves the time scale alone, so saving does not unfreeze a game
// stopped by a panel.
void APG_FinishGame::SaveScoreAPG() { Finish("SaveScoreAPG"); }

void APG_FinishGame::Finish(const char* operation) {
    // The name must match a row exactly; an unknown one does nothing.
    if (const FinishRow* row = MiniGameHandBack::Row(kAPGFinish, operation))
        MiniGameHandBack::Finish(services(), kAPGKeys, *row, Score(), CountCoinsForWin, loading);
}

// The buttons differ only by their rows. With a score of 30, ClaimCoins stores 30, sets the flag
// and the mission key and adds the happiness value, while Exit only clears the mission key.
void APG_FinishGame::ClaimCoins() { Finish("ClaimCoins"); }
void APG_FinishGame::ClaimExit() { Finish("ClaimExit"); }
void APG_FinishGame::Exit() { Finish("Exit"); }
void APG_FinishGame::PlayAgain() { Finish("PlayAgain"); }
void APG_FinishGame::RestartLoseGame() { Finish("RestartLoseGame"); }

void APG_FinishGame::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("YouWin", YouWin);
    r.Field("ReturnGameObj", ReturnGameObj);
    r.Field("YouLoseObj", YouLoseObj);
    r.Field("CountCoinsForWin", CountCoinsForWin);
    r.Field("apg_Score", apg_Score);
    r.Field("apg_Timer", apg_Timer);
    r.Field("loading", loading);
    r.Op("YouLose", this, &APG_FinishGame::YouLose);
    r.Op("NoButton", this, &APG_FinishGame::NoButton);
    r.Op("ReturnGame", this, &APG_FinishGame::ReturnGame);
    r.Op("SaveScoreAPG", this, &APG_FinishGame::SaveScoreAPG);
    r.Op("ClaimCoins", this, &APG_FinishGame::ClaimCoins);
    r.Op("ClaimExit", this, &APG_FinishGame::ClaimExit);
    r.Op("Exit", this, &APG_FinishGame::Exit);
    r.Op("PlayAgain", this, &APG_FinishGame::PlayAgain);
    r.Op("RestartLoseGame", this, &APG_FinishGame::RestartLoseGame);
}

}  // namespace wumple
