#include "pet/DayNight.h"

#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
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
    SwapUnlit(dayMaterials);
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
    SwapUnlit(nightMaterials);
    isDay = false;
}

void DayNight::SwapUnlit(const std::vector<platform::MaterialPtr>& materials) {
    for (std::size_t k = 0; k < unlitParts.size() && k < materials.size(); ++k)
        if (unlitParts[k] && materials[k]) unlitParts[k]->sharedMaterial = materials[k];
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
    r.Field("unlitParts", unlitParts);
    r.Op("DaySettingLight", this, &DayNight::DaySettingLight);
    r.Op("NightSettingLight", this, &DayNight::NightSettingLight);
}

}  // namespace wumple
