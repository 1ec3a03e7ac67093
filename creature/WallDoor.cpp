#include "creature/WallDoor.h"

#include <algorithm>

#include "creature/Room_sounds.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void WallDoor::ClickDoor() {
    if (!door) return;
    if (room_sounds) room_sounds->PlayOneShot(room_sounds->door);
    if (move_) StopSequence(move_);
    move_ = StartSequence(Move(isOpen ? closePos : openPos));
}

platform::Sequence WallDoor::Move(platform::Vec3 to) {
    curPos = door->transform().localPosition;
    const platform::Vec3 from = curPos;
    float t = 0;
    while (t < 1) {
        t = std::min(1.0f, t + static_cast<float>(services().time->deltaTime) * speed);
        door->transform().localPosition = platform::Lerp(from, to, t);
        if (t < 1) co_await platform::NextFrame();
    }
    isOpen = !isOpen;
    move_ = 0;
}

void WallDoor::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isOpen", isOpen);
    r.Field("door", door);
    r.Field("openPos", openPos);
    r.Field("closePos", closePos);
    r.Field("curPos", curPos);
    r.Field("speed", speed);
    r.Field("room_sounds", room_sounds);
    r.Op("ClickDoor", this, &WallDoor::ClickDoor);
}

}  // namespace wumple
