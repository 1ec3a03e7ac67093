// The scene's lighting by day and by night: the sun and the sky-lit ambient while the pet is
// awake, a flat blue ambient and no sun while it sleeps.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Light;
class MeshRenderer;
}

namespace wumple {

class DayNight : public platform::Component {
    WUMPLE_COMPONENT(DayNight)
public:
    static constexpr platform::Color kNightAmbient{58 / 255.0f, 102 / 255.0f, 191 / 255.0f, 1};

    platform::Color DaySkyBox = platform::Color::Hex(0xbfe3ff);  // the sky the day ambient comes from
    float AmbientDay = 1;
    platform::Light* Light = nullptr;  // the room's main light
    float intensLightDay = 1;
    bool isDay = true;
    // The rest of the day look, and the backdrop behind the windows at night.
    platform::Color dayGround = platform::Color::Hex(0x7a6a5a);
    platform::Color dayAmbientColor = platform::Color::Hex(0x8a8f9c);
    platform::Color dayBackground = platform::Color::Hex(0xf4e9dc);
    platform::Color nightBackground = platform::Color::Hex(0x1c2444);
    // Unlit parts (the view through a window, printed backs) ignore the lights: they change
    // material instead, entry by entry.
    std::vector<platform::MeshRenderer*> unlitParts;
    std::vector<platform::MaterialPtr> dayMaterials, nightMaterials;

    void DaySettingLight();
    void NightSettingLight();

    // The day look is the scene's lighting as built, with `light` as the sun.
    void TakeDayLook(const platform::RenderSettings& day, platform::Light* light);
    // Every unlit part under root gets a night-blue copy of its material for the night.
    void AddUnlitParts(platform::GameObject* root);

    void Reflect(platform::Reflector& r) override;

private:
    void SwapUnlit(const std::vector<platform::MaterialPtr>& materials);
};

}  // namespace wumple
