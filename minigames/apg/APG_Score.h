// The gift-catching game's points (the coins it wins), shown on the playing screen and on the
// win panel. Its start tells the analytics a game began.
#pragma once

#include "minigames/ScoreTexts.h"
#include "platform/scene/Component.h"

namespace wumple {

class APG_Score : public platform::Component {
    WUMPLE_COMPONENT(APG_Score)
public:
    static constexpr const char* kStartEvent = "APG_mini_game_start";

    int apg_score = 0;
    platform::Text* scoreText = nullptr;
    platform::Text* scoreTextWin = nullptr;

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    ScoreTexts texts_;
};

}  // namespace wumple
