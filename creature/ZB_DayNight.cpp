/*
 * Derives day or night from the creature's sleep each frame and passes it to the lighting
 * component only when something differs from what was last applied. Without a sleep component it
 * is day.
 */
#include "creature/ZB_DayNight.h"

#include "creature/Levels.h"
#include "creature/ZB_Sleep.h"
#include "pet/DayNight.h"

namespace wumple {

void ZB_DayNight::Update() {
    const bool day = !(zb_sleep && zb_sleep->isSleep);
    isDay = day;
    // The lighting only changes with the state (and the scene values the inspector may edit).
    if (!dayNight) return;
    // lit_ starts at -1, which matches neither state, so the first pass lights the room.
    const bool same = lit_ == (day ? 1 : 0) && dayNight->DaySkyBox == DaySkyBox && dayNight->AmbientDay == AmbientDay;
    if (same) return;
    dayNight->DaySkyBox = DaySkyBox;
    dayNight->AmbientDay = AmbientDay;
    day ? dayNight->DaySettingLight() : dayNight->NightSettingLight();
    lit_ = day ? 1 : 0;
}

void ZB_DayNight::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("DaySkyBox", DaySkyBox);
    r.Field("AmbientDay", AmbientDay);
    r.Field("isDay", isDay);
    r.Field("levels", levels);
    r.Field("zb_sleep", zb_sleep);
    r.Field("dayNight", dayNight);
}

}  // namespace wumple
