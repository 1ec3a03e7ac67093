// The jumping game's points, shown on the playing screen and on the win panel. Its start tells
// the analytics a game began; ExitCPGame is the way home that writes nothing.
#pragma once

#include "minigames/ScoreTexts.h"
#include "platform/scene/Component.h"

namespace wumple {

class CP_Score : public platform::Component {
    WUMPLE_COMPONENT(CP_Score)
public:
    static constexpr const char* kStartEvent = "CP_mini_game_start";

    int cp_score = 0;
    platform::Text* scoreText = nullptr;
    platform::Text* scoreTextWin = nullptr;

    // Home at once, without the loading screen; nothing is written.
    void ExitCPGame();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    ScoreTexts texts_;
};

}  // namespace wumple
