// The last-stage pet: each tap plays the next of its touch reactions, and its eyes follow the
// camera (they rest for a moment when told to).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class GameSound;

class Pig8 : public platform::Component {
    WUMPLE_COMPONENT(Pig8)
public:
    static constexpr float kEyesRest = 2.5f;  // seconds the eyes look ahead after LookAtFalse
    static constexpr float kEarlyEnd = 0.1f;  // a reaction's bool drops this much before its time

    platform::Animator* animator = nullptr;
    platform::GameObject* LE = nullptr;  // the eyes, each with a LookAtWumple
    platform::GameObject* RE = nullptr;
    platform::Vec3 eyesVectorDefault{};  // the eyes' resting angles, Euler degrees
    int touchIndex = 0;
    std::vector<float> timeTouch;                  // seconds, one per reaction
    std::vector<std::function<void()>> TouchPig8;  // the reactions, set up by the scene
    ::wumple::GameSound* GameSound = nullptr;

    void NextTouch();
    void Pig8Animation(const std::string& nameAnimBool);
    void TouchSound(int soundInt);
    void LookAtFalse();

    void Reflect(platform::Reflector& r) override;

private:
    void Constraints(bool on);
    platform::Sequence HoldSequence(std::string name, float seconds);
    platform::Sequence LookAtFalseSequence();
};

}  // namespace wumple
