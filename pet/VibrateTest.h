// A developer panel for trying the device vibration: the default buzz, 100, 500 and 2000 ms,
// and cancel. Its opener is shown only in developer mode.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class VibrateTest : public platform::Component {
    WUMPLE_COMPONENT(VibrateTest)
public:
    static constexpr int kDefaultMilliseconds = 400;

    platform::GameObject* panel = nullptr;
    platform::GameObject* openButton = nullptr;

    void VibrateDefault();
    void Vibrate100();
    void Vibrate500();
    void Vibrate2000();
    void Cancel();
    void OpenPanel();
    void ClosePanel();

    void Start() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
