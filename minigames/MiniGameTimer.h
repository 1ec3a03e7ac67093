// A mini-game's clock: counts the game's seconds down to 0 and shows the whole seconds left as
// "N sec". Each game puts it under its own name (APG_Timer ...).
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class MiniGameTimer : public platform::Component {
public:
    float gameTime = 60;  // seconds, the length of a game
    float timer = 0;      // seconds left
    platform::Text* timeText = nullptr;

    // "59 sec" for 59.7 seconds left.
    static std::string Caption(float secondsLeft);

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    int shown_ = -1;  // the whole seconds on the text, so it is only touched on a change
};

}  // namespace wumple
