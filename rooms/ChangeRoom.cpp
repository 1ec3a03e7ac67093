#include "rooms/ChangeRoom.h"

#include <string>

#include "pet/Bedroom.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void ChangeRoom::ChangeRoomObj(int index_room) {
    // Only the scene's buttons call this, but the console can too: an index past the list would
    // leave the house with no room shown, so it changes nothing.
    if (index_room < 0 || index_room >= static_cast<int>(Rooms.size())) {
        if (auto* log = services().log) log->Warning("ChangeRoomObj: no room " + std::to_string(index_room));
        return;
    }
    for (platform::GameObject* room : Rooms)
        if (room) room->SetActive(false);
    if (platform::GameObject* room = Rooms[static_cast<std::size_t>(index_room)]) room->SetActive(true);
}

void ChangeRoom::NeedUpdateKitchenTrigAnim() { needUpdateKitchenTriggerAnim = true; }

void ChangeRoom::Start() {
    if (bedroomScript) bedroomScript->LoadPrefsBedroom();
    const int entry = bedroomScript && bedroomScript->IsSleep ? kBedroomEntry : kDayRoomEntry;
    if (entry < static_cast<int>(Rooms.size()) && Rooms[static_cast<std::size_t>(entry)])
        Rooms[static_cast<std::size_t>(entry)]->SetActive(true);
}

void ChangeRoom::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("Rooms", Rooms);
    r.Field("needUpdateKitchenTriggerAnim", needUpdateKitchenTriggerAnim);
    r.Field("bedroomScript", bedroomScript);
    r.Op("ChangeRoomObj", this, &ChangeRoom::ChangeRoomObj);
    r.Op("NeedUpdateKitchenTrigAnim", this, &ChangeRoom::NeedUpdateKitchenTrigAnim);
}

}  // namespace wumple
