/*
 * Exposes the care amounts to the reflector under their member names and holds no logic of its
 * own.
 */
#include "core/ParametrsMain.h"

namespace wumple {

void ParametrsMain::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("HungerNorm", HungerNorm);
    r.Field("addHappyLongTouch", addHappyLongTouch);
    r.Field("AddHappyParovozFloat", AddHappyParovozFloat);
    r.Field("AddHappyUfoFloat", AddHappyUfoFloat);
    r.Field("AddHappyFishJump", AddHappyFishJump);
    // Because it is added per frame, 0.1 makes 6 points a second at 60 frames per second but 3 at
    // 30.
    r.Field("AddHappyTVFloat", AddHappyTVFloat);
    r.Field("AddHappyCereal", AddHappyCereal);
    r.Field("AddCountHungerCereal", AddCountHungerCereal);
    r.Field("AddCountHungerFoodCook", AddCountHungerFoodCook);
    r.Field("AddHappyFoodCook", AddHappyFoodCook);
    r.Field("AddHappyBath", AddHappyBath);
    r.Field("AddToiletCount", AddToiletCount);
}

}  // namespace wumple
