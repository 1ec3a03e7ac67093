/*
 * Turns the tutorial's flags into values for the creature's five needs. Until isFinishParams is
 * set, the matching step rewrites them on every call, which holds them still; after that only
 * sleep is still changed here, until the tutorial's isSleep is set.
 */
#include "creature/ZB_TutParams.h"

#include "creature/ZB_Tutorial.h"
#include "creature/ZB_Wumple.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"

namespace wumple {

namespace {

struct Needs {
    float hunger, toilet, happiness, sick, sleep;
};

void Apply(ZB_Wumple& w, const Needs& n, bool keepSleep = false) {
    w.hunger = n.hunger;
    w.toilet = n.toilet;
    w.happiness = n.happiness;
    w.sick = n.sick;
    if (!keepSleep) w.sleep = n.sleep;
}

}  // namespace

// Both pointers must be set, as they are used without a test.
void ZB_TutParams::TutorialParams() {
    ZB_Wumple& w = *zb_wumple;
    const ZB_Tutorial& t = *zb_tutorial;
    if (!isFinishParams) {
        // Tested in order; a later row that holds wins.
        if (!t.isClickFood) Apply(w, {0, 100, 100, 100, 100});
        // Between steps no row may match, and the needs are then left as they are.
        if (t.isClickButtonNoShop && !t.isClickToilet) Apply(w, {100, 0, 100, 100, 100});
        if (t.isWash && !t.isClickHappy) Apply(w, {100, 100, 0, 100, 100});
        if (t.isHappy && !t.isClickHospital) Apply(w, {100, 100, 100, 0, 100});
        if (t.isHospital && !t.isClickSleep) Apply(w, {100, 100, 100, 100, 0});
        if (t.isClickSleep && !t.isAttack) {
            // Sleep is kept and its 0 in this row ignored, so the filling below goes on from the
            // current value.
            Apply(w, {100, 100, 100, 100, 0}, true);
            isFinishParams = true;
        }
    }
    if (t.isClickSleep && !t.isSleep) {
        // From 0, at 20 per second, sleep passes 50 after about 2.5 seconds if nothing else
        // changes it; setting isSleep then ends the filling.
        w.sleep += 20.0f * static_cast<float>(services().time->deltaTime);
        if (w.sleep > 50) zb_tutorial->isSleep = true;
    }
}

void ZB_TutParams::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_wumple", zb_wumple);
    r.Field("zb_tutorial", zb_tutorial);
    r.Field("isFinishParams", isFinishParams);
    r.Op("TutorialParams", this, &ZB_TutParams::TutorialParams);
}

}  // namespace wumple
