/*
 * Each frame the bar's look is derived again from which room objects are active, so a room change
 * needs no notice to the bar. The three lists are matched by index.
 */
#include "rooms/RoomNavBar.h"

#include "platform/scene/GameObject.h"

namespace wumple {

void RoomNavBar::LateUpdate() {
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const bool current = rooms[i] && rooms[i]->activeSelf();
        // markers and buttons may be shorter than rooms or hold nulls; such entries are skipped.
        if (i < markers.size() && markers[i]) markers[i]->SetActive(current);
        if (i < buttons.size() && buttons[i]) {
            const float s = current ? currentScale : 1.0f;
            buttons[i]->transform().localScale = {s, s, 1};
        }
    }
}

void RoomNavBar::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("rooms", rooms);
    r.Field("buttons", buttons);
    r.Field("markers", markers);
    r.Field("currentScale", currentScale);
}

}  // namespace wumple
