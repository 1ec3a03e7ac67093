/*
 * Writes needs, development and the attack flag straight into the creature's components, and does
 * nothing where the reference is unset. These are plain assignments: any reaction comes from the
 * components that read the fields later, as NextLevel does with development. Reflect registers
 * each action as an op under its own name.
 */
#include "creature/IconsForTesting.h"

#include "creature/Attack.h"
#include "creature/ZB_Development.h"
#include "creature/ZB_Wumple.h"

namespace wumple {

void IconsForTesting::Development() {
    // Meeting the threshold exactly is enough, because NextLevel::Update holds back only while
    // development is below it. The level flags are not touched here.
    if (zb_development) zb_development->development = zb_development->curNeedDevelopment;
}

// Each use defines one method: HungerMax becomes a null check followed by hunger = 100.
#define WUMPLE_NEED_OP(Name, field, value) \
    void IconsForTesting::Name() {          \
        if (zb_wumple) zb_wumple->field = value; \
    }
// A need is full at 100 and worst at 0. The toilet field measures cleanliness, so DirtNull makes
// the creature as dirty as it can be.
WUMPLE_NEED_OP(HungerMax, hunger, 100)
WUMPLE_NEED_OP(ToiletMax, toilet, 100)
WUMPLE_NEED_OP(HappyMax, happiness, 100)
WUMPLE_NEED_OP(SleepMax, sleep, 100)
WUMPLE_NEED_OP(SickMax, sick, 100)
WUMPLE_NEED_OP(HungerNull, hunger, 0)
WUMPLE_NEED_OP(DirtNull, toilet, 0)
WUMPLE_NEED_OP(HappyNull, happiness, 0)
WUMPLE_NEED_OP(SleepNull, sleep, 0)
WUMPLE_NEED_OP(SickNull, sick, 0)
#undef WUMPLE_NEED_OP

void IconsForTesting::MagicWand() {
    // Calls the five fill methods through member pointers; a new need has to be added to this list
    // as well.
    for (void (IconsForTesting::*fill)() : {&IconsForTesting::HungerMax, &IconsForTesting::ToiletMax,
                                            &IconsForTesting::HappyMax, &IconsForTesting::SleepMax,
                                            &IconsForTesting::SickMax})
        (this->*fill)();
}

// Inside this class the name Attack means this method, which is why the field's type is written
// wumple::Attack.
void IconsForTesting::Attack() {
    if (attack) attack->isAttack = true;
}

void IconsForTesting::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_wumple", zb_wumple);
    r.Field("attack", attack);
    r.Field("zb_development", zb_development);
    r.Op("Development", this, &IconsForTesting::Development);
    r.Op("HungerMax", this, &IconsForTesting::HungerMax);
    r.Op("ToiletMax", this, &IconsForTesting::ToiletMax);
    r.Op("HappyMax", this, &IconsForTesting::HappyMax);
    r.Op("SleepMax", this, &IconsForTesting::SleepMax);
    r.Op("SickMax", this, &IconsForTesting::SickMax);
    r.Op("HungerNull", this, &IconsForTesting::HungerNull);
    r.Op("DirtNull", this, &IconsForTesting::DirtNull);
    r.Op("HappyNull", this, &IconsForTesting::HappyNull);
    r.Op("SleepNull", this, &IconsForTesting::SleepNull);
    r.Op("SickNull", this, &IconsForTesting::SickNull);
    r.Op("MagicWand", this, &IconsForTesting::MagicWand);
    r.Op("Attack", this, &IconsForTesting::Attack);
}

}  // namespace wumple
