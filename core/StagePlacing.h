// What a grown stage model does with itself in each room: sits on the kitchen chair, sits on
// the toilet while it is used, lies in bed asleep, sits in the bath, and otherwise stands on its
// start point (strolling there, for the models that walk). Pig5 (walking) and Pig6 (standing)
// are this one rule set. The points are the model's places under the pet root, which MoveToChair
// moves to the room's spot: both place the pet at the same points.
#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class Bedroom;
class Bathroom;
class MainEmocions;
class MovePlayer;
class RotatePlayer;

class StagePlacing : public platform::Component {
public:
    static constexpr float kToiletSeconds = 3;

    platform::Animator* animator = nullptr;
    platform::GameObject* Kitchen_ = nullptr;
    platform::GameObject* Bathroom_ = nullptr;
    platform::GameObject* LivingRoom_ = nullptr;
    platform::GameObject* Bedroom_ = nullptr;
    platform::GameObject* KitchenPointChair = nullptr;
    platform::GameObject* StartPoint = nullptr;
    platform::GameObject* BedPoint = nullptr;
    platform::GameObject* BathPoint = nullptr;
    platform::GameObject* ToiletPoint = nullptr;
    ::wumple::MovePlayer* MovePlayer = nullptr;      // walking models only
    ::wumple::RotatePlayer* RotatePlayer = nullptr;
    ::wumple::Bedroom* Bedroom = nullptr;
    ::wumple::Bathroom* Bathroom = nullptr;
    ::wumple::MainEmocions* MainEmocions = nullptr;
    bool isStartPoint = false;
    bool IsWakeUp = false;
    bool needMoveToilet = true;
    bool needMoveStartPointFromToilet = false;
    bool IsNeedAnimTrigger = false;
    bool needStopCry = false;
    bool a = false;

    void Update() override;
    void Reflect(platform::Reflector& r) override;

protected:
    explicit StagePlacing(bool walks) : walks_(walks) {}
    StagePlacing(const StagePlacing&) = default;

private:
    void SetOnce(std::string_view name, bool value);
    void Walking(bool on);
    void MoveTo(const platform::GameObject* point, bool rotation);
    void ToStartPoint();
    platform::Sequence StartPointSequence();
    bool InBath() const;
    bool Asleep() const;

    bool walks_;
};

}  // namespace wumple
