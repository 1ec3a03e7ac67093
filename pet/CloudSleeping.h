// The paid shortcut while the pet sleeps: a cloud button opens an offer that refills sleep at
// once for coins.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class Bedroom;
class Wumple;
class ScoreCoinsMain;
class CoinMenuAnim;
class UI_Sounds;

class CloudSleeping : public platform::Component {
    WUMPLE_COMPONENT(CloudSleeping)
public:
    platform::GameObject* speedImage = nullptr;        // the shortcut button
    platform::GameObject* canvasClockSpeed = nullptr;  // the offer panel
    int priceSpeed = 10;
    platform::Text* priceText = nullptr;
    bool isSleep = false;
    Bedroom* bedroom = nullptr;
    Wumple* wumple = nullptr;
    ScoreCoinsMain* scoreCoinsMain = nullptr;
    CoinMenuAnim* coinMenuAnim = nullptr;
    UI_Sounds* ui_sounds = nullptr;

    void OpenClockSpeed();
    void CloseClockSpeed();
    void ButtonYes();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void Click();
};

}  // namespace wumple
