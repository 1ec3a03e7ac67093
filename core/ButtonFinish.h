// The end of the story, on the last-stage pig: the end cloud over it opens the confirmation;
// "yes" cannot be taken back: the pig says yes, everything is saved, and the end story loads.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class SaveAllPrefs;
class Loading;

class ButtonFinish : public platform::Component {
    WUMPLE_COMPONENT(ButtonFinish)
public:
    static constexpr float kLeaveDelay = 3;  // seconds of the pig's yes before the story loads

    platform::GameObject* bathCanvas = nullptr;
    platform::GameObject* MainButtons = nullptr;
    platform::GameObject* FinishGame = nullptr;  // the confirmation panel
    platform::GameObject* endCloud = nullptr;    // shown with the pig while no answer is given
    platform::Animator* AnimatorPig8 = nullptr;
    platform::Component* LE = nullptr;  // the eyes' look at the player
    platform::Component* RE = nullptr;
    bool isExitPig = false;
    bool a = false;
    SaveAllPrefs* saveAllPrefs = nullptr;
    Loading* loading = nullptr;

    void PickEndCloud();
    void Button_No();
    void Button_Yes();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence Leave();
};

}  // namespace wumple
