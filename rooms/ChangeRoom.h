// Which room of the house is shown: one room object at a time, switched by the navigation
// buttons; at start the bedroom if the pet was left asleep, otherwise the day room.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class Bedroom;

class ChangeRoom : public platform::Component {
    WUMPLE_COMPONENT(ChangeRoom)
public:
    static constexpr int kBedroomEntry = 2;
    static constexpr int kDayRoomEntry = 4;

    std::vector<platform::GameObject*> Rooms;  // entry 2 the bedroom, entry 4 the day room
    bool needUpdateKitchenTriggerAnim = false;  // read and cleared by the pet's seat
    Bedroom* bedroomScript = nullptr;

    void ChangeRoomObj(int index_room);
    void NeedUpdateKitchenTrigAnim();

    void Start() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
