// The sickness panel: shows the price of a hospital stay, takes the coins on confirm and, after a
// short pause, sends the pet to the hospital in daylight with the ward's sound.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class UI_Sounds;
class GameSound;
class ScoreCoinsMain;
class CoinMenuAnim;
class HospitalMove;
class DayNight;

class SickMenu : public platform::Component {
    WUMPLE_COMPONENT(SickMenu)
public:
    static constexpr float kTreatmentDelay = 0.5f;  // seconds between paying and the room change

    platform::GameObject* sickMenu = nullptr;  // the panel
    platform::Text* sickPriceText = nullptr;
    int sickPrice = 25;
    UI_Sounds* ui_sounds = nullptr;
    GameSound* gameSound = nullptr;
    ScoreCoinsMain* scoreCoinsMain = nullptr;
    CoinMenuAnim* coinMenuAnim = nullptr;
    HospitalMove* hospitalMove = nullptr;
    DayNight* dayNight = nullptr;

    void OpenSickMenu();
    void CloseSickMenu();
    void Yes();
    // The pause, then the stay, the day lights and the hospital sound; the tutorial's free trip
    // starts here too.
    void StartTreatment();

    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence Treatment();
    void Click();
};

}  // namespace wumple
