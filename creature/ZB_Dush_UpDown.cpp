/*
 * Slides the arm between two stored local positions, one movement at a time. The three public
 * calls decide whether and which way to move, and Go replaces a running movement with the new one.
 * Move sets isUp on arrival, so until then it still names the end the arm left.
 */
#include "creature/ZB_Dush_UpDown.h"

#include <algorithm>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void ZB_Dush_UpDown::Go(bool down) {
    // A nonzero move_ marks a running movement; left alive, it would write the same position as
    // the new one.
    if (move_) StopSequence(move_);
    move_ = StartSequence(Move(down));
}

platform::Sequence ZB_Dush_UpDown::Move(bool down) {
    platform::Transform& t = gameObject()->transform();
    curPos_x = t.localPosition.x;
    curPos_y = t.localPosition.y;
    curPos_z = t.localPosition.z;
    const platform::Vec3 from{curPos_x, curPos_y, curPos_z};
    const platform::Vec3 to = down ? platform::Vec3{dushDownPos_x, dushDownPos_y, dushDownPos_z}
                                   : platform::Vec3{dushUpPos_x, dushUpPos_y, dushUpPos_z};
    float k = 0;
    while (k < 1) {
        // k is the share of the whole way, so at speed 1.5 a movement takes about 0.67 s, even
        // when it starts from halfway.
        k = std::clamp(k + static_cast<float>(services().time->deltaTime) * speed, 0.0f, 1.0f);
        t.localPosition = platform::Lerp(from, to, k);
        // No wait after the last step, so isUp and move_ change in the frame of arrival.
        if (k < 1) co_await platform::NextFrame();
    }
    isUp = !down;
    move_ = 0;
}

void ZB_Dush_UpDown::DushUpDown() { Go(isUp); }

void ZB_Dush_UpDown::DushDown() {
    // The flag outlasts the movement: an arm raised again is not lowered by this call until
    // isDushGubka is cleared from outside.
    if (!isUp || isDushGubka) return;
    isDushGubka = true;
    Go(true);
}

void ZB_Dush_UpDown::DushUp() {
    if (!isUp) Go(false);
}

void ZB_Dush_UpDown::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("dushUpPos_x", dushUpPos_x);
    r.Field("dushUpPos_y", dushUpPos_y);
    r.Field("dushUpPos_z", dushUpPos_z);
    r.Field("dushDownPos_x", dushDownPos_x);
    r.Field("dushDownPos_y", dushDownPos_y);
    r.Field("dushDownPos_z", dushDownPos_z);
    r.Field("isUp", isUp);
    r.Field("speed", speed);
    r.Field("curPos_x", curPos_x);
    r.Field("curPos_y", curPos_y);
    r.Field("curPos_z", curPos_z);
    r.Field("isDushGubka", isDushGubka);
    r.Op("DushUpDown", this, &ZB_Dush_UpDown::DushUpDown);
    r.Op("DushDown", this, &ZB_Dush_UpDown::DushDown);
    r.Op("DushUp", this, &ZB_Dush_UpDown::DushUp);
}

}  // namespace wumple
