// A walking stage model's placing: it strolls back and forth on its start point.
#pragma once

#include "core/StagePlacing.h"

namespace wumple {

class Pig5 : public StagePlacing {
    WUMPLE_COMPONENT(Pig5)
public:
    Pig5() : StagePlacing(true) {}
};

}  // namespace wumple
