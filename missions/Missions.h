// Mission1 ... Mission24: the same record under 24 type names, so the console and the save reach
// each mission by its number. They add nothing to MissoinMain.
#pragma once

#include "missions/MissoinMain.h"

namespace wumple {

#define WUMPLE_MISSION(N)                  \
    class Mission##N : public MissoinMain { \
        WUMPLE_COMPONENT(Mission##N)        \
    };
WUMPLE_MISSION(1)
WUMPLE_MISSION(2)
WUMPLE_MISSION(3)
WUMPLE_MISSION(4)
WUMPLE_MISSION(5)
WUMPLE_MISSION(6)
WUMPLE_MISSION(7)
WUMPLE_MISSION(8)
WUMPLE_MISSION(9)
WUMPLE_MISSION(10)
WUMPLE_MISSION(11)
WUMPLE_MISSION(12)
WUMPLE_MISSION(13)
WUMPLE_MISSION(14)
WUMPLE_MISSION(15)
WUMPLE_MISSION(16)
WUMPLE_MISSION(17)
WUMPLE_MISSION(18)
WUMPLE_MISSION(19)
WUMPLE_MISSION(20)
WUMPLE_MISSION(21)
WUMPLE_MISSION(22)
WUMPLE_MISSION(23)
WUMPLE_MISSION(24)
#undef WUMPLE_MISSION

// Adds mission `number` (1 ... 24) to the object as its own type.
MissoinMain* AddMission(platform::GameObject* o, int number);

}  // namespace wumple
