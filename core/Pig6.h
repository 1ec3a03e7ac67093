// A standing stage model's placing: as the walking one, but it stays on its start point.
#pragma once

#include "core/StagePlacing.h"

namespace wumple {

class Pig6 : public StagePlacing {
    WUMPLE_COMPONENT(Pig6)
public:
    Pig6() : StagePlacing(false) {}
};

}  // namespace wumple
