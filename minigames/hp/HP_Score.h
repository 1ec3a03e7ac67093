// The tapping game's points (the coins it wins), shown on the playing screen and on the win
// panel. Set to 0 as the scene is made, before the finish component carries a saved score in.
#pragma once

#include "minigames/ScoreTexts.h"
#include "platform/scene/Component.h"

namespace wumple {

class HP_Score : public platform::Component {
    WUMPLE_COMPONENT(HP_Score)
public:
    static constexpr const char* kStartEvent = "HP_mini_game_start";

    int hp_score = 0;
    platform::Text* scoreText = nullptr;
    platform::Text* scoreTextWin = nullptr;

    // One coin landed.
    void AddPoint();

    void Awake() override { hp_score = 0; }
    void Start() override;
    void Update() override { texts_.Show(hp_score); }
    void Reflect(platform::Reflector& r) override;

private:
    ScoreTexts texts_;
};

}  // namespace wumple
