// A switch for recording promotional video: set, it hides the listed objects, components and
// interface once and keeps the background music silent; cleared, it shows them all again once.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple {

class BackGroundSound;

class SettingForVideoRecorder : public platform::Component {
    WUMPLE_COMPONENT(SettingForVideoRecorder)
public:
    std::vector<platform::GameObject*> disabledObjects;
    std::vector<platform::Component*> disabledScripts;
    std::vector<platform::GameObject*> disableUI;
    bool isDisabledObj = false;
    bool bbb = false;  // everything shown since the switch was last cleared
    bool aaa = false;  // everything hidden since the switch was last set
    BackGroundSound* backGroundSound = nullptr;
    platform::AudioSource* audioSource = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void ShowAll(bool shown);
};

}  // namespace wumple
