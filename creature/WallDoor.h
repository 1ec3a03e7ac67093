// The little door in the side wall: a tap swings it open or shut.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class Room_sounds;

class WallDoor : public platform::Component {
    WUMPLE_COMPONENT(WallDoor)
public:
    bool isOpen = false;
    platform::GameObject* door = nullptr;
    platform::Vec3 openPos{}, closePos{}, curPos{};
    float speed = 2;
    Room_sounds* room_sounds = nullptr;

    void ClickDoor();

    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence Move(platform::Vec3 to);
    platform::SequenceId move_ = 0;
};

}  // namespace wumple
