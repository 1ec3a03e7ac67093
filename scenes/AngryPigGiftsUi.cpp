// The gift-catching game's screen: the timer, the hearts, the score and its flying coins, the
// "+ N sec" label, the pause button, and the win, lose and leave panels with their buttons.
#include "minigames/apg/APG_FinishGame.h"
#include "minigames/apg/APG_GameSound.h"
#include "minigames/apg/APG_Player.h"
#include "minigames/apg/APG_Score.h"
#include "minigames/apg/APG_Timer.h"
#include "minigames/apg/APG_TouchMove.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AngryPigGiftsParts.h"
#include "scenes/MiniGameParts.h"

namespace wumple::apg_scene {

using namespace platform;
using namespace minigame_scene;

namespace {

// Needs p.finish and p.score in place. The callbacks copy the component pointer f rather than
// refer to p, so they do not depend on Parts staying alive, but the finish component must live as
// long as the buttons.
void Panels(Scene& s, Kit& kit, GameObject* canvas, Parts& p) {
    APG_FinishGame* f = p.finish;
    GameObject* win = CoverPanel(s, kit, canvas, "YouWin", "Time's up!", "Coins caught:", kGreen);
    p.score->scoreTextWin = PanelScore(s, win);
    PanelButton(s, kit, win, "Claim", "Claim", -1, kGreen, [f] { f->ClaimCoins(); });
    PanelButton(s, kit, win, "PlayAgain", "Play again", 1, kBlue, [f] { f->PlayAgain(); });
    f->YouWin = win;

    // This panel has no score line; only the win panel hands a text to APG_Score.
    GameObject* lose = CoverPanel(s, kit, canvas, "YouLoseObj", "Out of hearts!",
                                  "The bombs got you.\nTry again, or go home with nothing.", kPink);
    PanelButton(s, kit, lose, "TryAgain", "Try again", -1, kGreen, [f] { f->RestartLoseGame(); });
    PanelButton(s, kit, lose, "Home", "Home", 1, kBlue, [f] { f->Exit(); });
    f->YouLoseObj = lose;

    f->ReturnGameObj = LeavePanel(s, kit, canvas, "Coins are paid only when the time is up:\nleaving now pays nothing.", [f] { f->Exit(); },
                                  [f] { f->ReturnGame(); });
}

}  // namespace

// p.player must be set before this runs, as it is dereferenced without a check. The score, timer,
// sound and finish components are created here first, because the widgets and button callbacks
// below take pointers to them.
void BuildScreen(Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Apg& t) {
    GameObject* gm = s.CreateObject("GameManager");
    p.score = gm->AddComponent<APG_Score>();
    p.timer = gm->AddComponent<APG_Timer>();
    p.timer->gameTime = t.gameTime;
    // Both fields start from the same tuning value, so the timer begins at the full game time.
    p.timer->timer = t.gameTime;
    p.sound = gm->AddComponent<APG_GameSound>();
    p.sound->audioSource = gm->AddComponent<AudioSource>();
    p.sound->coin_Dzin = kit.sounds.Get("addCoin");
    p.finish = gm->AddComponent<APG_FinishGame>();
    p.finish->apg_Score = p.score;
    p.finish->apg_Timer = p.timer;

    GameObject* canvas = GameCanvas(s, p.touch);
    p.timer->timeText = TimerPill(s, kit, canvas);
    APG_Player& pl = *p.player;
    HeartRowUi(s, kit, canvas, pl.hearts);
    ScoreCoin coin = ScoreCoinUi(s, kit, canvas);
    // The coin and its text must exist before CoinFlightsUi, which takes the same ScoreCoin.
    p.score->scoreText = coin.text;
    CoinFlightsUi(s, kit, canvas, coin, p.coinPoint, pl.coins);

    // "+ 5 sec" under the timer for a second after a clock.
    GameObject* clockPanel = main_scene::UiHint(s, kit, "ClockCanvas", canvas, {0.5f, 1}, {0, -96}, {200, 60}, "", 34);
    pl.clockCanvas = clockPanel;
    // Relies on UiHint making a child called "Text" with a Text component on it; neither lookup is
    // checked for null. The label itself starts empty.
    pl.textClockAdd = clockPanel->Find("Text")->GetComponent<Text>();
    pl.textClockAdd->color = Color::Hex(0x2f7fd0);
    pl.apg_Score = p.score;
    pl.apg_Timer = p.timer;
    pl.apg_FinishGame = p.finish;
    pl.apg_GameSound = p.sound;

    APG_FinishGame* f = p.finish;
    PauseButton(s, kit, canvas, [f] { f->NoButton(); });
    Panels(s, kit, canvas, p);
    f->loading = main_scene::BuildLoadingScreen(s, canvas);
}

}  // namespace wumple::apg_scene
