// On each pet stage model: whether this model is in the bath. Moving into and out of the bath
// joins this component with the bathroom.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class MoveBath : public platform::Component {
    WUMPLE_COMPONENT(MoveBath)
public:
    bool inBath = false;
    bool needSmallBath = false;  // this stage is small enough for the small bath
    platform::GameObject* BathPoint = nullptr;  // where the pet sits in the bath; the sparkle hangs here

    // Takes the pose of BathPoint; MoveFromBath puts the model back where it stood.
    void MoveToBath();
    void MoveFromBath();

    void Reflect(platform::Reflector& r) override;

private:
    platform::Vec3 homePosition_{};
    platform::Quat homeRotation_{};
};

}  // namespace wumple

namespace wumple {
class AgePlayer;
// The bath flag of the last shown stage model, or null when that model has none.
MoveBath* ShownStageBath(const AgePlayer* age);
}  // namespace wumple
