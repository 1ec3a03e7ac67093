// The shower's arm: lowered over the creature once the sponge has done its part, raised out of
// the way again (and during attacks). Each movement runs from where the arm is to its end.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class ZB_Dush_UpDown : public platform::Component {
    WUMPLE_COMPONENT(ZB_Dush_UpDown)
public:
    float dushUpPos_x = 0, dushUpPos_y = 0, dushUpPos_z = 0;
    float dushDownPos_x = 0, dushDownPos_y = 0, dushDownPos_z = 0;
    bool isUp = true;
    float speed = 1.5f;  // movements a second
    float curPos_x = 0, curPos_y = 0, curPos_z = 0;
    bool isDushGubka = false;  // lowered by itself for this wash

    void DushUpDown();
    void DushDown();
    void DushUp();
    bool isMoving() const { return move_ != 0; }

    // A movement cut short by hiding ends there.
    void OnDisable() override { move_ = 0; }
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence Move(bool down);
    void Go(bool down);
    platform::SequenceId move_ = 0;
};

}  // namespace wumple
