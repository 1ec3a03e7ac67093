// What the two halves of the jumping game's builder share.
#pragma once

#include "scenes/CirclePigScene.h"
#include "scenes/CirclePigTuning.h"

namespace wumple {
class CP_LookAt_Move;
class CP_Jump;
class CP_Muha;
class CP_Sin;
class CP_Coins;
class CP_GameSound;
class CP_Score;
class CP_FinishGame;
}  // namespace wumple

namespace wumple::cp_scene {

using main_scene::Kit;

struct Parts {
    CP_LookAt_Move* move = nullptr;
    CP_Jump* jump = nullptr;
    CP_Muha* muha = nullptr;
    CP_Sin* sin = nullptr;
    CP_Coins* coins = nullptr;
    CP_GameSound* sound = nullptr;
    CP_Score* score = nullptr;
    CP_FinishGame* finish = nullptr;
    platform::GameObject* pet = nullptr;
    platform::GameObject* bubbles = nullptr;  // the bubbles' parent
};

// The ring, the centre and its ball, the pet, the bubbles with their donuts, the fly; and the
// game's manager with its sound, score and finish.
void BuildWorld(platform::Scene& s, Kit& kit, Parts& p, const CirclePigTuning& t);
// The canvas: the tap area, the score and its flying coins, the pause button and the panels.
void BuildScreen(platform::Scene& s, Kit& kit, Parts& p);

}  // namespace wumple::cp_scene
