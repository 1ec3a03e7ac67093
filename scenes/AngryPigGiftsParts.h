// What the two halves of the gift-catching game's builder share.
#pragma once

#include "scenes/AngryPigGiftsScene.h"
#include "scenes/MiniGameTuning.h"

namespace wumple {
class APG_TouchMove;
class APG_General;
class APG_Cloud;
class APG_Player;
class APG_Ground;
class APG_Score;
class APG_Timer;
class APG_GameSound;
class APG_FinishGame;
}  // namespace wumple

namespace wumple::apg_scene {

struct Parts {
    APG_TouchMove* touch = nullptr;
    APG_General* general = nullptr;
    APG_Cloud* cloud = nullptr;
    APG_Player* player = nullptr;
    APG_Ground* ground = nullptr;
    APG_Score* score = nullptr;
    APG_Timer* timer = nullptr;
    APG_GameSound* sound = nullptr;
    APG_FinishGame* finish = nullptr;
    platform::GameObject* pet = nullptr;
    platform::GameObject* coinPoint = nullptr;
};

// The meadow, the cloud, the pet and the templates of everything that falls.
void BuildWorld(platform::Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Apg& t);
// The canvas: timer, hearts, score, the "+ N sec" label, the pause button and the panels.
void BuildScreen(platform::Scene& s, Kit& kit, Parts& p, const MiniGameTuning::Apg& t);

}  // namespace wumple::apg_scene
