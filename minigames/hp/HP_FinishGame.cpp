/*
 * Watches the clock for a win, takes the loss through YouLose, and holds the time scale at 0 while
 * one of the panels is up. ReturnGame is the one way back into play, setting the scale to 1 again.
 * The closing buttons go through Finish, which looks the button's name up in a table and hands the
 * score and the win coins to MiniGameHandBack.
 */
#include "minigames/hp/HP_FinishGame.h"

#include "core/Loading.h"
#include "minigames/MiniGameHandBack.h"
#include "minigames/hp/HP_Score.h"
#include "minigames/hp/HP_Timer.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void HP_FinishGame::Start() {
    for (platform::GameObject* panel : {YouWin, ReturnGameObj, YouLoseCanvas})
        if (panel) panel->SetActive(false);
    int score = 0;
    // TakeCarried stands first, so it runs even without a score component. Unless it returns true,
    // the 0 from HP_Score's Awake stays.
    if (MiniGameHandBack::TakeCarried(services(), kHPKeys, score, CountCoinsForWin) && hp_Score)
        hp_Score->hp_score = score;
}

// Once: coins still on their way when the time is up stay where they are, uncounted.
void HP_FinishGame::Update() {
    // The flag a keeps the win to a single frame, as the timer stays at or below 0 afterwards.
    // Without a timer there is no win.
    if (a || !hp_Timer || hp_Timer->timer > 0) return;
    a = true;
    SetTimeScale(0);
    if (YouWin) YouWin->SetActive(true);
}

void HP_FinishGame::SetTimeScale(float scale) {
    if (services().time) services().time->timeScale = scale;
}

// Called by HP_Hearts when the heart row reports its loss.
void HP_FinishGame::YouLose() {
    SetTimeScale(0);
    if (YouLoseCanvas) YouLoseCanvas->SetActive(true);
}

void HP_FinishGame::NoButton() {
    SetTimeScale(0);
    if (ReturnGameObj) ReturnGameObj->SetActive(true);
}

void HP_FinishGame::ReturnGame() {
    SetTimeScale(1);
    if (ReturnGameObj) ReturnGameObj->SetActive(false);
}

// The operation must name a row of kHPFinish; when Row gives null, nothing is handed back. Without
// a score component the score counts as 0.
void HP_FinishGame::Finish(const char* operation) {
    if (const FinishRow* row = MiniGameHandBack::Row(kHPFinish, operation))
        MiniGameHandBack::Finish(services(), kHPKeys, *row, hp_Score ? hp_Score->hp_score : 0, CountCoinsForWin,
                                 loading);
}

// These strings are lookup keys, so renaming a method must leave its string matching the table.
void HP_FinishGame::SaveScoreHP() { Finish("SaveScoreHP"); }
void HP_FinishGame::ClaimExit() { Finish("ClaimExit"); }
void HP_FinishGame::ClaimCoinsWin() { Finish("ClaimCoinsWin"); }
void HP_FinishGame::Exit() { Finish("Exit"); }
void HP_FinishGame::PlayAgain() { Finish("PlayAgain"); }

void HP_FinishGame::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("YouWin", YouWin);
    r.Field("ReturnGameObj", ReturnGameObj);
    r.Field("YouLoseCanvas", YouLoseCanvas);
    r.Field("CountCoinsForWin", CountCoinsForWin);
    r.Field("a", a);
    r.Field("hp_Score", hp_Score);
    r.Field("hp_Timer", hp_Timer);
    r.Field("loading", loading);
    r.Op("YouLose", this, &HP_FinishGame::YouLose);
    r.Op("NoButton", this, &HP_FinishGame::NoButton);
    r.Op("ReturnGame", this, &HP_FinishGame::ReturnGame);
    r.Op("SaveScoreHP", this, &HP_FinishGame::SaveScoreHP);
    r.Op("ClaimExit", this, &HP_FinishGame::ClaimExit);
    r.Op("ClaimCoinsWin", this, &HP_FinishGame::ClaimCoinsWin);
    r.Op("Exit", this, &HP_FinishGame::Exit);
    r.Op("PlayAgain", this, &HP_FinishGame::PlayAgain);
}

}  // namespace wumple
