// The age icon and the age screen: the stage number, the time left in the stage and its
// progress slider.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
class Slider;
}

namespace wumple {

class AgePlayer;
class AgeFloat;

class AgeIcon : public platform::Component {
    WUMPLE_COMPONENT(AgeIcon)
public:
    platform::GameObject* ageScreen = nullptr;
    platform::Text* ageText = nullptr;
    platform::Text* ageTextIconAge = nullptr;
    platform::Text* minutesText = nullptr;
    platform::Text* minutesTextIconAge = nullptr;
    platform::Slider* slider = nullptr;
    platform::GameObject* ClockObj = nullptr;
    platform::GameObject* CoinsObj = nullptr;
    float seconds = 0, minutes = 0, hours = 0;
    float minushoursMinuts = 0;    // minutes left past the whole hours
    float minusMinutsSeconds = 0;  // seconds left past the whole minutes
    float valueSlider = 0;
    float secForNotification = 0;  // seconds left in the stage, never below 0
    AgePlayer* agePlayer = nullptr;
    AgeFloat* ageFloat = nullptr;

    void MinutesSeconds();
    void ClickAgeIcon();
    void CloseAgeIcon();

    // "1h 5m 30sec" and "1:05:30".
    static std::string ScreenTimeText(int hours, int minutes, int seconds);
    static std::string IconTimeText(int hours, int minutes, int seconds);

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
