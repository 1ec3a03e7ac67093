/*
 * Checks the pet's age each frame and turns its changes into one raised and one lowered tip
 * through TipsManager.
 */
#include "tutorial/TipsEvens.h"

#include "core/AgePlayer.h"
#include "tutorial/TipsManager.h"

namespace wumple {

void TipsEvens::Update() {
    if (!agePlayer) return;
    const int age = agePlayer->age;
    // Without the latch the tip would be raised again on each frame, and the box's count would
    // keep growing.
    if ((age == 0 || age == 1) && !a) {
        a = true;
        TipsManager::DisplayTip(*this, message);
    }
    if (age == 2 && !b) {
        b = true;
        TipsManager::DisableTip(*this);
    }
}

void TipsEvens::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("a", a);
    r.Field("b", b);
    r.Field("agePlayer", agePlayer);
    r.Field("message", message);
}

}  // namespace wumple
