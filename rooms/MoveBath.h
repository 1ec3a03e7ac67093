// On each pet stage model: whether this model is in the bath. Moving into and out of the bath
// joins this component with the bathroom.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class MoveBath : public platform::Component {
    WUMPLE_COMPONENT(MoveBath)
public:
    bool inBath = false;
    bool needSmallBath = false;  // this stage is small enough for the small bath

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
