// The jumping game's screen: the tap area that makes the pet jump, the score and its flying
// coins, the pause button, a first hint, and the win and leave panels with their buttons.
#include "minigames/cp/CP_Coins.h"
#include "minigames/cp/CP_FinishGame.h"
#include "minigames/cp/CP_Jump.h"
#include "minigames/cp/CP_Score.h"
#include "minigames/cp/CP_TapArea.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/CirclePigParts.h"
#include "scenes/MiniGameParts.h"

namespace wumple::cp_scene {

using namespace platform;
using namespace minigame_scene;

namespace {

void TapArea(Scene& s, Kit& kit, GameObject* canvas, Parts& p) {
    // Under every other control of the canvas, over the drag area.
    GameObject* area = main_scene::UiImage(s, "TapArea", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720}, Color(1, 1, 1, 0));
    area->GetComponent<RectTransform>()->Stretch();
    auto* tap = area->AddComponent<CP_TapArea>();
    tap->cp_Jump = p.jump;
    tap->cp_Sin = p.sin;
    tap->hint = main_scene::UiHint(s, kit, "TapHint", canvas, {0.5f, 0}, {0, 36}, {420, 64}, "Tap to jump for the donuts!", 30);
    tap->hint->SetActive(true);
}

void Panels(Scene& s, Kit& kit, GameObject* canvas, Parts& p) {
    CP_FinishGame* f = p.finish;
    GameObject* win = CoverPanel(s, kit, canvas, "YouWin", "All donuts eaten!", "Coins won:", kGreen);
    p.score->scoreTextWin = PanelScore(s, win);
    PanelButton(s, kit, win, "Claim", "Claim", -1, kGreen, [f] { f->ClaimCoinsWin(); });
    // A replay keeps what was won: saved first, carried into the next round.
    PanelButton(s, kit, win, "PlayAgain", "Play again", 1, kBlue, [f] {
        f->SaveScoreCP();
        f->PlayAgain();
    });
    // The corner's cross closes the panel and still pays, without the win's extras.
    GameObject* close = main_scene::UiImage(s, "Close", win->Find("Card"), {1, 1}, {-14, -14}, {64, 64}, kPink);
    close->GetComponent<Image>()->sprite = kit.icons->Get("button_round");
    main_scene::UiIcon(s, kit, "Cross", close, "close", {0.5f, 0.5f}, {0, 0}, {36, 36});
    main_scene::UiButton(close, [f] { f->ClaimExit(); });
    f->YouWin = win;

    f->ReturnGameObj = LeavePanel(s, kit, canvas, "The coins are paid when every donut is eaten:\nleaving now pays nothing.", [f] { f->Exit(); },
                                  [f] { f->ReturnGame(); });
}

}  // namespace

void BuildScreen(Scene& s, Kit& kit, Parts& p) {
    GameObject* canvas = GameCanvas(s, nullptr);
    TapArea(s, kit, canvas, p);
    ScoreCoin coin = ScoreCoinUi(s, kit, canvas);
    p.score->scoreText = coin.text;
    CoinFlightsUi(s, kit, canvas, coin, p.pet, p.coins->coins);
    CP_FinishGame* f = p.finish;
    PauseButton(s, kit, canvas, [f] { f->NoButton(); });
    Panels(s, kit, canvas, p);
    f->loading = main_scene::BuildLoadingScreen(s, canvas);
}

}  // namespace wumple::cp_scene
