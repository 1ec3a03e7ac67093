#include "pet/DayNight.h"

#include "platform/render/Light.h"
#include "platform/scene/Scene.h"

namespace wumple {

void DayNight::DaySettingLight() {
    platform::RenderSettings& rs = scene().renderSettings();
    rs.skyColor = DaySkyBox;
    rs.groundColor = dayGround;
    rs.ambientColor = dayAmbientColor;
    rs.ambientIntensity = AmbientDay;
    rs.backgroundColor = dayBackground;
    if (Light) Light->intensity = intensLightDay;
    isDay = true;
}

void DayNight::NightSettingLight() {
    platform::RenderSettings& rs = scene().renderSettings();
    // Flat: the same colour from above and below.
    rs.skyColor = platform::Color::White();
    rs.groundColor = platform::Color::White();
    rs.ambientColor = kNightAmbient;
    rs.ambientIntensity = 1;
    rs.backgroundColor = nightBackground;
    if (Light) Light->intensity = 0;
    isDay = false;
}

void DayNight::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("DaySkyBox", DaySkyBox);
    r.Field("AmbientDay", AmbientDay);
    r.Field("Light", Light);
    r.Field("intensLightDay", intensLightDay);
    r.Field("isDay", isDay);
    r.Field("dayGround", dayGround);
    r.Field("dayAmbientColor", dayAmbientColor);
    r.Field("dayBackground", dayBackground);
    r.Field("nightBackground", nightBackground);
    r.Op("DaySettingLight", this, &DayNight::DaySettingLight);
    r.Op("NightSettingLight", this, &DayNight::NightSettingLight);
}

}  // namespace wumple
