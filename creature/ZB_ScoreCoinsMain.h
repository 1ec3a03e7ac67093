// The creature mode's coin balance ("MainScore" in the mode's own save) and its counter.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class ZB_ScoreCoinsMain : public platform::Component {
    WUMPLE_COMPONENT(ZB_ScoreCoinsMain)
public:
    int scoreMainInt = 0;
    platform::Text* scoreMainMenu = nullptr;

    void LoadPrefs();
    // Writes nothing before LoadPrefs has run.
    void SavePrefs();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool loaded_ = false;
    int shown_ = -1;
};

}  // namespace wumple
