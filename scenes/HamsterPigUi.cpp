// The tapping game's screen: the timer, the hearts, the score and its flying coins, the
// "+3 sec" of a caught clock, the pause button, and the win, lose and leave panels.
#include "minigames/hp/HP_Clock_Pick.h"
#include "minigames/hp/HP_FinishGame.h"
#include "minigames/hp/HP_Hearts.h"
#include "minigames/hp/HP_Score.h"
#include "minigames/hp/HP_Timer.h"
#include "minigames/hp/HP_ZeludMove.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "scenes/HamsterPigParts.h"
#include "scenes/MiniGameParts.h"

namespace wumple::hp_scene {

using namespace platform;
using namespace minigame_scene;

namespace {

void Panels(Scene& s, Kit& kit, GameObject* canvas, Parts& p) {
    HP_FinishGame* f = p.finish;
    GameObject* win = CoverPanel(s, kit, canvas, "YouWin", "Time's up!", "Coins won:", kGreen);
    p.score->scoreTextWin = PanelScore(s, win);
    PanelButton(s, kit, win, "Claim", "Claim", -1, kGreen, [f] { f->ClaimExit(); });
    // A replay keeps what was won: it is saved first and carried into the next game.
    PanelButton(s, kit, win, "PlayAgain", "Play again", 1, kBlue, [f] {
        f->SaveScoreHP();
        f->PlayAgain();
    });
    f->YouWin = win;

    GameObject* lose = CoverPanel(s, kit, canvas, "YouLoseCanvas", "Out of hearts!",
                                  "Bombs are not for tapping!\nTake your coins home, or try again.", kPink);
    PanelButton(s, kit, lose, "TryAgain", "Try again", -1, kGreen, [f] { f->PlayAgain(); });
    PanelButton(s, kit, lose, "TakeCoins", "Take coins", 1, kBlue, [f] { f->ClaimCoinsWin(); });
    f->YouLoseCanvas = lose;

    f->ReturnGameObj = LeavePanel(s, kit, canvas, "Coins are paid only when the time is up:\nleaving now pays nothing.", [f] { f->Exit(); },
                                  [f] { f->ReturnGame(); });
}

}  // namespace

void BuildScreen(Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Hp&) {
    // No mover: a press anywhere the UI leaves free goes to the field's pigs, bombs, ducks,
    // scarecrow and clock.
    GameObject* canvas = GameCanvas(s, nullptr);
    p.timer->timeText = TimerPill(s, kit, canvas);
    HeartRowUi(s, kit, canvas, p.hearts->hearts);
    ScoreCoin coin = ScoreCoinUi(s, kit, canvas);
    p.score->scoreText = coin.text;
    CoinFlightsUi(s, kit, canvas, coin, p.pigCoinPoint, p.pigTap->coins);

    GameObject* plus = main_scene::UiHint(s, kit, "CanvasClock", canvas, {0.5f, 0.5f}, {0, 0}, {170, 60}, "+3 sec", 34);
    plus->Find("Text")->GetComponent<Text>()->color = Color::Hex(0x2f7fd0);
    p.clockPick->canvasClock = plus;
    p.clockPick->toCanvas = [&s](Vec3 world, Vec2& out) { return main_scene::CanvasPointOf(s, world, out); };

    HP_FinishGame* f = p.finish;
    PauseButton(s, kit, canvas, [f] { f->NoButton(); });
    Panels(s, kit, canvas, p);
    f->loading = main_scene::BuildLoadingScreen(s, canvas);
}

}  // namespace wumple::hp_scene
