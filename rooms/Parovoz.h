// The toy train on the living-room rug: a tap sends it once round its track.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class AudioSource;
}  // namespace wumple::platform

namespace wumple {

class ParametrsMain;

class Parovoz : public platform::Component {
    WUMPLE_COMPONENT(Parovoz)
public:
    platform::Animator* animator = nullptr;  // state "Parovoz": one run
    float ClipParovozGo = 4;                 // the run's length, seconds
    platform::AudioSource* audioSource = nullptr;
    float AddHappyParovozFloat = 5;
    bool isGo = false;
    ParametrsMain* parametrsMain = nullptr;

    // Starts a run unless one is on; true when it started.
    bool ParovozGo();
    // The run's end pose, at once.
    void SetEndMoveAnimator();

    void Start() override;
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence RunSequence();
};

}  // namespace wumple
