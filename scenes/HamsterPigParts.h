// What the halves of the tapping game's builder share.
#pragma once

#include "scenes/HamsterPigScene.h"
#include "scenes/MiniGameTuning.h"

namespace wumple {
class HP_Instantiate_Player;
class HP_ZeludMove;
class HP_Hearts;
class HP_Clock_Pick;
class HP_Score;
class HP_Timer;
class HP_GameSound;
class HP_FinishGame;
}  // namespace wumple

namespace wumple::hp_scene {

struct Parts {
    HP_Instantiate_Player* spawner = nullptr;
    HP_ZeludMove* pigTap = nullptr;    // the pig template's: its coins are wired to the screen
    HP_Clock_Pick* clockPick = nullptr;  // the clock template's: its "+3 sec" label
    HP_Hearts* hearts = nullptr;
    HP_Score* score = nullptr;
    HP_Timer* timer = nullptr;
    HP_GameSound* sound = nullptr;
    HP_FinishGame* finish = nullptr;
    platform::GameObject* pigCoinPoint = nullptr;
};

// The field, its holes, the scarecrow, the ducks, the clock, and the pig's and bomb's templates.
void BuildWorld(platform::Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Hp& t);
// The canvas: timer, hearts, score and its flying coins, "+3 sec", the pause button and the panels.
void BuildScreen(platform::Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Hp& t);

}  // namespace wumple::hp_scene
