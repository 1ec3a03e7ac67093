/*
 * Ends the jumping game and passes its score on. Update watches the bubbles and shows the win
 * panel once; NoButton and ReturnGame open and close the leave panel, and the remaining buttons go
 * through Finish. The time scale is shared by these steps: 0 while a panel is up, 1 on return.
 */
#include "minigames/cp/CP_FinishGame.h"

#include "core/Loading.h"
#include "minigames/MiniGameHandBack.h"
#include "minigames/cp/CP_Score.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflect.h"

namespace wumple {

void CP_FinishGame::Awake() {
    for (platform::GameObject* panel : {YouWin, ReturnGameObj})
        if (panel) panel->SetActive(false);
}

// After every Awake, so after CP_Score's reset: a result saved before a replay carries over.
void CP_FinishGame::Start() {
    int score = 0, unused = 0;
    // The second carried value has no use in this game; Finish hands back 0 in its place.
    MiniGameHandBack::TakeCarried(services(), kCPKeys, score, unused);
    if (cp_Score) cp_Score->cp_score = score;
}

// Counts by each child's own active flag, because CP_Jump switches an eaten bubble off before it
// is freed. Without a parent the count is 0, which Update takes as won.
int CP_FinishGame::BubblesLeft() const {
    if (!pointsDonut) return 0;
    int n = 0;
    for (const auto& b : pointsDonut->children())
        if (b->activeSelf()) ++n;
    return n;
}

void CP_FinishGame::Update() {
    if (a || BubblesLeft() > 0) return;
    // Set once and not cleared in this class, so the panel and the time stop are not repeated
    // every frame.
    a = true;
    SetTimeScale(0);
    if (YouWin) YouWin->SetActive(true);
}

void CP_FinishGame::SetTimeScale(float scale) {
    if (services().time) services().time->timeScale = scale;
}

void CP_FinishGame::NoButton() {
    SetTimeScale(0);
    if (ReturnGameObj) ReturnGameObj->SetActive(true);
}

void CP_FinishGame::ReturnGame() {
    SetTimeScale(1);
    if (ReturnGameObj) ReturnGameObj->SetActive(false);
}

void CP_FinishGame::Finish(const char* operation) {
    // The name must match a row of kCPFinish; with no matching row the button does nothing.
    // Without a score object, 0 is handed back.
    if (const FinishRow* row = MiniGameHandBack::Row(kCPFinish, operation))
        MiniGameHandBack::Finish(services(), kCPKeys, *row, cp_Score ? cp_Score->cp_score : 0, 0, loading);
}

void CP_FinishGame::SaveScoreCP() { Finish("SaveScoreCP"); }
void CP_FinishGame::ClaimCoinsWin() { Finish("ClaimCoinsWin"); }
void CP_FinishGame::ClaimExit() { Finish("ClaimExit"); }
void CP_FinishGame::Exit() { Finish("Exit"); }
void CP_FinishGame::PlayAgain() { Finish("PlayAgain"); }

void CP_FinishGame::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("YouWin", YouWin);
    r.Field("ReturnGameObj", ReturnGameObj);
    r.Field("a", a);
    r.Field("pointsDonut", pointsDonut);
    r.Field("cp_Score", cp_Score);
    r.Field("loading", loading);
    r.Op("NoButton", this, &CP_FinishGame::NoButton);
    r.Op("ReturnGame", this, &CP_FinishGame::ReturnGame);
    r.Op("SaveScoreCP", this, &CP_FinishGame::SaveScoreCP);
    r.Op("ClaimCoinsWin", this, &CP_FinishGame::ClaimCoinsWin);
    r.Op("ClaimExit", this, &CP_FinishGame::ClaimExit);
    r.Op("Exit", this, &CP_FinishGame::Exit);
    r.Op("PlayAgain", this, &CP_FinishGame::PlayAgain);
}

}  // namespace wumple
