/*
 * Switches the scene between a stored day look and a fixed night look by writing the render
 * settings, the main light and the materials of unlit parts. TakeDayLook and AddUnlitParts gather
 * what the switches later use, so both have to run while the scene still has its day look. After
 * that, DaySettingLight and NightSettingLight can be called in any order, as each writes the same
 * set of values in full.
 */
#include "pet/DayNight.h"

#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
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

// Called after NightSettingLight it would store the night values as day, with a light intensity of
// 0.
void DayNight::TakeDayLook(const platform::RenderSettings& day, platform::Light* light) {
    DaySkyBox = day.skyColor;
    dayGround = day.groundColor;
    dayAmbientColor = day.ambientColor;
    AmbientDay = day.ambientIntensity;
    dayBackground = day.backgroundColor;
    Light = light;
    // Without a light, the earlier intensity is kept.
    if (Light) intensLightDay = Light->intensity;
}

void DayNight::AddUnlitParts(platform::GameObject* root) {
    // The root must not be null. The three lists grow together, so index k means the same part in
    // each.
    for (platform::MeshRenderer* r : root->GetComponentsInChildren<platform::MeshRenderer>(true)) {
        if (!r->sharedMaterial || r->sharedMaterial->shading != platform::Shading::Unlit) continue;
        // The night version is a separate copy, so darkening it leaves the shared day material as
        // it was.
        auto night = std::make_shared<platform::Material>(*r->sharedMaterial);
        night->name = r->sharedMaterial->name + "_night";
        const platform::Color& n = kNightAmbient;
        // Multiplying tints by the ambient: white becomes about (0.23, 0.40, 0.75), and alpha is
        // kept.
        night->color = platform::Color(night->color.r * n.r, night->color.g * n.g, night->color.b * n.b, night->color.a);
        unlitParts.push_back(r);
        dayMaterials.push_back(r->sharedMaterial);
        nightMaterials.push_back(night);
    }
}

void DayNight::SwapUnlit(const std::vector<platform::MaterialPtr>& materials) {
    // Stops at the shorter list, since unlitParts can also be set through Reflect without matching
    // materials.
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
